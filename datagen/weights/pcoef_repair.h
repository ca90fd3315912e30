// The last repair of the weights: rounding the binary128 weights to doubles moves every
// sample value by R times the rounding errors, and where R is badly conditioned and the
// weights large that can use much of the tolerance. Free weights are moved by a few units
// of their form (ulps, or the last decimal digit), each where it shrinks the weighted misses of all sample values most.
#pragma once

#include <set>
#include <vector>

#include "datagen/weights/pcoef_system.h"
#include "datagen/weights/weight_form.h"

namespace quivane::datagen {

struct repair_result {
  int moves = 0;          // units in the last place moved, in total
  double before = 0.0;    // largest miss, of the tolerance, in binary128 arithmetic
  double after = 0.0;
};

// P: the stored weights, changed in place; FIXED: 0-based indices that must not move.
// TREND: at the sample points, that of the values measured; TARGET: the predictor wanted at
// every sample point, ALLOWANCE its tolerance there.
repair_result repair_rounding(const pcoef_system& system, const std::vector<double>& trend,
                              const std::vector<quad>& target,
                              const std::vector<quad>& allowance, const std::set<int>& fixed,
                              const weight_form& form, std::vector<double>& p);

}  // namespace quivane::datagen
