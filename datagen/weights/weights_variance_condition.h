// sigmasqr = (1/N) p' R p, the variance of the weights themselves, as a condition of the weight
// solver. It needs no grid: p' R p = (y - trend)' R^-1 (y - trend) for the model's own values y,
// so on the grid responses it is the variance of the responses, and the correction meets it by
// Newton steps on its tangent at the weights of the last step.
#pragma once

#include <vector>

#include "datagen/weights/extended.h"
#include "datagen/weights/pcoef_system.h"
#include "datagen/weights/weight_projection.h"

namespace quivane::datagen {

// N sigmasqr.
quad weights_variance_total(const pcoef_system& sys);

// p' R p in binary128 over the doubles of R that the evaluation forms.
quad weights_variance(const pcoef_system& sys, const std::vector<quad>& pcoef);
quad weights_variance(const pcoef_system& sys, const std::vector<double>& pcoef);

// SYS with p' R p = N sigmasqr added on its tangent at P0: 2 (R P0)' p = N sigmasqr + P0' R P0.
pcoef_system with_weights_variance(const pcoef_system& sys, const std::vector<quad>& p0);

// The least p' R p of any weights that meet every condition of SYS and EXTRA: v' (C R^-1 C')^-1 v
// for the condition rows C and their values v. Above N sigmasqr, no weights reach it.
quad lowest_weights_variance(const pcoef_system& sys, const std::vector<extra_condition>& extra = {});

// The weights of that least p' R p: R^-1 C' (C R^-1 C')^-1 v.
std::vector<quad> lowest_variance_weights(const pcoef_system& sys, const std::vector<extra_condition>& extra = {});

}  // namespace quivane::datagen
