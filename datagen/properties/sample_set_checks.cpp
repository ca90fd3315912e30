// The walk over a sample set's facts. Binding statements (shape, given and derived rows,
// value forms, grids, ranges, value sets, the count of points at the fixed values and the
// distinctness of points) are checked cell by cell; every other statement is a target and
// reports how far it misses. Values are compared bit for bit throughout.
#include "datagen/properties/sample_set_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>

#include "datagen/properties/real_text.h"

namespace quivane::datagen {
namespace {

// A 1-based view of the set that owns nothing, so the facts and the array must outlive it. Cells
// are stored column by column: with 100 points, at(3, 2) reads s[2 + 100].
struct set_view {
  const sample_set_facts& f;
  const double* s;
  double at(int i, int k) const { return s[(i - 1) + (k - 1) * f.points]; }
  const column_facts& column(int k) const { return f.columns[k - 1]; }
  std::string name(const std::string& what) const { return f.name + "." + what; }
};

std::string col_name(int k) { return "col" + std::to_string(k); }

// Ten digits are for reading only. Two values that differ further down print alike in a failed
// check, since the checks themselves compare the doubles.
std::string str(double v) { return real_text(v, 10); }

std::string cell_text(int i, int k, double v) {
  return "s(" + std::to_string(i) + "," + std::to_string(k) + ")=" + str(v);
}

// Counts the inputs in which two points differ, however small the difference; 0 means the points
// are equal.
int hamming(const set_view& v, int a, int b) {
  int n = 0;
  for (int k = 1; k <= v.f.inputs; ++k) n += v.at(a, k) != v.at(b, k);
  return n;
}

// The value must survive a round trip through DIGITS significant digits; %e prints one digit
// before the point, hence digits - 1. With 3 digits, 0.1 + 0.2 prints as 3.00e-01, which reads
// back as 0.3, a different double, so it is refused.
bool is_short_decimal(double x, int digits) {
  char text[40];
  std::snprintf(text, sizeof text, "%.*e", digits - 1, x);
  return std::strtod(text, nullptr) == x;
}

// GRID is the number of steps per unit. Rounding to a step and dividing again forgives the error
// of the product: 0.29 * 100 gives slightly less than 29, but 29 / 100 is the double 0.29.
bool on_grid(double x, int grid) {
  const double k = std::round(x * grid);
  return k / grid == x;
}

// ---- binding -------------------------------------------------------------------------

void check_shape(const set_view& v, property_report& out) {
  std::string problem;
  if (static_cast<int>(v.f.columns.size()) != v.f.inputs)
    problem = std::to_string(v.f.columns.size()) + " columns for " +
              std::to_string(v.f.inputs) + " inputs";
  // Called for its exception alone, which says that the facts about given and derived rows cannot
  // be resolved. Its message replaces one about the column count if both go wrong.
  try {
    fixed_rows(v.f);
  } catch (const std::invalid_argument& e) {
    problem = e.what();
  }
  out.push_back(check(v.name("shape"), strength::binding, problem.empty(),
                      problem.empty() ? std::to_string(v.f.points) + " x " +
                                            std::to_string(v.f.inputs)
                                      : problem));
}

void check_fixed_rows(const set_view& v, property_report& out) {
  std::vector<fixed_row> rows;
  try {
    rows = fixed_rows(v.f);
  } catch (const std::invalid_argument&) {
    return;  // reported by check_shape
  }
  for (const auto& r : rows) {
    int wrong = 0;
    std::string first;
    for (int k = 1; k <= v.f.inputs; ++k) {
      if (v.at(r.point, k) == r.values[k - 1]) continue;
      // The counter steps for each differing cell, while the text is taken from the first one.
      if (wrong++ == 0) first = ", first " + cell_text(r.point, k, v.at(r.point, k));
    }
    out.push_back(check(v.name("row" + std::to_string(r.point)), strength::binding,
                        wrong == 0, std::to_string(wrong) + " cells differ" + first));
  }
}

void check_value_forms(const set_view& v, property_report& out) {
  int form = 0, grid = 0, range = 0, set = 0;
  std::string first_form, first_grid, first_range, first_set;
  for (int k = 1; k <= v.f.inputs; ++k) {
    const column_facts& c = v.column(k);
    for (int i = 1; i <= v.f.points; ++i) {
      const double x = v.at(i, k);
      // isnormal refuses zero, subnormals, infinities and NaN, so a value must be positive as well
      // as short. This applies to both kinds of column.
      if (!std::isnormal(x) || x < 0 || !is_short_decimal(x, v.f.significant_digits))
        if (form++ == 0) first_form = ", first " + cell_text(i, k, x);
      if (c.kind == column_kind::design_fed) {
        // The counter comes after the &&, so it steps for bad cells only. A cell that is both off
        // the grid and out of range counts once in each total.
        if (!on_grid(x, c.grid) && grid++ == 0) first_grid = ", first " + cell_text(i, k, x);
        if ((x < c.range_low || x > c.range_high) && range++ == 0)
          first_range = ", first " + cell_text(i, k, x);
      } else {
        // Here a value need only be one of those listed; how often each occurs is a target,
        // checked in check_fixed_value_column.
        const bool listed = std::any_of(c.values.begin(), c.values.end(),
                                        [&](const value_count& e) { return e.value == x; });
        if (!listed && set++ == 0) first_set = ", first " + cell_text(i, k, x);
      }
    }
  }
  const auto add = [&](const char* what, int bad, const std::string& first) {
    out.push_back(check(v.name(what), strength::binding, bad == 0,
                        std::to_string(bad) + " cells off" + first));
  };
  add("values.form", form, first_form);
  add("design_fed.grid", grid, first_grid);
  add("design_fed.range", range, first_range);
  add("fixed_value.sets", set, first_set);
}

// Design-fed columns are ignored, so a point counts as being at the fixed values when this is 0,
// whatever its other inputs are.
int deviations(const set_view& v, int i) {
  int n = 0;
  for (int k = 1; k <= v.f.inputs; ++k)
    if (v.column(k).kind == column_kind::fixed_value) n += v.at(i, k) != v.column(k).fixed;
  return n;
}

void check_at_fixed_count(const set_view& v, property_report& out) {
  // A negative count means that the facts state none, and then no line is reported.
  if (v.f.fixed.at_fixed < 0) return;
  int n = 0;
  for (int i = 1; i <= v.f.points; ++i) n += deviations(v, i) == 0;
  out.push_back(check(v.name("fixed.at_fixed"), strength::binding, n == v.f.fixed.at_fixed,
                      std::to_string(n) + " points (want " +
                          std::to_string(v.f.fixed.at_fixed) + ")"));
}

void check_distinct_points(const set_view& v, property_report& out) {
  int equal = 0;
  std::string first;
  for (int a = 1; a <= v.f.points; ++a)
    for (int b = a + 1; b <= v.f.points; ++b)
      if (hamming(v, a, b) == 0 && equal++ == 0)
        first = ", first " + std::to_string(a) + " and " + std::to_string(b);
  out.push_back(check(v.name("points.distinct"), strength::binding, equal == 0,
                      std::to_string(equal) + " equal pairs" + first));
}

// ---- design-fed column targets -------------------------------------------------------

struct column_stats {
  // The map is ordered by value, so its first and last keys are the column's ends and its size is
  // the number of distinct values.
  std::map<double, int> counts;
  double low = 0.0, high = 0.0;
};

column_stats stats_of(const set_view& v, int k) {
  column_stats st;
  for (int i = 1; i <= v.f.points; ++i) ++st.counts[v.at(i, k)];
  st.low = st.counts.begin()->first;
  st.high = st.counts.rbegin()->first;
  return st;
}

void check_mode(const set_view& v, int k, const column_stats& st, property_report& out) {
  const column_facts& c = v.column(k);
  double mode = 0.0;
  int top = 0, ties = 0;
  // Values come in increasing order and a tie does not replace the mode, so the smallest of the
  // tied values is reported. Counts of 4, 7 and 7 for 0.1, 0.2 and 0.3 give mode 0.2, top 7 and
  // ties 2.
  for (const auto& [value, n] : st.counts) {
    if (n > top) mode = value, top = n, ties = 1;
    else if (n == top) ++ties;
  }
  if (c.mode != mode_place::unstated) {
    // Inside means strictly between the bounds. A tied mode fails this check wherever it lies, but
    // the count check below does not look at ties.
    const bool place = c.mode == mode_place::lower_bound   ? mode == c.bound_low
                       : c.mode == mode_place::upper_bound ? mode == c.bound_high
                                                           : mode > c.bound_low && mode < c.bound_high;
    const char* want = c.mode == mode_place::lower_bound   ? "lower bound"
                       : c.mode == mode_place::upper_bound ? "upper bound"
                                                           : "inside";
    out.push_back(check(v.name(col_name(k) + ".mode_place"), strength::target,
                        place && ties == 1,
                        "mode " + str(mode) + " at " + std::to_string(top) + " points" +
                            (ties > 1 ? " (tied)" : "") + ", want " + want));
  }
  if (c.mode_count.stated())
    out.push_back(check(v.name(col_name(k) + ".mode_count"), strength::target,
                        c.mode_count.holds(top),
                        std::to_string(top) + " (want " + std::to_string(c.mode_count.low) +
                            ".." + std::to_string(c.mode_count.high) + ")"));
}

void check_design_fed_column(const set_view& v, int k, property_report& out) {
  const column_facts& c = v.column(k);
  const column_stats st = stats_of(v, k);
  const std::string col = col_name(k);
  // The binding range check only keeps cells within the ends; this one also needs both ends to
  // occur.
  if (c.range_attained)
    out.push_back(check(v.name(col + ".range_ends"), strength::target,
                        st.low == c.range_low && st.high == c.range_high,
                        str(st.low) + " to " + str(st.high) + " (want " + str(c.range_low) +
                            " to " + str(c.range_high) + ")"));
  const int distinct = static_cast<int>(st.counts.size());
  if (c.distinct.stated())
    out.push_back(check(v.name(col + ".distinct"), strength::target, c.distinct.holds(distinct),
                        std::to_string(distinct) + " (want " + std::to_string(c.distinct.low) +
                            ".." + std::to_string(c.distinct.high) + ")"));
  if (c.max_unused_steps >= 0) {
    // Counts the grid steps from lowest to highest value, both included. On a grid of 10, values
    // 0.2, 0.3 and 0.5 span 5 - 2 + 1 = 4 steps, of which 3 are used and 1 is not.
    const long span = std::lround(st.high * c.grid) - std::lround(st.low * c.grid) + 1;
    const long unused = span - distinct;
    out.push_back(check(v.name(col + ".unused_steps"), strength::target,
                        unused <= c.max_unused_steps,
                        std::to_string(unused) + " (want at most " +
                            std::to_string(c.max_unused_steps) + ")"));
  }
  check_mode(v, k, st, out);
}

void check_outside_bounds(const set_view& v, property_report& out) {
  const auto& cells = v.f.outside_bounds.cells;
  int missing = 0, extra = 0;
  // The list is checked both ways: each listed cell must hold its stated value, and the loop below
  // looks for cells outside the bounds that are not listed.
  for (const auto& c : cells) missing += v.at(c.point, c.column) != c.value;
  for (int k = 1; k <= v.f.inputs; ++k) {
    const column_facts& c = v.column(k);
    if (c.kind != column_kind::design_fed) continue;
    for (int i = 1; i <= v.f.points; ++i) {
      const double x = v.at(i, k);
      if (x >= c.bound_low && x <= c.bound_high) continue;
      // Matched by position alone, since a wrong value in a listed cell is already counted as
      // missing. A value exactly on a bound never gets this far.
      const bool listed = std::any_of(cells.begin(), cells.end(), [&](const cell& e) {
        return e.point == i && e.column == k;
      });
      extra += !listed;
    }
  }
  out.push_back(check(v.name("outside_bounds"), v.f.outside_bounds.tag,
                      missing == 0 && extra == 0,
                      std::to_string(missing) + " listed cells differ, " +
                          std::to_string(extra) + " other cells outside the bounds"));
}

void check_bound_totals(const set_view& v, property_report& out) {
  // The totals run over all design-fed columns together, each cell being compared with the bounds
  // of its own column.
  int lower = 0, upper = 0;
  for (int k = 1; k <= v.f.inputs; ++k) {
    const column_facts& c = v.column(k);
    if (c.kind != column_kind::design_fed) continue;
    for (int i = 1; i <= v.f.points; ++i) {
      lower += v.at(i, k) == c.bound_low;
      upper += v.at(i, k) == c.bound_high;
    }
  }
  const auto add = [&](const char* what, int n, int want) {
    if (want < 0) return;
    out.push_back(check(v.name(what), v.f.bounds.tag, n == want,
                        std::to_string(n) + " (want " + std::to_string(want) + ")"));
  };
  add("bounds.on_lower", lower, v.f.bounds.on_lower);
  add("bounds.on_upper", upper, v.f.bounds.on_upper);
}

// ---- fixed-value targets -------------------------------------------------------------

void check_fixed_value_column(const set_view& v, int k, property_report& out) {
  const column_facts& c = v.column(k);
  std::string detail;
  bool held = true;
  for (const auto& e : c.values) {
    // A negative count marks a value that may occur but whose frequency is not stated. A count of
    // 0 is still checked.
    if (e.count < 0) continue;
    int n = 0;
    for (int i = 1; i <= v.f.points; ++i) n += v.at(i, k) == e.value;
    if (n == e.count) continue;
    held = false;
    detail += str(e.value) + ": " + std::to_string(n) + " (want " + std::to_string(e.count) + ") ";
  }
  out.push_back(check(v.name(col_name(k) + ".counts"), strength::target, held,
                      held ? "all counts as stated" : detail));
}

// Shows at most twelve entries and marks the rest with dots, so a badly missed list stays
// readable.
std::string list_text(const std::vector<int>& v) {
  std::string t;
  for (size_t i = 0; i < v.size() && i < 12; ++i) {
    if (i > 0) t += ',';
    t += std::to_string(v[i]);
  }
  return v.size() > 12 ? t + ",..." : t;
}

void check_fixed_structure(const set_view& v, property_report& out) {
  const fixed_value_facts& fx = v.f.fixed;
  if (fx.at_fixed < 0) return;
  std::vector<int> at, off;
  // Indexed by the 1-based point number; slot 0 is unused.
  std::vector<int> dev(v.f.points + 1);
  for (int i = 1; i <= v.f.points; ++i) {
    // Points are visited in increasing order, so both lists come out sorted. The checks of the
    // first and last points at the fixed values rely on that.
    dev[i] = deviations(v, i);
    (dev[i] == 0 ? at : off).push_back(i);
  }
  const auto add = [&](const std::string& what, bool held, const std::string& detail) {
    out.push_back(check(v.name("fixed." + what), strength::target, held, detail));
  };
  std::vector<int> wrong_at, wrong_off;
  for (int i : fx.known_at) if (dev[i] != 0) wrong_at.push_back(i);
  for (int i : fx.known_off) if (dev[i] == 0) wrong_off.push_back(i);
  add("known_at", wrong_at.empty(), "not at the fixed values: " + list_text(wrong_at));
  add("known_off", wrong_off.empty(), "at the fixed values: " + list_text(wrong_off));
  if (fx.first_at > 0 && !at.empty())
    add("first_at", at.front() == fx.first_at, "first " + std::to_string(at.front()));
  // Compares the tail of the list in order, so last_at must be increasing. With points 2, 5, 9 and
  // 14 at the fixed values and two stated, the tail is 9 and 14. If fewer points are there than
  // stated, nothing is reported.
  if (!fx.last_at.empty() && at.size() >= fx.last_at.size()) {
    const std::vector<int> last(at.end() - static_cast<long>(fx.last_at.size()), at.end());
    add("last_at", last == fx.last_at, "last " + list_text(last));
  }
  // The bands count points off the fixed values only, so a band that includes 0 deviations would
  // still leave out the points at them.
  for (const auto& band : fx.histogram) {
    int n = 0;
    for (int i : off) n += band.deviations.holds(dev[i]);
    add("off_in_" + std::to_string(band.deviations.low) + "_" +
            std::to_string(band.deviations.high),
        n == band.points, std::to_string(n) + " points (want " + std::to_string(band.points) + ")");
  }
  if (fx.split_after > 0) {
    int before = 0;
    // The point split_after itself belongs to the first part.
    for (int i : off) before += i <= fx.split_after;
    const int after = static_cast<int>(off.size()) - before;
    add("split", before == fx.off_before && after == fx.off_after,
        std::to_string(before) + " up to point " + std::to_string(fx.split_after) + ", " +
            std::to_string(after) + " beyond (want " + std::to_string(fx.off_before) + ", " +
            std::to_string(fx.off_after) + ")");
  }
}

// ---- groups, distances, balls --------------------------------------------------------

void check_group(const set_view& v, const point_group& g, property_report& out) {
  int bad = 0;
  // The first point is the pattern for the others. If one of its own cells outside the group's
  // columns is wrong, that shows up as a break in each other member.
  const int base = g.points.front();
  for (size_t m = 0; m < g.points.size(); ++m) {
    const int p = g.points[m];
    for (int k = 1; k <= v.f.inputs; ++k)
      if (!contains(g.columns, k)) bad += v.at(p, k) != v.at(base, k);
    // Without values the group only requires agreement in the other columns. With them, values[m]
    // belongs to the m-th point and its entries follow the order of g.columns.
    if (g.values.empty()) continue;
    for (size_t c = 0; c < g.columns.size(); ++c) bad += v.at(p, g.columns[c]) != g.values[m][c];
  }
  out.push_back(check(v.name("group." + g.name), g.tag, bad == 0,
                      std::to_string(bad) + " cells break the group"));
}

void check_distances(const set_view& v, property_report& out) {
  const distance_facts& d = v.f.distances;
  // A minimum that is not positive ends the whole function, including the check of the unique
  // columns further down.
  if (d.min_apart <= 0) return;
  // worst starts at the number of inputs, the greatest distance two points can have, and keeps
  // that value if all pairs are exempt.
  int one = 0, short_pairs = 0, worst = v.f.inputs, cluster_bad = 0, shared = 0;
  std::string first_short;
  for (int a = 1; a <= v.f.points; ++a)
    for (int b = a + 1; b <= v.f.points; ++b) {
      const int h = hamming(v, a, b);
      // Pairs one apart and pairs within the cluster are counted before the exemption, so an
      // exempt pair still adds to both; the exemption spares it from the minimum alone.
      one += h == 1;
      if (contains(d.cluster, a) && contains(d.cluster, b)) cluster_bad += !d.cluster_band.holds(h);
      if (exempt_from_min_apart(v.f, a, b)) continue;
      if (h < d.min_apart && short_pairs++ == 0)
        first_short = ", first " + std::to_string(a) + "-" + std::to_string(b);
      worst = std::min(worst, h);
    }
  // A second walk, because the pairs allowed to share the unique columns are chosen by a different
  // rule from those exempt from the minimum distance.
  for (int a = 1; a <= v.f.points; ++a)
    for (int b = a + 1; b <= v.f.points; ++b) {
      if (v.f.unique.columns.empty() || may_share_unique_columns(v.f, a, b)) continue;
      // A pair counts as sharing only if all of the unique columns agree; one that differs is
      // enough to tell the points apart.
      bool same = true;
      for (int k : v.f.unique.columns) same = same && v.at(a, k) == v.at(b, k);
      shared += same;
    }
  out.push_back(check(v.name("distances.one_apart"), d.tag, one == d.pairs_one_apart,
                      std::to_string(one) + " pairs (want " + std::to_string(d.pairs_one_apart) +
                          ")"));
  out.push_back(check(v.name("distances.min_apart"), d.tag, short_pairs == 0,
                      std::to_string(short_pairs) + " pairs below " +
                          std::to_string(d.min_apart) + ", least " + std::to_string(worst) +
                          first_short));
  if (!d.cluster.empty())
    out.push_back(check(v.name("distances.cluster"), d.tag, cluster_bad == 0,
                        std::to_string(cluster_bad) + " pairs outside the band"));
  if (!v.f.unique.columns.empty())
    out.push_back(check(v.name("unique"), v.f.unique.tag, shared == 0,
                        std::to_string(shared) + " pairs share the columns"));
}

void check_ball(const set_view& v, const ball_facts& b, property_report& out) {
  int inside_bad = 0, outside_bad = 0, zero_bad = 0;
  double max_in = 0.0, min_out = 1e300;
  for (int i = 1; i <= v.f.points; ++i) {
    double l1 = 0.0;
    // The distance is the sum of absolute differences over the ball's own columns, so the centre
    // is at 0 from itself and the other inputs play no part.
    for (int k : b.columns) l1 = l1 + std::fabs(v.at(i, k) - v.at(b.centre, k));
    if (contains(b.members, i)) {
      // Both limits are strict, and the negated form also counts a NaN distance as bad. With
      // inside 0.3 and outside 0.5, a distance of 0.4 is wrong for members and others alike.
      inside_bad += !(l1 < b.inside);
      max_in = std::max(max_in, l1);
      // Points meant to be at zero are looked at only if they are members too.
      if (contains(b.at_zero, i)) zero_bad += l1 != 0.0;
    } else {
      outside_bad += !(l1 > b.outside);
      min_out = std::min(min_out, l1);
    }
  }
  const std::string ball = "ball" + std::to_string(b.centre);
  out.push_back(check(v.name(ball + ".members"), b.tag, inside_bad == 0 && zero_bad == 0,
                      std::to_string(inside_bad) + " members not below " + str(b.inside) +
                          " (largest " + str(max_in) + "), " + std::to_string(zero_bad) +
                          " not at zero"));
  out.push_back(check(v.name(ball + ".others"), b.tag, outside_bad == 0,
                      std::to_string(outside_bad) + " others not above " + str(b.outside) +
                          " (least " + str(min_out) + ")"));
}

void check_extremes(const set_view& v, property_report& out) {
  const extremes_facts& e = v.f.extremes;
  // A largest value that is not positive means that no extremes are stated.
  if (e.largest <= 0.0) return;
  // The ends are taken over the whole array, whatever the kind of column, and must equal the
  // stated values exactly.
  const double* end = v.s + v.f.points * v.f.inputs;
  const double low = *std::min_element(v.s, end), high = *std::max_element(v.s, end);
  out.push_back(check(v.name("extremes"), e.tag, low == e.smallest && high == e.largest,
                      str(low) + " to " + str(high)));
}

}  // namespace

property_report check_sample_set(const sample_set_facts& facts, const double* s) {
  // After the shape, a failed check does not stop the walk, so one report shows the misses of
  // binding and target statements together.
  const set_view v{facts, s};
  property_report out;
  check_shape(v, out);
  if (!out.back().held) return out;  // the walk below indexes the columns and rows
  check_fixed_rows(v, out);
  check_value_forms(v, out);
  check_at_fixed_count(v, out);
  check_distinct_points(v, out);
  // The column's kind decides which facts are read: range, mode and grid steps for a design-fed
  // column, listed values and their counts for the other.
  for (int k = 1; k <= facts.inputs; ++k) {
    if (v.column(k).kind == column_kind::design_fed) check_design_fed_column(v, k, out);
    else check_fixed_value_column(v, k, out);
  }
  // With no cells listed there is no line at all, so values outside the bounds are then not
  // reported here.
  if (!facts.outside_bounds.cells.empty()) check_outside_bounds(v, out);
  check_bound_totals(v, out);
  check_fixed_structure(v, out);
  for (const auto& g : facts.groups) check_group(v, g, out);
  check_distances(v, out);
  for (const auto& b : facts.balls) check_ball(v, b, out);
  check_extremes(v, out);
  return out;
}

}  // namespace quivane::datagen
