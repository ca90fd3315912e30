// Where a model states how far its output at a sample point moves when the correlation
// terms are added in the reverse order, that difference is the rounding of the sums: pairs
// of opposite unit moves of free weights of one decade (which leave the exact sum of the
// weights within its stated figure) redraw it until it lies within the stated figure.
#pragma once

#include <string>
#include <vector>

#include "datagen/base/model_facts.h"
#include "datagen/weights/pcoef_exact_bits.h"
#include "datagen/weights/weight_form.h"

namespace quivane::datagen {

// S: N x d, column by column; AT: the model's own output. Returns whether the stated
// difference holds.
bool fit_reverse_order(const model_facts& facts, const std::vector<double>& s, const output_at& at,
                       const weight_form& form, std::vector<double>& pcoef, std::vector<std::string>& log);

}  // namespace quivane::datagen
