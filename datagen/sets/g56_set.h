// The xrrrr set (218 points over the 44 inputs of rrrr2opt): built column by column from
// its census, its given rows and the counts of points at 0.7, then repaired by swaps
// within columns that keep every count, on a violation score of the distances between
// points. Deterministic for a fixed seed.
#pragma once

#include <cstdint>
#include <vector>

#include "datagen/facts/g56_set_structure.h"
#include "datagen/sets/pool_cells.h"
#include "datagen/sets/prng.h"

namespace quivane::datagen {

struct g56_options {
  std::uint64_t seed = 0x7272'7272'0218'0044ull;
  long moves = 400000;
};

struct g56_build {
  std::vector<double> s;  // 218 x 44, column by column
  double score_before = 0.0, score_after = 0.0;
};

// The class a point is swapped within: its block of 20 from point 81, or the first run.
int g56_swap_class(const g56_structure& x, int i);

// The table with every count in place; the distances are left to the repair.
pool_cells construct_g56(const g56_structure& x, prng& random);

// Swaps within columns; returns the score before and after.
std::pair<double, double> repair_g56(pool_cells& c, const g56_structure& x, long moves, prng& random);

g56_build build_g56_set(const g56_options& options);

}  // namespace quivane::datagen
