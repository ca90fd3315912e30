// The fixed inputs of the xssss set: where each setting stands (the stated points first,
// then the rest of each group drawn into its stretch of the points with no two of one group
// side by side but the stated pairs), and the settings of their own: the 53 that depart in
// the eight inputs with the values of the 76 there, the others not; every column's values
// shared out to its counts, then exchanged within a column until each single departs in as
// many inputs as stated, every setting is new and no two inputs outside the eight depart at
// the same points.
#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "datagen/facts/g10_set_structure.h"
#include "datagen/sets/g7_set.h"
#include "datagen/sets/prng.h"

namespace quivane::datagen {
namespace {

using group = g7_group;

bool listed(const std::vector<int>& l, int v) { return std::find(l.begin(), l.end(), v) != l.end(); }

std::vector<double> setting_of(const g7_structure& x, const g7_setting& s) {
  std::vector<double> out = x.fed;
  for (const auto& [k, v] : s.off) out[k - 60] = v;
  return out;
}

// Where each group stands: the stated points, then the rest drawn stretch by stretch.
std::vector<group> place_groups(const g7_structure& x, prng& random) {
  std::vector<group> g(x.points, group::run_time);
  std::vector<char> set(x.points, 0);
  auto put = [&](int i, group v) {
    g[i - 1] = v;
    set[i - 1] = 1;
  };
  put(1, group::single);
  put(2, group::run_time);
  for (int i : {4, 282}) put(i, group::g31);
  for (int i : {10, 366}) put(i, group::g30);
  for (int i : {31, 223, 224, 233, 319, 328, 338}) put(i, group::g76);
  for (int i : {52, 316, 317, 382, 392, 396, 400, 403, 408, 412, 420, 427, 453, 460, 468, 520, 525}) put(i, group::g53);
  for (int i : x.triple_a) put(i, group::triple_a);
  for (int i : x.triple_b) put(i, group::triple_b);
  for (int i : {287, 376}) put(i, group::single);
  // The points of the most 0.7 and of the most 2.2 need the run-time group's wide windows.
  for (int i : {x.most_low_point, x.most_high_point}) put(i, group::run_time);
  for (int i = 377; i <= x.points; ++i)
    if (!set[i - 1]) put(i, group::run_time);
  // The rest, per stretch: (group, points, last point it may stand at).
  // Each group's points in the two stretches, between its stated first and last point.
  struct quota {
    group g;
    int early, late, first, last;
  };
  const quota quotas[] = {{group::g76, 3, 66, 33, 336}, {group::g53, 2, 34, 54, 376}, {group::g31, 3, 26, 6, 280},
                          {group::g30, 3, 25, 12, 364}};
  // The groups with a last point first, each into open points before it; then the run-time
  // and single points; then points side by side in one group exchanged with run-time or
  // single points elsewhere.
  auto fill = [&](int first, int last, std::vector<group> pool) {
    std::vector<int> open;
    for (int i = first; i <= last; ++i)
      if (!set[i - 1]) open.push_back(i);
    auto last_of = [&](group v) {
      for (const quota& q : quotas)
        if (q.g == v) return q.last;
      return x.points;
    };
    auto first_of = [&](group v) {
      for (const quota& q : quotas)
        if (q.g == v) return q.first;
      return 1;
    };
    auto loose = [](group v) { return v == group::run_time || v == group::single; };
    std::map<group, int> count;
    for (group v : pool) ++count[v];
    std::vector<int> unused = open;
    for (const quota& q : quotas) {
      std::vector<int> before;
      for (int i : unused)
        if (i >= q.first && i <= q.last) before.push_back(i);
      for (int n = 0; n < count[q.g]; ++n) {
        const int j = random.below(static_cast<int>(before.size()));
        g[before[j] - 1] = q.g;
        unused.erase(std::find(unused.begin(), unused.end(), before[j]));
        before.erase(before.begin() + j);
      }
    }
    std::vector<group> rest;
    for (group v : pool)
      if (loose(v)) rest.push_back(v);
    for (int j = static_cast<int>(rest.size()) - 1; j > 0; --j) std::swap(rest[j], rest[random.below(j + 1)]);
    for (std::size_t j = 0; j < unused.size(); ++j) g[unused[j] - 1] = rest[j];
    auto clash = [&](int i) {
      const group v = g[i - 1];
      if (loose(v)) return false;
      return (i > 1 && g[i - 2] == v && i - 1 != 223 && i - 1 != 316) || (i < x.points && g[i] == v && i != 223 && i != 316);
    };
    for (long t = 0; t < 1000000; ++t) {
      std::vector<int> bad;
      for (int i : open)
        if (clash(i)) bad.push_back(i);
      if (bad.empty()) {
        for (int i : open) set[i - 1] = 1;
        return;
      }
      const int i = bad[random.below(static_cast<int>(bad.size()))];
      const int j = open[random.below(static_cast<int>(open.size()))];
      if (!loose(g[j - 1]) || j > last_of(g[i - 1]) || j < first_of(g[i - 1])) continue;
      std::swap(g[i - 1], g[j - 1]);
      if (clash(j)) std::swap(g[i - 1], g[j - 1]);
    }
    throw std::runtime_error("xssss set: no order of the groups keeps points " + std::to_string(first) + " to " +
                             std::to_string(last) + " apart");
  };
  std::vector<group> early(9 - 1, group::run_time), late(101 - 2, group::run_time);
  early.insert(early.end(), 61, group::single);
  late.insert(late.end(), 20, group::single);
  for (const quota& q : quotas) {
    early.insert(early.end(), q.early, q.g);
    late.insert(late.end(), q.late, q.g);
  }
  fill(3, 86, early);
  fill(87, 376, late);
  return g;
}

class singles_search {
 public:
  singles_search(const g7_structure& x, g7_layout& l, std::vector<int> free_singles)
      : x_(x), l_(l), singles_(std::move(free_singles)) {
    for (int i = 1; i <= x.points; ++i)
      if (l.group[i - 1] != group::single || !listed(singles_, i)) taken_.insert(l.fixed[i - 1]);
  }

