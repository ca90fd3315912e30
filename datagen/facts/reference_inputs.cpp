/*
 * Builds input vectors in the order of design_ranges(), so entry k - 1 belongs to input k.
 */
#include "datagen/facts/reference_inputs.h"

#include "datagen/base/design_ranges.h"

namespace quivane::datagen {

std::vector<double> every_input_at(double v) { return std::vector<double>(design_ranges().size(), v); }

std::vector<double> xopt_at(double x) {
  std::vector<double> out;
  for (const design_range& r : design_ranges()) out.push_back((r.upp - r.low) * x + r.low);
  return out;
}

std::vector<double> box_centre() {
  std::vector<double> x;
  for (const design_range& r : design_ranges()) x.push_back((r.low + r.upp) / 2);
  return x;
}

std::vector<double> box_centre_with(int k, double v) {
  std::vector<double> x = box_centre();
  // K must lie between 1 and the number of design ranges.
  x[static_cast<std::size_t>(k - 1)] = v;
  return x;
}

std::vector<double> sample_row(const double* s, int n, int i) {
  std::vector<double> x;
  // With n = 514, row 2 of the third column is s[1 + 2 * 514], that is s[1029].
  for (std::size_t k = 0; k < design_ranges().size(); ++k) x.push_back(s[static_cast<std::size_t>(i - 1) + k * n]);
  return x;
}

}  // namespace quivane::datagen
