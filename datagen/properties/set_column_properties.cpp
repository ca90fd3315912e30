// Property kinds of sets over a map, whose columns are counted on their own stated range:
// the census of each column, the windows of a group of points, the points at the lower
// end, and the points that recur in another set read on the map's variables.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "datagen/properties/set_measures.h"
#include "datagen/properties/set_property_kinds.h"

namespace quivane::datagen {
namespace {

// How far column K breaks its census; FIRST names the first fault.
int census_miss(const point_table& t, int k, const column_count& c, std::string& first) {
  std::map<int, int> count;
  int miss = 0, lo = 1 << 30, hi = -1;
  for (int i = 1; i <= t.points; ++i) {
    int m = 0;
    // The value must be a whole number of thousandths and lie on the column's grid, which is
    // counted from c.low. With low 100 and step 50, 0.275 gives 175, which leaves 25 and is a
    // miss. The range is tested as well because 50 would pass the remainder test from below. A
    // miss stays out of the counts that follow.
    if (!whole_milli(t.at(i, k), m) || (m - c.low) % c.step != 0 || m < c.low || m > c.high) {
      ++miss;
      continue;
    }
    ++count[m];
    lo = std::min(lo, m);
    hi = std::max(hi, m);
  }
  // Adds the gap between a found and a stated number to the miss. The text is written only while
  // it is empty, and since the caller passes one string through all columns, it names the first
  // such fault of the whole census.
  auto note = [&](const std::string& what, long got, long want) {
    if (got == want) return;
    miss += static_cast<int>(gap(got, want));
    if (first.empty()) first = " first input " + std::to_string(k) + " " + what + " " + ratio(got, want);
  };
  note("lowest", lo, c.low);
  note("highest", hi, c.high);
  // This has to come before the lookups below: count[...] inserts a level that never occurred with
  // a count of 0, which would raise the number of distinct levels.
  note("distinct", static_cast<long>(count.size()), c.distinct);
  // A negative at_low or at_high means that the census states no count for that end.
  if (c.at_low >= 0) note("at low", count[c.low], c.at_low);
  if (c.at_high >= 0) note("at high", count[c.high], c.at_high);
  for (int m : c.missing) note("at missing " + num(m / 1000.0), count[m], 0);
  int others = 0;
  for (const auto& [m, n] : count) {
    const bool most = std::find(c.most.begin(), c.most.end(), m) != c.most.end();
    if (most) note("at " + num(m / 1000.0), n, c.most_count);
    else others = std::max(others, n);
  }
  // The levels in c.most must stand alone at the top, so any other level may reach at most
  // most_count - 1. With most_count 5, another level seen 5 times is noted as 5 against 4.
  if (!c.most.empty() && others >= c.most_count) note("at a level not the most frequent", others, c.most_count - 1);
  return miss;
}

}  // namespace

property_ptr column_census(property_head h, std::vector<column_count> columns) {
  std::string text = "column census";
  for (const auto& c : columns)
    text += " (" + ints({c.low, c.high, c.distinct, c.at_low, c.at_high}) + " missing " + ints(c.missing) + " most " +
            ints(c.most) + " x" + std::to_string(c.most_count) + (c.step == 50 ? "" : " step " + std::to_string(c.step)) + ")";
  // The lambda copies what it captures because the property runs it after this function has
  // returned, when the parameters are gone. The other kinds below rely on the same.
  return make_property(std::move(h), text, [=](const set_tables& t) {
    // columns[k - 1] describes input k, so a longer census would read past the table's last input.
    // A shorter one is allowed and leaves the remaining inputs unchecked.
    if (static_cast<int>(columns.size()) > t.self.inputs)
      return measured{static_cast<double>(t.self.inputs), "the census does not fit the table"};
    long miss = 0;
    std::string first;
    for (int k = 1; k <= static_cast<int>(columns.size()); ++k) miss += census_miss(t.self, k, columns[k - 1], first);
    return measured{static_cast<double>(miss), "column census" + (first.empty() ? std::string(" as stated") : first)};
  });
}

property_ptr column_windows(property_head h, std::vector<int> points, std::vector<std::pair<int, int>> windows) {
  std::string text = "windows over " + ints(points);
  for (auto [lo, hi] : windows) text += ' ' + ints({lo, hi});
  return make_property(std::move(h), text, [=](const set_tables& t) {
    if (static_cast<int>(windows.size()) > t.self.inputs)
      return measured{static_cast<double>(t.self.inputs), "the windows do not fit the table"};
    int bad = 0;
    std::string first;
    for (int k = 1; k <= static_cast<int>(windows.size()); ++k) {
      double lo = 1e300, hi = -1e300;
      for (int i : points) {
        lo = std::min(lo, t.self.at(i, k));
        hi = std::max(hi, t.self.at(i, k));
      }
      const auto [wl, wh] = windows[k - 1];
      // Both ends must be met exactly, without slack: a group that stays inside the window but
      // does not reach its edges counts as off.
      if (lo == milli_value(wl) && hi == milli_value(wh)) continue;
      if (bad++ == 0) first = " first input " + std::to_string(k) + ": " + num(lo) + " to " + num(hi);
    }
    return measured{static_cast<double>(bad), std::to_string(bad) + " columns off their window" + first};
  });
}

property_ptr low_counts(property_head h, std::vector<int> points, std::vector<double> values, window per_point,
                        int total) {
  std::string text = "values";
  for (double v : values) text += ' ' + num(v);
  text += " per point " + num(per_point.low) + " " + num(per_point.high) + " total " + std::to_string(total) +
          " over " + ints(points);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    // Two separate demands add up here. With a window of 2 to 3 and a total of 6, points holding
    // 1, 2 and 3 of the values meet the total, yet the first still falls outside the window.
    // Values are matched by exact equality, so they have to be given as the very doubles the table
    // holds.
    double miss = 0.0;
    long sum = 0;
    int fewest = t.self.inputs, most = 0;
    for (int i : points) {
      int n = 0;
      for (int k = 1; k <= t.self.inputs; ++k)
        n += std::find(values.begin(), values.end(), t.self.at(i, k)) != values.end();
      miss += outside(n, per_point);
      sum += n;
      fewest = std::min(fewest, n);
      most = std::max(most, n);
    }
    // A negative total leaves the sum unchecked, though it is still reported.
    if (total >= 0) miss += gap(sum, total);
    return measured{miss, "per point " + std::to_string(fewest) + " to " + std::to_string(most) + ", in all " +
                              std::to_string(sum)};
  });
}

