// Whether an output stated bit for bit can be reached by the free weights at all. The
// predictor adds the points' terms in index order, so the terms after the last free weight
// are fixed by the given weights: whatever the free weights, they only choose the double
// the sum has reached before those terms. Where no double near the stated predictor less
// the fixed terms carries through them to the stated output, no weights give it.
#pragma once

#include <string>
#include <vector>

#include "datagen/base/model_facts.h"

namespace quivane::datagen {

struct unreachable_output {
  std::string name;
  double stated = 0.0;
  double below = 0.0;  // the nearest reachable outputs either side of the stated one
  double above = 0.0;
};

// The outputs stated bit for bit in FACTS that no free weights reach; S: N x d, column by
// column. SPAN: the doubles tried either side of the partial sum before the fixed terms.
std::vector<unreachable_output> unreachable_outputs(const model_facts& facts, const std::vector<double>& s,
                                                    int span = 64);

// A given weight's term at a far input where the output is stated to be the trend exactly:
// the predictor adds each term to the trend, so a term that moves the trend on its own moves
// the output whatever the free weights (which stay below a quarter of its last place). SHARE
// is its magnitude over half a unit in the trend's last place.
struct far_term {
  int point = 0;  // the model's point, from 1
  double share = 0.0;
};

// Every given term of FACTS that moves the trend it is added to. S holds TABLE_POINTS points
// column by column and ORDER the table point (from 1) of each of the model's points.
std::vector<far_term> given_terms_moving_far_outputs(const model_facts& facts, const std::vector<double>& s,
                                                     int table_points, const std::vector<int>& order);

// Throws std::runtime_error naming every unreachable output, with the nearest reachable ones.
void require_reachable_outputs(const model_facts& facts, const std::vector<double>& s);

}  // namespace quivane::datagen
