// How far a range shape's weights and values stand outside their windows, for tests of the
// range shapes.
#pragma once

#include <algorithm>
#include <vector>

#include "datagen/weights/extended.h"
#include "datagen/weights/range_shape.h"

namespace quivane::datagen {

inline double largest_outside(const range_box& b, const std::vector<quad>& p, const std::vector<quad>& y) {
  double e = 0.0;
  for (std::size_t i = 0; i < p.size(); ++i)
    e = std::max({e, b.weight_low[i] - static_cast<double>(p[i]), static_cast<double>(p[i]) - b.weight_high[i],
                  b.value_low[i] - static_cast<double>(y[i]), static_cast<double>(y[i]) - b.value_high[i]});
  return e;
}

}  // namespace quivane::datagen
