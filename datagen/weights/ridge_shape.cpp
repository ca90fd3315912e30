/*
 * Finds weights that trade closeness of R p to r0 against closeness of p to p0, with the linear
 * conditions met through Lagrange multipliers. The constructor prepares the metric's factor and
 * the solved condition rows, which weights() reuses for each new target. The other methods work on
 * weights already found: cap() can break the conditions, and settle() meets them again but does
 * not look at the caps.
 */
#include "datagen/weights/ridge_shape.h"

#include "datagen/weights/pcoef_conditions.h"

#include <cmath>

namespace quivane::datagen {
namespace {

// R^2 + MU I in long double, rounded to doubles: only a metric, so its rounding is harmless.
std::vector<double> ridge_metric(const std::vector<double>& r, int n, double mu) {
  const std::size_t un = static_cast<std::size_t>(n);
  std::vector<double> m(un * un);
  for (std::size_t i = 0; i < un; ++i)
    for (std::size_t j = 0; j <= i; ++j) {
      long double v = 0.0L;
      for (std::size_t k = 0; k < un; ++k) v += static_cast<long double>(r[i * un + k]) * r[k * un + j];
      // Lifts every eigenvalue by mu: an eigenvalue 1e-6 of R is only 1e-12 in R^2, but with mu =
      // 1e-4 it becomes about 1e-4.
      if (i == j) v += mu;
      m[i * un + j] = m[j * un + i] = static_cast<double>(v);
    }
  return m;
}

// System conditions come first, then the extra ones; the residuals in weights() and the index
// arithmetic in settle() rely on this order. The pointers are borrowed, so neither list may be
// resized while they are in use.
std::vector<const std::vector<double>*> condition_rows(const pcoef_system& sys, const std::vector<extra_condition>& extra) {
  std::vector<const std::vector<double>*> rows;
  for (const pcoef_condition& c : sys.conditions) rows.push_back(&c.row);
  for (const extra_condition& c : extra) rows.push_back(&c.row);
  return rows;
}

}  // namespace

// The system is held by reference and must outlive this object, while the extra conditions are
// copied. The solved rows and gram_ are fixed here, so conditions changed afterwards would no
// longer match them.
ridge_shape::ridge_shape(const pcoef_system& sys, double mu, const std::vector<extra_condition>& extra)
    : sys_(sys),
      mu_(mu),
      extra_(extra),
      given_(static_cast<std::size_t>(sys.n), false),
      metric_(ridge_metric(sys.solver.matrix(), sys.n, mu), sys.n) {
  for (const given_weight& g : sys.facts.given_pcoef) given_[static_cast<std::size_t>(g.index - 1)] = true;
  const std::vector<const std::vector<double>*> rows = condition_rows(sys_, extra_);
  for (const std::vector<double>* row : rows) solved_.push_back(metric_.solve({row->begin(), row->end()}));
  const std::size_t q = rows.size();
  gram_.assign(q * q, 0);
  for (std::size_t a = 0; a < q; ++a)
    for (std::size_t b = 0; b < q; ++b)
      for (int i = 0; i < sys_.n; ++i) gram_[a * q + b] += (*rows[a])[static_cast<std::size_t>(i)] * solved_[b][static_cast<std::size_t>(i)];
}

std::vector<quad> ridge_shape::weights(const std::vector<quad>& r0, const std::vector<quad>& p0) const {
  // With R symmetric, a zero gradient of the objective gives (R^2 + mu I) p = R r0 + mu p0.
  std::vector<quad> rhs = sys_.solver.multiply(r0);
  for (int i = 0; i < sys_.n; ++i) rhs[static_cast<std::size_t>(i)] += mu_ * p0[static_cast<std::size_t>(i)];
  std::vector<quad> p = metric_.solve(rhs);
  // The multipliers that bring every condition onto its value.
  std::vector<quad> residual = sys_.residuals(p);
  for (const extra_condition& c : extra_) {
    quad v = c.value;
    for (int i = 0; i < sys_.n; ++i) v -= c.row[static_cast<std::size_t>(i)] * p[static_cast<std::size_t>(i)];
    residual.push_back(v);
  }
  // Adding M^-1 C' lambda to p moves the condition values by gram_ lambda, so one small solve
  // closes all residuals together.
  const std::vector<quad> lambda = solve_small(gram_, residual);
  for (std::size_t r = 0; r < lambda.size(); ++r)
    for (int i = 0; i < sys_.n; ++i) p[static_cast<std::size_t>(i)] += lambda[r] * solved_[r][static_cast<std::size_t>(i)];
  // What the metric's factor leaves of the conditions, taken out in the weights themselves.
  return project_onto_conditions(sys_, p, extra_);
}

std::vector<quad> ridge_shape::settle(std::vector<quad> p) const {
  const std::vector<const std::vector<double>*> rows = condition_rows(sys_, extra_);
  const std::size_t n = static_cast<std::size_t>(sys_.n);
  std::vector<quad> w2(n);
  // Squared weights as the metric let large weights carry the change: for weights 3 and 1 whose
  // sum is 1 short, lambda is 1/10 and the changes are 0.9 and 0.1. A zero here holds a given
  // weight still.
  for (std::size_t i = 0; i < n; ++i) w2[i] = given_[i] ? 0 : p[i] * p[i];
  // Rows on given weights alone hold already, and take no part.
  std::vector<const std::vector<double>*> moved;
  std::vector<quad> residual;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    quad reach = 0, v = r < sys_.conditions.size() ? sys_.conditions[r].value : extra_[r - sys_.conditions.size()].value;
    for (std::size_t i = 0; i < n; ++i) {
      reach += (*rows[r])[i] * (*rows[r])[i] * w2[i];
      v -= (*rows[r])[i] * p[i];
    }
    // Such a row would put a zero row and column into gram and make it singular.
    if (reach == 0) continue;
    moved.push_back(rows[r]);
    residual.push_back(v);
  }
  const std::size_t q = moved.size();
  std::vector<quad> gram(q * q, 0);
  for (std::size_t a = 0; a < q; ++a)
    for (std::size_t b = 0; b <= a; ++b) {
      quad v = 0;
      for (std::size_t i = 0; i < n; ++i) v += (*moved[a])[i] * w2[i] * (*moved[b])[i];
      gram[a * q + b] = gram[b * q + a] = v;
    }
  const std::vector<quad> lambda = solve_small(gram, residual);
  for (std::size_t r = 0; r < q; ++r)
    for (std::size_t i = 0; i < n; ++i) p[i] += w2[i] * (*moved[r])[i] * lambda[r];
  return p;
}

// Lands at nine tenths of the cap, sign kept, which leaves room for later changes: with a cap of
// 50, -62 becomes -45.
void ridge_shape::cap(std::vector<quad>& p) const {
  for (std::size_t i = 0; i < p.size(); ++i)
    if (!given_[i] && quad_abs(p[i]) > sys_.far_caps[i]) p[i] = p[i] < 0 ? -0.9 * sys_.far_caps[i] : 0.9 * sys_.far_caps[i];
}

int ridge_shape::beyond_cap(const std::vector<double>& p) const {
  int count = 0;
  for (std::size_t i = 0; i < p.size(); ++i) count += !given_[i] && std::fabs(p[i]) > sys_.far_caps[i];
  return count;
}

}  // namespace quivane::datagen
