// The values of a range shape's weights and how far weights and values stand outside their
// windows, for tests of the range shapes.
#pragma once

#include <algorithm>
#include <vector>

#include "datagen/weights/extended.h"
#include "datagen/weights/pcoef_system.h"
#include "datagen/weights/range_shape.h"

namespace quivane::datagen {

// R P plus the trend.
inline std::vector<quad> values_of(const pcoef_system& sys, const std::vector<quad>& p) {
  std::vector<quad> y = sys.solver.multiply(p);
  for (int i = 0; i < sys.n; ++i) y[static_cast<std::size_t>(i)] += sys.trend[static_cast<std::size_t>(i)];
  return y;
}

inline double largest_outside(const range_box& b, const std::vector<quad>& p, const std::vector<quad>& y) {
  double e = 0.0;
  for (std::size_t i = 0; i < p.size(); ++i)
    e = std::max({e, b.weight_low[i] - static_cast<double>(p[i]), static_cast<double>(p[i]) - b.weight_high[i],
                  b.value_low[i] - static_cast<double>(y[i]), static_cast<double>(y[i]) - b.value_high[i]});
  return e;
}

}  // namespace quivane::datagen
