// Coordinate descent on sum_i (e_i / t_i)^2, e the miss of each sample value in the
// predictor and t its tolerance there: for one weight the best whole number of units in
// the last place is the minimum of a parabola. The largest weights (the largest units)
// come first; a few passes settle it.
#include "datagen/weights/pcoef_repair.h"

#include <algorithm>
#include <cmath>

namespace quivane::datagen {
namespace {

constexpr int passes = 8;
constexpr long most_units = 6;

double largest_miss(const std::vector<quad>& e, const std::vector<quad>& t) {
  quad worst = 0;
  for (std::size_t i = 0; i < e.size(); ++i) worst = std::max(worst, quad_abs(e[i]) / t[i]);
  return static_cast<double>(worst);
}

}  // namespace

repair_result repair_rounding(const pcoef_system& sys, const std::vector<double>& trend,
                              const std::vector<quad>& target,
                              const std::vector<quad>& allowance, const std::set<int>& fixed,
                              const weight_form& form, std::vector<double>& p) {
  const int n = sys.n;
  const std::vector<double>& r = sys.solver.matrix();
  std::vector<quad> e = sys.solver.multiply({p.begin(), p.end()}), t(n), inv_t2(n);
  for (int i = 0; i < n; ++i) {
    e[i] += trend[i] - target[i];
    t[i] = allowance[i];
    inv_t2[i] = 1 / (t[i] * t[i]);
  }
  std::vector<int> order;
  for (int j = 0; j < n; ++j)
    if (!fixed.count(j)) order.push_back(j);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return form.unit(p[a]) > form.unit(p[b]); });
  repair_result out;
  out.before = largest_miss(e, t);
  for (int pass = 0; pass < passes; ++pass) {
    int pass_moves = 0;
    for (int j : order) {
      const double* rj = &r[static_cast<std::size_t>(j) * n];
      quad g = 0, c = 0;
      for (int i = 0; i < n; ++i) {
        g += e[i] * rj[i] * inv_t2[i];
        c += static_cast<quad>(rj[i]) * rj[i] * inv_t2[i];
      }
      const long k = std::clamp(std::lround(static_cast<double>(-g / (c * form.unit(p[j])))), -most_units, most_units);
      if (k == 0) continue;
      const double next = form.moved(p[j], k);
      const quad change = static_cast<quad>(next) - p[j];
      for (int i = 0; i < n; ++i) e[i] += change * rj[i];
      p[j] = next;
      pass_moves += static_cast<int>(std::labs(k));
    }
    out.moves += pass_moves;
    if (pass_moves == 0) break;
  }
  out.after = largest_miss(e, t);
  return out;
}

}  // namespace quivane::datagen
