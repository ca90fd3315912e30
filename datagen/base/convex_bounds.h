// What the binding statements of a model ask of its free data, in the form the weight
// solver's convex step takes: bounds on its values at its own sample points (on the output
// scale) and the points that hold the ends of their range. Each kind of statement that
// bounds the data so adds its part; the others add nothing.
#pragma once

#include <cmath>
#include <vector>

namespace quivane::datagen {

// COUNT weights whose magnitude lies in [LOW, HIGH).
struct magnitude_band {
  double low = 0.0, high = HUGE_VAL;
  int count = 0;
};

// The weights of points FIRST..LAST (1-based) inside [LOW, HIGH].
struct weight_block {
  int first = 0, last = 0;
  double low = -HUGE_VAL, high = HUGE_VAL;
};

struct convex_bounds {
  double value_low = -HUGE_VAL;  // every value at a sample point, rounded to its decimal
  double value_high = HUGE_VAL;
  int lowest_point = 0;          // 1-based; 0: none named
  int highest_point = 0;
  double magnitude_sum = 0.0;    // > 0: the sum of |pcoef|, within MAGNITUDE_TOLERANCE
  double magnitude_tolerance = 0.0;
  double weight_low = -HUGE_VAL;  // every weight, the given ones among them
  double weight_high = HUGE_VAL;
  int positive_count = -1;        // of the weights of either sign, where stated
  int negative_count = -1;
  std::vector<magnitude_band> bands;
  std::vector<weight_block> blocks;
  // Whether the bounds ask for a pattern of the weights: their signs, bands or blocks.
  bool patterned() const { return positive_count >= 0 || negative_count >= 0 || !bands.empty() || !blocks.empty(); }
};

}  // namespace quivane::datagen
