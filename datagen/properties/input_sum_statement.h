// A statement of how far a given input lies from a model's points: the smallest exponent
// sum over the points, sum_k theta(k) |xin(k) - s(i,k)|^p, is about a stated value.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "datagen/base/model_facts.h"
#include "datagen/base/model_statement.h"

namespace quivane::datagen {

std::shared_ptr<const model_statement> smallest_sum_at(std::string label, std::vector<double> xin,
                                                       approximate smallest, strength tag, std::string source);

}  // namespace quivane::datagen
