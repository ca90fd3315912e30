// The continuous correction of least largest share: the change dy of the sample values
// that moves every condition by DELTA and keeps max_i |dy_i| / w_i small, where the
// least-norm change puts much of the burden on a few values of high leverage.
#pragma once

#include <vector>

#include "datagen/weights/extended.h"
#include "datagen/weights/pcoef_system.h"

namespace quivane::datagen {

// The least-norm change, or a change whose largest share is smaller: bisection on a bound
// TAU, each bound tried by clamping the values over it and solving again for the rest.
std::vector<quad> least_largest_change(const pcoef_system& system, const std::vector<quad>& delta,
                                       const std::vector<quad>& w);

}  // namespace quivane::datagen
