// theta where a model states only some of its values and the rules for the rest: the given
// values, the groups of inputs that share one value, the range of the invented values and
// the number of distinct values. Invented values are drawn log-uniformly inside the range,
// written to DIGITS significant digits, each new value distinct from every other, so that
// the stated repeats are the only ones. A band narrows the range for the inputs it names.
#pragma once

#include <utility>
#include <vector>

namespace quivane::datagen {

struct theta_band {
  std::vector<int> inputs;  // 1-based; each draws a value of its own
  double low = 0.0, high = 0.0;
};

struct theta_rule {
  int d = 0;
  std::vector<std::pair<int, double>> given;  // 1-based input, value
  std::vector<std::vector<int>> shared;       // inputs that hold one value (given or invented)
  double low = 0.0, high = 0.0;               // invented values lie strictly inside
  std::vector<theta_band> bands;              // ranges of their own, strictly inside
  int distinct = 0;                           // stated number of distinct values; 0: not stated
  int digits = 15;
  unsigned long long seed = 1;
};

// Throws std::runtime_error where the rules cannot hold together (with the numbers).
std::vector<double> invent_theta(const theta_rule& rule);

}  // namespace quivane::datagen
