// The sample values of a model's shape brought onto its exact conditions by convex programs:
// inside the bounds that its binding statements set (the stated range, its ends at the points
// named, the pinned values), the values whose weights lie nearest the shape's, those of least
// p' R p, those of least sum of magnitudes, and blends of them that meet a stated variance or
// sum of magnitudes or stay inside the stated bounds of the weights.
#pragma once

#include <optional>
#include <vector>

#include "datagen/base/convex_bounds.h"
#include "datagen/weights/extended.h"
#include "datagen/weights/pcoef_output.h"
#include "datagen/weights/pcoef_system.h"
#include "datagen/weights/weight_pattern.h"
#include "datagen/weights/weight_projection.h"

namespace quivane::datagen {

// Bounds of each sample value on the predictor's scale; LOW == HIGH holds a value.
struct value_box {
  std::vector<quad> low, high;
};

// The box of the facts: the stated range less MARGIN grid steps at either end for every value
// but those the facts hold (the pinned values, and the ends of the range at the points named
// as holding them), which sit on their decimals.
value_box stated_value_box(const pcoef_system& sys, const output_map& map, long long margin);

// SHAPE, values about the trend, spread over the box where it is bounded: its middle plus
// nine tenths of its half-width times the shape's deviations from the trend over the largest.
std::vector<quad> spread_over_box(const pcoef_system& sys, const value_box& box, const std::vector<quad>& shape);

// The values inside BOX that meet every condition of SYS with the weights nearest those of
// SHAPE in the variance norm, the least (p - p_shape)' R (p - p_shape): a change of values
// that moves each condition's own values (a given weight's point, every point for the sum)
// rather than the weights at once. Bounds are made active one by one (held values always);
// nothing where the conditions and the box leave no point. With SHAPE the trend, the values
// of least p' R p.
std::optional<std::vector<quad>> nearest_in_box(const pcoef_system& sys, const value_box& box,
                                                const std::vector<quad>& shape);

// The values inside BOX whose weights have the least sum of magnitudes and meet every
// condition of SYS, by a linear program (the weights split by sign), then brought onto the
// conditions exactly; nothing where the program finds no point.
std::optional<std::vector<quad>> least_magnitude_in_box(const pcoef_system& sys, const value_box& box);

// A blend of three points that meet the conditions inside the box, so that it does too: the
// values of least p' R p (SMOOTH), those of least sum of magnitudes (SPARSE, or nothing) and
// a shape (ROUGH), weighed by (1 - t)(1 - l), (1 - t) l and t. t puts p' R p on TOTAL, and l,
// where MAGNITUDE > 0, the sum of the magnitudes of the weights on MAGNITUDE, as near as the
// blends reach; without either, the rough end.
std::vector<quad> blended_values(const pcoef_system& sys, const std::vector<quad>& smooth,
                                 const std::optional<std::vector<quad>>& sparse, const std::vector<quad>& rough,
                                 quad total, quad magnitude);

// The point of the segment from SMOOTH to ROUGH (both meeting the conditions inside the
// box) nearest ROUGH whose weights lie inside the bounds of BOUNDS, a hundredth of their
// width inside; SMOOTH where even its weights do not.
std::vector<quad> within_weight_bounds(const pcoef_system& sys, const convex_bounds& bounds,
                                       const std::vector<quad>& smooth, const std::vector<quad>& rough);

// The values inside BOX whose weights lie inside WINDOWS by MARGIN (a share of each
// window's width), meet ROWS and come as near the weights P as those windows allow (least
// sum of distances, a linear program), then brought onto the conditions exactly; nothing
// where the program finds no point.
std::optional<std::vector<quad>> values_in_windows(const pcoef_system& sys, const value_box& box,
                                                   const weight_windows& windows, const std::vector<quad>& p,
                                                   double margin, const std::vector<extra_condition>& rows = {});

// SYS with the sum of the magnitudes of the weights as one more condition, linear in them on
// the signs of P: sum sign(p_i) pcoef_i = MAGNITUDE.
pcoef_system with_magnitude_sum(const pcoef_system& sys, const std::vector<quad>& p, double magnitude);

}  // namespace quivane::datagen
