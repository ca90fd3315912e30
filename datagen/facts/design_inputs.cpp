/*
 * Builds whole input vectors from the design ranges, one value per range and in their order.
 */
#include "datagen/facts/design_inputs.h"

#include "datagen/facts/design_ranges.h"

namespace quivane::datagen {

std::vector<double> box_input(box_corner where) {
  std::vector<double> x;
  for (const design_range& r : design_ranges())
    x.push_back(where == box_corner::lower ? r.low : where == box_corner::upper ? r.upp : (r.low + r.upp) / 2);
  return x;
}

// K must lie between 1 and the size of BASE; if it occurs twice, the later value wins.
std::vector<double> with_inputs(std::vector<double> base, const std::vector<std::pair<int, double>>& set) {
  for (const auto& [k, v] : set) base[static_cast<std::size_t>(k - 1)] = v;
  return base;
}

std::vector<double> every_input(double v) { return std::vector<double>(design_ranges().size(), v); }

}  // namespace quivane::datagen
