// What the three models of the 812-point set (g7, g8, g9) share: 84 inputs from xssss (59
// design values, all on 0.7..2.2, then 25 fixed values), 812 points, p = 1.9, evp = +0.0,
// a constant trend, and the inputs at which their outputs are stated.
#pragma once

#include <string>
#include <vector>

#include "datagen/base/model_facts.h"
#include "datagen/properties/model_relations.h"

namespace quivane::datagen {

constexpr int g7_group_inputs = 84;
constexpr int g7_group_points = 812;

// The head of a model's facts on the set "g7": constant trend BETA0, plain output where
// USELOG is 0, else OFFSET + exp(predictor).
model_facts g7_group_model(const std::string& name, int uselog, double offset, double beta0, double sigmasqr);

// The 25 values the driver feeds to inputs 60 to 84 on every run.
const std::vector<double>& g7_group_fed_values();

// xssss for every design value equal to X, as the driver builds it: inputs 1 to 59 are
// (2.2 - 0.7) * X + 0.7, inputs 60 to 84 the fed values.
std::vector<double> g7_group_xin_at(double x);

// Rows 1 and 2 of the set, given in full.
std::vector<double> g7_group_row(int point);

// The outputs that need no weights: design inputs far out (or one whose pow overflows)
// give the trend exactly, through the output transform; any NaN or infinite input gives
// NaN, since the constant trend forms 0 * inf.
std::vector<reference_output> g7_group_references();

// theta equal bit for bit in the three models at 21 inputs, in g9 and g7 alone at 9 more
// and in g9 and g8 alone at 5 more; g9 differs from both everywhere else. The relations of
// g7 and g9, and those that name g8.
model_relations g7_group_relations();
model_relations g8_theta_relations();

const model_facts& g7_model_facts();
const model_facts& g8_model_facts();
const model_facts& g9_model_facts();

}  // namespace quivane::datagen
