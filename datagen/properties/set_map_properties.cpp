// Property kinds of the sets over input maps that hold fixed-input columns beside their
// design columns (the xeeee and xssss sets): the values of a fixed column, the settings of
// the fixed part, cells on their column's bounds, the floor of differing columns with its
// stated exceptions, agreement with a point, columns that determine one another, and the
// points that have a partner in another set.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>

#include "datagen/properties/set_measures.h"
#include "datagen/properties/set_property_kinds.h"

namespace quivane::datagen {
// Compares the counts of exact values in consecutive columns with the stated ones; columns[j]
// describes input first + j. The miss counts cells too many and too few, so one cell moved between
// two stated values costs 2.
property_ptr column_tallies(property_head h, int first, std::vector<std::vector<tally>> columns) {
  std::string text = "tallies from " + std::to_string(first);
  for (const auto& col : columns) {
    text += " (";
    for (const tally& v : col) text += num(v.value) + ":" + std::to_string(v.count) + " ";
    text += ")";
  }
  return make_property(std::move(h), text, [=](const set_tables& t) {
    double miss = 0;
    std::string what;
    for (std::size_t j = 0; j < columns.size(); ++j) {
      const int k = first + static_cast<int>(j);
      std::map<double, long> got;
      for (int i = 1; i <= t.self.points; ++i) ++got[t.self.at(i, k)];
      double off = 0;
      for (const tally& v : columns[j]) {
        // A stated value that no point holds enters here with count 0 and costs its whole stated
        // count. Erasing it leaves only unstated values for the next loop. With 1:3 and 2:2 stated
        // and 1:4 and 3:1 found, off is 1 + 2 + 1 = 4.
        off += gap(got[v.value], v.count);
        got.erase(v.value);
      }
      for (const auto& [v, n] : got) off += static_cast<double>(n);
      if (off != 0 && what.empty()) what = " first input " + std::to_string(k);
      miss += off;
    }
    return measured{miss, num(miss) + " cells off the tallies" + what};
  });
}

// Groups the points by their values in columns first to last and matches whole groups against the
// stated ones. Points are collected in rising order, so stated groups must be listed that way to
// match.
property_ptr settings(property_head h, int first, int last, std::vector<std::vector<int>> groups) {
  std::string text = "settings " + std::to_string(first) + " to " + std::to_string(last);
  for (const auto& g : groups) text += " (" + ints(g) + ")";
  return make_property(std::move(h), text, [=](const set_tables& t) {
    std::map<std::vector<double>, std::vector<int>> held;
    for (int i = 1; i <= t.self.points; ++i) held[row_over(t.self, i, first, last)].push_back(i);
    std::set<std::vector<int>> stated(groups.begin(), groups.end());
    long miss = 0;
    std::set<std::vector<int>> found;
    for (const auto& [values, points] : held) {
      // A point alone in its setting is free unless stated; a larger unstated group costs one per
      // point.
      if (points.size() == 1 && !stated.count(points)) continue;
      if (stated.count(points)) found.insert(points);
      else miss += static_cast<long>(points.size());
    }
    // Each stated group not found adds 1. If {1,2,3} is stated but 3 has a setting of its own, the
    // miss is 2 for {1,2} plus 1, or 3.
    miss += static_cast<long>(stated.size() - found.size());
    return measured{static_cast<double>(miss), std::to_string(held.size()) + " settings, " + std::to_string(found.size()) +
                                                   " of the " + std::to_string(stated.size()) + " stated groups"};
  });
}

// Pools the cells of all given points and columns and holds the totals on the lower and the upper
// bounds each against its window. columns[j] bounds input j + 1, so the list starts at the first
// input.
property_ptr cells_on_bounds(property_head h, std::vector<column_bounds> columns, std::vector<int> points,
                             window lower, window upper) {
  std::string text = "on bounds over " + ints(points) + " lower " + num(lower.low) + " " + num(lower.high) + " upper " +
                     num(upper.low) + " " + num(upper.high) + " of";
  for (const auto& c : columns) text += ' ' + num(c.low) + ':' + num(c.high);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    long lo = 0, up = 0;
    for (int i : points)
      for (std::size_t j = 0; j < columns.size(); ++j) {
        const double v = t.self.at(i, static_cast<int>(j) + 1);
        lo += v == columns[j].low;
        up += v == columns[j].high;
      }
    return measured{outside(static_cast<double>(lo), lower) + outside(static_cast<double>(up), upper),
                    "at lower " + std::to_string(lo) + ", at upper " + std::to_string(up)};
  });
}

