// Windows of a range shape taken from weights that already meet the magnitude bands and
// signs: each free weight held to its own band of the recipe's band edges and to its own
// sign, so that a range shape from those weights keeps the counts the bands give while it
// brings the values back into their ranges.
#pragma once

#include <vector>

#include "datagen/base/model_facts.h"
#include "datagen/weights/extended.h"
#include "datagen/weights/range_shape.h"

namespace quivane::datagen {

// Share of a band edge kept between a band's windows and the edge.
constexpr double range_band_margin = 0.05;

// BOX with every free weight (a window wider than one value) narrowed to the band that its
// magnitude in P lies in (EDGES ascending; the lowest band from LEAST, the highest open
// above), each edge kept at the margin, on the side of zero its sign in P gives. A weight
// whose band window lies outside its window in BOX keeps the window of BOX on its side of zero.
range_box band_window_box(range_box box, const std::vector<double>& edges, double least, const std::vector<quad>& p);

// The same, but the free weights of each group take their bands by rank of magnitude in P
// within the group: the largest the highest band, as many in each band as the group's counts.
range_box grouped_band_window_box(range_box box, const std::vector<double>& edges, double least,
                                  const std::vector<range_band_group>& groups, const std::vector<quad>& p);

// Per block of MEANS, the condition sum_i sign(P_i) p_i = (points in the block) * mean: with
// the signs held, the block's mean magnitude.
std::vector<extra_condition> mean_magnitude_rows(const std::vector<range_mean_magnitude>& means, const std::vector<quad>& p);

}  // namespace quivane::datagen
