// A point of a range shape's windows found by a linear program: weights inside their
// windows, every condition of the system and the extra rows met, and every value of those
// weights inside its window, by the largest common margin (a share of each window's width)
// up to a cap. With soft windows the margin is held and the weights come as close to those
// windows as the hard ones allow, by the least sum of distances outside them.
#pragma once

#include <optional>
#include <vector>

#include "datagen/weights/extended.h"
#include "datagen/weights/pcoef_system.h"
#include "datagen/weights/range_shape.h"
#include "datagen/weights/weight_projection.h"

namespace quivane::datagen {

struct range_lp_point {
  std::vector<quad> pcoef;  // meets the conditions to the simplex's tolerance, about 1e-9
  double margin = 0.0;      // share of each window's width kept inside it
  double outside = 0.0;     // sum of the distances outside the soft windows
};

// Nothing where no point of BOX meets the conditions and ROWS (with SOFT: with MARGIN held).
// A window of zero width holds its value exactly; an unbounded one keeps no margin.
std::optional<range_lp_point> range_lp(const pcoef_system& system, const range_box& box,
                                       const std::vector<extra_condition>& rows, double margin,
                                       const range_box* soft = nullptr);

}  // namespace quivane::datagen
