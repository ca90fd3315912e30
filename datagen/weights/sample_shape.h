// The shape of a model's sample values before they are put on the grid: a smooth response
// around the trend plus independent noise, so that the solved weights look like fitted
// ones, then moved by the least change that meets every linear condition. The seed is
// searched until the weights meet their stated counts.
#pragma once

#include <string>
#include <vector>

#include "datagen/weights/extended.h"
#include "datagen/weights/pcoef_system.h"

namespace quivane::datagen {

// The trend plus the smooth response and the noise of SEED, before any condition.
std::vector<quad> shaped_response(const pcoef_system& system, const std::vector<double>& s,
                                  unsigned long long seed);

// Sample values for SEED, meeting every condition of SYSTEM (in exact arithmetic).
std::vector<quad> shaped_values(const pcoef_system& system, const std::vector<double>& s,
                                unsigned long long seed);

// Moves free weights of PCOEF, leaving the given ones and the sum as they are, towards the
// stated counts: weights just below the magnitude bound are raised above it (or the
// reverse), the smallest weights of the sign in excess change sign, weights beyond the
// range or below the smallest stated magnitude are brought inside. The sample values that
// follow are trend + R pcoef, so every linear condition still holds.
void adjust_to_targets(const model_facts& facts, std::vector<quad>& pcoef, unsigned long long seed);

// The target properties of the weights that PCOEF misses, with the margins that later
// steps (the grid, the lattice, rounding) need; one line each.
std::vector<std::string> weight_target_misses(const model_facts& facts, const std::vector<double>& pcoef);

}  // namespace quivane::datagen
