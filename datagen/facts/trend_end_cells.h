// The two linear-trend log models of the 514-point selection (g42 and g44) put their lowest
// sample value at point 300 and their highest at point 95. Both trends fall steeply in
// inputs 37, 39 and 6 and hardly move in the others, so those points hold the ends of the
// three inputs: point 300 their upper bounds, point 95 their lower bounds.
#pragma once

#include <memory>
#include <vector>

#include "datagen/facts/selection_structure.h"
#include "datagen/base/set_property.h"

namespace quivane::datagen {

// The cells, as positions of the selection.
std::vector<position_value> g22_trend_end_cells();

// The statement of those cells, binding: one of the 514-point selection's own facts.
std::unique_ptr<const set_property> g22_trend_end_statement();

}  // namespace quivane::datagen
