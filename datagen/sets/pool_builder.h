// The pool of design points and the 544-point table of g10 to g18 built from it: the
// given rows and groups placed first (rows 1, 4 and 544, the ten off-grid points along
// their line, the stars, the group of 40, the shared g1 points), the other cells drawn,
// then a local search on a violation score that repairs the distances between points.
// Deterministic for a fixed seed.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "datagen/base/set_property.h"
#include "datagen/sets/pool_cells.h"
#include "datagen/sets/pool_g1_points.h"

namespace quivane::datagen {

// Rows whose free cells are drawn again after the search, one cell at a time, keeping the
// search's score and never raising MISSES, until MISSES is zero or DRAWS are spent. ROWS and
// MISSES see the table, column by column; no ROWS: no redraw.
struct pool_redraw {
  std::function<std::vector<int>(const std::vector<double>&)> rows;  // table points, from 1
  std::function<int(const std::vector<double>&)> misses;
  long draws = 20'000;
  bool strict = false;  // keep a draw only where it lowers MISSES
  // Cells that statements of the selections bring to a level, before the rows are drawn
  // again; they stay where they are brought. None: no such step.
  std::function<std::vector<pool_pin>(const std::vector<double>&)> pins;
};

struct pool_options {
  std::uint64_t seed = 0x9001'0544'0124'0008ull;
  long moves = 400'000;
  pool_redraw redraw;
  // After REDRAW, on a stream of its own: the rows whose given weights move a far output.
  pool_redraw far;
};

struct pool_build {
  std::vector<double> s;   // 544 x 124, column by column
  g1_shares g1;            // g1's points shared with the table
  std::vector<int> g1_slots;  // the table point of each shared part, in the order of g1.parts
  std::vector<int> clustered_free;  // on-grid clustered points that copy no g1 point
  double score_before = 0.0, score_after = 0.0;
  int misses_before = 0, misses_after = 0;  // of the redraw, where there is one
  long draws = 0, redrawn = 0;               // cells tried and cells kept by it
  std::vector<int> redraw_rows;              // the rows it drew again
  int pinned = 0, pins_missed = 0;           // cells brought to their stated level, and not
  std::vector<int> far_rows;                 // the rows of the far redraw, its misses and cells
  int far_before = 0, far_after = 0;
  long far_draws = 0, far_kept = 0;
};

// G1 is g1's committed table (253 x 91).
pool_build build_g10_set(const point_table& g1, const pool_options& options);

}  // namespace quivane::datagen
