// What the five models on the xeeee inputs (g2 to g6) have in common: 96 inputs, 59 taken
// from xopt and 37 fixed at values of aaaa, the 188 points of sample set g2, a constant
// trend and plain output; the inputs at which outputs are stated; the values at their own
// points on the four-place grid.
#pragma once

#include <string>
#include <vector>

#include "datagen/base/model_facts.h"
#include "datagen/properties/model_relations.h"

namespace quivane::datagen {

constexpr int xeeee_inputs = 96;
constexpr int xeeee_points = 188;
constexpr int xeeee_first_fixed = 60;  // inputs 60 to 96 are fixed

// d = 96, n = 188 on set "g2", every point used, p = 1.9, evp = +0.0, plain output and a
// constant trend of BETA0.
model_facts xeeee_model(const std::string& name, double beta0, double sigmasqr);

// The values the driver feeds to inputs 60 to 96 (aaaa(j) for j = -eeee2opt(k)), in order.
const std::vector<double>& xeeee_fed_values();

// Sample point 3, given in full: its 59 design values and the fed values.
std::vector<double> xeeee_point_3();

// One input far from every point (10^4 and beyond, +-), and where stated every design
// input at 20 with the fed values: the trend exactly; an infinite or NaN input: NaN.
std::vector<reference_output> xeeee_references(bool design_at_20_stated);

// The values at the sample points within 1e-10 of a four-place decimal: at every point
// where EVERYWHERE, else binding at the rows given in full (1, 3 and 188) and a target
// elsewhere.
sample_value_grid xeeee_four_places(bool everywhere);

// The 78 points that differ from the fed values in some fixed input, and the 72 of them
// outside the groups {1, 13, 26} and {9, 114, 149}.
const std::vector<int>& xeeee_varied_points();
std::vector<int> xeeee_pattern_points();

// The points 1 to 188 that hold every fed value.
std::vector<int> xeeee_base_points();

// The statements of g2 and g3 on the share of the fixed inputs, as exp(-share) where
// asked: exactly 0 at the 110 base points; at points 9, 114 and 149 within SHARE_9 and
// EXP_9; at point 26 within SHARE_26 and EXP_26; at points 1 and 13 within EXP_1; over
// the other 72 from PATTERN_LOW to PATTERN_HIGH (a target: those points' fixed inputs are
// the set's own). Windows [low, high).
struct xeeee_share_figures {
  double share_9[2], exp_9[2], share_26[2], exp_26[2], exp_1[2], pattern_low[2], pattern_high[2];
};
void add_xeeee_shares(model_facts& f, const xeeee_share_figures& figures, const std::string& source);

// The recipe of g2 and g3: a shape inside the stated ranges, with every sample value inside
// [VALUE_LOW, VALUE_HIGH] and every free weight inside +-WEIGHT_BOUND.
generator_recipe xeeee_range_recipe(double value_low, double value_high, double weight_bound);

// The relations between the five models' theta: g3 to g6 alike at the fifteen fixed inputs
// where g2 holds a thousand times their weight; g2 against g3 (33 equal, 18 a thousand
// times larger, 8 of those not the double quotient). WITH_G2_G3 false: those of g4 to g6.
model_relations xeeee_relations(bool with_g2_g3 = true);

const model_facts& g2_model_facts();
const model_facts& g3_model_facts();
const model_facts& g4_model_facts();
const model_facts& g5_model_facts();
const model_facts& g6_model_facts();

}  // namespace quivane::datagen
