/*
 * Holds the design bounds both as doubles and as whole thousandths, built once at first use from
 * the driver's tables.
 */
#include "datagen/base/design_ranges.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "driver/problem_tables.h"

namespace quivane::datagen {

double milli_value(int m) {
  char text[32];
  std::snprintf(text, sizeof text, "%d.%03d", m / 1000, m % 1000);
  return std::strtod(text, nullptr);
}

// Rounds, then converts back and compares: 0.3 gives 300 and passes, while 0.1 + 0.2 also gives
// 300 but is a neighbouring double and fails. Past the range check M is set even when the answer
// is false.
bool whole_milli(double v, int& m) {
  if (!std::isfinite(v) || v <= 0.0 || v > 1e6) return false;
  m = static_cast<int>(std::lround(v * 1000.0));
  return milli_value(m) == v;
}

const std::vector<design_range>& design_ranges() {
  static const std::vector<design_range> ranges = [] {
    std::vector<double> low(n_design), upp(n_design), glim(n_constraints);
    get_bbbb(low.data(), upp.data(), glim.data());
    std::vector<design_range> r(n_design);
    for (int k = 0; k < n_design; ++k) {
      r[k].low = low[k];
      r[k].upp = upp[k];
      whole_milli(low[k], r[k].low_milli);
      whole_milli(upp[k], r[k].upp_milli);
    }
    return r;
  }();
  return ranges;
}

}  // namespace quivane::datagen
