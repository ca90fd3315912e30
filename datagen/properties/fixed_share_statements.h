// Statements of the share that a model's fixed inputs (FIRST_FIXED..d, which the driver
// feeds the values FED on every run) take of each point's weighted distance: the share of
// point i is sum over those k of theta(k) |fed(k) - s(i,k)|^p, in exact arithmetic (long
// double here).
// - over POINTS (1-based), the smallest and the largest share, or of exp(-share) where
//   SCALED, each within its window [low, high);
// - input K gives the largest of those products, alone, at COUNT of POINTS.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "datagen/base/model_statement.h"

namespace quivane::datagen {

struct share_window {
  double low = 0.0, high = 0.0;
};

struct fixed_inputs {
  int first = 0;            // 1-based
  std::vector<double> fed;  // inputs FIRST..d
};

// The share of point I (1-based) for theta over the N-point table S.
long double fixed_share(const fixed_inputs& fixed, const double* theta, const double* s, int n, int d, int i,
                        double p);

std::shared_ptr<const model_statement> fixed_share_between(std::string label, fixed_inputs fixed,
                                                           std::vector<int> points, bool scaled,
                                                           share_window smallest, share_window largest,
                                                           strength tag, std::string source);

std::shared_ptr<const model_statement> largest_fixed_product(fixed_inputs fixed, std::vector<int> points, int k,
                                                             int count, strength tag, std::string source);

}  // namespace quivane::datagen
