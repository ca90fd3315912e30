/*
 * Solves for the free slopes of a linear trend by generalised least squares and takes their share
 * out of the weights. The constructor does the work that depends only on the sample points, so
 * each later right-hand side costs dot products and one small triangular solve. Projection and
 * slope fitting both go through slope_change.
 */
#include "datagen/weights/free_slopes.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace quivane::datagen {

free_slope_projection::free_slope_projection(const refined_solver& solver, const std::vector<double>& s, int d,
                                             std::vector<int> free)
    : n_(solver.size()), free_(std::move(free)) {
  const std::size_t n = static_cast<std::size_t>(n_);
  for (int k : free_) {
    if (k < 1 || k > d) throw std::runtime_error("free slope of input " + std::to_string(k) + " out of range");
    // Inputs count from 1 but columns from 0: with n = 544, input 3 starts at element 1088.
    const std::size_t c = static_cast<std::size_t>(k - 1) * n;
    f_.emplace_back(s.begin() + static_cast<long>(c), s.begin() + static_cast<long>(c + n));
    g_.push_back(solver.solve({f_.back().begin(), f_.back().end()}));
  }
  const std::size_t u = free_.size();
  std::vector<quad> m(u * u, 0);
  for (std::size_t a = 0; a < u; ++a) {
    for (std::size_t b = 0; b <= a; ++b) {
      quad v = 0;
      for (std::size_t i = 0; i < n; ++i) v += static_cast<quad>(f_[a][i]) * g_[b][i];
      // M is symmetric, so the lower triangle is computed and mirrored.
      m[a * u + b] = m[b * u + a] = v;
    }
  }
  m_factor_ = cholesky_small(m, static_cast<int>(u));
}

std::vector<quad> free_slope_projection::solve_m(std::vector<quad> b) const {
  const std::size_t u = free_.size();
  b = forward_solve(m_factor_, b);
  // Back substitution with the transposed factor: row c, column a of the stored lower factor
  // serves as row a, column c.
  for (std::size_t a = u; a-- > 0;) {
    quad v = b[a];
    for (std::size_t c = a + 1; c < u; ++c) v -= m_factor_[c * u + a] * b[c];
    b[a] = v / m_factor_[a * u + a];
  }
  return b;
}

std::vector<quad> free_slope_projection::slope_change(const std::vector<quad>& r) const {
  std::vector<quad> gr(free_.size(), 0);
  for (std::size_t a = 0; a < free_.size(); ++a)
    for (std::size_t i = 0; i < r.size(); ++i) gr[a] += g_[a][i] * r[i];
  return solve_m(gr);
}

// r_inv_v must belong to this same v, since the correction is built from v alone.
std::vector<quad> free_slope_projection::project(const std::vector<quad>& v, const std::vector<quad>& r_inv_v) const {
  const std::vector<quad> z = slope_change(v);
  std::vector<quad> out(r_inv_v);
  for (std::size_t a = 0; a < free_.size(); ++a)
    for (std::size_t i = 0; i < out.size(); ++i) out[i] -= g_[a][i] * z[a];
  return out;
}

std::vector<double> fitted_slopes(const free_slope_projection& proj, const std::vector<double>& beta,
                                  const std::vector<quad>& y_minus_trend, int digits) {
  const std::vector<quad> change = proj.slope_change(y_minus_trend);
  std::vector<double> out(beta);
  for (std::size_t a = 0; a < change.size(); ++a) {
    const std::size_t k = static_cast<std::size_t>(proj.free_inputs()[a]);
    // beta[0] is the constant term, so the 1-based input indexes its slope directly.
    const double v = static_cast<double>(static_cast<quad>(beta[k]) + change[a]);
    char text[64];
    // One digit precedes the point: with digits = 3, 0.012345 prints as 1.23e-02 and is read back
    // as 0.0123.
    std::snprintf(text, sizeof text, "%.*e", digits - 1, v);
    out[k] = std::strtod(text, nullptr);
  }
  return out;
}

}  // namespace quivane::datagen
