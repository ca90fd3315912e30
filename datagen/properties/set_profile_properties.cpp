/*
 * Checks how sample points sit in raw coordinates against column bounds, group profiles and one
 * another. Each factory turns its expected shape into a text and a lambda, and passes both with
 * the moved head to make_property. The lambda captures by value, so it keeps its own copy of the
 * shape after the factory returns, and it reads the point table only when run. Inside it,
 * departures from the expectation add up in a miss that starts at zero, and a detail string
 * reports what was found. Points and inputs count from 1 while vectors count from 0, hence the
 * shifts by one between the two.
 */
#include "datagen/properties/set_profile_properties.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "datagen/properties/set_measures.h"

namespace quivane::datagen {
namespace {

// Compares with exact equality, so a value one rounding step away from a bound does not count.
// With EITHER, a column whose low equals its high still yields one hit per value, not two.
bool at_end(double v, const column_bounds& c, column_end end) {
  switch (end) {
    case column_end::lower:
      return v == c.low;
    case column_end::upper:
      return v == c.high;
    case column_end::either:
      return v == c.low || v == c.high;
  }
  // Reached only when END holds a value that is none of the enumerators.
  return false;
}

// The enumerator's number is the index into NAMES, so the array must follow the order of
// column_end and grow with it.
const char* end_text(column_end e) {
  static const char* const names[] = {"lower", "upper", "either"};
  return names[static_cast<int>(e)];
}

std::string bounds_text(const std::vector<column_bounds>& columns) {
  std::string out;
  for (const auto& c : columns) out += ' ' + num(c.low) + ':' + num(c.high);
  return out;
}

std::string window_text(window w) { return num(w.low) + " " + num(w.high); }

// The values of POINTS in column K, by value, with their counts.
std::map<double, int> tally_of(const point_table& t, const std::vector<int>& points, int k) {
  std::map<double, int> count;
  // A new key starts at zero. Keys are exact doubles, so two values that differ in the last bit
  // are tallied apart.
  for (int i : points) ++count[t.at(i, k)];
  return count;
}

// Works on the coordinates as they stand, without scaling by bounds, so a column with a wide range
// weighs more. For differences 3 and 4 the summed form gives 7 and the Euclidean one 5.
double distance(const point_table& t, int a, int b, bool summed) {
  double sum = 0.0;
  for (int k = 1; k <= t.inputs; ++k) {
    const double d = t.at(a, k) - t.at(b, k);
    sum += summed ? std::fabs(d) : d * d;
  }
  return summed ? sum : std::sqrt(sum);
}

// Entry k - 1 of the result belongs to input k; callers index it the same way.
std::vector<double> mean_profile(const point_table& t, const std::vector<int>& points) {
  std::vector<double> m(static_cast<std::size_t>(t.inputs), 0.0);
  for (int k = 1; k <= t.inputs; ++k) {
    std::vector<double> v;
    for (int i : points) v.push_back(t.at(i, k));
    m[static_cast<std::size_t>(k - 1)] = mean_of(v);
  }
  return m;
}

}  // namespace

property_ptr end_counts(property_head h, end_count_shape s) {
  std::string text = std::string("at ") + end_text(s.end) + " end per point " + window_text(s.per_point) + " over " +
                     ints(s.points) + " of" + bounds_text(s.columns);
  if (s.mean) text += " mean " + window_text(*s.mean);
  if (s.median) text += " median " + window_text(*s.median);
  if (!s.most.empty()) text += " most at " + ints(s.most);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    std::vector<double> counts;
    double miss = 0.0;
    for (int i : s.points) {
      int n = 0;
      // Entry j of COLUMNS describes input j + 1. Each hit adds 1 through the conversion from
      // bool, so n is the point's number of coordinates at the end.
      for (std::size_t j = 0; j < s.columns.size(); ++j) n += at_end(t.self.at(i, static_cast<int>(j) + 1), s.columns[j], s.end);
      counts.push_back(n);
      miss += outside(n, s.per_point);
    }
    // Must come before the extremes are taken: max_element on an empty range returns end, which
    // may not be dereferenced.
    if (counts.empty()) return measured{1.0, "no points"};
    const double top = *std::max_element(counts.begin(), counts.end());
    const double low = *std::min_element(counts.begin(), counts.end());
    std::string detail = "per point " + num(low) + " to " + num(top);
    if (s.mean) miss += noted_miss(mean_of(counts), *s.mean, "mean", detail);
    if (s.median) miss += noted_miss(median_of(counts), *s.median, "median", detail);
    if (!s.most.empty()) {
      std::vector<int> at_top;
      for (std::size_t j = 0; j < counts.size(); ++j)
        if (counts[j] == top) at_top.push_back(s.points[j]);
      // The two loops compare the lists as sets, one for absent points and one for surplus ones.
      // With MOST {3, 7} and {3, 9} found, 7 and 9 each add 1, so the miss grows by 2.
      for (int p : s.most) miss += std::find(at_top.begin(), at_top.end(), p) == at_top.end();
      for (int p : at_top) miss += std::find(s.most.begin(), s.most.end(), p) == s.most.end();
      detail += ", largest at " + ints(at_top);
    }
    return measured{miss, detail};
  });
}

