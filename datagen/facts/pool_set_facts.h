// The facts of the sets built from the pool of design points: the 544 points of g10 to
// g18 and its four ordered selections (g19, g20, g21 and g22 to g55), each a list of
// typed properties with strength and source; and the xrrrr set of g56 to g68.
#pragma once

#include <vector>

#include "datagen/base/set_property.h"

namespace quivane::datagen {

const set_fact_list& g10_sample_set_facts();
const set_fact_list& g19_sample_set_facts();
const set_fact_list& g20_sample_set_facts();
const set_fact_list& g21_sample_set_facts();
const set_fact_list& g22_sample_set_facts();
// The set of g56 to g68 over the 44 inputs of rrrr2opt.
const set_fact_list& g56_sample_set_facts();
// The set of g2 to g6 over the 96 inputs of eeee2opt.
const set_fact_list& g2_sample_set_facts();
// The set of g7 to g9 over the 84 inputs of ssss2opt.
const set_fact_list& g7_sample_set_facts();

struct column_bounds;

// The bounds of the 124 design variables, column by column.
std::vector<column_bounds> design_column_bounds();
// The design variables bounded by 0.7 and 2.2.
std::vector<int> narrow_design_columns();

}  // namespace quivane::datagen
