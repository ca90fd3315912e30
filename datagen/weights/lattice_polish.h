// The polish of a lattice step whose columns are only tangents: from the close vector that
// nearest-plane rounding found, short lattice vectors are added or taken away, one at a
// time, while the exact residual (each value's effect through its own effective step, and a
// quadratic condition's second-order part) and the step norm, weighed as in the lattice,
// keep falling.
#pragma once

#include <vector>

#include "datagen/weights/lattice_step.h"

namespace quivane::datagen {

// MOVES: short integer vectors of M steps (rows of the reduced basis). STEPS: changed in
// place. Returns |A_eff(steps) - target|, in the units of the problem.
double polish_steps(const lattice_problem& problem, const std::vector<std::vector<long>>& moves,
                    std::vector<long>& steps);

// A_eff(steps) - target, a quadratic condition's second-order part included.
std::vector<double> exact_residual(const lattice_problem& problem, const std::vector<long>& steps);

// The effective steps of STEPS (STEPS themselves where the columns are exact).
std::vector<double> effective_steps(const lattice_problem& problem, const std::vector<long>& steps);

}  // namespace quivane::datagen
