// What the binding statements of a model ask of its free data, in the form the weight
// solver's convex step takes: bounds on its values at its own sample points (on the output
// scale) and the points that hold the ends of their range. Each kind of statement that
// bounds the data so adds its part; the others add nothing.
#pragma once

#include <cmath>

namespace quivane::datagen {

struct convex_bounds {
  double value_low = -HUGE_VAL;  // every value at a sample point, rounded to its decimal
  double value_high = HUGE_VAL;
  int lowest_point = 0;          // 1-based; 0: none named
  int highest_point = 0;
  double magnitude_sum = 0.0;    // > 0: the sum of |pcoef|, within MAGNITUDE_TOLERANCE
  double magnitude_tolerance = 0.0;
  double weight_low = -HUGE_VAL;  // every weight, the given ones among them
  double weight_high = HUGE_VAL;
};

}  // namespace quivane::datagen
