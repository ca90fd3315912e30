// Windows around weights that meet every condition, and how far a range shape's weights and
// values stand outside their windows, for tests of the range shapes.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "datagen/weights/extended.h"
#include "datagen/weights/range_shape.h"
#include "datagen/weights/weight_projection.h"

namespace quivane::datagen {

// Windows of half-width WIDTH around weights that meet every condition and their values;
// the given weights at their values.
inline range_box box_around(const pcoef_system& sys, const std::vector<quad>& p, double width) {
  const std::vector<quad> y = range_values(sys, p);
  range_box b;
  for (int i = 0; i < sys.n; ++i) {
    const double w = static_cast<double>(p[static_cast<std::size_t>(i)]);
    const double v = static_cast<double>(y[static_cast<std::size_t>(i)]);
    b.weight_low.push_back(w - width);
    b.weight_high.push_back(w + width);
    b.value_low.push_back(v - width);
    b.value_high.push_back(v + width);
  }
  for (const given_weight& g : sys.facts.given_pcoef)
    b.weight_low[static_cast<std::size_t>(g.index - 1)] = b.weight_high[static_cast<std::size_t>(g.index - 1)] = g.value;
  return b;
}

// A feasible point: the least weights meeting every condition, moved along the conditions'
// null space by a fixed pattern so that the start below is far from it.
inline std::vector<quad> feasible_weights(const pcoef_system& sys) {
  std::vector<quad> p(static_cast<std::size_t>(sys.n));
  for (int i = 0; i < sys.n; ++i) p[static_cast<std::size_t>(i)] = 3.0 * std::sin(1.7 * i);
  return project_onto_conditions(sys, p);
}

inline double largest_outside(const range_box& b, const std::vector<quad>& p, const std::vector<quad>& y) {
  double e = 0.0;
  for (std::size_t i = 0; i < p.size(); ++i)
    e = std::max({e, b.weight_low[i] - static_cast<double>(p[i]), static_cast<double>(p[i]) - b.weight_high[i],
                  b.value_low[i] - static_cast<double>(y[i]), static_cast<double>(y[i]) - b.value_high[i]});
  return e;
}

}  // namespace quivane::datagen
