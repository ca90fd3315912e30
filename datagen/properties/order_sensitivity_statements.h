// A statement of how far the model's output at given inputs moves, in units in the last place
// of the program's own output, when its sums are formed in another order (every loop run
// backwards: the trend, each weighted distance and the terms) or with every multiply-add
// contracted into a fused multiply-add: the largest move over the inputs, each about its
// stated figure.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "datagen/base/model_facts.h"
#include "datagen/base/model_statement.h"

namespace quivane::datagen {

std::shared_ptr<const model_statement> order_sensitivity(std::vector<std::vector<double>> inputs,
                                                         approximate reversed_ulps, approximate fused_ulps,
                                                         strength tag, std::string source);

}  // namespace quivane::datagen
