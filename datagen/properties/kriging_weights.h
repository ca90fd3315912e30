// Statements that tie a model's weights to its values at its own sample points as a
// constant-trend kriging fit does, one kind per type:
// - with v(i) the model's value at sample point i rounded to DECIMALS places, and y(i) = v(i)
//   (plain output) or ln(v(i) - offset) (log output), every pcoef(i) lies within
//   WEIGHT_TOLERANCE of (R^-1 (y - beta(0) 1))(i), and beta(0) within a relative
//   BETA_RELATIVE of (1'R^-1 y) / (1'R^-1 1), the generalised-least-squares mean of y;
// - the RANK-th smallest (or largest) off-diagonal entry of R is that of points A and B, and
//   equals VALUE within TOLERANCE.
// R(i,j) = exp(-sum_k theta(k) |s(i,k) - s(j,k)|^p) as the evaluation forms it; the solve
// is in long double.
#pragma once

#include <memory>
#include <string>

#include "datagen/base/model_statement.h"

namespace quivane::datagen {

std::shared_ptr<const model_statement> kriging_weights_of_decimals(int decimals, double weight_tolerance,
                                                                   double beta_relative, strength tag,
                                                                   std::string source);

std::shared_ptr<const model_statement> correlation_entry(int rank, bool largest, int a, int b, double value,
                                                         double tolerance, strength tag, std::string source);

}  // namespace quivane::datagen