// Lower and inner columns are checked by number alone, upper ones by identity. Each column falls
// in exactly one class, so the three class sizes add up to the number of columns.
property_ptr modal_classes(property_head h, modal_class_shape s) {
  std::string text = "modal classes over " + ints(s.points) + " lower " + std::to_string(s.at_lower) + " upper " +
                     ints(s.upper_inputs) + " inside " + std::to_string(s.inside) + " of" + bounds_text(s.columns);
  if (s.top) text += " top " + window_text(*s.top);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    int lower = 0, inside = 0;
    std::vector<int> upper;
    int fewest = std::numeric_limits<int>::max(), most = 0;
    double miss = 0.0;
    for (std::size_t j = 0; j < s.columns.size(); ++j) {
      const int k = static_cast<int>(j) + 1;
      const std::map<double, int> count = tally_of(t.self, s.points, k);
      int top = 0;
      for (const auto& [v, n] : count) top = std::max(top, n);
      // True when V is among the most frequent values, alone or tied. A bound that no point takes
      // has no entry and is never modal.
      const auto holds = [&](double v) {
        const auto it = count.find(v);
        return it != count.end() && it->second == top;
      };
      // The order of the tests settles ties: low first, then high, then inner. With counts low 4,
      // high 4 and an inner value 3, the column is lower; with high 4 and an inner value 4 it is
      // upper.
      if (holds(s.columns[j].low))
        ++lower;
      else if (holds(s.columns[j].high))
        upper.push_back(k);
      else
        ++inside;
      fewest = std::min(fewest, top);
      most = std::max(most, top);
      if (s.top) miss += outside(top, *s.top);
    }
    miss += gap(lower, s.at_lower) + gap(inside, s.inside);
    for (int k : s.upper_inputs) miss += std::find(upper.begin(), upper.end(), k) == upper.end();
    for (int k : upper) miss += std::find(s.upper_inputs.begin(), s.upper_inputs.end(), k) == s.upper_inputs.end();
    return measured{miss, "lower " + std::to_string(lower) + ", upper " + ints(upper) + ", inside " +
                              std::to_string(inside) + "; top counts " + std::to_string(fewest) + " to " +
                              std::to_string(most)};
  });
}

property_ptr crowded_columns(property_head h, crowded_shape s) {
  const std::string text = std::string("crowded at ") + end_text(s.end) + (s.at_least ? " at least " : " above ") +
                           num(s.fraction) + " over " + ints(s.points) + " in " + ints(s.inputs) + " of" +
                           bounds_text(s.columns);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    std::vector<int> got;
    // Kept as a double and not rounded, so the comparison below is against the exact share. For
    // fraction 0.5 over 10 points it is 5: a column with 5 hits counts only with AT_LEAST, one
    // with 6 counts either way.
    const double need = s.fraction * static_cast<double>(s.points.size());
    for (std::size_t j = 0; j < s.columns.size(); ++j) {
      int n = 0;
      for (int i : s.points) n += at_end(t.self.at(i, static_cast<int>(j) + 1), s.columns[j], s.end);
      if (s.at_least ? n >= need : n > need) got.push_back(static_cast<int>(j) + 1);
    }
    double miss = 0.0;
    for (int k : s.inputs) miss += std::find(got.begin(), got.end(), k) == got.end();
    for (int k : got) miss += std::find(s.inputs.begin(), s.inputs.end(), k) == s.inputs.end();
    return measured{miss, "crowded in " + ints(got)};
  });
}

