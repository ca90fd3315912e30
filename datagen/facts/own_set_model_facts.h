// The models that hold a sample set of their own: g1 on its 253 points, and the models on
// the 411-, 479- and 445-point selections of the 544 points.
#pragma once

#include "datagen/base/model_facts.h"

namespace quivane::datagen {

const model_facts& g1_model_facts();
const model_facts& g19_model_facts();
const model_facts& g20_model_facts();
const model_facts& g21_model_facts();

}  // namespace quivane::datagen
