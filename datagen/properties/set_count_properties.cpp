// Property kinds of counts per column and per pair over a table whose column k is design
// variable k: the extremes of a per-column count, the class of each column's most frequent
// value, the corners and the centre of the box, the median pair and the bound cells of
// a group of points.
#include <algorithm>
#include <map>
#include <set>

#include "datagen/properties/set_measures.h"
#include "datagen/properties/set_property_kinds.h"

namespace quivane::datagen {
namespace {

// Inputs are numbered from 1 while design_ranges() is indexed from 0, hence k - 1. A bound count
// compares doubles exactly, so a cell counts only when it equals the bound itself. A measure that
// is neither distinct_values nor at_lower falls through to the upper bound, and measure_text words
// it the same way.
int count_in_column(const point_table& t, column_measure m, int k) {
  const design_range& r = design_ranges()[k - 1];
  if (m == column_measure::distinct_values) {
    std::set<double> seen;
    // The set merges equal doubles only, so two values that differ in the last bit count as two
    // distinct values.
    for (int i = 1; i <= t.points; ++i) seen.insert(t.at(i, k));
    return static_cast<int>(seen.size());
  }
  const double bound = m == column_measure::at_lower ? r.low : r.upp;
  int n = 0;
  for (int i = 1; i <= t.points; ++i) n += t.at(i, k) == bound;
  return n;
}

const char* measure_text(column_measure m) {
  if (m == column_measure::distinct_values) return "distinct values";
  return m == column_measure::at_lower ? "at xlow" : "at xupp";
}

}  // namespace

// The text is built at once, and the check runs later on whatever tables it is given, so the
// lambda captures its arguments by copy. The check counts each listed column with count_in_column
// and compares the smallest and largest count with the stated ones. The columns list must hold at
// least one input, because the extremes are read through the iterators of min_element and
// max_element.
property_ptr column_extremes(property_head h, column_measure m, std::vector<int> columns, column_count_at fewest,
                             column_count_at most) {
  const std::string text = std::string("column extremes ") + measure_text(m) + " over " + ints(columns) + " fewest " +
                           std::to_string(fewest.count) + " at " + std::to_string(fewest.input) + " most " +
                           std::to_string(most.count) + " at " + std::to_string(most.input);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    std::vector<int> counts;
    for (int k : columns) counts.push_back(count_in_column(t.self, m, k));
    const int low = *std::min_element(counts.begin(), counts.end());
    const int high = *std::max_element(counts.begin(), counts.end());
    // Each stated extreme is the count of its column (where the column is named) and no
    // column goes beyond it.
    double miss = gap(low, fewest.count) + gap(high, most.count);
    std::string detail = std::string(measure_text(m)) + " from " + std::to_string(low) + " to " + std::to_string(high);
    // An input of 0 states an extreme without naming its column, so the recount is skipped. A
    // named column is counted again and adds its own gap: with fewest 2 at input 4 and three such
    // cells in column 4, the 3 is set against the 2 even if another column does reach 2.
    for (const column_count_at& c : {fewest, most}) {
      if (c.input == 0) continue;
      const int at = count_in_column(t.self, m, c.input);
      miss += gap(at, c.count);
      detail += "; input " + std::to_string(c.input) + " " + ratio(at, c.count);
    }
    return measured{miss, detail};
  });
}

// Each column falls into exactly one class: lower, upper or inside. Lower is tested first, so a
// column whose tied modes include both bounds counts as lower. Ties are listed separately, and a
// tied column still gets a class. The lower and inside classes are checked by number, the upper
// class and the ties by their exact inputs.
property_ptr modal_values(property_head h, modal_shape shape) {
  const std::string text = "modal values lower " + std::to_string(shape.at_lower) + " upper " +
                           ints(shape.upper_inputs) + " inside " + std::to_string(shape.inside) + " ties " +
                           ints(shape.ties);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    int lower = 0, inside = 0;
    std::vector<int> upper, ties;
    for (int k = 1; k <= t.self.inputs; ++k) {
      std::map<double, int> counts;
      for (int i = 1; i <= t.self.points; ++i) ++counts[t.self.at(i, k)];
      int top = 0;
      // Two passes are needed because the highest count must be known before the modes are
      // collected. Counts of 3, 3 and 1 give top 3 and two modes, so the column is a tie.
      for (const auto& [v, c] : counts) top = std::max(top, c);
      std::vector<double> modes;
      for (const auto& [v, c] : counts)
        if (c == top) modes.push_back(v);
      if (modes.size() > 1) ties.push_back(k);
      const design_range& r = design_ranges()[k - 1];
      // A bound among tied modes names the column's class.
      if (std::find(modes.begin(), modes.end(), r.low) != modes.end()) ++lower;
      else if (std::find(modes.begin(), modes.end(), r.upp) != modes.end()) upper.push_back(k);
      else ++inside;
    }
    std::vector<int> odd_upper;
    // set_symmetric_difference needs both ranges sorted. The found lists are ascending because k
    // rises, and the stated lists must be given in ascending order too. Each input on one side
    // only costs 1: found {2,5} against stated {2,7} leaves {5,7} and adds 2.
    std::set_symmetric_difference(upper.begin(), upper.end(), shape.upper_inputs.begin(), shape.upper_inputs.end(),
                                  std::back_inserter(odd_upper));
    std::vector<int> odd_ties;
    std::set_symmetric_difference(ties.begin(), ties.end(), shape.ties.begin(), shape.ties.end(),
                                  std::back_inserter(odd_ties));
    const double miss = gap(lower, shape.at_lower) + gap(inside, shape.inside) +
                        static_cast<double>(odd_upper.size() + odd_ties.size());
    return measured{miss, "lower bound in " + ratio(lower, shape.at_lower) + ", upper bound at " + ints(upper) +
                              ", inside in " + ratio(inside, shape.inside) + ", ties at " + ints(ties)};
  });
}

