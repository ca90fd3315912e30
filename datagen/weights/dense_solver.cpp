/*
 * Solves linear systems to more digits than their factors carry. refined_solver factors R once in
 * long double and then corrects each solution with residuals formed in quad, so R must stay
 * unchanged beside its factor. The functions for small systems work in quad throughout and take
 * square matrices row by row.
 */
#include "datagen/weights/dense_solver.h"

#include <cmath>
#include <stdexcept>

namespace quivane::datagen {

// Cholesky factorization R = L L', column by column, reading only the lower triangle of R;
// multiply reads all of it, so R must be symmetric. The negated test on the pivot also stops a
// NaN.
refined_solver::refined_solver(std::vector<double> r, int n)
    : n_(n), r_(std::move(r)), l_(static_cast<std::size_t>(n) * n, 0.0L) {
  long double largest = 0.0L, smallest = HUGE_VALL;
  for (int j = 0; j < n_; ++j) {
    long double* lj = &l_[static_cast<std::size_t>(j) * n_];
    long double diag = r_[static_cast<std::size_t>(j) * n_ + j];
    for (int k = 0; k < j; ++k) diag -= lj[k] * lj[k];
    if (!(diag > 0.0L)) throw std::runtime_error("interpolation matrix not positive definite");
    lj[j] = std::sqrt(diag);
    largest = std::max(largest, lj[j]);
    smallest = std::min(smallest, lj[j]);
    for (int i = j + 1; i < n_; ++i) {
      long double* li = &l_[static_cast<std::size_t>(i) * n_];
      long double v = r_[static_cast<std::size_t>(i) * n_ + j];
      for (int k = 0; k < j; ++k) v -= li[k] * lj[k];
      li[j] = v / lj[j];
    }
  }
  // The diagonal of L holds roots of the pivots, hence the square: entries 2 and 0.5 give 16.
  pivot_ratio_ = static_cast<double>((largest / smallest) * (largest / smallest));
}

// Solves L y = b downwards, then L' x = y upwards in the same vector, reading the columns of L as
// rows of L'.
std::vector<long double> refined_solver::factor_solve(const std::vector<long double>& b) const {
  std::vector<long double> y(b);
  for (int i = 0; i < n_; ++i) {
    const long double* li = &l_[static_cast<std::size_t>(i) * n_];
    for (int k = 0; k < i; ++k) y[i] -= li[k] * y[k];
    y[i] /= li[i];
  }
  for (int i = n_ - 1; i >= 0; --i) {
    for (int k = i + 1; k < n_; ++k) y[i] -= l_[static_cast<std::size_t>(k) * n_ + i] * y[k];
    y[i] /= l_[static_cast<std::size_t>(i) * n_ + i];
  }
  return y;
}

std::vector<quad> refined_solver::multiply(const std::vector<quad>& x) const {
  std::vector<quad> out(n_, 0);
  for (int i = 0; i < n_; ++i) {
    const double* ri = &r_[static_cast<std::size_t>(i) * n_];
    quad s = 0;
    for (int k = 0; k < n_; ++k) s += ri[k] * x[k];
    out[i] = s;
  }
  return out;
}

// Iterative refinement: each round solves for the remaining residual and adds the correction. It
// stops at a zero residual or once a round fails to cut the largest entry to a quarter: 8e-30
// followed by 3e-30 ends it, with that last correction kept. The first round has no earlier norm,
// which -1 marks.
std::vector<quad> refined_solver::solve(const std::vector<quad>& b) const {
  std::vector<quad> x(n_, 0);
  std::vector<quad> residual = b;
  quad last_norm = -1;
  for (int round = 0; round < 12; ++round) {
    std::vector<long double> rl(n_);
    for (int i = 0; i < n_; ++i) rl[i] = static_cast<long double>(residual[i]);
    const std::vector<long double> dx = factor_solve(rl);
    for (int i = 0; i < n_; ++i) x[i] += dx[i];
    const std::vector<quad> rx = multiply(x);
    quad norm = 0;
    for (int i = 0; i < n_; ++i) {
      residual[i] = b[i] - rx[i];
      norm = std::max(norm, quad_abs(residual[i]));
    }
    if (norm == 0 || (last_norm >= 0 && norm > last_norm / 4)) break;
    last_norm = norm;
  }
  return x;
}

}  // namespace quivane::datagen

namespace quivane::datagen {

// Gaussian elimination with row pivoting on its own copies of A and B. Only a pivot of exactly
// zero throws; nearly dependent rows pass and magnify rounding.
std::vector<quad> solve_small(std::vector<quad> a, std::vector<quad> b) {
  const std::size_t q = b.size();
  for (std::size_t c = 0; c < q; ++c) {
    std::size_t pivot = c;
    for (std::size_t r = c + 1; r < q; ++r)
      if (quad_abs(a[r * q + c]) > quad_abs(a[pivot * q + c])) pivot = r;
    if (a[pivot * q + c] == 0) throw std::runtime_error("conditions are linearly dependent");
    if (pivot != c) {
      for (std::size_t k = 0; k < q; ++k) std::swap(a[c * q + k], a[pivot * q + k]);
      std::swap(b[c], b[pivot]);
    }
    for (std::size_t r = c + 1; r < q; ++r) {
      const quad factor = a[r * q + c] / a[c * q + c];
      for (std::size_t k = c; k < q; ++k) a[r * q + k] -= factor * a[c * q + k];
      b[r] -= factor * b[c];
    }
  }
  std::vector<quad> x(q);
  for (std::size_t r = q; r-- > 0;) {
    quad v = b[r];
    for (std::size_t k = r + 1; k < q; ++k) v -= a[r * q + k] * x[k];
    x[r] = v / a[r * q + r];
  }
  return x;
}

}  // namespace quivane::datagen

namespace quivane::datagen {
namespace {

quad quad_sqrt(quad v) {
  // Newton from the long double root: two steps reach binary128 accuracy.
  quad x = std::sqrt(static_cast<long double>(v));
  // The test on x keeps a zero argument from dividing by zero.
  for (int i = 0; i < 2 && x > 0; ++i) x = (x + v / x) / 2;
  return x;
}

}  // namespace

// Returns the lower factor L of A = L L', zeros above the diagonal, in the layout forward_solve
// reads.
std::vector<quad> cholesky_small(const std::vector<quad>& a, int q) {
  const std::size_t n = static_cast<std::size_t>(q);
  std::vector<quad> l(n * n, 0);
  for (std::size_t j = 0; j < n; ++j) {
    quad diag = a[j * n + j];
    for (std::size_t k = 0; k < j; ++k) diag -= l[j * n + k] * l[j * n + k];
    if (!(diag > 0)) throw std::runtime_error("condition Gram matrix not positive definite");
    l[j * n + j] = quad_sqrt(diag);
    for (std::size_t i = j + 1; i < n; ++i) {
      quad v = a[i * n + j];
      for (std::size_t k = 0; k < j; ++k) v -= l[i * n + k] * l[j * n + k];
      l[i * n + j] = v / l[j * n + j];
    }
  }
  return l;
}

// Applies L^-1 alone, not the inverse of L L'; entries before i are already final when row i uses
// them.
std::vector<quad> forward_solve(const std::vector<quad>& l, const std::vector<quad>& b) {
  const std::size_t n = b.size();
  std::vector<quad> x(b);
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t k = 0; k < i; ++k) x[i] -= l[i * n + k] * x[k];
    x[i] /= l[i * n + i];
  }
  return x;
}

}  // namespace quivane::datagen
