// Statements of how a model's weights theta fall into bands over a run of its inputs:
// - COUNT of the inputs FIRST..LAST (1-based) have LOW < theta(k) <= HIGH (with COUNT the
//   run's length: every weight of the run lies in the band);
// - no value is the weight both of an input before FIRST_FIXED and of one from it on.
#pragma once

#include <memory>
#include <string>

#include "datagen/base/model_statement.h"

namespace quivane::datagen {

std::shared_ptr<const model_statement> theta_band_count(int first, int last, double low, double high, int count,
                                                        strength tag, std::string source);

std::shared_ptr<const model_statement> theta_design_fixed_apart(int first_fixed, strength tag, std::string source);

}  // namespace quivane::datagen
