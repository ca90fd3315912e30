// The steps of the evaluation scheme on one model's values, each in its stated order and
// with one rounding per operation: the trend, one point's correlation term, the output.
// Every form of the evaluation takes them from here, so that they cannot drift apart.
#pragma once

#include <cmath>

namespace quivane {

// beta(0), then beta(k) * xin(k) added for k = 1 to D: every product is formed, also where
// beta(k) is zero.
inline double trend_value(const double* beta, const double* xin, int d) {
  double yj = beta[0];
  for (int k = 0; k < d; ++k) yj = yj + beta[k + 1] * xin[k];
  return yj;
}

// YJ plus one point's term: the weight (pcoef * (1 - evp)), then times exp(-sum).
inline double add_correlation_term(double yj, double pcoef, double evp, double sum) {
  const double weight = pcoef * (1.0 - evp);
  return yj + weight * std::exp(-sum);
}

inline double model_output(double yj, int uselog, double offset) {
  return uselog == 0 ? yj : offset + std::exp(yj);
}

}  // namespace quivane
