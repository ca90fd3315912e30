// Where a model states the sum of its positive weights, the sum over the weights that are
// positive now is one more linear condition of the solve; and where outputs stated bit for
// bit moved the last bits of the weights, the exact sum of the weights met again by moves
// that keep those outputs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "datagen/base/model_facts.h"
#include "datagen/weights/extended.h"
#include "datagen/weights/weight_form.h"
#include "datagen/weights/weight_projection.h"

namespace quivane::datagen {

// The first binding signed sum of FACTS as a row over the weights of that sign in P, where
// the recipe asks for it; none otherwise. (Both signed sums and the whole sum together
// would over-determine the weights.)
std::vector<extra_condition> signed_sum_conditions(const model_facts& facts, const std::vector<quad>& p);

// Moves free weights by up to eight units of FORM, largest first, each kept only where KEEP
// holds, until the exact sum lies within an eighth of the stated half-width; returns whether
// it does.
bool resum_keeping(const model_facts& facts, const weight_form& form,
                   const std::function<bool(const std::vector<double>&)>& keep, std::vector<double>& p,
                   std::vector<std::string>& log);

}  // namespace quivane::datagen
