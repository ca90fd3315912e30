// Property kinds of the settings of a set's fixed-input columns: which points hold a
// setting, how large the groups of one setting are and where they stand along the points,
// which columns depart from the fed values together, and the design columns of the points
// of one setting.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "datagen/properties/set_measures.h"
#include "datagen/properties/set_property_kinds.h"

namespace quivane::datagen {
namespace {

// Groups the points by their exact values in columns first to last. Points are visited in
// ascending order, so each group lists its point numbers in ascending order.
std::map<std::vector<double>, std::vector<int>> groups_of(const point_table& t, int first, int last) {
  std::map<std::vector<double>, std::vector<int>> held;
  for (int i = 1; i <= t.points; ++i) held[row_over(t, i, first, last)].push_back(i);
  return held;
}

// Finds the points whose columns, starting at first, equal the given values exactly. The numbers
// come out ascending, which lets setting_holders read the first and last holder from the two ends.
std::vector<int> holders(const point_table& t, int first, const std::vector<double>& values) {
  std::vector<int> out;
  for (int i = 1; i <= t.points; ++i)
    if (row_over(t, i, first, first + static_cast<int>(values.size()) - 1) == values) out.push_back(i);
  return out;
}

// Each value brings its own leading space, so callers add no separator before it and an empty list
// yields an empty string.
std::string values_text(const std::vector<double>& v) {
  std::string out;
  for (double x : v) out += ' ' + num(x);
  return out;
}

}  // namespace

// Checks how many points hold the setting and, on request, which point is the first and which the
// last. The points between them need not hold it.
property_ptr setting_holders(property_head h, int first, std::vector<double> values, int count, int first_point,
                             int last_point) {
  const std::string text = "holders from " + std::to_string(first) + values_text(values) + ": " +
                           ints({count, first_point, last_point});
  return make_property(std::move(h), text, [=](const set_tables& t) {
    const std::vector<int> at = holders(t.self, first, values);
    double miss = gap(static_cast<long>(at.size()), count);
    // A first_point or last_point of 0 means that end is not stated. When it is stated and no
    // point holds the setting, the check adds 1, and the empty test keeps front and back from
    // being read.
    if (first_point != 0) miss += at.empty() || at.front() != first_point;
    if (last_point != 0) miss += at.empty() || at.back() != last_point;
    return measured{miss, std::to_string(at.size()) + " points" +
                              (at.empty() ? std::string() : ", " + std::to_string(at.front()) + " to " + std::to_string(at.back()))};
  });
}

// Compares the group sizes as a multiset, without regard to which setting has which size.
property_ptr setting_sizes(property_head h, int first, int last, std::vector<int> sizes) {
  const std::string text = "setting sizes " + std::to_string(first) + " to " + std::to_string(last) + ": " + ints(sizes);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    std::vector<int> got;
    for (const auto& [s, points] : groups_of(t.self, first, last)) got.push_back(static_cast<int>(points.size()));
    // The captured list is const inside the lambda, so a copy is sorted.
    std::vector<int> want = sizes;
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    std::vector<int> only_got, only_want;
    // set_difference needs both ranges sorted and respects repeats. For got 1, 1, 4 and want 1, 4,
    // 4 it leaves one 1 here and one 4 in the reverse direction, so a single group of the wrong
    // size costs 2.
    std::set_difference(got.begin(), got.end(), want.begin(), want.end(), std::back_inserter(only_got));
    std::set_difference(want.begin(), want.end(), got.begin(), got.end(), std::back_inserter(only_want));
    return measured{static_cast<double>(only_got.size() + only_want.size()),
                    std::to_string(got.size()) + " settings, " + std::to_string(only_got.size() + only_want.size()) +
                        " sizes off"};
  });
}

// Sorts the points of an inclusive range into three kinds: those at the fed setting, those whose
// setting another point also holds, and those with a setting of their own. Each kind has its own
// stated count.
property_ptr setting_stretch(property_head h, int first, int last, std::pair<int, int> rows, std::vector<double> fed,
                             int run_time, int shared, int own) {
  const std::string text = "stretch " + ints({first, last, rows.first, rows.second, run_time, shared, own}) + values_text(fed);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    // The groups cover the whole set, not just the range. A point in the range is therefore shared
    // even if its only partner lies outside.
    const auto held = groups_of(t.self, first, last);
    int r = 0, s = 0, o = 0;
    for (int i = rows.first; i <= rows.second; ++i) {
      const std::vector<double> v = row_over(t.self, i, first, last);
      // The fed setting is tested first; otherwise fed points, which may form a large group, would
      // be counted as shared. With point 10 fed, 11 equal to 40 and 12 unlike any other, rows 10
      // to 12 give one of each kind.
      if (v == fed) ++r;
      else if (held.at(v).size() > 1) ++s;
      else ++o;
    }
    return measured{gap(r, run_time) + gap(s, shared) + gap(o, own),
                    "run-time " + std::to_string(r) + ", shared " + std::to_string(s) + ", own " + std::to_string(o)};
  });
}

