#include "datagen/weights/weight_projection.h"

#include "datagen/weights/dense_solver.h"

namespace quivane::datagen {

std::vector<quad> project_onto_conditions(const pcoef_system& sys, std::vector<quad> p) {
  const std::size_t q = static_cast<std::size_t>(sys.q()), n = static_cast<std::size_t>(sys.n);
  std::vector<quad> gram(q * q), residual = sys.residuals(p);
  for (std::size_t r = 0; r < q; ++r)
    for (std::size_t c = 0; c <= r; ++c) {
      quad dot = 0;
      for (std::size_t i = 0; i < n; ++i)
        dot += static_cast<quad>(sys.conditions[r].row[i]) * static_cast<quad>(sys.conditions[c].row[i]);
      gram[r * q + c] = gram[c * q + r] = dot;
    }
  const std::vector<quad> lambda = solve_small(gram, residual);
  for (std::size_t r = 0; r < q; ++r)
    for (std::size_t i = 0; i < n; ++i) p[i] += static_cast<quad>(sys.conditions[r].row[i]) * lambda[r];
  return p;
}

}  // namespace quivane::datagen
