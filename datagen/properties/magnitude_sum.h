// A statement of a model's weights: the sum of their magnitudes, formed exactly from the
// stored doubles, within TOLERANCE of VALUE ("a sum of magnitudes of about 5935").
#pragma once

#include <memory>
#include <string>

#include "datagen/base/model_statement.h"

namespace quivane::datagen {

std::shared_ptr<const model_statement> magnitude_sum_is(double value, double tolerance, strength tag,
                                                        std::string source);

}  // namespace quivane::datagen