// Each pair of points must differ in at least min of the columns, but a stated pair in exactly its
// own number, more being a miss as well.
property_ptr differing_floor(property_head h, std::vector<int> columns, int min, std::vector<pair_count> stated) {
  std::string text = "differing over " + ints(columns) + " at least " + std::to_string(min) + " but";
  for (const auto& p : stated) {
    text += ' ';
    text += ints({p.a, p.b, p.differ});
  }
  return make_property(std::move(h), text, [=](const set_tables& t) {
    std::map<std::pair<int, int>, int> want;
    // The loop below looks pairs up with the smaller point first, so a pair stated as 9,4 must be
    // stored as 4,9.
    for (const auto& p : stated) want[{std::min(p.a, p.b), std::max(p.a, p.b)}] = p.differ;
    double miss = 0;
    int fewest = static_cast<int>(columns.size());
    for (int i = 1; i <= t.self.points; ++i)
      for (int j = i + 1; j <= t.self.points; ++j) {
        int d = 0;
        for (int k : columns) d += t.self.at(i, k) != t.self.at(j, k);
        const auto it = want.find({i, j});
        if (it != want.end()) {
          miss += gap(d, it->second);
          continue;
        }
        fewest = std::min(fewest, d);
        // With min 10, a pair that differs in 7 adds 3.
        if (d < min) miss += min - d;
      }
    return measured{miss, "other pairs differ in " + std::to_string(fewest) + " or more"};
  });
}

// For each listed point, counts the columns where it equals point ref exactly and adds the
// distance of that count from the window.
property_ptr agreement_with(property_head h, int ref, std::vector<int> columns, std::vector<int> points, window w) {
  const std::string text = "agree with " + std::to_string(ref) + " over " + ints(columns) + " in " + num(w.low) +
                           " to " + num(w.high) + ": " + ints(points);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    double miss = 0.0;
    int lo = static_cast<int>(columns.size()), hi = 0;
    for (int i : points) {
      int n = 0;
      for (int k : columns) n += t.self.at(i, k) == t.self.at(ref, k);
      miss += outside(n, w);
      lo = std::min(lo, n);
      hi = std::max(hi, n);
    }
    return measured{miss, "agree in " + std::to_string(lo) + " to " + std::to_string(hi)};
  });
}

// A pair fails when the values of one column fix those of the other, in either direction. A column
// without repeated values determines all others and a constant one is determined by all, so
// neither can be in an independent pair.
property_ptr independent_columns(property_head h, std::vector<std::pair<int, int>> pairs) {
  std::string text = "independent";
  for (auto [a, b] : pairs) text += ' ' + ints({a, b});
  return make_property(std::move(h), text, [=](const set_tables& t) {
    auto determines = [&](int a, int b) {
      std::map<double, double> seen;
      for (int i = 1; i <= t.self.points; ++i) {
        // emplace keeps the first b seen with this a, and a later different b disproves the
        // dependence. Rows (1,5), (2,5), (1,6) disprove it both ways, so that pair is independent.
        const auto [it, fresh] = seen.emplace(t.self.at(i, a), t.self.at(i, b));
        if (!fresh && it->second != t.self.at(i, b)) return false;
      }
      return true;
    };
    int bad = 0;
    std::string first;
    for (auto [a, b] : pairs)
      if (determines(a, b) || determines(b, a)) {
        if (bad++ == 0) first = ": first " + ints({a, b});
      }
    return measured{static_cast<double>(bad), std::to_string(bad) + " pairs where one column determines the other" + first};
  });
}

