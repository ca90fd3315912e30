/*
 * Narrows the weight windows so that a stated number of weights exceeds a magnitude bound, ranking
 * the free weights by their size in an earlier shape. Without a stated count the box comes back
 * unchanged.
 */
#include "datagen/weights/range_shape_windows.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace quivane::datagen {

range_box magnitude_count_box(const pcoef_system& sys, range_box b, const std::vector<quad>& p) {
  const pcoef_properties& pp = sys.facts.pcoef;
  if (!pp.above_magnitude_count) return b;
  const double bound = pp.above_magnitude;
  const double above = bound * (1 + range_magnitude_margin), below = bound * (1 - range_magnitude_margin);
  std::vector<std::size_t> free;
  int wanted = pp.above_magnitude_count->value;
  for (std::size_t i = 0; i < b.weight_low.size(); ++i) {
    // Fixed weights cannot move, so those above the bound use up part of the count: with 5 stated
    // and 2 fixed above, 3 free ones are wanted.
    if (b.weight_low[i] == b.weight_high[i])
      wanted -= std::fabs(b.weight_low[i]) > bound;
    else
      free.push_back(i);
  }
  if (wanted < 0 || wanted > static_cast<int>(free.size()))
    throw std::runtime_error("range shape: the stated count above the magnitude bound cannot be held");
  std::stable_sort(free.begin(), free.end(), [&](std::size_t x, std::size_t y) { return quad_abs(p[x]) > quad_abs(p[y]); });
  for (std::size_t r = 0; r < free.size(); ++r) {
    const std::size_t i = free[r];
    // The side of zero is read from the window alone, so the box must already be held to signs;
    // one straddling zero would be treated as negative.
    const bool positive = b.weight_low[i] >= 0;
    const bool large = static_cast<int>(r) < wanted;
    if (positive && large) b.weight_low[i] = std::max(b.weight_low[i], above);
    if (positive && !large) b.weight_high[i] = std::min(b.weight_high[i], below);
    if (!positive && large) b.weight_high[i] = std::min(b.weight_high[i], -above);
    if (!positive && !large) b.weight_low[i] = std::max(b.weight_low[i], -below);
  }
  return b;
}

}  // namespace quivane::datagen
