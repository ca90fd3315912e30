// Statements of how far the model's weighted distance reaches inside the design box, with
// w(k) = xupp(k) - xlow(k) as its exact decimal:
// - the largest distance possible, sum_k theta(k) w(k)^p (index order), in [LOW, HIGH);
// - for every sample point the distance to the farthest corner of the box,
//   sum_k theta(k) max(s(i,k) - xlow(k), xupp(k) - s(i,k))^p, below BOUND.
#pragma once

#include <memory>
#include <string>

#include "datagen/base/model_statement.h"

namespace quivane::datagen {

std::shared_ptr<const model_statement> widest_distance_within(double low, double high, strength tag,
                                                              std::string source);
std::shared_ptr<const model_statement> corner_distances_below(double bound, strength tag, std::string source);

}  // namespace quivane::datagen
