// The integer step of the weight solver: grid steps m of a few free sample values such that
// the conditions move by (almost exactly) the residual left after rounding to the grid. A
// closest-vector problem, solved by BKZ reduction (fplll) and nearest-plane rounding.
#pragma once

#include <functional>
#include <vector>

namespace quivane::datagen {

// Q conditions, M candidate values. A is Q x M, row by row: the change of condition r for
// one grid step of value i, and TARGET the change wanted, both in units of what the
// continuous correction can absorb afterwards.
struct lattice_problem {
  int q = 0;
  int m = 0;
  std::vector<double> a;
  std::vector<double> target;
  double condition_weight = 1.0;  // weight of a residual unit against one grid step
  // Where A is only the tangent: the effect of a total step K of value I, in tangent steps
  // (K itself where A is exact). Set, the close vector is polished on the exact effects.
  std::function<double(int i, long k)> effective_step;
  int block_size = 20;
};

struct lattice_result {
  std::vector<long> steps;   // M grid steps
  long largest_step = 0;
  double residual_norm = 0.0;  // |A steps - target|, in the units of the problem (exact effects)
  double linear_residual = 0.0;  // the same on the tangent, before any polish
};

lattice_result closest_steps(const lattice_problem& problem);

}  // namespace quivane::datagen
