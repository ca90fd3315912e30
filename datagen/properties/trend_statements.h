// Statements about the slopes beta(1..d) of a linear trend, one kind per type:
// - every slope non-zero and within [LOW, HIGH];
// - NEGATIVE slopes below zero and POSITIVE above, all distinct, the smallest in magnitude
//   at input SMALLEST (1-based; 0 where not stated);
// - the range of the trend over the design box, from about LOW to about HIGH (each input at
//   the bound that lowers or raises it), and the share |beta(k)| (xupp(k) - xlow(k)) of
//   that span that input K alone accounts for;
// - the share of the variance of yj over the sample points that the trend accounts for,
//   1 - var(yj - trend) / var(yj), with yj = ln(output - offset) for log output and the
//   output otherwise, through the program's own evaluation.
#pragma once

#include <memory>
#include <string>

#include "datagen/base/model_facts.h"
#include "datagen/base/model_statement.h"

namespace quivane::datagen {

std::shared_ptr<const model_statement> slopes_within(double low, double high, strength tag, std::string source);
std::shared_ptr<const model_statement> slope_counts(int negative, int positive, int smallest, strength tag,
                                                    std::string source);
std::shared_ptr<const model_statement> trend_range_in_box(approximate low, approximate high, strength tag,
                                                          std::string source);
std::shared_ptr<const model_statement> trend_span_of_input(int k, approximate span, strength tag, std::string source);
std::shared_ptr<const model_statement> trend_share_of_variance(approximate share, strength tag, std::string source);

}  // namespace quivane::datagen