// Counts the listed points with at least one partner, a point of the opposite table with the same
// bits in all paired columns. With of_other the points belong to other and partners are sought in
// this set; without it the roles swap. In each pair the first column is this set's and the second
// other's, either way.
property_ptr partners(property_head h, std::string other, std::vector<std::pair<int, int>> columns,
                      std::vector<int> points, int want, bool of_other) {
  std::string text = (of_other ? "partners of " : "partners in ") + other + " over";
  for (auto [a, b] : columns) text += ' ' + ints({a, b});
  text += " of " + ints(points) + ": " + std::to_string(want);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    const point_table& o = of_other ? t.self : t.other(other);
    const point_table& mine = of_other ? t.other(other) : t.self;
    std::set<std::vector<std::uint64_t>> held;
    auto bits = [](double v) {
      std::uint64_t u = 0;
      std::memcpy(&u, &v, sizeof u);
      return u;
    };
    for (int i = 1; i <= o.points; ++i) {
      std::vector<std::uint64_t> key;
      for (auto [a, b] : columns) key.push_back(bits(o.at(i, of_other ? a : b)));
      held.insert(key);
    }
    long n = 0;
    for (int i : points) {
      std::vector<std::uint64_t> key;
      for (auto [a, b] : columns) key.push_back(bits(mine.at(i, of_other ? b : a)));
      n += held.count(key) != 0;
    }
    return measured{gap(n, want), std::to_string(n) + " with a partner (want " + std::to_string(want) + ")"};
  });
}

// The extremes of the whole table must equal low and high exactly; each that does not adds 1,
// however far off. The table must not be empty, as both iterators are dereferenced.
property_ptr table_span(property_head h, double low, double high) {
  return make_property(std::move(h), "span " + num(low) + " " + num(high), [=](const set_tables& t) {
    const long n = static_cast<long>(t.self.points) * t.self.inputs;
    const auto [lo, hi] = std::minmax_element(t.self.s, t.self.s + n);
    return measured{(*lo != low) + (*hi != high) + 0.0, "values from " + num(*lo) + " to " + num(*hi)};
  });
}

}  // namespace quivane::datagen

namespace quivane::datagen {

// Groups the points by the number of columns in which they equal point ref; want gives pairs of
// that number and the points expected to show it. A point with a number not in want adds 1.
property_ptr agreement_histogram(property_head h, int ref, std::vector<int> columns, std::vector<int> points,
                                 std::vector<std::pair<int, int>> want) {
  std::string text = "agreement with " + std::to_string(ref) + " over " + ints(columns) + " of " + ints(points) + ":";
  for (auto [a, n] : want) text += ' ' + ints({a, n});
  return make_property(std::move(h), text, [=](const set_tables& t) {
    std::map<int, long> got;
    for (int i : points) {
      int n = 0;
      for (int k : columns) n += t.self.at(i, k) == t.self.at(ref, k);
      ++got[n];
    }
    double miss = 0;
    std::string seen;
    // Written before the next loop, which inserts into got and erases from it.
    for (const auto& [a, n] : got) seen += ' ' + std::to_string(a) + ":" + std::to_string(n);
    for (auto [a, n] : want) {
      miss += gap(got[a], n);
      got.erase(a);
    }
    for (const auto& [a, n] : got) miss += static_cast<double>(n);
    return measured{miss, "agreements" + seen};
  });
}

}  // namespace quivane::datagen

namespace quivane::datagen {

// Rounds the first columns of each listed point to multiples of step thousandths and counts the
// rounded rows that are points of the table; none may be.
property_ptr rounded_rows_absent(property_head h, std::vector<int> points, int columns, int step) {
  const std::string text = "rounded to " + std::to_string(step) + " over " + std::to_string(columns) + ": " + ints(points);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    std::set<std::vector<double>> rows;
    for (int i = 1; i <= t.self.points; ++i) rows.insert(row_over(t.self, i, 1, columns));
    int found = 0;
    for (int p : points) {
      std::vector<double> r;
      for (int k = 1; k <= columns; ++k) {
        int m = 0;
        if (!whole_milli(t.self.at(p, k), m)) m = static_cast<int>(std::lround(t.self.at(p, k) * 1000.0));
        const int down = m - m % step;
        // Halfway goes up: with step 50, 120 becomes 100 but 125 becomes 150, since 25 < 25 is
        // false.
        r.push_back(milli_value(m - down < step - (m - down) ? down : down + step));
      }
      found += rows.count(r) != 0;
    }
    return measured{static_cast<double>(found), std::to_string(found) + " rounded rows found in the table"};
  });
}

}  // namespace quivane::datagen

