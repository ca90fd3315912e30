// Where a model's last weights are given, the terms they add at an input are fixed by the
// correlations of that input with their points: whether an output stated bit for bit lies
// within reach of the free weights depends on the invented coordinates of those points (and
// of the sample point where the output is stated there). So does whether a given weight's
// term leaves an output stated to be the trend exactly at a far input. The redraw of the pool
// that moves them until every such output of the models on the 544 table and its selections
// is within reach.
#pragma once

#include <string>
#include <vector>

#include "datagen/base/model_facts.h"
#include "datagen/sets/pool_builder.h"

namespace quivane::datagen {

// A model whose set is the 544 table (SET "g10") or one of its selections.
struct tail_reach_model {
  const model_facts* facts = nullptr;
  std::string set;
};

// The outputs of MODEL out of reach on the 544 table TABLE (column by column).
int outputs_out_of_reach(const tail_reach_model& model, const std::vector<double>& table);

// The table points the unreachable outputs of MODEL depend on: the points of the given last
// weights after the free ones, and the sample point of an output stated there.
std::vector<int> tail_rows_of_unreachable(const tail_reach_model& model, const std::vector<double>& table);

// The pool's redraw over MODELS.
pool_redraw fixed_tail_redraw(std::vector<tail_reach_model> models);

// The given terms of MODEL that move a far output on the 544 table TABLE.
int far_outputs_moved(const tail_reach_model& model, const std::vector<double>& table);

// The redraw of the rows behind those terms of MODELS, after that of the fixed tails of TAILS:
// its misses count what each term still lacks, 64 to a halving, and the tails' outputs out of
// reach far above; only a draw that lowers them is kept, so that the rows change little.
pool_redraw far_output_redraw(std::vector<tail_reach_model> models, std::vector<tail_reach_model> tails);

// g13 on the table, g43 and g48 on the 514-point selection.
std::vector<tail_reach_model> pool_tail_models();

// Every model on the table or a selection with given weights and an output stated to be the
// trend exactly.
std::vector<tail_reach_model> pool_far_output_models();

}  // namespace quivane::datagen
