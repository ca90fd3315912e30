// What the nine models of the 544-point set (g10 to g18) have in common: 124 inputs taken
// from xopt itself, 544 points, p = 1.9, evp = +0.0, and the outputs that need no data
// of their own (far inputs give the trend, a NaN input gives NaN).
#pragma once

#include <string>
#include <vector>

#include "datagen/base/model_facts.h"
#include "datagen/facts/reference_inputs.h"

namespace quivane::datagen {

constexpr int group_inputs = 124;
constexpr int group_points = 544;

// The facts every model of the group shares, with its own scalars; beta is all +0.0 for a
// constant trend, to be filled for a linear one.
model_facts g10_group_model(const std::string& name, trend_kind trend, int uselog, double offset, double sigmasqr);


// XOPT with input K (1-based) replaced by V.
std::vector<double> with_input(std::vector<double> xopt, int k, double v);

// Far inputs (every input at 1e6, one input at 1e300) give the trend exactly; a NaN input
// gives NaN; an infinite input gives NaN with a constant trend and the trend (+infinity or
// the offset) with a linear one.
std::vector<reference_output> g10_group_references(const model_facts& f);

const model_facts& g10_model_facts();
const model_facts& g11_model_facts();
const model_facts& g12_model_facts();
const model_facts& g13_model_facts();
const model_facts& g14_model_facts();
const model_facts& g15_model_facts();
const model_facts& g16_model_facts();
const model_facts& g17_model_facts();
const model_facts& g18_model_facts();

}  // namespace quivane::datagen
