// The facts of constraint models g63 to g68, six of the thirteen models on the xrrrr set
// (sample_set_g56: 218 points over the 44 inputs of rrrr2opt), and the parts of their facts
// that are built alike: the frame of sizes and constant trend, the rows of the set given in
// full (xrrrr_row), the inputs at given design values and the outputs that need no invented data.
#pragma once

#include <string>
#include <vector>

#include "datagen/base/model_facts.h"

namespace quivane::datagen {

const model_facts& g63_model_facts();
const model_facts& g64_model_facts();
const model_facts& g65_model_facts();
const model_facts& g66_model_facts();
const model_facts& g67_model_facts();
const model_facts& g68_model_facts();

// xrrrr for every design value equal to X, as the driver scales it: the 44 design
// variables of rrrr2opt at (upp - low) * X + low.
std::vector<double> g63_group_design_at(double x);

// Every input at FILL gives the trend's output bit for bit; one infinite or NaN input
// (input 1, the others at their lower bounds) gives NaN.
std::vector<reference_output> g63_group_far_and_non_finite(const std::vector<double>& fills);

// The frame each of the six shares (that of every model of the set) with a constant trend.
model_facts g63_group_frame(const std::string& name, int uselog, double beta0, double sigmasqr, double offset,
                            std::vector<double> theta);

}  // namespace quivane::datagen
