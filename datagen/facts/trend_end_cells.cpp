/*
 * Pairs the upper and lower design bounds of three inputs with two positions, and wraps the same
 * cells as a binding statement, so data and statement cannot drift apart.
 */
#include "datagen/facts/trend_end_cells.h"

#include "datagen/base/design_ranges.h"
#include "datagen/properties/set_property_kinds.h"

namespace quivane::datagen {

std::vector<position_value> g22_trend_end_cells() {
  std::vector<position_value> cells;
  for (int k : {37, 39, 6}) {
    // Inputs count from 1, the range table from 0.
    const design_range& r = design_ranges()[k - 1];
    cells.push_back({300, k, r.upp});
    cells.push_back({95, k, r.low});
  }
  return cells;
}

std::unique_ptr<const set_property> g22_trend_end_statement() {
  std::vector<cell_value> cells;
  for (const position_value& c : g22_trend_end_cells()) cells.push_back({c.position, c.input, c.value});
  return stated_cells({"g22.s.trend_ends", strength::binding, "constraint models g42, g44"}, cells);
}

}  // namespace quivane::datagen
