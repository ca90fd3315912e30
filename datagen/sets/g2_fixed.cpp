// The fixed inputs of the xeeee set: the fed values at the base points, the stated settings
// of points 9, 114 and 149, of points 1, 13 and 26 and of the 26 points of one setting;
// the 46 points of a setting of their own take, input by input, the values their column's
// counts leave, exchanged within a column until every setting is new, departs from that of
// the 26 in 4 to 15 of the 19 loose inputs, and the points off the fed values in 28 to 34
// inputs come in the stated numbers.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <stdexcept>

#include "datagen/sets/g2_set.h"
#include "datagen/sets/prng.h"

namespace quivane::datagen {
namespace {

bool listed(const std::vector<int>& l, int v) { return std::find(l.begin(), l.end(), v) != l.end(); }

class own_settings {
 public:
  own_settings(const g2_structure& x, std::vector<std::vector<double>>& f) : x_(x), f_(f) {
    for (const auto& [off, points] : x.off_fed_histogram) want_[off] = points;
    // Less the points of the stated settings: three off in 2 inputs, three in 36, the 26 in 28.
    want_[2] -= static_cast<int>(x.varied_95_96.size());
    want_[36] -= 3;
    want_[28] -= static_cast<int>(x.shared_setting.size());
  }

  double score() const {
    std::map<int, int> got;
    std::set<std::vector<double>> seen = {x_.shared_values};
    double miss = 0.0;
    for (int i : x_.own_settings) {
      ++got[off_fed(i)];
      if (!seen.insert(f_[i - 1]).second) miss += 1.0;
      const int apart = from_shared(i);
      if (apart < x_.own_apart.first || apart > x_.own_apart.second) miss += 1.0;
    }
    for (const auto& [off, n] : want_) miss += std::abs(got[off] - n);
    for (const auto& [off, n] : got)
      if (!want_.count(off)) miss += n;
    return miss;
  }

  void run(prng& random) {
    double best = score();
    const int m = static_cast<int>(x_.own_settings.size());
    for (long t = 0; t < 400000 && best > 0.0; ++t) {
      const int k = x_.loose_19[random.below(static_cast<int>(x_.loose_19.size()))];
      const int a = x_.own_settings[random.below(m)], b = x_.own_settings[random.below(m)];
      double& va = f_[a - 1][k - 60];
      double& vb = f_[b - 1][k - 60];
      if (va == vb) continue;
      std::swap(va, vb);
      const double now = score();
      if (now <= best) best = now;
      else std::swap(va, vb);
    }
    if (best > 0.0) throw std::runtime_error("xeeee set: no fixed-input settings of their own meet the counts");
  }

 private:
  int off_fed(int i) const {
    int n = 0;
    for (int k = 60; k <= 96; ++k) n += f_[i - 1][k - 60] != x_.fed[k - 60];
    return n;
  }
  int from_shared(int i) const {
    int n = 0;
    for (int k : x_.loose_19) n += f_[i - 1][k - 60] != x_.shared_values[k - 60];
    return n;
  }

  const g2_structure& x_;
  std::vector<std::vector<double>>& f_;
  std::map<int, int> want_;
};

}  // namespace

std::vector<std::vector<double>> g2_fixed_part(const g2_structure& x, std::uint64_t seed) {
  std::vector<std::vector<double>> f(x.points, x.fed);
  for (int i : x.varied_95_96) f[i - 1][95 - 60] = f[i - 1][96 - 60] = 0.806790788;
  for (int i : x.far_setting) f[i - 1] = x.far_values;
  f[x.far_setting_apart - 1] = x.far_values;
  f[x.far_setting_apart - 1][62 - 60] = 1.135132644;
  f[x.far_setting_apart - 1][68 - 60] = 0.489292537;
  for (int i : x.shared_setting) f[i - 1] = x.shared_values;
  // What each column's counts leave for the 46.
  for (int k = 60; k <= 96; ++k) {
    std::map<double, int> left;
    for (const g2_value_count& v : x.fixed[k - 60]) left[v.value] = v.count;
    for (int i = 1; i <= x.points; ++i)
      if (!listed(x.own_settings, i)) --left[f[i - 1][k - 60]];
    std::vector<double> values;
    for (const auto& [v, n] : left) {
      if (n < 0) throw std::logic_error("xeeee set: the stated settings exceed the counts of input " + std::to_string(k));
      values.insert(values.end(), n, v);
    }
    if (values.size() != x.own_settings.size())
      throw std::logic_error("xeeee set: the counts of input " + std::to_string(k) + " leave no 46 values");
    for (std::size_t j = 0; j < values.size(); ++j) f[x.own_settings[j] - 1][k - 60] = values[j];
  }
  prng random(seed);
  for (int k : x.loose_19) {
    for (int j = static_cast<int>(x.own_settings.size()) - 1; j > 0; --j) {
      const int a = x.own_settings[j], b = x.own_settings[random.below(j + 1)];
      std::swap(f[a - 1][k - 60], f[b - 1][k - 60]);
    }
  }
  own_settings(x, f).run(random);
  return f;
}

}  // namespace quivane::datagen