// A point fails when all its coordinates sit at the lower bounds, all at the upper bounds, or all
// at the middle of their ranges. A mixed corner, with some coordinates low and others high, is not
// counted. The miss is the number of failing points.
property_ptr no_box_points(property_head h) {
  return make_property(std::move(h), "no box points", [](const set_tables& t) {
    long at = 0;
    std::string first;
    for (int i = 1; i <= t.self.points; ++i) {
      bool lower = true, upper = true, centre = true;
      for (int k = 1; k <= t.self.inputs; ++k) {
        const design_range& r = design_ranges()[k - 1];
        const double v = t.self.at(i, k);
        lower = lower && v == r.low;
        upper = upper && v == r.upp;
        // The centre is halved in thousandths and then converted, so the exact comparison is with
        // a value made by milli_value and not with an average of two doubles. Bounds of 600 and
        // 1400 thousandths give 1000.
        centre = centre && v == milli_value((r.low_milli + r.upp_milli) / 2);
      }
      if (!(lower || upper || centre)) continue;
      // The post-increment tests the old count, so only the first failing point is named while all
      // of them are counted.
      if (at++ == 0) first = " first point " + std::to_string(i);
    }
    return measured{static_cast<double>(at), std::to_string(at) + " points at a corner or the centre" + first};
  });
}

// Takes the count of differing coordinates for each unordered pair once, so n points give n(n-1)/2
// counts, 6 for 4 points. The table needs at least two points, or there is no middle element to
// read.
property_ptr median_differing(property_head h, int median) {
  return make_property(std::move(h), "median differing " + std::to_string(median), [=](const set_tables& t) {
    std::vector<int> counts;
    for (int a = 1; a <= t.self.points; ++a)
      for (int b = a + 1; b <= t.self.points; ++b) counts.push_back(differing(t.self, a, b));
    const std::size_t half = counts.size() / 2;
    // nth_element puts the upper middle count at index half and nothing larger before it, so the
    // lower middle is the maximum of the front part and no full sort is needed. For 5,1,4,2,6,3
    // half is 3, upper is 4 and the front holds 1,2,3, so lower is 3.
    std::nth_element(counts.begin(), counts.begin() + static_cast<long>(half), counts.end());
    const int upper = counts[half];
    // With an even number of pairs both middle counts are the median.
    const int lower =
        counts.size() % 2 ? upper : *std::max_element(counts.begin(), counts.begin() + static_cast<long>(half));
    // Both middle counts must equal the stated median. An average that happens to match, such as 3
    // and 5 for a median of 4, still misses.
    return measured{gap(lower, median) + gap(upper, median),
                    "the middle pairs differ in " + std::to_string(lower) + " and " + std::to_string(upper) +
                        " (want " + std::to_string(median) + ")"};
  });
}

// The two tallies are independent: a cell that is both on the grid and at a bound adds to each.
// The listed points are visited as given, so a point listed twice is counted twice, and each must
// be a valid row of the table.
property_ptr bound_cells_of(property_head h, std::vector<int> points, int on_grid, int at_bound) {
  const std::string text = "bound cells of " + ints(points) + " on grid " + std::to_string(on_grid) + " at a bound " +
                           std::to_string(at_bound);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    long grid = 0, bound = 0;
    for (int i : points)
      for (int k = 1; k <= t.self.inputs; ++k) {
        const double v = t.self.at(i, k);
        const design_range& r = design_ranges()[k - 1];
        grid += on_level(v, k);
        bound += v == r.low || v == r.upp;
      }
    return measured{gap(grid, on_grid) + gap(bound, at_bound),
                    "on the 0.05 grid " + ratio(grid, on_grid) + ", at a bound " + ratio(bound, at_bound)};
  });
}

}  // namespace quivane::datagen
