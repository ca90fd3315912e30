// The model at its own sample points, computed with the scheme's own operations: the
// correlation matrix R and the trend vector. The weight solver must see exactly the doubles
// that the evaluation forms, or the values it aims at are not the values the program gives.
#pragma once

#include <vector>

namespace quivane::datagen {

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
