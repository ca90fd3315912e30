// Statements about some of a model's points:
// - of the weights at POINTS (1-based), the largest in magnitude is pcoef(AT) alone;
// - the model's values at its own points, rounded to DECIMALS places, reach LOW and HIGH
//   (the stated ends of their range, not only bounds).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "datagen/facts/model_statement.h"

namespace quivane::datagen {

std::shared_ptr<const model_statement> largest_weight_among(std::string label, std::vector<int> points, int at,
                                                            strength tag, std::string source);

std::shared_ptr<const model_statement> sample_values_reach(double low, double high, int decimals, strength tag,
                                                           std::string source);

}  // namespace quivane::datagen
