// A statement of a model's weights: no two have the same magnitude ("no two are equal, not
// even in magnitude").
#pragma once

#include <memory>
#include <string>

#include "datagen/base/model_statement.h"

namespace quivane::datagen {

std::shared_ptr<const model_statement> weights_distinct_in_magnitude(strength tag, std::string source);

}  // namespace quivane::datagen
