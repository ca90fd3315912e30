// The pattern of a model's weights that stated counts ask for (how many of either sign, how
// many in a band of magnitudes, the bounds of a block of points), as a window for every free
// weight, chosen from the weights of a shape so that every count holds for any weights inside
// the windows. A linear program then finds weights inside them.
#pragma once

#include <optional>
#include <vector>

#include "datagen/base/convex_bounds.h"
#include "datagen/base/model_facts.h"
#include "datagen/weights/extended.h"

namespace quivane::datagen {

struct weight_windows {
  std::vector<double> low, high;  // per point; a given weight's window is its value
};

// The windows for the shape's weights P: each band filled by the free weights largest in
// magnitude that their windows let into it, the rest below every band; the signs of P, the
// smallest weights of a sign in excess turned; MARGIN kept from every edge a count depends on.
// Nothing where the counts cannot all hold.
std::optional<weight_windows> weight_pattern(const model_facts& facts, const convex_bounds& bounds,
                                             const std::vector<quad>& p, double margin);

}  // namespace quivane::datagen
