// Property kinds of cells: the grids a value lies on, the span and levels of each column,
// rows given in full, and whole-table counts of values.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "datagen/properties/set_measures.h"
#include "datagen/properties/set_property_kinds.h"

namespace quivane::datagen {

// A cell passes when it is a whole number of thousandths and lies within low and high, both
// included. The same limits hold for all columns. The scan goes column by column, so the first
// cell reported is the one with the lowest input, then the lowest point.
property_ptr thousandths_grid(property_head h, double low, double high) {
  return make_property(std::move(h), "thousandths " + num(low) + " " + num(high), [=](const set_tables& t) {
    long bad = 0;
    std::string first;
    for (int k = 1; k <= t.self.inputs; ++k)
      for (int i = 1; i <= t.self.points; ++i) {
        const double v = t.self.at(i, k);
        int m = 0;
        if (whole_milli(v, m) && v >= low && v <= high) continue;
        if (bad++ == 0) first = " first s(" + std::to_string(i) + "," + std::to_string(k) + ")=" + num(v);
      }
    return measured{static_cast<double>(bad), std::to_string(bad) + " values off" + first};
  });
}

// Since the column's minimum and maximum must equal its bounds exactly, both bounds have to be
// attained and no value may pass them. The scan starts from point 1, so the table needs at least
// one row.
property_ptr column_span(property_head h) {
  return make_property(std::move(h), "column span", [](const set_tables& t) {
    long bad = 0;
    std::string first;
    for (int k = 1; k <= t.self.inputs; ++k) {
      double lo = t.self.at(1, k), hi = lo;
      for (int i = 2; i <= t.self.points; ++i) {
        // fmin and fmax return the other argument when one is NaN, so a NaN does not displace a
        // number already held.
        lo = std::fmin(lo, t.self.at(i, k));
        hi = std::fmax(hi, t.self.at(i, k));
      }
      const design_range& r = design_ranges()[k - 1];
      if (lo == r.low && hi == r.upp) continue;
      if (bad++ == 0) first = " first input " + std::to_string(k) + ": " + num(lo) + " to " + num(hi);
    }
    return measured{static_cast<double>(bad), std::to_string(bad) + " columns off their bounds" + first};
  });
}

// Each pair gives a point and the number of its coordinates that are off their column's levels.
// Points not listed must have none. The miss sums the differences, so a point with 5 where 2 are
// stated adds 3.
property_ptr coarse_grid(property_head h, std::vector<std::pair<int, int>> off_grid) {
  std::string text = "coarse grid except";
  for (auto [p, n] : off_grid) text += ' ' + std::to_string(p) + ':' + std::to_string(n);
  // The list is moved into the lambda, so the text above has to be built first, while off_grid
  // still holds its entries.
  return make_property(std::move(h), text, [off = std::move(off_grid)](const set_tables& t) {
    std::map<int, int> want(off.begin(), off.end());
    long miss = 0;
    std::string first;
    for (int i = 1; i <= t.self.points; ++i) {
      int n = 0;
      for (int k = 1; k <= t.self.inputs; ++k) n += !on_level(t.self.at(i, k), k);
      // The count test keeps operator[] from inserting an entry for each unlisted point. If a
      // point was listed twice, the map kept its first entry.
      const int w = want.count(i) ? want[i] : 0;
      if (n == w) continue;
      if (miss == 0) first = " first point " + std::to_string(i) + ": " + ratio(n, w);
      miss += std::abs(n - w);
    }
    return measured{static_cast<double>(miss), "off-grid coordinates" + (first.empty() ? std::string(" as stated") : first)};
  });
}

// Checks how often each level of each column occurs. A level needs at least min cells unless an
// exception names its input and thousandths value, and then the count must match exactly.
property_ptr levels_held(property_head h, int min, std::vector<level_count> exceptions) {
  std::string text = "levels held " + std::to_string(min);
  for (const auto& e : exceptions) text += ' ' + ints({e.input, e.milli, e.count});
  return make_property(std::move(h), text, [=](const set_tables& t) {
    long miss = 0;
    std::string first;
    for (int k = 1; k <= t.self.inputs; ++k) {
      const design_range& r = design_ranges()[k - 1];
      std::map<int, int> count;
      for (int i = 1; i <= t.self.points; ++i) {
        int m = 0;
        // Levels are keyed by integer thousandths, so lookup does not depend on comparing doubles.
        // Cells off the levels are left out of the tally.
        if (on_level(t.self.at(i, k), k) && whole_milli(t.self.at(i, k), m)) ++count[m];
      }
      for (int j = 0; j < r.levels(); ++j) {
        const int m = r.level_milli(j);
        // 1 << 30 stands for no upper limit. An exception closes the window to a single count, and
        // a later exception for the same level overrides an earlier one. With min 3, a level held
        // once misses by 2; with an exception of 5, a level held 7 times also misses by 2.
        int want_low = min, want_high = 1 << 30;
        for (const auto& e : exceptions)
          if (e.input == k && e.milli == m) want_low = want_high = e.count;
        // operator[] yields 0 for a level no cell holds, so an absent level is measured like the
        // others.
        const int n = count[m];
        if (n >= want_low && n <= want_high) continue;
        if (miss == 0) first = " first input " + std::to_string(k) + " level " + num(m / 1000.0) + ": " + std::to_string(n);
        miss += n < want_low ? want_low - n : n - want_high;
      }
    }
    return measured{static_cast<double>(miss), "level counts" + (first.empty() ? std::string(" as stated") : first)};
  });
}

// Counts, among the listed points only, the cells of one input that equal a level exactly. Levels
// not listed are not checked, and unlike levels_held each count here is exact: 4 found for 6
// stated adds 2.
property_ptr levels_among(property_head h, std::vector<int> points, std::vector<level_count> levels) {
  std::string text = "levels among " + ints(points);
  for (const auto& l : levels) text += ' ' + ints({l.input, l.milli, l.count});
  return make_property(std::move(h), text, [=](const set_tables& t) {
    long miss = 0;
    std::string first;
    for (const auto& l : levels) {
      const double v = milli_value(l.milli);
      long n = 0;
      for (int i : points) n += t.self.at(i, l.input) == v;
      if (n == l.count) continue;
      if (miss == 0) first = " first input " + std::to_string(l.input) + " level " + num(v) + ": " + ratio(n, l.count);
      miss += static_cast<long>(gap(n, l.count));
    }
    return measured{static_cast<double>(miss), "level counts" + (first.empty() ? std::string(" as stated") : first)};
  });
}

// Counts a value over the whole table, whichever column it stands in, and accepts a total from low
// to high, both included.
property_ptr table_levels(property_head h, std::vector<level_window> levels) {
  std::string text = "table levels";
  for (const auto& l : levels) text += ' ' + ints({l.milli, l.low, l.high});
  return make_property(std::move(h), text, [=](const set_tables& t) {
    long miss = 0;
    std::string first;
    for (const auto& l : levels) {
      const double v = milli_value(l.milli);
      // The cells are read as one contiguous run of points times inputs. The cast comes before the
      // multiplication so that the product is formed in long.
      const long n = std::count(t.self.s, t.self.s + static_cast<long>(t.self.points) * t.self.inputs, v);
      // For a window of 10 to 20, a total of 7 is off by 3, 25 is off by 5 and 15 is off by 0.
      const long off = n < l.low ? l.low - n : (n > l.high ? n - l.high : 0);
      if (off == 0) continue;
      if (miss == 0) first = " first " + num(v) + ": " + std::to_string(n);
      miss += off;
    }
    return measured{static_cast<double>(miss), "level totals" + (first.empty() ? std::string(" as stated") : first)};
  });
}

property_ptr stated_cells(property_head h, std::vector<cell_value> cells) {
  std::string text = "cells";
  for (const auto& c : cells) text += ' ' + ints({c.point, c.input}) + ':' + num(c.value);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    int bad = 0;
    std::string first;
    for (const auto& c : cells) {
      // The row is tested first, so a stated point beyond the table counts as differing and is not
      // read. The input number has no such test and must be a column of the table.
      if (c.point <= t.self.points && t.self.at(c.point, c.input) == c.value) continue;
      if (bad++ == 0) first = " first s(" + ints({c.point, c.input}) + ")";
    }
    return measured{static_cast<double>(bad), std::to_string(bad) + " stated cells differ" + first};
  });
}

