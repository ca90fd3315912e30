// A shape inside stated ranges: weights p and sample values y = trend + R p meeting every
// exact condition of a model, with each value inside a window and each free weight inside
// a window, found by averaged alternating reflections (Douglas-Rachford) between the affine
// set of the conditions and the box of the windows. Where a smooth response moved by the
// least change cannot reach the ranges, a point of their intersection is found directly.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "datagen/weights/extended.h"
#include "datagen/weights/pcoef_system.h"
#include "datagen/weights/weight_projection.h"

namespace quivane::datagen {

// Per point, the window of the weight and of the sample value.
struct range_box {
  std::vector<double> weight_low, weight_high, value_low, value_high;
};

struct range_shape_result {
  std::vector<quad> pcoef;  // meets every condition of the system (to binary64 accuracy)
  double excess = 0.0;      // largest distance of a weight or value outside its window
  int iterations = 0;
};

// Starts from the values Y0 and the weights P0; stops after ITERATIONS or once every weight
// and value is within TOLERANCE of its window. ROWS: conditions beside the system's own.
range_shape_result range_shape(const pcoef_system& system, const range_box& box, const std::vector<quad>& y0,
                               const std::vector<quad>& p0, int iterations, double tolerance,
                               const std::vector<extra_condition>& rows = {});

// The trend a range shape's values lie over: with the fit's own slopes and the recipe's
// free columns, the shape's; else the system's.
const std::vector<double>& range_trend(const pcoef_system& system);

// The values of weights P in a range shape: R P plus that trend.
std::vector<quad> range_values(const pcoef_system& system, const std::vector<quad>& p);

// A condition c' p = value on a range shape's weights.
using range_condition = std::pair<const std::vector<double>*, quad>;

// Every condition a range shape's weights meet: the system's, over the shape's trend
// orthogonality to the free columns too (so that the fitted slopes stay the shape's), and EXTRA.
std::vector<range_condition> range_conditions(const pcoef_system& system, const std::vector<extra_condition>& extra);

// The windows of a model's recipe: every value in the stated value range, every free
// weight within the stated weight range or its own window in its place, pinned values at their
// predictors (PINNED: 0-based point, value). Given weights keep their values.
range_box recipe_range_box(const pcoef_system& system, const std::vector<std::pair<int, double>>& pinned);

// The box with every free weight held to a sign, at least the recipe's least magnitude from
// zero: a window that excludes zero keeps its own, every other weight takes the one it has in
// P, the smallest of them flipped until the count of positive weights is the stated one.
range_box signed_range_box(const pcoef_system& system, range_box box, const std::vector<quad>& p);

}  // namespace quivane::datagen
