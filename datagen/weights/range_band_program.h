// Bands for the free weights of each group found by linear programs: each group's weights
// held to their signs and below the top of the group's highest band, the bands ranked by
// magnitude in the last point found, and a point found again as close to those bands as the
// windows, the conditions and the extra rows allow, until one lies inside them. The bands
// found are then the windows of a point with the largest margin inside them.
#pragma once

#include <optional>
#include <vector>

#include "datagen/base/model_facts.h"
#include "datagen/weights/extended.h"
#include "datagen/weights/pcoef_system.h"
#include "datagen/weights/range_shape.h"
#include "datagen/weights/weight_projection.h"

namespace quivane::datagen {

struct band_program_result {
  range_box box;             // BOX with every grouped free weight narrowed to its band
  std::vector<quad> pcoef;   // a point of that box, its values inside their windows
  double margin = 0.0;       // share of each window's width kept inside it
  int rounds = 0;            // rankings tried
};

// BOX with each grouped free weight on the side of zero P gives it, at least LEAST from zero
// and below the top of its group's highest band (by the band margin); free weights in no
// group keep their windows.
range_box group_cap_box(range_box box, const std::vector<double>& edges, double least,
                        const std::vector<range_band_group>& groups, const std::vector<quad>& p);

// Starts from the ranking of P; each round holds MARGIN, the last point's margin reaches up
// to MARGIN_CAP. Nothing where a round finds no point or ROUNDS rankings leave weights
// outside their bands.
std::optional<band_program_result> grouped_band_program(const pcoef_system& system, const range_box& box,
                                                        const std::vector<double>& edges, double least,
                                                        const std::vector<range_band_group>& groups,
                                                        const std::vector<extra_condition>& rows,
                                                        const std::vector<quad>& p, int rounds, double margin,
                                                        double margin_cap);

}  // namespace quivane::datagen
