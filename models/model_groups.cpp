/*
 * Gathers the parameter sets of models that share a table of distinct values, so that one pass
 * over the table can serve several of them. Each group points to a file-local array of addresses
 * and carries its length. A model's routine passes its group to evaluate_surrogate along with its
 * own parameter set. g1 is in no group.
 */
#include "models/model_groups.h"

#include <iterator>

#include "models/model_data.h"

namespace quivane {
namespace {

const surrogate_parameters* const sample_set_g2_members[] = {
    &g2_parameters, &g3_parameters, &g4_parameters, &g5_parameters, &g6_parameters,
};
const surrogate_parameters* const sample_set_g7_members[] = {
    &g7_parameters, &g8_parameters, &g9_parameters,
};
// The 544 points' own models, then those of their ordered selections (g19, g20, g21 one
// selection each, g22 to g55 the 514 points), all over the 544 points' table.
const surrogate_parameters* const sample_set_g10_members[] = {
    &g10_parameters, &g11_parameters, &g12_parameters, &g13_parameters, &g14_parameters, &g15_parameters,
    &g16_parameters, &g17_parameters, &g18_parameters,
    &g19_parameters, &g20_parameters, &g21_parameters, &g22_parameters, &g23_parameters, &g24_parameters,
    &g25_parameters, &g26_parameters, &g27_parameters, &g28_parameters, &g29_parameters, &g30_parameters,
    &g31_parameters, &g32_parameters, &g33_parameters, &g34_parameters, &g35_parameters, &g36_parameters,
    &g37_parameters, &g38_parameters, &g39_parameters, &g40_parameters, &g41_parameters, &g42_parameters,
    &g43_parameters, &g44_parameters, &g45_parameters, &g46_parameters, &g47_parameters, &g48_parameters,
    &g49_parameters, &g50_parameters, &g51_parameters, &g52_parameters, &g53_parameters, &g54_parameters,
    &g55_parameters,
};
// A pass over all thirteen takes the four-vector form: sixteen lanes, of which the last three get
// theta 0.0 and write no output.
const surrogate_parameters* const sample_set_g56_members[] = {
    &g56_parameters, &g57_parameters, &g58_parameters, &g59_parameters, &g60_parameters, &g61_parameters,
    &g62_parameters, &g63_parameters, &g64_parameters, &g65_parameters, &g66_parameters, &g67_parameters,
    &g68_parameters,
};

}  // namespace

// The header's extern declarations give these constants external linkage, and std::size keeps each
// count equal to its array when a member is added.
const model_group sample_set_g2_models = {sample_set_g2_members, static_cast<int>(std::size(sample_set_g2_members))};
const model_group sample_set_g7_models = {sample_set_g7_members, static_cast<int>(std::size(sample_set_g7_members))};
// The 46 members, g10 to g55, exceed the sixteen lanes of one pass, so covering them takes at
// least three, as in 16 + 16 + 14.
const model_group sample_set_g10_models = {sample_set_g10_members, static_cast<int>(std::size(sample_set_g10_members))};
const model_group sample_set_g56_models = {sample_set_g56_members, static_cast<int>(std::size(sample_set_g56_members))};

}  // namespace quivane
