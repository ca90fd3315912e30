// The sample values left off the grid when every exact linear condition is met in the
// continuous solve: as many points as there are conditions, chosen by a QR factorisation of
// the condition images A (Q x N) with column pivoting, so that the Q x Q system they solve
// is well conditioned. Points whose values are stated (rows given in full, named points)
// are never chosen.
#pragma once

#include <set>
#include <vector>

#include "datagen/weights/extended.h"

namespace quivane::datagen {

struct off_grid_choice {
  std::vector<int> points;       // 0-based, in pivot order
  double smallest_pivot = 0.0;   // |r_jj| of the last pivot, rows scaled to unit norm
  double largest_pivot = 0.0;
};

// A: Q rows of N values. Throws std::runtime_error when fewer than Q points may be chosen or
// a condition has no lever among them.
off_grid_choice choose_off_grid(const std::vector<std::vector<quad>>& a, const std::set<int>& excluded);

}  // namespace quivane::datagen
