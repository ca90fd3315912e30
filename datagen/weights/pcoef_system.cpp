/*
 * Moves a model's linear conditions on its weights into the space of sample values, so that a miss
 * in a condition can be turned straight into a change of values. The constructor does the costly
 * solves once, one for each condition row. After that weights() takes values to weights,
 * residuals() gives the misses, and least_change() takes such misses as its delta. The object
 * refers to the facts without owning them, so they must outlive it.
 */
#include "datagen/weights/pcoef_system.h"

#include <stdexcept>

#include "datagen/weights/correlation.h"

namespace quivane::datagen {

// Members are initialised in the header's order: shape_trend may copy trend, so trend must stay
// declared before it.
pcoef_system::pcoef_system(const model_facts& f, const std::vector<double>& s)
    : facts(f),
      n(f.n),
      solver(correlation_matrix(s, f.n, f.d, f.theta, f.p), f.n),
      trend(trend_at_points(s, f.n, f.d, f.beta)),
      shape_trend(f.recipe.shape_beta.empty() ? trend : trend_at_points(s, f.n, f.d, f.recipe.shape_beta)),
      conditions(pcoef_conditions(f, s)),
      far_caps(far_output_caps(f, s)) {
  if (!f.recipe.free_slopes.empty()) {
    // An output stated at a given input would hold the fitted slopes' change too.
    for (const reference_output& r : f.references)
      if (r.kind == output_kind::value || r.kind == output_kind::exact)
        throw std::runtime_error(f.name + ": a stated output with slopes of the fit's own is not a condition here");
    free_slopes.emplace(solver, s, f.d, f.recipe.free_slopes);
  }
  for (const pcoef_condition& c : conditions) {
    const std::vector<quad> row(c.row.begin(), c.row.end());
    // Projected just as weights() projects, so that a_r' dy stays the change of condition r when
    // the values move by dy.
    a.push_back(free_slopes ? free_slopes->project(row, solver.solve(row)) : solver.solve(row));
  }
}

std::vector<quad> pcoef_system::weights(const std::vector<quad>& y) const {
  std::vector<quad> rhs(y);
  if (!free_slopes) {
    for (int i = 0; i < n; ++i) rhs[i] -= trend[i];
    return solver.solve(rhs);
  }
  // P removes every free trend column: over the shape's trend the weights are the same, and
  // nothing solved depends on the free slopes the facts hold.
  for (int i = 0; i < n; ++i) rhs[i] -= shape_trend[i];
  return free_slopes->project(rhs, solver.solve(rhs));
}

std::vector<quad> pcoef_system::residuals(const std::vector<quad>& pcoef) const {
  std::vector<quad> out;
  for (const pcoef_condition& c : conditions) {
    quad v = c.value;
    for (int i = 0; i < n; ++i) v -= c.row[i] * pcoef[i];
    out.push_back(v);
  }
  return out;
}

std::vector<quad> pcoef_system::gram(const std::vector<quad>& w) const {
  const std::size_t nq = static_cast<std::size_t>(q());
  std::vector<quad> g(nq * nq, 0);
  for (std::size_t r = 0; r < nq; ++r)
    for (std::size_t c = 0; c <= r; ++c) {
      quad v = 0;
      for (int i = 0; i < n; ++i) v += a[r][i] * w[i] * w[i] * a[c][i];
      g[r * nq + c] = g[c * nq + r] = v;
    }
  return g;
}

std::vector<quad> pcoef_system::least_change(const std::vector<quad>& delta,
                                             const std::vector<quad>& w) const {
  const std::size_t nq = static_cast<std::size_t>(q());
  // With one condition a = (1, 2), w = (1, 1) and delta = 5, G is 5, the multiplier 1 and dy = (1,
  // 2), which moves the condition by 1 + 4 = 5. A zero w[i] keeps value i where it is.
  const std::vector<quad> mult = solve_small(gram(w), delta);
  std::vector<quad> dy(n, 0);
  for (std::size_t r = 0; r < nq; ++r)
    for (int i = 0; i < n; ++i) dy[i] += w[i] * w[i] * a[r][i] * mult[r];
  return dy;
}

}  // namespace quivane::datagen
