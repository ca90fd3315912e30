/*
 * Handles the quadratic form p' R p of the weights: its value, its tangent as a linear condition,
 * and its minimum under the linear conditions. The minimum and the weights that reach it come from
 * the same multipliers, so the two results agree with each other. The system passed in is not
 * changed; the tangent goes into a copy.
 */
#include "datagen/weights/weights_variance_condition.h"

#include "datagen/weights/dense_solver.h"

namespace quivane::datagen {

quad weights_variance_total(const pcoef_system& sys) {
  return static_cast<quad>(sys.facts.n) * static_cast<quad>(sys.facts.sigmasqr);
}

quad weights_variance(const pcoef_system& sys, const std::vector<quad>& p) { return quad_dot(p, sys.solver.multiply(p)); }

quad weights_variance(const pcoef_system& sys, const std::vector<double>& p) {
  return weights_variance(sys, std::vector<quad>(p.begin(), p.end()));
}

pcoef_system with_weights_variance(const pcoef_system& sys, const std::vector<quad>& p0) {
  const std::vector<quad> z = sys.solver.multiply(p0);
  // The row in doubles; what it drops of 2 z is carried into the value at P0.
  pcoef_condition c{"sigmasqr of the weights", std::vector<double>(z.size()), 0};
  quad dropped = 0;
  for (std::size_t i = 0; i < z.size(); ++i) {
    c.row[i] = static_cast<double>(2 * z[i]);
    dropped += (2 * z[i] - static_cast<quad>(c.row[i])) * p0[i];
  }
  // For a single weight with R = 1, total 4 and P0 = 3, the row is 6 and the value 13, so the next
  // weight is about 2.17, on its way to 2. Subtracting the dropped part makes the rounded row
  // agree with the unrounded tangent at P0.
  c.value = weights_variance_total(sys) + quad_dot(p0, z) - dropped;
  pcoef_system out = sys;
  // The solved image must be stored before the condition is moved away, since the move gives up
  // its row. Both lists grow together, so the new entries stand last in each.
  out.a.push_back(sys.solver.solve({c.row.begin(), c.row.end()}));
  out.conditions.push_back(std::move(c));
  return out;
}

namespace {

// The rows C and values v of every condition of SYS and EXTRA, their images R^-1 C' and the
// multipliers (C R^-1 C')^-1 v.
struct lowest_variance_parts {
  std::vector<quad> values, lambda;
  std::vector<std::vector<quad>> images;
};

lowest_variance_parts lowest_variance_of(const pcoef_system& sys, const std::vector<extra_condition>& extra) {
  std::vector<std::vector<quad>> rows;
  lowest_variance_parts out;
  for (const pcoef_condition& c : sys.conditions) {
    rows.emplace_back(c.row.begin(), c.row.end());
    out.values.push_back(c.value);
  }
  for (const extra_condition& c : extra) {
    rows.emplace_back(c.row.begin(), c.row.end());
    out.values.push_back(c.value);
  }
  const std::size_t q = rows.size();
  for (const std::vector<quad>& r : rows) out.images.push_back(sys.solver.solve(r));
  std::vector<quad> gram(q * q);
  // Entry (r, c) is row r times R^-1 times row c, which is why the images are solved first.
  for (std::size_t r = 0; r < q; ++r)
    for (std::size_t c = 0; c < q; ++c) gram[r * q + c] = quad_dot(rows[r], out.images[c]);
  out.lambda = solve_small(gram, out.values);
  return out;
}

}  // namespace

quad lowest_weights_variance(const pcoef_system& sys, const std::vector<extra_condition>& extra) {
  const lowest_variance_parts parts = lowest_variance_of(sys, extra);
  // With p = R^-1 C' lambda, p' R p reduces to v' lambda, so the weights need not be formed. For R
  // the identity, four weights and a sum of 2, lambda is 0.5 and the minimum 1, reached by four
  // weights of 0.5.
  return quad_dot(parts.values, parts.lambda);
}

std::vector<quad> lowest_variance_weights(const pcoef_system& sys, const std::vector<extra_condition>& extra) {
  const lowest_variance_parts parts = lowest_variance_of(sys, extra);
  std::vector<quad> p(static_cast<std::size_t>(sys.n), 0);
  for (std::size_t r = 0; r < parts.lambda.size(); ++r)
    for (std::size_t i = 0; i < p.size(); ++i) p[i] += parts.lambda[r] * parts.images[r][i];
  return p;
}

}  // namespace quivane::datagen
