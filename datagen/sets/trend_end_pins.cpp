/*
 * Looks up the selection named g22 among those drawn from the table and turns each stated
 * trend-end cell into a pin on the table point at that position; positions count from 1, so
 * position 1 reads points[0].
 */
#include "datagen/sets/trend_end_pins.h"

#include <stdexcept>

#include "datagen/facts/trend_end_cells.h"
#include "datagen/sets/pool_selections.h"

namespace quivane::datagen {

std::vector<pool_pin> trend_end_pins(const std::vector<double>& table) {
  const point_table t{544, 124, table.data()};
  for (const selection_order& o : make_selections(t, pool_selection_seed)) {
    if (o.name != "g22") continue;
    std::vector<pool_pin> pins;
    for (const position_value& c : g22_trend_end_cells()) {
      int m = 0;
      whole_milli(c.value, m);
      pins.push_back({o.points[static_cast<std::size_t>(c.position - 1)], c.input, m});
    }
    return pins;
  }
  throw std::logic_error("no 514-point selection");
}

}  // namespace quivane::datagen
