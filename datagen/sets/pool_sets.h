// The sets made from the pool, in the order they are made: the 544-point table first,
// then its selections, then the set of g56 to g68. Each comes with the text its banner's
// hash covers.
#pragma once

#include <string>
#include <vector>

#include "datagen/base/set_property.h"
#include "datagen/sets/pool_builder.h"

namespace quivane::datagen {

struct made_set {
  std::string name;
  int points = 0, inputs = 0;
  std::vector<double> s;
  std::string facts_text;
  double seconds = 0.0;
};

struct pool_sets {
  pool_build table;             // the 544 points and the pool's record of shared points
  std::vector<made_set> sets;   // g10, the selections, g56
};

// G1 is g1's table as this run made it; REDRAW, where it names rows, runs after the pool's
// search, and FAR after it.
pool_sets make_pool_sets(const point_table& g1, const pool_redraw& redraw = {}, const pool_redraw& far = {});

}  // namespace quivane::datagen
