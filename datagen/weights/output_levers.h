// Outputs stated bit for bit where the units of a decimal form are too coarse: a unit of a
// weight of thousands in its fifteenth digit moves an output by a hundred units in its last
// place, and where the last weights are given, large terms at the end of the sum leave only
// outputs many ulps apart within reach. The free weights after the last large partial sum,
// stored as any double, meet every such output and the exact sum of the weights together.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "datagen/base/model_facts.h"

namespace quivane::datagen {

// Moves free weights of PCOEF until every output stated bit for bit is its stated double
// (AT: the output at an input, S: N x d, column by column) and a stated exact sum lies within
// a quarter of its half-width. The moved weights become any double. Throws
// std::runtime_error, naming the outputs within reach next to it, where the given weights
// after the last free one leave an output out of reach, and where the outputs or the sum
// stay off.
void fix_outputs_by_levers(const model_facts& facts, const std::vector<double>& s,
                           const std::function<double(const std::vector<double>&, const double*)>& at,
                           std::vector<double>& pcoef, std::vector<std::string>& log);

}  // namespace quivane::datagen
