// The bounds of the 124 design variables, as the evaluation driver holds them, and the
// levels of the 0.05 grid between them. Sample values are handled as whole thousandths
// ("milli") and stored as the double nearest to their decimal, never as a sum formed in
// double precision.
#pragma once

#include <vector>

namespace quivane::datagen {

struct design_range {
  double low = 0.0, upp = 0.0;
  int low_milli = 0, upp_milli = 0;
  int levels() const { return (upp_milli - low_milli) / 50 + 1; }
  int level_milli(int j) const { return low_milli + 50 * j; }
  double unit(double v) const { return (v - low) / (upp - low); }
};

// Design variables 1..124 at [0] .. [123].
const std::vector<design_range>& design_ranges();

// The double nearest to M / 1000, read from its decimal.
double milli_value(int m);

// Whether V is the double nearest to a whole number of thousandths; sets M to it.
bool whole_milli(double v, int& m);

}  // namespace quivane::datagen
