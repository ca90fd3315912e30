// The weights nearest to given ones that meet every exact condition of a model: the
// orthogonal projection in the space of the weights themselves, for models with no grid,
// whose sample values are free. (The least change of the sample values instead would load
// the badly conditioned directions of R and give weights of thousands.)
#pragma once

#include <vector>

#include "datagen/weights/extended.h"
#include "datagen/weights/pcoef_system.h"

namespace quivane::datagen {

// A further row of the projection: ROW' pcoef = VALUE.
struct extra_condition {
  std::vector<double> row;
  quad value = 0;
};

// PCOEF - C' (C C')^-1 (C PCOEF - values), C the condition rows of SYSTEM and EXTRA.
std::vector<quad> project_onto_conditions(const pcoef_system& system, std::vector<quad> pcoef,
                                          const std::vector<extra_condition>& extra = {});

}  // namespace quivane::datagen
