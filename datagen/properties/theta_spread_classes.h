// A statement of a model's theta against the spread r(k) of each column of its sample
// points (largest minus smallest, one binary64 subtraction): theta(k) r(k)^p is 0.001 for
// the inputs AT_FLOOR (theta(k) is 0.001 / r(k)^p rounded to 15 significant digits), or
// one unit of the 15th digit off that value for OFF_BY_ONE, 1 for AT_ONE (1 / r(k)^p
// rounded the same way), and strictly between 0.001 and 1 for every other input, those
// ranging from about LOWEST (at input LOWEST_AT) to about HIGHEST (at HIGHEST_AT; both
// unchecked where both inputs are 0) and, where OTHERS_BELOW is set, below it. With
// DESIGN_WIDTHS the spread is the width of the design range instead, xupp(k) - xlow(k) as
// its exact decimal; the inputs ABOVE_ONE then lie above ABOVE_ONE_FROM rather than below 1.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "datagen/base/model_facts.h"
#include "datagen/base/model_statement.h"

namespace quivane::datagen {

struct spread_classes {
  std::vector<int> at_floor, off_by_one, at_one;
  int lowest_at = 0, highest_at = 0;
  approximate lowest, highest;
  bool design_widths = false;
  std::vector<int> above_one;
  double above_one_from = 1.0;
  double others_below = 1.0;
};

// The inputs FIRST..LAST of each run, in order.
std::vector<int> input_runs(const std::vector<std::pair<int, int>>& runs);
// xupp(k) - xlow(k) (K 1-based) as the double of its exact decimal.
double design_width(int k);

// V rounded to 15 significant digits, as a double.
double to_15_digits(double v);
// Column K (1-based) of the N-point table S: largest minus smallest.
double column_spread(const double* s, int n, int k);

std::shared_ptr<const model_statement> theta_in_spread_classes(spread_classes classes, strength tag,
                                                               std::string source);

}  // namespace quivane::datagen