// The inputs named in STARTS are looked up on their own and need not appear in INPUTS.
property_ptr closing_runs(property_head h, closing_run_shape s) {
  std::string text = "closing runs of " + num(s.value) + " in " + ints(s.inputs) + " length " + window_text(s.length);
  for (auto [k, p] : s.starts) text.append(" ").append(ints({k, p}));
  return make_property(std::move(h), text, [=](const set_tables& t) {
    // Walks back from the last point while the value matches exactly, testing p >= 1 first so that
    // point 0 is never read. Of 10 points with 8 to 10 in the run, p stops at 7 and the start is
    // 8, giving length 10 + 1 - 8 = 3. If the last point differs, the start is 11 and the length
    // 0.
    auto start_of = [&](int k) {
      int p = t.self.points;
      while (p >= 1 && t.self.at(p, k) == s.value) --p;
      return p + 1;
    };
    double miss = 0.0;
    std::string detail = "runs";
    for (int k : s.inputs) {
      const int length = t.self.points + 1 - start_of(k);
      miss += outside(length, s.length);
      detail.append(" ").append(std::to_string(length));
    }
    for (auto [k, p] : s.starts) {
      const int got = start_of(k);
      miss += gap(got, p);
      detail.append("; input ").append(std::to_string(k)).append(" from ").append(std::to_string(got));
    }
    return measured{miss, detail};
  });
}

property_ptr coordinate_pairs(property_head h, coordinate_pair_shape s) {
  const std::string text = std::string(s.summed ? "summed" : "euclidean") + (s.nearest ? " nearest" : " all") +
                           " from " + ints(s.a) + " to " + ints(s.b) + (s.attained ? " from " : " within ") +
                           window_text(s.w) + " tol " + num(s.tol) + " closest " +
                           ints({s.closest.first, s.closest.second}) + " farthest " +
                           ints({s.farthest.first, s.farthest.second});
  return make_property(std::move(h), text, [=](const set_tables& t) {
    double lo = std::numeric_limits<double>::infinity(), hi = -lo, miss = 0.0;
    std::pair<int, int> lo_pair{0, 0}, hi_pair{0, 0};
    // Only the window check is widened by TOL. The strict comparisons keep the first pair visited
    // among equal distances, so the order of A and B decides which pair is reported and compared
    // with CLOSEST and FARTHEST.
    auto take = [&](int i, int j, double d) {
      miss += outside(d, {s.w.low - s.tol, s.w.high + s.tol});
      if (d < lo) lo = d, lo_pair = {i, j};
      if (d > hi) hi = d, hi_pair = {i, j};
    };
    for (int i : s.a) {
      double best = std::numeric_limits<double>::infinity();
      int best_j = 0;
      for (int j : s.b) {
        if (j == i) continue;
        // Each pair once when both points lie in both lists.
        if (!s.nearest && j < i && std::find(s.a.begin(), s.a.end(), j) != s.a.end() &&
            std::find(s.b.begin(), s.b.end(), i) != s.b.end())
          continue;
        const double d = distance(t.self, i, j, s.summed);
        if (s.nearest) {
          if (d < best) best = d, best_j = j;
        } else {
          take(i, j, d);
        }
      }
      // Points count from 1, so a best_j of 0 means that B held no point other than i.
      if (s.nearest && best_j) take(i, best_j, best);
    }
    if (lo_pair.first == 0) return measured{1.0, "no pairs"};
    if (s.attained) {
      // An open end of the window is infinite and would make the miss infinite, so it is left out.
      // Only the excess over TOL counts: a smallest distance of 0.75 against 0.5 with TOL 0.125
      // adds 0.125.
      if (std::isfinite(s.w.low)) miss += std::max(0.0, std::fabs(lo - s.w.low) - s.tol);
      if (std::isfinite(s.w.high)) miss += std::max(0.0, std::fabs(hi - s.w.high) - s.tol);
    }
    // Ignores the order within a pair, because a pair is recorded with its point of A first,
    // whichever number is larger.
    auto same = [](std::pair<int, int> got, std::pair<int, int> want) {
      return (got.first == want.first && got.second == want.second) ||
             (got.first == want.second && got.second == want.first);
    };
    if (s.closest.first && !same(lo_pair, s.closest)) miss += 1.0;
    if (s.farthest.first && !same(hi_pair, s.farthest)) miss += 1.0;
    return measured{miss, "from " + num(lo) + " " + ints({lo_pair.first, lo_pair.second}) + " to " + num(hi) + " " +
                              ints({hi_pair.first, hi_pair.second})};
  });
}