property_ptr profile_differences(property_head h, std::vector<int> points, std::vector<double> profile, window w,
                                 int fewest) {
  std::string text = "profile";
  for (double v : profile) text += ' ' + num(v);
  text += " differs " + num(w.low) + " " + num(w.high) + " fewest " + std::to_string(fewest) + " over " + ints(points);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    if (static_cast<int>(profile.size()) > t.self.inputs)
      return measured{static_cast<double>(t.self.inputs), "the profile does not fit the table"};
    double miss = 0.0;
    // The minima start at the number of inputs, which no count of differing inputs can exceed.
    int lo = t.self.inputs, hi = 0, at_fewest = t.self.inputs, others = t.self.inputs;
    for (int i : points) {
      int n = 0;
      for (int k = 1; k <= static_cast<int>(profile.size()); ++k) n += t.self.at(i, k) != profile[k - 1];
      miss += outside(n, w);
      lo = std::min(lo, n);
      hi = std::max(hi, n);
      if (i == fewest) at_fewest = n;
      else others = std::min(others, n);
    }
    // The point numbered fewest must differ from the profile in strictly fewer inputs than each
    // other point, and 0 names no such point. At 3 against 3 the miss is 1, at 5 against 3 it is
    // 3. If the named point is not in the list, at_fewest keeps its start value and the miss is at
    // least 1.
    if (fewest != 0 && at_fewest >= others) miss += at_fewest - others + 1;
    return measured{miss, "differ in " + std::to_string(lo) + " to " + std::to_string(hi)};
  });
}

property_ptr coordinate_floor(property_head h, std::vector<int> a, std::vector<int> b, double min) {
  const std::string text = "coordinate floor " + num(min) + " between " + ints(a) + " and " + ints(b);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    double miss = 0.0, lo = 1e300;
    for (int i : a)
      for (int j : b) {
        // The groups may overlap, and a point's zero distance to itself is no breach. If two
        // points stand in both groups, their pair is visited in both orders and a shortfall counts
        // twice: 0.3 against a floor of 0.5 then adds 0.4.
        if (i == j) continue;
        double sum = 0.0;
        for (int k = 1; k <= t.self.inputs; ++k) sum += (t.self.at(i, k) - t.self.at(j, k)) * (t.self.at(i, k) - t.self.at(j, k));
        const double dist = std::sqrt(sum);
        lo = std::min(lo, dist);
        if (dist < min) miss += min - dist;
      }
    return measured{miss, "closest " + num(lo)};
  });
}

