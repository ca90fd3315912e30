// Outputs stated bit for bit where the units of a decimal form are too coarse: a unit of a
// weight of thousands in its fifteenth digit moves an output by a hundred units in its last
// place. A few free weights, chosen for a well-conditioned system, are stored as any double
// instead: their changes meet every such output and the exact sum of the weights together,
// solved as one small linear system and measured through the program's evaluation again,
// and the last units in the last place are settled by single-ulp moves.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "datagen/facts/model_facts.h"

namespace quivane::datagen {

// FACTS.recipe.output_levers free weights of PCOEF are moved until every output stated bit
// for bit is its stated double (AT: the output at an input, S: N x d, column by column) and
// a stated exact sum lies within a quarter of its half-width. Throws std::runtime_error when
// the outputs stay out of reach.
void fix_outputs_by_levers(const model_facts& facts, const std::vector<double>& s,
                           const std::function<double(const std::vector<double>&, const double*)>& at,
                           std::vector<double>& pcoef, std::vector<std::string>& log);

// The free weights, at most COUNT, whose columns of ROWS (one row of N values per condition)
// are farthest from the span of those chosen before them: the greedy pivoting of a QR
// factorisation. CANDIDATES: 0-based indices to choose from.
std::vector<int> pivoted_columns(const std::vector<std::vector<double>>& rows, const std::vector<int>& candidates,
                                 int count);

}  // namespace quivane::datagen
