// The cells stated of a selection at its positions, in the groups the models state them in.
// The facts check them; the pool fixes them in the table points that stand at those
// positions, and the selection puts a holder at the others.
#pragma once

#include <string>
#include <vector>

#include "datagen/properties/set_property_kinds.h"

namespace quivane::datagen {

struct stated_cell_group {
  std::string name, source;
  std::vector<cell_value> cells;  // (position, input, value)
  // A target group is not fixed in the pool: it conflicts with a binding statement.
  strength tag = strength::binding;
};

// The groups of g21 and g22; none for the other selections.
const std::vector<stated_cell_group>& selection_cell_groups(const std::string& selection);

}  // namespace quivane::datagen