  double score() const {
    double miss = 0.0;
    std::set<std::vector<double>> seen = taken_;
    for (int i : singles_) {
      if (!seen.insert(l_.fixed[i - 1]).second) miss += 1.0;
      int off = 0;
      for (int k = 60; k <= x_.inputs; ++k) off += l_.fixed[i - 1][k - 60] != x_.fed[k - 60];
      const auto w = l_.eight[i - 1] ? x_.eight_apart : x_.other_apart;
      miss += off < w.first ? w.first - off : (off > w.second ? off - w.second : 0);
    }
    // No two inputs outside the eight depart at the same points.
    std::set<std::vector<int>> patterns;
    for (int k = 60; k <= x_.inputs; ++k) {
      if (listed(x_.eight, k)) continue;
      std::vector<int> at;
      for (int i = 1; i <= x_.points; ++i)
        if (l_.fixed[i - 1][k - 60] != x_.fed[k - 60]) at.push_back(i);
      if (!patterns.insert(at).second) miss += 1.0;
    }
    return miss;
  }

  void run(prng& random) {
    double best = score();
    const int n = static_cast<int>(singles_.size());
    for (long t = 0; t < 300000 && best > 0.0; ++t) {
      const int k = 60 + random.below(x_.inputs - 59);
      if (listed(x_.eight, k)) continue;
      const int a = singles_[random.below(n)], b = singles_[random.below(n)];
      const bool pair_column = std::any_of(x_.eight_pairs.begin(), x_.eight_pairs.end(), [&](const auto& p) { return p.first == k; });
      if (pair_column && l_.eight[a - 1] != l_.eight[b - 1]) continue;
      double& va = l_.fixed[a - 1][k - 60];
      double& vb = l_.fixed[b - 1][k - 60];
      if (va == vb) continue;
      std::swap(va, vb);
      const double now = score();
      if (now <= best) best = now;
      else std::swap(va, vb);
    }
    if (best > 0.0) throw std::runtime_error("xssss set: no settings of their own meet the counts");
  }

