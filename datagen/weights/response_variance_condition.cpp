#include "datagen/weights/response_variance_condition.h"

#include <quadmath.h>

#include <cmath>
#include <set>
#include <stdexcept>

#include "datagen/properties/response_variance.h"
#include "datagen/weights/dense_solver.h"
#include "datagen/weights/weight_projection.h"
#include "datagen/weights/weights_variance_condition.h"

namespace quivane::datagen {
namespace {

quad stated_total(const pcoef_system& sys) {
  // The variance of the weights, p' R p = N sigmasqr, has the same total and the same shape.
  if (!sys.facts.recipe.weights_variance && !stated_response_variance(sys.facts))
    throw std::runtime_error("the recipe asks for a variance of the responses that the facts do not state");
  return weights_variance_total(sys);
}

// The responses of UNITS: their decimals, or with slopes of the fit's own the predictors the
// weights are built on (for log output the decimals are outputs, not predictors).
std::vector<quad> responses(const pcoef_system& sys, const output_map& map, const std::vector<long long>& units) {
  std::vector<quad> y(units.size());
  for (std::size_t i = 0; i < units.size(); ++i)
    y[i] = sys.free_slopes ? map.predictor(units[i]) : map.decimal(units[i]);
  return y;
}

// With slopes of the fit's own the weights lie over the shape's trend and leave every free
// trend column: the condition is measured there, and its images are those of the weights.
std::vector<quad> less_trend(const pcoef_system& sys, const output_map& map, const std::vector<long long>& units) {
  const std::vector<double>& trend = sys.free_slopes ? sys.shape_trend : sys.trend;
  std::vector<quad> z = responses(sys, map, units);
  for (std::size_t i = 0; i < units.size(); ++i) z[i] -= static_cast<quad>(trend[i]);
  return z;
}

// The weights of V less the trend: R^-1 v, or P v with free slopes.
std::vector<quad> weights_of(const pcoef_system& sys, const std::vector<quad>& v) {
  std::vector<quad> r_inv_v = sys.solver.solve(v);
  return sys.free_slopes ? sys.free_slopes->project(v, r_inv_v) : r_inv_v;
}

}  // namespace

pcoef_system with_response_variance(const pcoef_system& sys, const output_map& map,
                                    const std::vector<long long>& units, bool tangent, quad curvature) {
  const std::vector<quad> z = less_trend(sys, map, units);
  const std::vector<quad> p0 = weights_of(sys, z);
  // The row in doubles; what it drops of z is carried into the value at the weights p0.
  const quad scale = tangent ? 2 : 1;
  pcoef_condition c{"sigmasqr of the responses", std::vector<double>(z.size()), 0};
  std::vector<quad> dropped(z.size());
  for (std::size_t i = 0; i < z.size(); ++i) {
    c.row[i] = static_cast<double>(scale * z[i]);
    dropped[i] = scale * z[i] - static_cast<quad>(c.row[i]);
  }
  // Exactly: z' p = T. On the tangent at p0: 2 z' p = T + z' p0, less the curvature expected
  // of the steps, which only ever adds.
  const quad total = stated_total(sys);
  c.value = (tangent ? total + quad_dot(z, p0) - curvature : total) - quad_dot(dropped, p0);
  pcoef_system out = sys;
  out.a.push_back(weights_of(sys, {c.row.begin(), c.row.end()}));
  out.conditions.push_back(std::move(c));
  return out;
}

namespace {

// x with (I + MU R_FF) x = B on the free points FREE: well conditioned for any MU >= 0.
std::vector<quad> ridge_solve(const std::vector<double>& r, std::size_t n, const std::vector<std::size_t>& free,
                              double mu, const std::vector<quad>& b) {
  const std::size_t m = free.size();
  std::vector<double> a(m * m);
  for (std::size_t i = 0; i < m; ++i)
    for (std::size_t j = 0; j < m; ++j) a[i * m + j] = mu * r[free[i] * n + free[j]] + (i == j ? 1.0 : 0.0);
  return refined_solver(std::move(a), static_cast<int>(m)).solve(b);
}

// The weights P less MU (I + MU R_FF)^-1 z_F on the free points, z = R P, projected back
// onto every condition: of the changes of least norm that lower p' R p, the one of MU.
std::vector<quad> smoothed_away(const pcoef_system& sys, const std::vector<quad>& p, const std::vector<quad>& z,
                                const std::vector<std::size_t>& free, double mu) {
  std::vector<quad> b(free.size());
  for (std::size_t i = 0; i < free.size(); ++i) b[i] = z[free[i]];
  const std::vector<quad> x = ridge_solve(sys.solver.matrix(), p.size(), free, mu, b);
  std::vector<quad> out = p;
  for (std::size_t i = 0; i < free.size(); ++i) out[free[i]] -= static_cast<quad>(mu) * x[i];
  return project_onto_conditions(sys, out);
}

constexpr int bisection_steps = 48;

}  // namespace

bool move_onto_response_variance(const pcoef_system& sys, std::vector<quad>& p) {
  const quad total = stated_total(sys);
  if (weights_variance(sys, p) > total) {
    // Lower p' R p by the change of least norm that reaches the stated value, MU found by
    // bisection on its logarithm; the line below meets it exactly.
    std::set<std::size_t> given;
    for (const given_weight& g : sys.facts.given_pcoef) given.insert(static_cast<std::size_t>(g.index - 1));
    std::vector<std::size_t> free;
    for (std::size_t i = 0; i < p.size(); ++i)
      if (!given.count(i)) free.push_back(i);
    const std::vector<quad> z = sys.solver.multiply(p);
    double low = -12.0, high = 6.0;
    if (weights_variance(sys, smoothed_away(sys, p, z, free, std::pow(10.0, high))) > total) return false;
    for (int step = 0; step < bisection_steps; ++step) {
      const double mid = 0.5 * (low + high);
      (weights_variance(sys, smoothed_away(sys, p, z, free, std::pow(10.0, mid))) > total ? low : high) = mid;
    }
    p = smoothed_away(sys, p, z, free, std::pow(10.0, high));
  }
  const std::vector<quad> z = sys.solver.multiply(p);
  // The free part of z: its projection less that of zero, both onto every condition.
  std::vector<quad> u = project_onto_conditions(sys, z);
  const std::vector<quad> base = project_onto_conditions(sys, std::vector<quad>(p.size(), 0));
  for (std::size_t i = 0; i < u.size(); ++i) u[i] -= base[i];
  // (p + t u)' R (p + t u) = T: a t^2 + b t + c = 0, the root of least magnitude.
  const quad a = quad_dot(u, sys.solver.multiply(u)), b = 2 * quad_dot(u, z), c = quad_dot(p, z) - total;
  const quad disc = b * b - 4 * a * c;
  if (a <= 0 || disc < 0) return false;
  const quad root = sqrtq(disc);
  const quad t = b >= 0 ? (-b + root) / (2 * a) : (-b - root) / (2 * a);
  for (std::size_t i = 0; i < p.size(); ++i) p[i] += t * u[i];
  return true;
}

std::vector<quad> step_quadratic_form(const pcoef_system& sys, const output_map& map,
                                      const std::vector<long long>& units, const std::vector<int>& values) {
  const std::size_t m = values.size();
  // A grid step of response I: a tangent step of the predictor, or the decimal's step.
  std::vector<quad> step(m);
  for (std::size_t c = 0; c < m; ++c)
    step[c] = sys.free_slopes ? map.slope(units[static_cast<std::size_t>(values[c])]) : static_cast<quad>(map.step());
  std::vector<quad> form(m * m);
  for (std::size_t d = 0; d < m; ++d) {
    std::vector<quad> e(units.size(), 0);
    e[static_cast<std::size_t>(values[d])] = step[d];
    const std::vector<quad> column = weights_of(sys, e);
    for (std::size_t c = 0; c < m; ++c) form[c * m + d] = step[c] * column[static_cast<std::size_t>(values[c])];
  }
  // Symmetric as the projection is: its two halves averaged against rounding.
  for (std::size_t c = 0; c < m; ++c)
    for (std::size_t d = 0; d < c; ++d) form[c * m + d] = form[d * m + c] = (form[c * m + d] + form[d * m + c]) / 2;
  return form;
}

quad step_curvature(const pcoef_system& sys, const output_map& map, const std::vector<long long>& before,
                    const std::vector<long long>& after) {
  std::vector<quad> dz = responses(sys, map, after);
  const std::vector<quad> from = responses(sys, map, before);
  for (std::size_t i = 0; i < dz.size(); ++i) dz[i] -= from[i];
  return quad_dot(dz, weights_of(sys, dz));
}

quad response_variance_miss(const pcoef_system& sys, const output_map& map, const std::vector<double>& pcoef,
                            const std::vector<long long>& units) {
  return response_variance_sum(pcoef, less_trend(sys, map, units)) - stated_total(sys);
}

}  // namespace quivane::datagen
