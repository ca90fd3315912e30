// The constructive steps of the pool builder, in the order it runs them. Each fills and
// locks the cells its statement fixes; the draws use the builder's own random numbers.
#pragma once

#include <vector>

#include "datagen/facts/g10_set_structure.h"
#include "datagen/sets/pool_cells.h"
#include "datagen/sets/pool_g1_points.h"
#include "datagen/sets/prng.h"

namespace quivane::datagen {

// Where clustered points gather in each input: a unit coordinate and a spread.
struct cluster_place {
  std::vector<double> centre;  // [k - 1]
  double spread = 0.15;
  std::vector<scarce_level> avoid;  // levels no drawn clustered cell takes
};

void place_given_rows(pool_cells& c, const g10_structure& g);
// The cells the selections state at positions that their structure fixes, in the table
// points that stand there.
void place_selection_cells(pool_cells& c);
// Throws when a step of the build has moved a given cell or a selection's stated cell.
void check_given_rows(const pool_cells& c, const g10_structure& g);
void place_off_grid(pool_cells& c, const g10_structure& g, prng& random);
// Spread points hold the levels of every column about evenly, and exactly SCARCE.count of
// each scarce level together with the holders placed elsewhere (HELD_ELSEWHERE, per entry).
void place_spread(pool_cells& c, const g10_structure& g, const std::vector<int>& held_elsewhere, prng& random);
// g1's shared parts in the design inputs, drawn around PLACE elsewhere; returns the slot of
// each part and the on-grid clustered slots left free.
cluster_place place_of_cluster(const g1_shares& g1, prng& random);
void place_stars(pool_cells& c, const g10_structure& g, const cluster_place& place, prng& random);
void place_pair(pool_cells& c, const g10_structure& g, const cluster_place& place, prng& random);
std::vector<int> place_g1_copies(pool_cells& c, const g1_shares& g1, const std::vector<int>& slots,
                                 const cluster_place& place, prng& random);
// Free clustered points on SLOTS, placed as hubs among the CLUSTERED points already placed.
void place_free_clustered(pool_cells& c, const std::vector<int>& slots, const std::vector<int>& clustered,
                          const std::vector<int>& design_inputs, const cluster_place& place, prng& random);

// A level of input K drawn around unit coordinate CENTRE with SPREAD, as thousandths,
// never one of the levels to AVOID.
int draw_near(int k, double centre, double spread, prng& random, const std::vector<scarce_level>& avoid);

}  // namespace quivane::datagen