// Two checks share one measure: which neighbouring points hold the same setting other than the fed
// one, and where the longest run of the fed setting before a given point lies.
property_ptr setting_runs(property_head h, int first, int last, std::vector<double> fed,
                          std::vector<std::pair<int, int>> pairs, std::pair<int, int> longest, int before) {
  std::string text = "runs " + ints({first, last, longest.first, longest.second, before}) + " pairs";
  for (auto [a, b] : pairs) text += ' ' + ints({a, b});
  return make_property(std::move(h), text, [=](const set_tables& t) {
    double miss = 0.0;
    for (int i = 1; i < t.self.points; ++i) {
      const std::vector<double> v = row_over(t.self, i, first, last);
      // A pair is matched as i and i + 1, so three alike points 7, 8, 9 have to be given as 7 8
      // and 8 9.
      const bool stated = std::find(pairs.begin(), pairs.end(), std::pair{i, i + 1}) != pairs.end();
      // Neighbours that are both at the fed setting are not alike here; the run check below deals
      // with them.
      const bool alike = v != fed && v == row_over(t.self, i + 1, first, last);
      // A mismatch counts in both directions: an alike pair that is not stated, and a stated pair
      // that is not alike.
      miss += alike != stated;
    }
    // The longest run of the fed setting before point BEFORE.
    int best = 0, best_first = 0, run = 0, shared_longest = 0;
    // Point BEFORE itself is excluded, and a run that reaches it is cut at the point before.
    for (int i = 1; i < before; ++i) {
      run = row_over(t.self, i, first, last) == fed ? run + 1 : 0;
      // The start is recomputed each time the record grows, and the tie count starts anew. With
      // points 1, 2, 4, 5, 6 fed, the best is 2 from point 1; point 5 ties it, then point 6 makes
      // a run of 3 starting at 6 - 3 + 1 = 4 and clears the tie.
      if (run > best) best = run, best_first = i - run + 1, shared_longest = 0;
      else if (run == best && run > 0) ++shared_longest;
    }
    // The stated run is an inclusive pair, so 4 to 6 means a length of 3. A second run of the same
    // length also fails, since the longest would not be unique. However many of these are wrong,
    // they add 1 in all.
    if (best_first != longest.first || best != longest.second - longest.first + 1 || shared_longest != 0) miss += 1.0;
    return measured{miss, "longest fed run from " + std::to_string(best_first) + ", " + std::to_string(best) + " points"};
  });
}

// Columns belong together when they differ from their fed values at exactly the same points. The
// key is the list of those points, so the values they take there do not matter.
property_ptr departing_together(property_head h, int first, std::vector<double> fed, std::vector<int> together,
                                int count) {
  const std::string text = "together " + ints(together) + " at " + std::to_string(count) + values_text(fed);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    std::map<std::vector<int>, std::vector<int>> by_points;  // departing points -> columns
    // fed[j] belongs to column first + j, and k is that column number in the table.
    for (std::size_t j = 0; j < fed.size(); ++j) {
      std::vector<int> at;
      const int k = first + static_cast<int>(j);
      for (int i = 1; i <= t.self.points; ++i)
        if (t.self.at(i, k) != fed[j]) at.push_back(i);
      // Columns are added in ascending order, so together must be ascending as well for the
      // comparison below to match. Columns that never depart share the empty list and form a group
      // too.
      by_points[at].push_back(k);
    }
    double miss = 0.0;
    for (const auto& [at, columns] : by_points) {
      // The group has to equal the stated one exactly. If together is 3 4 and column 5 departs at
      // the same points, the group 3 4 5 is not the stated one and adds 3. A column alone with its
      // pattern adds nothing.
      const bool stated = columns == together;
      if (stated) miss += gap(static_cast<long>(at.size()), count);
      else if (columns.size() > 1) miss += static_cast<double>(columns.size());
    }
    return measured{miss, std::to_string(by_points.size()) + " patterns of departing points over " +
                              std::to_string(fed.size()) + " columns"};
  });
}

