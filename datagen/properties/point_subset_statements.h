// Statements about some of a model's points:
// - of the weights at POINTS (1-based), the largest in magnitude is pcoef(AT) alone;
// - the weights at POINTS run in magnitude from LOW to HIGH, both attained, and POSITIVE of
//   them are positive ("from 169.317231064881 to 2107.3034465196 in magnitude, three
//   positive and six negative");
// - of the model's values at the points FIRST..LAST, BELOW lie below LIMIT and the others
//   above it;
// - the model's values at its own points, rounded to DECIMALS places, reach LOW and HIGH
//   (the stated ends of their range, not only bounds).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "datagen/base/model_statement.h"

namespace quivane::datagen {

std::shared_ptr<const model_statement> largest_weight_among(std::string label, std::vector<int> points, int at,
                                                            strength tag, std::string source);

std::shared_ptr<const model_statement> weights_at_points(std::string label, std::vector<int> points, double low,
                                                         double high, int positive, strength tag, std::string source);

std::shared_ptr<const model_statement> sample_values_below(int first, int last, double limit, int below, strength tag,
                                                           std::string source);

std::shared_ptr<const model_statement> sample_values_reach(double low, double high, int decimals, strength tag,
                                                           std::string source);

}  // namespace quivane::datagen
