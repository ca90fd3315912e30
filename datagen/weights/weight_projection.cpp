/*
 * Shifts weights by the smallest Euclidean change that meets the linear conditions, by solving for
 * one multiplier per condition. Rows and residuals must stay in the same order, system conditions
 * first and extra ones after. With the single row (1, 1), value 1 and weights (0.2, 0.4), the
 * residual is 0.4, the Gram entry 2 and the multiplier 0.2, giving (0.4, 0.6).
 */
#include "datagen/weights/weight_projection.h"

#include "datagen/weights/dense_solver.h"

namespace quivane::datagen {

std::vector<quad> project_onto_conditions(const pcoef_system& sys, std::vector<quad> p,
                                          const std::vector<extra_condition>& extra) {
  std::vector<const std::vector<double>*> rows;
  std::vector<quad> residual = sys.residuals(p);
  for (const pcoef_condition& c : sys.conditions) rows.push_back(&c.row);
  for (const extra_condition& c : extra) {
    rows.push_back(&c.row);
    quad v = c.value;
    for (std::size_t i = 0; i < p.size(); ++i) v -= c.row[i] * p[i];
    residual.push_back(v);
  }
  const std::size_t q = rows.size(), n = p.size();
  std::vector<quad> gram(q * q);
  // The matrix is symmetric, so the lower triangle is computed and mirrored.
  for (std::size_t r = 0; r < q; ++r)
    for (std::size_t c = 0; c <= r; ++c) {
      quad dot = 0;
      for (std::size_t i = 0; i < n; ++i) dot += static_cast<quad>((*rows[r])[i]) * static_cast<quad>((*rows[c])[i]);
      gram[r * q + c] = gram[c * q + r] = dot;
    }
  const std::vector<quad> lambda = solve_small(gram, residual);
  for (std::size_t r = 0; r < q; ++r)
    for (std::size_t i = 0; i < n; ++i) p[i] += static_cast<quad>((*rows[r])[i]) * lambda[r];
  return p;
}

}  // namespace quivane::datagen