// For settings held by a single point, limits how many columns differ from the fed values. Which
// window applies depends on whether a column of together is among them.
property_ptr single_departures(property_head h, int first, std::vector<double> fed, std::vector<int> together,
                               std::vector<int> except, window with, window without_together) {
  const std::string text = "single departures " + ints(together) + " but " + ints(except) + " " + num(with.low) + " " +
                           num(with.high) + " " + num(without_together.low) + " " + num(without_together.high) +
                           values_text(fed);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    const int last = first + static_cast<int>(fed.size()) - 1;
    const auto held = groups_of(t.self, first, last);
    double miss = 0.0;
    int singles = 0;
    for (const auto& [v, points] : held) {
      // The size test comes first, so points[0] is the setting's only holder. The list in except
      // names points, not settings.
      if (points.size() != 1 || std::find(except.begin(), except.end(), points[0]) != except.end()) continue;
      ++singles;
      int off = 0;
      bool departs = false;
      // The fed setting itself, if just one point holds it, gives 0 here and is judged by the
      // window without_together.
      for (std::size_t j = 0; j < fed.size(); ++j) off += v[j] != fed[j];
      // together holds table column numbers while v starts at column first, hence the subtraction.
      // With first 4, fed 0 0 0, v 0 2 1 and together 5, index 1 departs and off is 2, so the
      // window with applies to 2.
      for (int k : together) departs = departs || v[k - first] != fed[k - first];
      miss += outside(off, departs ? with : without_together);
    }
    return measured{miss, std::to_string(singles) + " settings of their own"};
  });
}

// Here windows[j] is the range that column j + 1 must span over the points holding the setting.
// The values are located from column first, but the ranges are taken from column 1 on.
property_ptr setting_windows(property_head h, int first, std::vector<double> values, std::vector<std::pair<int, int>> windows) {
  std::string text = "windows of" + values_text(values) + " from " + std::to_string(first);
  for (auto [lo, hi] : windows) text += ' ' + ints({lo, hi});
  return make_property(std::move(h), text, [=](const set_tables& t) {
    const std::vector<int> at = holders(t.self, first, values);
    int bad = 0;
    std::string what;
    // With no holders the loop is skipped, and the 1 added in the result stands for the missing
    // setting.
    for (std::size_t j = 0; j < windows.size() && !at.empty(); ++j) {
      double lo = 1e300, hi = -1e300;
      for (int i : at) lo = std::min(lo, t.self.at(i, static_cast<int>(j) + 1)), hi = std::max(hi, t.self.at(i, static_cast<int>(j) + 1));
      // The comparison is exact at both ends, so the points must reach the stated bounds; lying
      // inside them is not enough.
      if (lo == milli_value(windows[j].first) && hi == milli_value(windows[j].second)) continue;
      // Only the first column that is off is described; later ones just raise the count.
      if (bad++ == 0) what = ": first input " + std::to_string(j + 1) + " " + num(lo) + " to " + num(hi);
    }
    return measured{static_cast<double>(bad) + (at.empty() ? 1.0 : 0.0), std::to_string(at.size()) + " points, " + std::to_string(bad) + " columns off" + what};
  });
}

// Checks the spread of each of the first columns over the points holding a setting. The spread
// must fall in a window, and no column may run exactly from low to high.
property_ptr setting_widths(property_head h, int first, std::vector<double> values, int columns, window width,
                            double low, double high) {
  const std::string text = "widths of" + values_text(values) + " from " + std::to_string(first) + " over " +
                           std::to_string(columns) + " in " + num(width.low) + " " + num(width.high) + " bounds " +
                           num(low) + " " + num(high);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    const std::vector<int> at = holders(t.self, first, values);
    // A setting that no point holds costs 1, and the column loop then does nothing.
    double miss = at.empty() ? 1.0 : 0.0;
    double narrow = 1e300, wide = 0.0;
    for (int k = 1; k <= columns && !at.empty(); ++k) {
      double lo = 1e300, hi = -1e300;
      for (int i : at) lo = std::min(lo, t.self.at(i, k)), hi = std::max(hi, t.self.at(i, k));
      // Widths are stated to two decimals: compare in hundredths.
      const double w = std::round((hi - lo) * 100.0) / 100.0;
      narrow = std::min(narrow, w);
      wide = std::max(wide, w);
      // The comparison turns the distance from the window into a count of 1 per column, however
      // far off the width is.
      miss += outside(w, width) > 0.0;
      // This test uses the unrounded ends and is separate from the width, so a column with an
      // allowed width can still fail, and one column can cost 2.
      miss += lo == low && hi == high;
    }
    return measured{miss, std::to_string(at.size()) + " points, widths " + num(narrow) + " to " + num(wide)};
  });
}