namespace {

// The largest or the summed coordinate difference of points I and J, and how many differ.
double pair_distance(const point_table& t, int i, int j, bool sum, int& differ) {
  double out = 0.0;
  differ = 0;
  for (int k = 1; k <= t.inputs; ++k) {
    const double d = std::fabs(t.at(i, k) - t.at(j, k));
    // Any nonzero difference counts, however small. Differences of 0.2, 0 and 0.1 give a sum of
    // 0.3, a largest of 0.2 and 2 differing inputs.
    differ += d != 0.0;
    out = sum ? out + d : std::max(out, d);
  }
  return out;
}

}  // namespace

property_ptr closest_pair(property_head h, closest_pair_shape p) {
  const std::string text = std::string(p.sum ? "closest in sum " : "closest in every coordinate ") +
                           ints({p.a, p.b}) + " within " + num(p.w.low) + " " + num(p.w.high) + " differing in " +
                           std::to_string(p.differ);
  // Sums of thousandths carry rounding: compare at half a thousandth.
  constexpr double slack = 5e-4;
  return make_property(std::move(h), text, [=](const set_tables& t) {
    int differ = 0;
    const double own = pair_distance(t.self, p.a, p.b, p.sum, differ);
    // Leaving the distance window adds a flat 1, however far off the pair is, while the number of
    // differing inputs adds its gap.
    double miss = gap(differ, p.differ) + (own < p.w.low - slack || own > p.w.high + slack);
    int closer = 0, ca = 0, cb = 0;
    for (int i = 1; i <= t.self.points; ++i)
      for (int j = i + 1; j <= t.self.points; ++j) {
        if ((i == p.a && j == p.b) || (i == p.b && j == p.a)) continue;
        int n = 0;
        // The named pair must be the only one this close, so every other pair up to the window's
        // upper end counts, even if it is farther apart than the named pair itself. With an upper
        // end of 0.3, a pair at 0.3003 counts and one at 0.301 does not.
        if (pair_distance(t.self, i, j, p.sum, n) > p.w.high + slack) continue;
        if (closer++ == 0) ca = i, cb = j;
      }
    miss += closer;
    return measured{miss, "pair at " + num(own) + " differing in " + std::to_string(differ) + "; " +
                              std::to_string(closer) + " other pairs as close" +
                              (closer ? " (first " + ints({ca, cb}) + ")" : std::string())};
  });
}

property_ptr group_separation(property_head h, separation_shape g) {
  const std::string text = std::string(g.next ? "neighbours " : "pairs ") + "of " + ints(g.points) + " differ in " +
                           std::to_string(g.differ) + " by " + num(g.sum) + " sum " + num(g.largest) + " largest";
  constexpr double slack = 5e-4;
  return make_property(std::move(h), text, [=](const set_tables& t) {
    double miss = 0.0, least_sum = 1e300, least_largest = 1e300;
    int fewest = t.self.inputs;
    const std::size_t n = g.points.size();
    for (std::size_t a = 0; a < n; ++a)
      for (std::size_t b = a + 1; b < (g.next ? std::min(a + 2, n) : n); ++b) {
        int differ = 0;
        const double sum = pair_distance(t.self, g.points[a], g.points[b], true, differ);
        const double largest = pair_distance(t.self, g.points[a], g.points[b], false, differ);
        fewest = std::min(fewest, differ);
        least_sum = std::min(least_sum, sum);
        least_largest = std::min(least_largest, largest);
        // The three shortfalls are summed, a count of inputs together with two distances. The
        // slack decides only whether a shortfall counts, not its size: against a stated sum of
        // 0.5, 0.4996 adds nothing and 0.499 adds the full 0.001.
        miss += differ < g.differ ? g.differ - differ : 0;
        miss += sum < g.sum - slack ? g.sum - sum : 0.0;
        miss += largest < g.largest - slack ? g.largest - largest : 0.0;
      }
    return measured{miss, "fewest differing " + std::to_string(fewest) + ", least sum " + num(least_sum) +
                              ", least largest " + num(least_largest)};
  });
}