namespace quivane::datagen {

// Checks the largest, smallest and mean absolute correlation of the first columns, and which pairs
// hold the extremes. Pairs run with a < b, so shape must name the smaller column first; on a tie
// the earlier pair stays.
property_ptr column_correlations(property_head h, int columns, correlation_shape shape) {
  const std::string text = "correlations over " + std::to_string(columns) + ": " + ints({shape.high_a, shape.high_b, shape.low_a, shape.low_b}) +
                           " " + num(shape.high) + " " + num(shape.low) + " " + num(shape.mean_abs) + " within " + num(shape.tolerance);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    const int n = t.self.points;
    std::vector<double> mean(columns + 1, 0.0), sd(columns + 1, 0.0);
    for (int k = 1; k <= columns; ++k) {
      for (int i = 1; i <= n; ++i) mean[k] += t.self.at(i, k);
      mean[k] /= n;
      for (int i = 1; i <= n; ++i) sd[k] += (t.self.at(i, k) - mean[k]) * (t.self.at(i, k) - mean[k]);
      // Not divided by n; neither is the sum in r, so n cancels in the quotient.
      sd[k] = std::sqrt(sd[k]);
    }
    auto r = [&](int a, int b) {
      double s = 0.0;
      for (int i = 1; i <= n; ++i) s += (t.self.at(i, a) - mean[a]) * (t.self.at(i, b) - mean[b]);
      return s / (sd[a] * sd[b]);
    };
    double top = -2.0, bottom = 2.0, sum = 0.0;
    int top_a = 0, top_b = 0, bottom_a = 0, bottom_b = 0, pairs = 0;
    for (int a = 1; a <= columns; ++a)
      for (int b = a + 1; b <= columns; ++b) {
        const double v = r(a, b);
        if (v > top) top = v, top_a = a, top_b = b;
        if (v < bottom) bottom = v, bottom_a = a, bottom_b = b;
        sum += std::fabs(v);
        ++pairs;
      }
    const double mean_abs = sum / pairs;
    // Only what exceeds the tolerance counts: 0.93 against 0.9 with tolerance 0.01 adds 0.02.
    double miss = std::max(0.0, std::fabs(top - shape.high) - shape.tolerance) +
                  std::max(0.0, std::fabs(bottom - shape.low) - shape.tolerance) +
                  std::max(0.0, std::fabs(mean_abs - shape.mean_abs) - shape.tolerance);
    miss += (top_a != shape.high_a || top_b != shape.high_b) + (bottom_a != shape.low_a || bottom_b != shape.low_b);
    return measured{miss, "largest " + num(std::round(top * 1000) / 1000) + " (" + ints({top_a, top_b}) + "), smallest " +
                              num(std::round(bottom * 1000) / 1000) + " (" + ints({bottom_a, bottom_b}) + "), mean |r| " +
                              num(std::round(mean_abs * 1000) / 1000)};
  });
}

}  // namespace quivane::datagen

namespace quivane::datagen {

// Counts the cells equal to value in each block of consecutive points, then the blocks that hold
// fewer than the one before: 5, 3, 4, 2 has 2 dips. Equal neighbours are no dip.
property_ptr block_trend(property_head h, double value, int columns, int block, int blocks, int dips) {
  const std::string text = "trend of " + num(value) + " over " + std::to_string(columns) + " per " + std::to_string(block) +
                           " in " + std::to_string(blocks) + ": " + std::to_string(dips) + " dips";
  return make_property(std::move(h), text, [=](const set_tables& t) {
    std::vector<int> per(blocks, 0);
    // With blocks of 10, b = 1 covers points 11 to 20; the table's end may cut the last block
    // short.
    for (int b = 0; b < blocks; ++b)
      for (int i = b * block + 1; i <= std::min((b + 1) * block, t.self.points); ++i)
        for (int k = 1; k <= columns; ++k) per[b] += t.self.at(i, k) == value;
    int down = 0;
    for (int b = 1; b < blocks; ++b) down += per[b] < per[b - 1];
    return measured{gap(down, dips), ints(per) + ", " + std::to_string(down) + " dips"};
  });
}

}  // namespace quivane::datagen
