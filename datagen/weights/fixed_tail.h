// The last terms of an output's sum, where the weights after the last free one are given:
// the running sum then passes through fixed additions, and only the doubles of the running
// sum before them whose additions round to the stated output can give it. Where those terms
// are large the outputs within reach lie many units in the last place apart, and a stated
// output between two of them is out of reach whatever the free weights.
#pragma once

#include <vector>

namespace quivane::datagen {

struct tail_preimage {
  bool found = false;
  double low = 0, high = 0;      // the running sums whose additions give the target exactly
  double below = 0, above = 0;   // the nearest outputs within reach on either side of it
};

// y + terms[0] + terms[1] + ..., each addition rounded, as the evaluation adds them.
double through_tail(double y, const std::vector<double>& terms);

// The running sums y (doubles) for which through_tail(y, TERMS) is TARGET bit for bit.
tail_preimage preimage_through_tail(double target, const std::vector<double>& terms);

}  // namespace quivane::datagen
