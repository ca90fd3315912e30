// Statements of how a model's weights and its values at its own points are spread, one kind
// per type:
// - the mean of |pcoef(i)| over the points FIRST..LAST (1-based, inclusive) within
//   TOLERANCE of VALUE ("mean magnitude 6.3 over points 1 to 80"), or in [LOW, HIGH) ("below
//   0.07 in each block of 50 rows", "between 0.07 and 0.13");
// - the mean and the median of the model's values at its sample points, through the
//   program's own evaluation, each within its tolerance.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "datagen/base/model_facts.h"
#include "datagen/base/model_statement.h"

namespace quivane::datagen {

std::shared_ptr<const model_statement> block_mean_magnitude(int first, int last, double value, double tolerance,
                                                            strength tag, std::string source);

// The blocks whose mean magnitude FACTS state as one value, with that value.
std::vector<range_mean_magnitude> stated_mean_magnitudes(const model_facts& facts);

std::shared_ptr<const model_statement> block_mean_magnitude_between(int first, int last, double low, double high,
                                                                    strength tag, std::string source);

std::shared_ptr<const model_statement> sample_value_centre(double mean, double mean_tolerance, double median,
                                                           double median_tolerance, strength tag,
                                                           std::string source);

}  // namespace quivane::datagen