property_ptr given_point(property_head h, int point, std::vector<double> values) {
  std::string text = "point " + std::to_string(point);
  for (double v : values) {
    text += ' ';
    text += num(v);
  }
  return make_property(std::move(h), text, [=](const set_tables& t) {
    // This guard must precede the loop, which reads values[k - 1] and row point for each input. A
    // row that does not fit costs as much as one in which all coordinates differ.
    if (static_cast<int>(values.size()) != t.self.inputs || point > t.self.points)
      return measured{static_cast<double>(t.self.inputs), "the stated row does not fit the table"};
    int bad = 0;
    std::string first;
    for (int k = 1; k <= t.self.inputs; ++k) {
      if (t.self.at(point, k) == values[k - 1]) continue;
      if (bad++ == 0) first = " first input " + std::to_string(k) + ": " + num(t.self.at(point, k)) + " (want " + num(values[k - 1]) + ")";
    }
    return measured{static_cast<double>(bad), std::to_string(bad) + " coordinates differ" + first};
  });
}

namespace {

// Returns the fewest decimals that write the value, or 4 when it is not a whole number of
// thousandths. For 1.25 m is 1250: it is not divisible by 1000 or 100 but is by 10, so the result
// is 2.
int decimals_of(double v) {
  int m = 0;
  if (!whole_milli(v, m)) return 4;
  return m % 1000 == 0 ? 0 : m % 100 == 0 ? 1 : m % 10 == 0 ? 2 : 3;
}

}  // namespace

