// The models over one table of distinct values, in the order `func` calls them: each takes
// its value from the pass of up to sixteen models it belongs to.
#pragma once

#include "surrogate/model_group.h"

namespace quivane {

extern const model_group sample_set_g2_models;   // g2 to g6
extern const model_group sample_set_g7_models;   // g7 to g9
extern const model_group sample_set_g10_models;  // the 544 points and their selections: g19 to g55
extern const model_group sample_set_g56_models;  // the 218 points

}  // namespace quivane