// The medians are taken column by column, so the profile need not equal any point of REF. Against
// a profile (1, 2) the point (1.5, 1) deviates by (0.5 + 1) / 2 = 0.75.
property_ptr median_profile_deviation(property_head h, std::vector<int> ref, std::vector<int> points, window w) {
  const std::string text = "deviation from the median profile of " + ints(ref) + " within " + window_text(w) +
                           " over " + ints(points);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    std::vector<double> m;
    for (int k = 1; k <= t.self.inputs; ++k) {
      std::vector<double> v;
      for (int i : ref) v.push_back(t.self.at(i, k));
      m.push_back(median_of(v));
    }
    double lo = std::numeric_limits<double>::infinity(), hi = -lo, miss = 0.0;
    for (int i : points) {
      double sum = 0.0;
      for (int k = 1; k <= t.self.inputs; ++k) sum += std::fabs(t.self.at(i, k) - m[static_cast<std::size_t>(k - 1)]);
      const double d = sum / t.self.inputs;
      miss += outside(d, w);
      lo = std::min(lo, d);
      hi = std::max(hi, d);
    }
    return measured{miss, "deviations " + num(lo) + " to " + num(hi)};
  });
}

// Pools the cells of the block into one mean, each with equal weight. An empty block gives a miss
// of 1.0 whatever the window.
property_ptr cell_mean(property_head h, std::vector<int> points, std::vector<int> columns, window w) {
  const std::string text = "cell mean within " + window_text(w) + " over " + ints(points) + " in " + ints(columns);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    std::vector<double> v;
    for (int i : points)
      for (int k : columns) v.push_back(t.self.at(i, k));
    const double m = mean_of(v);
    return measured{v.empty() ? 1.0 : outside(m, w), "mean " + num(m)};
  });
}

property_ptr nearer_profile(property_head h, std::vector<int> points, std::vector<int> near, std::vector<int> far) {
  const std::string text = "nearer to the mean of " + ints(near) + " than of " + ints(far) + ": " + ints(points);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    const std::vector<double> a = mean_profile(t.self, near), b = mean_profile(t.self, far);
    double miss = 0.0;
    std::string detail;
    for (int i : points) {
      double da = 0.0, db = 0.0;
      for (int k = 1; k <= t.self.inputs; ++k) {
        const std::size_t j = static_cast<std::size_t>(k - 1);
        da += (t.self.at(i, k) - a[j]) * (t.self.at(i, k) - a[j]);
        db += (t.self.at(i, k) - b[j]) * (t.self.at(i, k) - b[j]);
      }
      // The roots are needed because the miss is a difference of distances, not of their squares.
      da = std::sqrt(da);
      db = std::sqrt(db);
      // A point nearer to NEAR, or equally far from both, adds nothing. With 0.75 against 0.5 it
      // adds 0.25, so the miss grows with how far the point is on the wrong side.
      miss += std::max(0.0, da - db);
      detail += (detail.empty() ? "" : "; ") + std::to_string(i) + ": " + num(da) + " against " + num(db);
    }
    return measured{miss, detail};
  });
}

}  // namespace quivane::datagen
