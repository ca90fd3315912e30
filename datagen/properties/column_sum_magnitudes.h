// A statement of a constant-trend model's weights against its inputs: the magnitudes of the
// column sums sum_i pcoef(i) s(i,k), over every input k, run from about SMALLEST (at input
// SMALLEST_AT) to about LARGEST (at input LARGEST_AT).
#pragma once

#include <memory>
#include <string>

#include "datagen/base/model_facts.h"

namespace quivane::datagen {

std::shared_ptr<const model_statement> column_sum_magnitudes(int smallest_at, approximate smallest, int largest_at,
                                                             approximate largest, strength tag, std::string source);

}  // namespace quivane::datagen
