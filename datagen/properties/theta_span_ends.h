// A statement of a model's theta against the spread w(k) of its own sample points (the
// largest minus the smallest s(i,k)): every theta(k) w(k)^p lies in [0.001, 1]; it is 0.001
// at the inputs LOWER and 1 at the inputs UPPER, each within RELATIVE, and strictly
// between the two ends at every other input.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "datagen/base/model_statement.h"

namespace quivane::datagen {

std::shared_ptr<const model_statement> theta_at_span_ends(std::vector<int> lower, std::vector<int> upper,
                                                          double relative, strength tag, std::string source);

}  // namespace quivane::datagen
