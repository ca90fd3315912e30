// A statement of a linear trend's value at a given input: beta(0), then beta(k)·xin(k)
// added for k = 1..d in increasing order, each product rounded first, is VALUE bit for bit.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "datagen/base/model_statement.h"

namespace quivane::datagen {

// INPUT names XIN (d values) in the report.
std::shared_ptr<const model_statement> trend_value_is(std::string input, std::vector<double> xin, double value,
                                                      strength tag, std::string source);

}  // namespace quivane::datagen