property_ptr point_means(property_head h, std::vector<int> points, window w) {
  const std::string text = "means " + num(w.low) + " " + num(w.high) + " of " + ints(points);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    double miss = 0.0, lo = 1e300, hi = -1e300;
    for (int i : points) {
      double sum = 0.0;
      for (int k = 1; k <= t.self.inputs; ++k) sum += t.self.at(i, k);
      const double mean = sum / t.self.inputs;
      lo = std::min(lo, mean);
      hi = std::max(hi, mean);
      // The window is widened by half a unit of the second decimal, so that its ends can be stated
      // as rounded means. For a window from 0.45 to 0.55, a mean of 0.447 adds nothing and one of
      // 0.43 adds 0.015.
      miss += mean < w.low - 0.005 ? w.low - 0.005 - mean : (mean >= w.high + 0.005 ? mean - w.high - 0.005 : 0.0);
    }
    return measured{miss, "means " + num(lo) + " to " + num(hi)};
  });
}

property_ptr column_medians(property_head h, std::vector<int> points, std::vector<int> inputs, window w) {
  const std::string text = "medians " + num(w.low) + " " + num(w.high) + " in " + ints(inputs) + " of " + ints(points);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    double miss = 0.0;
    std::string seen;
    for (int k : inputs) {
      // Each input gets a fresh list, since median_of is given the vector to consume. Only the
      // listed points enter it, not the whole column.
      std::vector<double> v;
      for (int i : points) v.push_back(t.self.at(i, k));
      const double median = median_of(std::move(v));
      miss += outside(median, w);
      seen += ' ' + num(median);
    }
    return measured{miss, "medians" + seen};
  });
}

property_ptr distinct_columns(property_head h) {
  return make_property(std::move(h), "distinct columns", [](const set_tables& t) {
    const point_table& s = t.self;
    // Grid steps of 0.05; a value off the grid makes its column unlike any other.
    std::vector<std::vector<long>> steps(s.inputs);
    for (int k = 1; k <= s.inputs; ++k)
      for (int i = 1; i <= s.points; ++i) {
        int m = 0;
        steps[k - 1].push_back(whole_milli(s.at(i, k), m) && m % 50 == 0 ? m / 50 : 1'000'000L * i + k);
      }
    int alike = 0;
    std::string first;
    for (int a = 0; a < s.inputs; ++a)
      for (int b = a + 1; b < s.inputs; ++b)
        for (int form = 0; form < 4; ++form) {
          // The four forms read column b as it stands, with the points in reverse order, with its
          // values negated, and with both.
          const bool reverse = form & 1, mirror = form & 2;
          auto other = [&](int i) {
            const long v = steps[b][reverse ? s.points - 1 - i : i];
            return mirror ? -v : v;
          };
          bool same = true;
          // Columns are alike if they differ by one constant at every point, so a shifted copy
          // counts too. Steps 2, 5, 3 against 8, 5, 7 are alike when negated, as the difference is
          // 10 each time.
          for (int i = 1; i < s.points && same; ++i) same = steps[a][i] - other(i) == steps[a][0] - other(0);
          if (!same) continue;
          if (alike++ == 0) first = " first inputs " + ints({a + 1, b + 1});
          // One matching form is enough; going on would count the same pair of columns again.
          break;
        }
    return measured{static_cast<double>(alike), std::to_string(alike) + " pairs of columns alike" + first};
  });
}

property_ptr restricted_matches(property_head h, std::string other, std::vector<int> inputs, std::vector<int> points,
                                int want) {
  const std::string text = "recur in " + other + " on " + ints(inputs) + " of " + ints(points) + ": " +
                           std::to_string(want);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    const point_table& o = t.other(other);
    std::map<std::vector<std::uint64_t>, int> seen;
    // The other set is read on INPUTS alone, in their order, so the keys can equal the rows of
    // this set only if INPUTS names one of its columns for each column here.
    for (int i = 1; i <= o.points; ++i) ++seen[row_bits(o, i, inputs)];
    long matched = 0;
    for (int i : points) {
      const auto it = seen.find(row_bits(t.self, i));
      // A row found more than once in the other set does not count as recurring, because it would
      // not point to a single row there.
      matched += it != seen.end() && it->second == 1;
    }
    return measured{gap(matched, want), std::to_string(matched) + " recur (want " + std::to_string(want) + ")"};
  });
}

}  // namespace quivane::datagen
