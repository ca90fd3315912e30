// The head of a model's facts that most models share: its own sample set of the same name,
// every point used, plain output (offset 0.0), p = 1.9, evp = 0.0 and a constant trend of
// BETA0 with beta(1..d) all +0.0. A model's facts file fills in the rest.
#pragma once

#include <string>

#include "datagen/base/model_facts.h"

namespace quivane::datagen {

model_facts constant_trend_model(std::string name, int d, int n, double beta0, double sigmasqr);

}  // namespace quivane::datagen
