// The points of g1's committed set that the 544-point table takes over: restricted to
// g1's 59 design inputs, they become on-grid clustered points of the table, so that each
// such g1 point equals a table point in those design variables by construction.
#pragma once

#include <vector>

#include "datagen/base/set_property.h"

namespace quivane::datagen {

// g1 points with one design part: their numbers and the part, as thousandths per design
// input (in the order of the map), and how many of them hold every fixed value.
struct g1_design_part {
  std::vector<int> g1_points;
  std::vector<int> milli;
  int at_fixed = 0;
  double nearest = 0.0;  // unit distance to the nearest other part
  int slot = 0;          // the table point it is pinned to, 0 where the builder chooses
};

struct g1_shares {
  std::vector<int> design_inputs;        // the 59 design variables of g1's map
  std::vector<int> fixed_columns;        // g1's columns holding fixed values
  std::vector<double> fixed;             // the values aaaa gives them
  std::vector<g1_design_part> parts;     // the chosen parts, in the order they are placed
};

// g1's map: its design inputs, its fixed-value columns and their values; no parts.
g1_shares g1_map();

// Chooses parts of g1's table (253 x 91) inside the bounds of the design variables that
// hold COUNT g1 points, as many as AT_FIXED of them at the fixed values (fewer where too
// few such points lie inside the bounds), preferring parts close to others; throws
// std::runtime_error when the committed g1 set has too few points inside the bounds.
// PINS name (table point, g1 point) pairs that must be among them. A level of BUDGETS
// (design variable, thousandths, count) is held by at most that many chosen points.
struct level_budget {
  int input = 0, milli = 0, count = 0;
};
g1_shares choose_g1_shares(const point_table& g1, int count, int at_fixed,
                           const std::vector<std::pair<int, int>>& pins, std::vector<level_budget> budgets);

}  // namespace quivane::datagen
