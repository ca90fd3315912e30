// Solving with the interpolation matrix R of a model (symmetric positive definite, badly
// conditioned): a long double Cholesky factor, refined in binary128 until the residual of
// the binary64 matrix, taken as exact, stops shrinking.
#pragma once

#include <vector>

#include "datagen/weights/extended.h"

namespace quivane::datagen {

class refined_solver {
 public:
  // R is n x n, row by row (symmetric, so either order). Throws std::runtime_error when R
  // is not positive definite in long double.
  refined_solver(std::vector<double> r, int n);

  int size() const { return n_; }
  const std::vector<double>& matrix() const { return r_; }

  // x with R x = b to binary128 accuracy (as far as the conditioning allows).
  std::vector<quad> solve(const std::vector<quad>& b) const;

  // R x in binary128.
  std::vector<quad> multiply(const std::vector<quad>& x) const;

  // The ratio of the largest to the smallest pivot of the factor, squared: a cheap lower
  // bound on the condition number of R, for the report.
  double pivot_ratio() const { return pivot_ratio_; }

 private:
  std::vector<long double> factor_solve(const std::vector<long double>& b) const;

  int n_;
  std::vector<double> r_;
  std::vector<long double> l_;  // lower factor, row by row
  double pivot_ratio_ = 0.0;
};

}  // namespace quivane::datagen

namespace quivane::datagen {

// Solves the small dense system A x = b (Q x Q, row by row) in binary128 by Gaussian
// elimination with partial pivoting; for the Gram matrices of the conditions.
std::vector<quad> solve_small(std::vector<quad> a, std::vector<quad> b);

}  // namespace quivane::datagen

namespace quivane::datagen {

// The lower Cholesky factor of a small symmetric positive definite matrix (Q x Q, row by
// row) in binary128, and the solution of L x = b with it.
std::vector<quad> cholesky_small(const std::vector<quad>& a, int q);
std::vector<quad> forward_solve(const std::vector<quad>& l, const std::vector<quad>& b);

}  // namespace quivane::datagen
