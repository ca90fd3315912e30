// The facts of constraint models g48 to g55, which share the 514-point sample set of g22 to
// g55 (sample_set_g22), and the parts of their facts that are built alike: the inputs
// derived from the design bounds and the outputs that need no invented data.
#pragma once

#include <string>
#include <vector>

#include "datagen/base/model_facts.h"
#include "datagen/facts/reference_inputs.h"

namespace quivane::datagen {

const model_facts& g48_model_facts();
const model_facts& g49_model_facts();
const model_facts& g50_model_facts();
const model_facts& g51_model_facts();
const model_facts& g52_model_facts();
const model_facts& g53_model_facts();
const model_facts& g54_model_facts();
const model_facts& g55_model_facts();

// Row POINT (1, 4 or 514) of the 514-point set, as its facts give it in full.
std::vector<double> full_row_of_g22(int point);

// The midpoint of every design range, with input K (1-based) at V.
std::vector<double> midpoint_with(int k, double v);

// Far and non-finite inputs: every input at FILL gives the trend's output bit for bit (with
// log output offset + exp(beta(0))); one infinite or NaN input (input 61, the others at
// their midpoints) gives NaN.
std::vector<reference_output> far_and_non_finite_outputs(const std::vector<double>& fills);

// The frame every model of the group shares: sizes, the set, p, evp and the constant trend.
model_facts group_frame(const std::string& name, int uselog, double beta0, double sigmasqr, double offset,
                        std::vector<double> theta);

}  // namespace quivane::datagen
