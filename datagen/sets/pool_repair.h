// The local search of the pool builder: moves of free cells (swaps within a column among
// spread points, new levels for the free cells of clustered points) accepted on a
// violation score of the distance structure: the nearest-neighbour windows of spread and
// clustered points, the floor between the two parts, the floor around the star centres,
// the fewest differing coordinates, and the values only the group of 40 holds.
#pragma once

#include <functional>
#include <vector>

#include "datagen/facts/g10_set_structure.h"
#include "datagen/sets/pool_cells.h"
#include "datagen/sets/pool_construct.h"
#include "datagen/sets/prng.h"

namespace quivane::datagen {

struct pool_repair_result {
  double before = 0.0, after = 0.0;
  long moves = 0;
};

pool_repair_result repair_pool(pool_cells& c, const g10_structure& g, const cluster_place& place, long moves,
                          prng& random);

struct pool_redraw_result {
  int misses_before = 0, misses_after = 0;
  long draws = 0, kept = 0;
};

// Draws free cells of ROWS again, by the search's own moves (a swap with another spread point
// in the column, a fresh level for a clustered point), keeping a move only where the score
// does not rise and MISSES of the table (column by column) does not rise (falls, if STRICT).
pool_redraw_result redraw_rows(pool_cells& c, const g10_structure& g, const cluster_place& place,
                               const std::vector<int>& rows, const std::function<int(const std::vector<double>&)>& misses,
                               long draws, bool strict, prng& random);

struct pool_pin_result {
  int pinned = 0, missed = 0;
};

// Brings each cell of PINS to its level: a spread point by a swap with another spread point
// that holds the level in the column, another movable point by the level itself. A move is
// kept only where the score does not rise; a cell brought to its level is locked, so that
// the moves after it keep it.
pool_pin_result pin_cells(pool_cells& c, const g10_structure& g, const std::vector<pool_pin>& pins, prng& random);

// The score alone, for the builder's report and the tests.
double pool_violation(const pool_cells& c, const g10_structure& g);

}  // namespace quivane::datagen
