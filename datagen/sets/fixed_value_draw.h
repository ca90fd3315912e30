// The first draw of the free fixed-value cells of a sample set. Each point that must
// differ from the fixed values gets an exact number of deviations within its band, the
// numbers summing to what the columns' stated counts leave free; the deviating cells are
// placed point by point, most first, in the columns with the most room (a largest-first
// degree assignment), and then each column deals its stated values to those cells.
#pragma once

#include <vector>

#include "datagen/sets/prng.h"
#include "datagen/sets/sample_set_layout.h"

namespace quivane::datagen {

// CODES holds every cell, column by column; only free fixed-value cells are written.
void draw_fixed_value(const set_layout& layout, std::vector<int>& codes, prng& random);

}  // namespace quivane::datagen
