// Where a model states both the exact sum of its weights and their sum added in index order
// in doubles, the two differ by the rounding of the additions, and the move that sets the
// index-order sum carries the exact sum with it: where it lands depends on that rounding.
// Unit moves of small free weights redraw the rounding until the exact sum lands on its
// stated value.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "datagen/base/model_facts.h"
#include "datagen/weights/weight_form.h"

namespace quivane::datagen {

// SETTLE: the move that sets the index-order sum, applied to a copy. Moves free weights of
// magnitude below 1 by one unit of FORM each, keeping a move where the exact sum after
// SETTLE comes nearer to its stated value. Returns the distance left.
double draw_sum_rounding(const model_facts& facts, const std::function<void(std::vector<double>&)>& settle,
                         const weight_form& form, std::vector<double>& pcoef, std::vector<std::string>& log);

}  // namespace quivane::datagen
