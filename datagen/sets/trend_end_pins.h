// The cells of the 544 table behind the stated ends of the trends of the 514-point
// selection: the table points at those positions of the selection drawn from TABLE
// (column by column), with the stated levels.
#pragma once

#include <vector>

#include "datagen/sets/pool_cells.h"

namespace quivane::datagen {

std::vector<pool_pin> trend_end_pins(const std::vector<double>& table);

}  // namespace quivane::datagen
