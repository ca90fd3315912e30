/*
 * Evaluates the correlation matrix and the trend at the sample points, keeping the order of the
 * floating-point operations. The matrix is worked out for j >= i and mirrored.
 */
#include "datagen/weights/correlation.h"

#include <cmath>

namespace quivane::datagen {

std::vector<double> correlation_matrix(const std::vector<double>& s, int n, int d,
                                       const std::vector<double>& theta, double p) {
  const std::size_t un = static_cast<std::size_t>(n);
  std::vector<double> r(un * un);
  for (std::size_t i = 0; i < un; ++i) {
    for (std::size_t j = i; j < un; ++j) {
      // Stride un walks along row i of the column-major table: with n = 3, i = 1 reads s[1], s[4],
      // s[7].
      const double sum = correlation_exponent(&s[i], un, s.data(), un, j, d, theta.data(), p);
      r[i * un + j] = r[j * un + i] = std::exp(-sum);
    }
  }
  return r;
}

std::vector<double> trend_at_points(const std::vector<double>& s, int n, int d,
                                    const std::vector<double>& beta) {
  const std::size_t un = static_cast<std::size_t>(n);
  std::vector<double> t(un);
  for (std::size_t i = 0; i < un; ++i) {
    double y = beta[0];
    for (std::size_t k = 0; k < static_cast<std::size_t>(d); ++k) y = y + beta[k + 1] * s[i + k * un];
    t[i] = y;
  }
  return t;
}

}  // namespace quivane::datagen
