// The exact sum of the stored weights, stated as a double to its last bit, met last: free
// weights move by units of their form, those whose points weigh least at the inputs of
// the outputs stated bit for bit first, each move kept only where those outputs hold.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "datagen/base/model_facts.h"
#include "datagen/weights/extended.h"
#include "datagen/weights/weight_form.h"

namespace quivane::datagen {

// TARGET less the exact sum of PCOEF, rounded once: zero exactly when they are equal.
double exact_sum_miss(const std::vector<double>& pcoef, double target);

// A stated exact sum whose last bit is finer than the unit of every free weight can be met
// by none: gives the free weight of least magnitude in PCOEF a magnitude fine enough, where
// FACTS state such a sum.
void make_room_for_exact_sum(const model_facts& facts, std::vector<quad>& pcoef);

// The outputs stated bit for bit, where the moves of the weights that weigh most at their
// inputs are too coarse for the last bits: each move a whole number of units of a weight
// whose unit moves the output by about half a unit in its last place, kept where every such
// output holds that held before. AT: the output at an input. Throws when one stays out of
// reach.
void fix_exact_outputs_finely(const model_facts& facts, const std::vector<double>& s,
                              const std::function<double(const std::vector<double>&, const double*)>& at,
                              const weight_form& form, std::vector<double>& pcoef, std::vector<std::string>& log);

// Moves free weights until the exact sum of PCOEF is TARGET and KEEP still holds. S: N x d,
// column by column. Throws std::runtime_error when no move reaches it.
void fix_exact_weight_sum(const model_facts& facts, const std::vector<double>& s, double target,
                          const weight_form& form, const std::function<bool(const std::vector<double>&)>& keep,
                          std::vector<double>& pcoef, std::vector<std::string>& log);

}  // namespace quivane::datagen
