// Property kind of how a grid column reads back when its values are formed in double
// arithmetic instead of as the double nearest to each decimal.
#pragma once

#include <vector>

#include "datagen/properties/set_property_kinds.h"

namespace quivane::datagen {

// Over the first COLUMNS.size() columns, each value v on the grid of STEP: with n the whole
// number nearest to v / STEP, LEVELS distinct values differ from the product n * STEP and
// PRODUCT_CELLS cells do; with m the whole number nearest to (v - low) / STEP, OFFSET_CELLS
// cells differ from low + STEP * m (the product rounded, then the sum).
struct grid_rereading {
  int levels = 0, product_cells = 0, offset_cells = 0;
};
property_ptr grid_rereadings(property_head h, std::vector<column_bounds> columns, double step, grid_rereading want);

}  // namespace quivane::datagen