 private:
  const g7_structure& x_;
  g7_layout& l_;
  std::vector<int> singles_;
  std::set<std::vector<double>> taken_;
};

}  // namespace

g7_layout g7_fixed_part(const g7_structure& x, std::uint64_t seed) {
  prng random(seed);
  g7_layout l;
  l.group = place_groups(x, random);
  l.eight.assign(x.points, 0);
  l.fixed.assign(x.points, x.fed);
  std::vector<int> free_singles;
  for (int i = 1; i <= x.points; ++i) {
    switch (l.group[i - 1]) {
      case group::g76: l.fixed[i - 1] = setting_of(x, x.set76); break;
      case group::g53: l.fixed[i - 1] = setting_of(x, x.set53); break;
      case group::g31: l.fixed[i - 1] = setting_of(x, x.set31); break;
      case group::g30: l.fixed[i - 1] = setting_of(x, x.set30); break;
      case group::triple_a: l.fixed[i - 1] = setting_of(x, x.set_a); break;
      case group::triple_b: l.fixed[i - 1] = setting_of(x, x.set_b); break;
      case group::single:
        if (i != 1 && i != 287 && i != 376) free_singles.push_back(i);
        break;
      case group::run_time: break;
    }
  }
  l.fixed[0] = x.row1_fixed;
  l.fixed[287 - 1] = setting_of(x, {{{68, 0.510049917}, {73, 0.510049917}, {76, 1.110428158}, {82, 0.513833828}}});
  l.fixed[376 - 1] = setting_of(x, {{{63, 1.211460968}, {66, 1.211460968}}});
  // The 53 singles that depart in the eight inputs, drawn among the free ones.
  std::vector<int> order = free_singles;
  for (int j = static_cast<int>(order.size()) - 1; j > 0; --j) std::swap(order[j], order[random.below(j + 1)]);
  const std::vector<double> v76 = setting_of(x, x.set76);
  for (int j = 0; j < x.singles_eight; ++j) {
    const int i = order[j];
    l.eight[i - 1] = 1;
    for (int k : x.eight) l.fixed[i - 1][k - 60] = v76[k - 60];
  }
  // What each column's counts leave for the free singles; the two-level inputs of the 53 first.
  for (int k = 60; k <= x.inputs; ++k) {
    if (listed(x.eight, k)) continue;
    std::map<double, int> left;
    for (const g7_value_count& v : x.fixed[k - 60]) left[v.value] = v.count;
    for (int i = 1; i <= x.points; ++i)
      if (!listed(free_singles, i)) --left[l.fixed[i - 1][k - 60]];
    const auto pair = std::find_if(x.eight_pairs.begin(), x.eight_pairs.end(), [&](const auto& p) { return p.first == k; });
    std::vector<int> eight_points, other_points;
    for (int i : order) (l.eight[i - 1] ? eight_points : other_points).push_back(i);
    auto take = [&](int i, double v) {
      if (left[v] <= 0) throw std::logic_error("xssss set: the counts of input " + std::to_string(k) + " run out");
      l.fixed[i - 1][k - 60] = v;
      --left[v];
    };
    if (pair != x.eight_pairs.end()) {
      std::vector<double> values;
      for (double v : pair->second) values.insert(values.end(), std::max(0, left[v]), v);
      if (values.size() < eight_points.size()) throw std::logic_error("xssss set: too few values of input " + std::to_string(k));
      for (std::size_t j = 0; j < eight_points.size(); ++j) take(eight_points[j], values[j]);
      eight_points.clear();
    }
    std::vector<double> values;
    for (const auto& [v, n] : left) {
      if (n < 0) throw std::logic_error("xssss set: the stated settings exceed the counts of input " + std::to_string(k));
      values.insert(values.end(), n, v);
    }
    std::vector<int> rest = joined(eight_points, other_points);
    if (values.size() != rest.size()) throw std::logic_error("xssss set: the counts of input " + std::to_string(k) + " leave " + std::to_string(values.size()) + " values for " + std::to_string(rest.size()));
    for (int j = static_cast<int>(values.size()) - 1; j > 0; --j) std::swap(values[j], values[random.below(j + 1)]);
    for (std::size_t j = 0; j < rest.size(); ++j) l.fixed[rest[j] - 1][k - 60] = values[j];
  }
  singles_search(x, l, free_singles).run(random);
  return l;
}

}  // namespace quivane::datagen
