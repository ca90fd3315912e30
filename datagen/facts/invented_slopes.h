// The slopes beta(1..d) of a linear trend where a model gives only some of them and states
// what the rest must keep: their magnitudes strictly inside a range, how many are positive
// and negative, every slope distinct, and their sum near a value that stated far trends ask
// for. Magnitudes are drawn log-uniformly, the signs dealt in a seeded order, one side shrunk
// onto the sum, each value written to DIGITS significant digits.
#pragma once

#include <utility>
#include <vector>

namespace quivane::datagen {

struct slope_rule {
  int d = 0;
  std::vector<std::pair<int, double>> given;  // 1-based input, slope
  double smallest = 0.0, largest = 0.0;       // invented magnitudes lie strictly inside
  int positive = 0, negative = 0;             // of the invented slopes
  double sum = 0.0, tolerance = 0.0;          // of the invented slopes
  int digits = 15;
  unsigned long long seed = 1;
};

// beta(1..d); throws std::runtime_error where the rule cannot be met (with the numbers).
std::vector<double> invent_slopes(const slope_rule& rule);

}  // namespace quivane::datagen
