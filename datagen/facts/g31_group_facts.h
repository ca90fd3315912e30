// The facts of constraint models g31 to g38, which hold the 514-point set of g22 to g55,
// and the inputs their stated outputs are taken at.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "datagen/base/model_facts.h"
#include "datagen/facts/reference_inputs.h"

namespace quivane::datagen {

const model_facts& g31_model_facts();
const model_facts& g32_model_facts();
const model_facts& g33_model_facts();
const model_facts& g34_model_facts();
const model_facts& g35_model_facts();
const model_facts& g36_model_facts();
const model_facts& g37_model_facts();
const model_facts& g38_model_facts();

// The sizes and scalars the models of the group share: 124 inputs, 514 points of set g22,
// nused 514, p 1.9 and evp 0.0.
model_facts model_on_g22_set(std::string name, trend_kind trend, int uselog, double offset);

// 0.000462835441774405 (0.001 scaled to inputs of range 1.5) at every input but the
// OTHERS, given as (1-based input, value).
std::vector<double> common_theta_but(const std::vector<std::pair<int, double>>& others);

// Every input at its lower bound (UPPER: its upper bound) moved by SHIFT.
std::vector<double> bounds_shifted(bool upper, double shift);
// Every input at its lower bound but input K (1-based), which is V.
std::vector<double> lower_bounds_but(int k, double v);

// The outputs that every model of the group states for non-finite inputs: NaN wherever a
// NaN or an infinity enters the trend's products with zero coefficients.
std::vector<reference_output> non_finite_give_nan();

}  // namespace quivane::datagen
