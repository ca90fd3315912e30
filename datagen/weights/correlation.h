// The model at its own sample points, computed with the scheme's own operations: the
// correlation matrix R and the trend vector. The weight solver must see exactly the doubles
// that the evaluation forms, or the values it aims at are not the values the program gives.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace quivane::datagen {

// sum_k theta(k) * pow(|x(k) - s(j,k)|, p) over k = 1..d in order from +0.0: the exponent of
// point j's correlation term at input X, as the evaluation forms it. X(k) is x(k * stride),
// so that X may itself be a row of the column-major S (stride N) or a plain vector (1).
inline double correlation_exponent(const double* x, std::size_t stride, const double* s, std::size_t n,
                                   std::size_t j, int d, const double* theta, double p) {
  double sum = +0.0;
  for (std::size_t k = 0; k < static_cast<std::size_t>(d); ++k)
    sum = sum + theta[k] * std::pow(std::fabs(x[k * stride] - s[j + k * n]), p);
  return sum;
}

// R(i,j) = exp(-sum_k theta(k) * pow(|s(i,k) - s(j,k)|, p)), the sum over k in order from
// +0.0, as the evaluation at input s(i,.) forms the term of point j. S is N x d column by
// column; the result is N x N, row by row, and exactly symmetric.
std::vector<double> correlation_matrix(const std::vector<double>& s, int n, int d,
                                       const std::vector<double>& theta, double p);

// The trend at each sample point, summed as the evaluation sums it: beta(0), then
// + beta(k) * s(i,k) for k = 1..d.
std::vector<double> trend_at_points(const std::vector<double>& s, int n, int d,
                                    const std::vector<double>& beta);

}  // namespace quivane::datagen
