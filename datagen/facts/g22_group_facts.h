// What the models of the 514-point set (g22 to g55) have in common: 124 inputs taken from
// xopt itself, the 514 points of sample set g22 in every correlation sum, p = 1.9 and
// evp = +0.0; and the outputs that need no data of their own.
#pragma once

#include <string>
#include <vector>

#include "datagen/base/model_facts.h"
#include "datagen/properties/model_relations.h"

namespace quivane::datagen {

// The facts every model of the group shares, with its own scalars; beta(1..124) is +0.0
// for a constant trend, to be filled for a linear one.
model_facts g22_group_model(const std::string& name, trend_kind trend, int uselog, double offset, double sigmasqr,
                            double beta0);

// A NaN input gives NaN, and so does an infinite one under a constant trend (0 * inf in
// the trend); BASE is the input the one value replaces.
std::vector<reference_output> g22_group_non_finite(const std::vector<double>& base, int k);

// The relations g22 to g38 state against the other models: SET_MODELS the catalogued models
// of the 514-point set, ALL_MODELS every catalogued model.
model_relations g22_group_relations(const std::vector<std::string>& set_models,
                                    const std::vector<std::string>& all_models);

const model_facts& g22_model_facts();
const model_facts& g23_model_facts();
const model_facts& g24_model_facts();
const model_facts& g25_model_facts();
const model_facts& g26_model_facts();
const model_facts& g27_model_facts();
const model_facts& g28_model_facts();
const model_facts& g29_model_facts();
const model_facts& g30_model_facts();

}  // namespace quivane::datagen
