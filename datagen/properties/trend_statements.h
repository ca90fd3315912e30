// Statements about the slopes beta(1..d) of a linear trend, one kind per type:
// - every slope non-zero and within [LOW, HIGH];
// - NEGATIVE slopes below zero and POSITIVE above, all distinct, the smallest in magnitude
//   at input SMALLEST (1-based; 0 where not stated).
#pragma once

#include <memory>
#include <string>

#include "datagen/facts/model_statement.h"

namespace quivane::datagen {

std::shared_ptr<const model_statement> slopes_within(double low, double high, strength tag, std::string source);
std::shared_ptr<const model_statement> slope_counts(int negative, int positive, int smallest, strength tag,
                                                    std::string source);

}  // namespace quivane::datagen
