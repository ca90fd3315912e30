// A statement of a model's values at its own sample points: every one lies within
// TOLERANCE (absolute) of a decimal with DECIMALS places ("the output lies within 2e-12 of
// a number with two decimals"). For a model whose grid the solver does not take, so that
// the share of points on it is measured and reported.
#pragma once

#include <memory>
#include <string>

#include "datagen/base/model_statement.h"

namespace quivane::datagen {

std::shared_ptr<const model_statement> sample_values_near_decimals(int decimals, double tolerance, strength tag,
                                                                   std::string source);

}  // namespace quivane::datagen
