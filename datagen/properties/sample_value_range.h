// A statement of a model's values at its own sample points: rounded to DECIMALS places,
// every one lies in [LOW, HIGH] ("two decimals between 41 and 47"). The values are taken
// through the program's own evaluation.
#pragma once

#include <memory>
#include <string>

#include "datagen/base/model_statement.h"

namespace quivane::datagen {

std::shared_ptr<const model_statement> sample_values_between(double low, double high, int decimals, strength tag,
                                                             std::string source);

}  // namespace quivane::datagen
