// The facts of the constraint models g39 to g47, which take the 124 design values themselves
// and hold the 514 points of g22's set, and what their facts share: the sizes and scalars
// common to all of them and the outputs that need no invented data.
#pragma once

#include <string>
#include <vector>

#include "datagen/base/model_facts.h"

namespace quivane::datagen {

// d = 124, n = 514 on set "g22", nused = 514, p = 1.9, evp = +0.0, a constant trend with
// beta(1..124) = +0.0 and the given BETA0.
model_facts xopt_model_base(const std::string& name, double beta0);

// Every input FAR (the correlation terms vanish) gives the trend exactly, through the output
// transform; every input infinite, of either sign, or NaN gives NaN (0.0 times a non-finite
// input in the constant trend).
std::vector<reference_output> far_and_non_finite(double far);

// The frame of the two linear-trend log models whose value lies on the three-decimal grid
// within TOLERANCE at every sample point: the scalars, that grid and the recipe both solve
// with, the slopes set by the fit.
model_facts linear_log_grid_frame(const std::string& name, double beta0, double offset, double sigmasqr,
                                  double tolerance);

// A linear trend led by a negative slope at input 37 (the other inputs at their midpoints):
// input 37 at FAR37, or every input 20 above its upper bound, leaves the trend alone; an
// infinite input 37 gives the trend's infinity of its sign, as +infinity does at input RISING
// (a positive slope); both of these at once give NaN, and so does a NaN input.
std::vector<reference_output> linear_trend_far_outputs(double far37, int rising);

const model_facts& g39_model_facts();
const model_facts& g40_model_facts();
const model_facts& g41_model_facts();
const model_facts& g42_model_facts();
const model_facts& g43_model_facts();
const model_facts& g44_model_facts();
const model_facts& g45_model_facts();
const model_facts& g46_model_facts();
const model_facts& g47_model_facts();

}  // namespace quivane::datagen
