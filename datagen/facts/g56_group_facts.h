// The facts of the constraint models on the xrrrr set (218 points over the 44 inputs of
// rrrr2opt, sample_set_g56), and the parts of their facts that are built alike: the frame
// they share (sizes, the set, p, evp), the rows of the set given in full and the outputs
// that need no invented data.
#pragma once

#include <string>
#include <vector>

#include "datagen/base/model_facts.h"
#include "datagen/properties/model_relations.h"

namespace quivane::datagen {

constexpr int xrrrr_inputs = 44;
constexpr int xrrrr_points = 218;

const model_facts& g56_model_facts();
const model_facts& g57_model_facts();
const model_facts& g58_model_facts();
const model_facts& g59_model_facts();
const model_facts& g60_model_facts();
const model_facts& g61_model_facts();
const model_facts& g62_model_facts();

// The frame every model of the set shares: 44 inputs, 218 points, all used, p = 1.9,
// evp = +0.0, and the trend beta(0) with beta(1..44) all +0.0 (a linear trend fills them).
model_facts xrrrr_model(const std::string& name, trend_kind trend, int uselog, double offset, double beta0,
                        double sigmasqr, std::vector<double> theta);

// Row POINT (1, 2, 81 or 218) of the set, as its facts give it in full.
std::vector<double> xrrrr_row(int point);

// X with input K (1-based) at V.
std::vector<double> xrrrr_with(std::vector<double> x, int k, double v);

// Far and non-finite inputs: every input at 1e6, and row 1 with input 1 at 1e300, give the
// trend exactly; a NaN input gives NaN; an infinite input gives NaN with a constant trend
// and the trend (its infinity, or the offset) with a linear one.
std::vector<reference_output> xrrrr_references(const model_facts& f);

// The models of the set whose data the catalogue holds, for the relations between them.
const std::vector<std::string>& xrrrr_models();
// Those with a linear trend, and those with log output.
const std::vector<std::string>& xrrrr_linear_models();
const std::vector<std::string>& xrrrr_log_models();

// What those models share: the table, nused, p and evp; the constant trend of all but the
// linear ones; the plain output of all but the log ones (with offset +0.0).
const model_relations& xrrrr_relations();

}  // namespace quivane::datagen
