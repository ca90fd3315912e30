// Statements of the median of |pcoef(i)| over sets of points (1-based; the median of an even
// count is the mean of the middle two):
// - the median over all points within the stated half width;
// - the median over the points OF against that over the points AGAINST, a ratio;
// - the weights at POINTS all larger in magnitude than the median over all points.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "datagen/base/model_facts.h"
#include "datagen/base/model_statement.h"

namespace quivane::datagen {

std::shared_ptr<const model_statement> median_magnitude(approximate value, strength tag, std::string source);
std::shared_ptr<const model_statement> median_magnitude_ratio(std::string label, std::vector<int> of,
                                                              std::vector<int> against, approximate ratio,
                                                              strength tag, std::string source);
std::shared_ptr<const model_statement> above_median_magnitude(std::string label, std::vector<int> points,
                                                              strength tag, std::string source);

}  // namespace quivane::datagen
