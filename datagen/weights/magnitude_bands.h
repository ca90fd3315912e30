// Spreads a shape's free weights over the magnitude bands of its recipe: the free weights,
// in order of magnitude, fill the bands from the lowest, each band taking what its count
// leaves after the given weights in it; a weight outside its band moves inside, keeping
// its sign and its place among the band's weights. Weights held at the bounds of the free
// weights are spread below them first.
#pragma once

#include <set>
#include <vector>

#include "datagen/base/model_facts.h"
#include "datagen/weights/extended.h"

namespace quivane::datagen {

// GIVEN: 0-based indices of the given weights. LOW, HIGH: bounds of every free weight.
void spread_over_bands(const model_facts& facts, std::vector<quad>& p, const std::set<int>& given, double low,
                       double high);

}  // namespace quivane::datagen