// The stated counts are indexed by number of decimals, so the list needs four entries, for 0 to 3.
// Each cell is counted once, under its shortest form.
property_ptr decimal_census(property_head h, std::vector<int> counts) {
  return make_property(std::move(h), "census " + ints(counts), [=](const set_tables& t) {
    std::vector<long> got(5, 0);
    for (long e = 0; e < static_cast<long>(t.self.points) * t.self.inputs; ++e) ++got[decimals_of(t.self.s[e])];
    // The fifth bucket has no stated count: each value that is finer than thousandths costs 1
    // outright.
    double miss = static_cast<double>(got[4]);
    std::string detail;
    for (int d = 0; d < 4; ++d) {
      miss += gap(got[d], counts[d]);
      detail += std::to_string(d) + " decimals " + ratio(got[d], counts[d]) + " ";
    }
    return measured{miss, detail};
  });
}

// A point or input of 0 means no restriction, so 3 and 0 sum row 3, 0 and 3 sum column 3, and 0
// and 0 sum the whole table. Adding integers keeps the total exact, free of the rounding a sum of
// doubles would bring.
property_ptr thousandths_sum(property_head h, int point, int input, long long sum) {
  const std::string text = "thousandths sum " + ints({point, input}) + " " + std::to_string(sum);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    long long got = 0;
    for (int k = 1; k <= t.self.inputs; ++k)
      for (int i = 1; i <= t.self.points; ++i) {
        if ((point != 0 && i != point) || (input != 0 && k != input)) continue;
        int m = 0;
        // One selected value off the thousandths ends the check with a huge miss, since the
        // integer sum would no longer describe the cells.
        if (!whole_milli(t.self.at(i, k), m)) return measured{1e9, "a value off the thousandths"};
        got += m;
      }
    return measured{static_cast<double>(got > sum ? got - sum : sum - got),
                    "sum of thousandths " + std::to_string(got) + " (want " + std::to_string(sum) + ")"};
  });
}

// Values are pooled over all columns, so a number that occurs in several columns counts once.
property_ptr distinct_values(property_head h, int count) {
  return make_property(std::move(h), "distinct " + std::to_string(count), [=](const set_tables& t) {
    std::set<double> values(t.self.s, t.self.s + static_cast<long>(t.self.points) * t.self.inputs);
    const long n = static_cast<long>(values.size());
    return measured{gap(n, count), "distinct values " + ratio(n, count)};
  });
}

// Each cell is compared with the bounds of its own column, and the hits are totalled over the
// table. The totals do not show how the hits are spread over the columns.
property_ptr bound_totals(property_head h, int lower, int upper) {
  return make_property(std::move(h), "bound totals " + std::to_string(lower) + " " + std::to_string(upper),
                       [=](const set_tables& t) {
                         long lo = 0, up = 0;
                         for (int k = 1; k <= t.self.inputs; ++k)
                           for (int i = 1; i <= t.self.points; ++i) {
                             lo += t.self.at(i, k) == design_ranges()[k - 1].low;
                             up += t.self.at(i, k) == design_ranges()[k - 1].upp;
                           }
                         return measured{gap(lo, lower) + gap(up, upper),
                                         "at lower " + ratio(lo, lower) + ", at upper " + ratio(up, upper)};
                       });
}

}  // namespace quivane::datagen
