// Windows of a range shape narrowed after a first shape: a stated count of weights above a
// stated magnitude (the free weights largest in magnitude in the first shape held above it by
// a margin, every other free weight below it, each on the side of zero its window already
// holds it to), and the values where the grid binds held at the decimals nearest a shape's,
// so that putting them on the grid later moves the weights by next to nothing.
#pragma once

#include <vector>

#include "datagen/weights/extended.h"
#include "datagen/weights/pcoef_system.h"
#include "datagen/weights/range_shape.h"

namespace quivane::datagen {

// Share of the magnitude bound kept between the weights above it and those below.
constexpr double range_magnitude_margin = 0.1;

// BOX (every free weight held to a sign) with as many free weights held above the facts'
// magnitude bound as the stated count leaves after the given weights above it: the largest
// in magnitude in P. Throws std::runtime_error where the stated count is below the given
// weights above the bound or above the weights there are.
range_box magnitude_count_box(const pcoef_system& system, range_box box, const std::vector<quad>& p);

// BOX with the value of every point in POINTS (0-based) held at PREDICTOR(nearest decimal of
// its value in Y): PREDICTOR_OF maps a value to the predictor of its nearest decimal.
template <class PredictorOf>
range_box grid_binding_box(range_box box, const std::vector<int>& points, const std::vector<quad>& y,
                           const PredictorOf& predictor_of) {
  for (int i : points) {
    const std::size_t k = static_cast<std::size_t>(i);
    box.value_low[k] = box.value_high[k] = static_cast<double>(predictor_of(y[k]));
  }
  return box;
}

}  // namespace quivane::datagen
