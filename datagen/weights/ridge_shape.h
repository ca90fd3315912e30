// Weights of a shape that keep the sample values near the shape and the weights small at
// once: where R is badly conditioned, the least change of the values alone that meets the
// given weights and the pinned values loads the weak directions of R and gives weights of
// thousands. The least value of |R p - r0|^2 + mu |p - p0|^2 under every exact condition
// spreads each condition over the points correlated with it instead.
#pragma once

#include <vector>

#include "datagen/weights/dense_solver.h"
#include "datagen/weights/extended.h"
#include "datagen/weights/pcoef_system.h"
#include "datagen/weights/weight_projection.h"

namespace quivane::datagen {

class ridge_shape {
 public:
  // The metric R^2 + MU I of SYSTEM, factored once, with the conditions of SYSTEM and
  // EXTRA (the pinned values) solved through it.
  ridge_shape(const pcoef_system& system, double mu, const std::vector<extra_condition>& extra);

  // The weights p nearest in that sense to the values TREND + R0 and to the weights P0,
  // meeting every condition exactly.
  std::vector<quad> weights(const std::vector<quad>& r0, const std::vector<quad>& p0) const;
  // Every condition met again by changes of the free weights in proportion to their
  // magnitudes, which keep their signs where the residual is small.
  std::vector<quad> settle(std::vector<quad> p) const;

  // Brings every free weight within the system's far-output cap, and counts those beyond it.
  void cap(std::vector<quad>& p) const;
  int beyond_cap(const std::vector<double>& p) const;

 private:
  const pcoef_system& sys_;
  double mu_;
  std::vector<extra_condition> extra_;
  std::vector<bool> given_;
  refined_solver metric_;
  std::vector<std::vector<quad>> solved_;  // M^-1 c for every condition row c
  std::vector<quad> gram_;                 // C M^-1 C'
};

}  // namespace quivane::datagen
