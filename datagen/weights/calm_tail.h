// Outputs stated bit for bit behind large given weights at the end: where the running sum
// before them still wanders through coarser binades over the last free weights, only those
// few weights reach its last bits. Held small through the solve, the last free weights let
// the running sums settle in their last binade early, and then serve as fine levers.
#pragma once

#include "datagen/base/model_facts.h"

namespace quivane::datagen {

// FACTS with the last recipe.calm_tail free weights before the given ones at the end held at
// small values of alternating sign (negative first), as given weights of the solve, their
// indices in recipe.lever_indices, and calm_tail set to 0.
model_facts with_calm_tail(const model_facts& facts);

}  // namespace quivane::datagen