// Counts the listed columns in which all the listed points hold one and the same value. Only the
// number is compared with count; which columns agree is not checked.
property_ptr common_columns(property_head h, std::vector<int> points, std::vector<int> columns, int count) {
  const std::string text = "common columns of " + ints(points) + " over " + ints(columns) + ": " + std::to_string(count);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    int n = 0;
    for (int k : columns) {
      bool same = true;
      // Comparing each point with the first is enough, since equality to one value makes them
      // equal to each other. With no points listed, the loop does not run and each column counts
      // as alike.
      for (int i : points) same = same && t.self.at(i, k) == t.self.at(points[0], k);
      n += same;
    }
    return measured{gap(n, count), std::to_string(n) + " columns alike"};
  });
}

// Where a column differs from a given value, column k may hold only the allowed values. Points at
// that value, and those in except, are free to hold something else.
property_ptr held_where(property_head h, int column, double departs_from, std::vector<int> except, int k,
                        std::vector<double> allowed) {
  const std::string text = "held where " + std::to_string(column) + " departs from " + num(departs_from) + " but " +
                           ints(except) + ": " + std::to_string(k) + values_text(allowed);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    int bad = 0;
    for (int i = 1; i <= t.self.points; ++i) {
      if (t.self.at(i, column) == departs_from || std::find(except.begin(), except.end(), i) != except.end()) continue;
      bad += std::find(allowed.begin(), allowed.end(), t.self.at(i, k)) == allowed.end();
    }
    return measured{static_cast<double>(bad), std::to_string(bad) + " points with another value"};
  });
}

// Two windows are nested here: count bounds how many columns of one point hold a listed value, and
// holding bounds how many of the listed points meet that.
property_ptr count_spread(property_head h, std::vector<double> values, int columns, std::vector<int> points,
                          window count, window holding) {
  const std::string text = "count spread" + values_text(values) + " over " + std::to_string(columns) + " in " +
                           num(count.low) + " " + num(count.high) + " held by " + num(holding.low) + " " +
                           num(holding.high) + " of " + ints(points);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    int n = 0;
    for (int i : points) {
      int c = 0;
      // A column adds at most 1, whichever listed value it holds. With values 0 and 1, a row of 0,
      // 0.5, 1, 1 gives 3.
      for (int k = 1; k <= columns; ++k) c += std::find(values.begin(), values.end(), t.self.at(i, k)) != values.end();
      // Both ends of the window are included.
      n += c >= count.low && c <= count.high;
    }
    return measured{outside(n, holding), std::to_string(n) + " points"};
  });
}

// Counts, for each point, the columns whose value is not a multiple of step in the units
// whole_milli yields. The count must equal the one stated for that point.
property_ptr off_grid_points(property_head h, int columns, int step, std::vector<std::pair<int, int>> off) {
  std::string text = "off grid " + std::to_string(step) + " over " + std::to_string(columns) + ":";
  for (auto [p, n] : off) text += ' ' + ints({p, n});
  return make_property(std::move(h), text, [=](const set_tables& t) {
    double miss = 0.0;
    for (int i = 1; i <= t.self.points; ++i) {
      int n = 0;
      for (int k = 1; k <= columns; ++k) {
        int m = 0;
        // The remainder is taken only when whole_milli succeeds; a value it rejects is off the
        // grid at once. With step 50, an m of 150 is on the grid and 120 is off. The step must not
        // be 0.
        n += !whole_milli(t.self.at(i, k), m) || m % step != 0;
      }
      // Points missing from off must have no off-grid value, so a departure that is not stated is
      // a miss too.
      int want = 0;
      for (auto [p, c] : off)
        if (p == i) want = c;
      miss += gap(n, want);
    }
    return measured{miss, "off-grid values as stated" + std::string(miss == 0.0 ? "" : " but for some points")};
  });
}

// Counts the columns whose most frequent value over all points is the given one, and requires the
// listed columns to be among them.
property_ptr most_frequent_at(property_head h, int columns, double value, int count, std::vector<int> listed) {
  const std::string text = "most frequent " + num(value) + " in " + std::to_string(count) + " of " +
                           std::to_string(columns) + " including " + ints(listed);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    int n = 0;
    double miss = 0.0;
    for (int k = 1; k <= columns; ++k) {
      std::map<double, int> c;
      for (int i = 1; i <= t.self.points; ++i) ++c[t.self.at(i, k)];
      // max_element returns the first of equal maxima and the map is ordered by value, so a tie
      // goes to the smallest value. If 0 and 1 both occur three times, 0 is taken as the most
      // frequent.
      const auto top = std::max_element(c.begin(), c.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
      const bool at = top->first == value;
      n += at;
      // A listed column that fails adds 1 of its own, on top of what it changes in the total
      // count.
      if (!at && std::find(listed.begin(), listed.end(), k) != listed.end()) miss += 1.0;
    }
    return measured{miss + gap(n, count), std::to_string(n) + " columns"};
  });
}

}  // namespace quivane::datagen
