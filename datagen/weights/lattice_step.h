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
  int bkz_tours = 0;  // > 0: at most this many BKZ tours; 0: until they stop improving
  // > 1 where a grid step of value I costs more than one unit of the step norm (empty: none
  // does): the metric of the lattice is sum (w_i k_i)^2 + K^2 |r|^2.
  std::vector<double> step_weight;
  double step_cost(int i) const { return step_weight.empty() ? 1.0 : step_weight[static_cast<std::size_t>(i)]; }
  // >= 0 where that condition is quadratic in the steps: its residual is then
  // A k - target + k' F k - OFFSET, k through the effective steps, F (M x M, row by row) the
  // form; the polish meets it so.
  int quadratic_row = -1;
  std::vector<double> quadratic_form;
  double quadratic_offset = 0.0;
};

struct lattice_result {
  std::vector<long> steps;   // M grid steps
  long largest_step = 0;
  double residual_norm = 0.0;  // |A steps - target|, in the units of the problem (exact effects)
  double linear_residual = 0.0;  // the same on the tangent, before any polish
};

lattice_result closest_steps(const lattice_problem& problem);

// Step weights for a problem with EFFECTIVE_STEP: each value's steps priced by how far their
// exact effect bends from the tangent at STEPS steps, so that strongly bent values take small
// steps and the polish has less curvature to take back.
std::vector<double> curvature_step_weights(const lattice_problem& problem, int steps);

}  // namespace quivane::datagen
