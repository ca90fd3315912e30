// The generated built-in data of the constraint models (models/data/): one array per sample
// set, shared by the models of its group, and one parameter set per model.
#pragma once

#include "surrogate/surrogate_model.h"

namespace quivane {

// The bound is points times inputs, 253 * 91 = 23023 doubles, the reverse of the argument order in
// model_record<91, 253>. Where the definition sees this declaration it gets external linkage,
// which a const at namespace scope lacks by itself.
extern const double sample_set_g1[253 * 91];
extern const sample_levels sample_set_g1_levels;
// g1 hands this set to evaluate_surrogate without a model group. plain_loops clears `levels` only
// in its own copy, so the shared set stays as it is.
extern const surrogate_parameters g1_parameters;

// The 544 points of g10 to g18.
extern const double sample_set_g10[544 * 124];
// The lane pass reads each level as a 16-bit index into one term per distinct value, so a table
// can have at most 65536 distinct values; the 544 * 124 = 67456 entries here must therefore repeat
// some. The pass also takes at most 1024 rows and 128 inputs, and 544 and 124 are within both.
extern const sample_levels sample_set_g10_levels;
extern const surrogate_parameters g10_parameters;
extern const surrogate_parameters g11_parameters;
extern const surrogate_parameters g12_parameters;
extern const surrogate_parameters g13_parameters;
extern const surrogate_parameters g14_parameters;
extern const surrogate_parameters g15_parameters;
extern const surrogate_parameters g16_parameters;
extern const surrogate_parameters g17_parameters;
extern const surrogate_parameters g18_parameters;

// The ordered selections of those points: g19, g20, g21 and g22 to g55.
extern const double sample_set_g19[411 * 124];
extern const sample_levels sample_set_g19_levels;
// g19 has 411 points of its own but is evaluated with the group over the 544-row table, where a
// lane's `rows` gives the table row of each point. Its terms must still be added in its own
// points' order, because a floating-point sum depends on that order.
extern const surrogate_parameters g19_parameters;
extern const double sample_set_g20[479 * 124];
extern const sample_levels sample_set_g20_levels;
extern const surrogate_parameters g20_parameters;
extern const double sample_set_g21[445 * 124];
extern const sample_levels sample_set_g21_levels;
extern const surrogate_parameters g21_parameters;
extern const double sample_set_g22[514 * 124];
extern const sample_levels sample_set_g22_levels;
extern const surrogate_parameters g30_parameters;

// The 218 points of g56 to g68 over the 44 inputs of rrrr2opt.
extern const double sample_set_g56[218 * 44];
extern const sample_levels sample_set_g56_levels;
// The 188 points of g2 to g6 over the 96 inputs of eeee2opt.
extern const double sample_set_g2[188 * 96];
extern const sample_levels sample_set_g2_levels;
// From here to g68 the sets belong to the 218 points over 44 inputs, not to the 188 points
// declared just above.
extern const surrogate_parameters g56_parameters;
extern const surrogate_parameters g63_parameters;
extern const surrogate_parameters g57_parameters;
extern const surrogate_parameters g58_parameters;
extern const surrogate_parameters g59_parameters;
extern const surrogate_parameters g60_parameters;
extern const surrogate_parameters g61_parameters;
extern const surrogate_parameters g62_parameters;
extern const surrogate_parameters g64_parameters;
extern const surrogate_parameters g65_parameters;
extern const surrogate_parameters g66_parameters;
extern const surrogate_parameters g67_parameters;
extern const surrogate_parameters g68_parameters;
extern const surrogate_parameters g2_parameters;
extern const surrogate_parameters g3_parameters;
extern const surrogate_parameters g4_parameters;
extern const surrogate_parameters g5_parameters;
extern const surrogate_parameters g6_parameters;
// The 812 points of g7 to g9 over the 84 inputs of ssss2opt.
extern const double sample_set_g7[812 * 84];
// In a lane pass 812 rows make 50 chunks of 16 and a last one of 12. With up to four lanes, summed
// eight rows at a time, the last block covers rows 808 to 811 and repeats row 811 four times;
// those extra sums are not read.
extern const sample_levels sample_set_g7_levels;
extern const surrogate_parameters g7_parameters;
extern const surrogate_parameters g8_parameters;
extern const surrogate_parameters g9_parameters;
// The sets from here on go with the 514-point selection over 124 inputs, like g30 above. Their
// order here has no effect; sample_set_g10_members fixes the order within the group.
extern const surrogate_parameters g50_parameters;
extern const surrogate_parameters g51_parameters;
extern const surrogate_parameters g52_parameters;
extern const surrogate_parameters g53_parameters;
extern const surrogate_parameters g54_parameters;
extern const surrogate_parameters g39_parameters;
extern const surrogate_parameters g40_parameters;
extern const surrogate_parameters g31_parameters;
extern const surrogate_parameters g22_parameters;
extern const surrogate_parameters g23_parameters;
extern const surrogate_parameters g24_parameters;
extern const surrogate_parameters g25_parameters;
extern const surrogate_parameters g26_parameters;
extern const surrogate_parameters g27_parameters;
extern const surrogate_parameters g28_parameters;
extern const surrogate_parameters g29_parameters;
extern const surrogate_parameters g32_parameters;
extern const surrogate_parameters g33_parameters;
extern const surrogate_parameters g34_parameters;
extern const surrogate_parameters g35_parameters;
extern const surrogate_parameters g36_parameters;
extern const surrogate_parameters g37_parameters;
extern const surrogate_parameters g38_parameters;
extern const surrogate_parameters g42_parameters;
extern const surrogate_parameters g43_parameters;
extern const surrogate_parameters g44_parameters;
extern const surrogate_parameters g45_parameters;
extern const surrogate_parameters g46_parameters;
extern const surrogate_parameters g47_parameters;
extern const surrogate_parameters g48_parameters;
extern const surrogate_parameters g55_parameters;
extern const surrogate_parameters g49_parameters;
extern const surrogate_parameters g41_parameters;

}  // namespace quivane
