// A range shape's weights moved onto p' R p = N sigmasqr with their windows kept. The windows
// and the linear conditions are convex: from weights inside them above the stated p' R p and
// weights inside them below it, every point of the segment between lies inside, and p' R p,
// quadratic on the segment, meets the stated value at a root. The weights below it are a
// range shape started from the weights of least p' R p under the same linear conditions.
#pragma once

#include <vector>

#include "datagen/weights/extended.h"
#include "datagen/weights/pcoef_system.h"
#include "datagen/weights/range_shape.h"
#include "datagen/weights/weight_projection.h"

namespace quivane::datagen {

// P + t (Q - P) with (1/N) p' R p the stated sigmasqr, t the root nearest P: every linear
// condition that P and Q both meet holds along the way. P unchanged where no root exists.
bool onto_weights_variance_segment(const pcoef_system& sys, std::vector<quad>& p, const std::vector<quad>& q);

struct range_variance_result {
  std::vector<quad> pcoef;
  double excess = 0.0;  // largest distance of a weight or value outside its window, after the last move
  quad variance = 0;    // p' R p of the weights found
  quad lowest_in_windows = 0;  // the least p' R p of the weights inside the windows that were tried
};

// P (a range shape of SYS and EXTRA in UNSIGNED_BOX) brought into that box with every free
// weight signed as at the least p' R p of SYS and EXTRA, then moved onto the stated p' R p
// along the segment to a point of the same windows below it: a range shape of ITERATIONS
// started at that least p' R p, then up to ROUNDS - 1 more from halfway back to it. Where none
// lies below, P stays where the signed windows put it. Where P itself lies below, it moves
// along the segment from a point of the windows above: a range shape started 1, 3, 7, ...
// times as far again from the least p' R p as P is.
range_variance_result range_variance_weights(const pcoef_system& sys, const range_box& unsigned_box,
                                             const std::vector<extra_condition>& extra, std::vector<quad> p,
                                             int rounds, int iterations, double tolerance);

}  // namespace quivane::datagen
