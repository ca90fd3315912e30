// The linear system behind a model's weights, set up once per model: the factored
// correlation matrix, the trend at the sample points, the conditions c' pcoef = value and
// their images A = C R^-1 in the space of sample values y, where pcoef = R^-1 (y - trend).
#pragma once

#include <optional>
#include <vector>

#include "datagen/weights/dense_solver.h"
#include "datagen/weights/extended.h"
#include "datagen/weights/free_slopes.h"
#include "datagen/base/model_facts.h"
#include "datagen/weights/pcoef_conditions.h"

namespace quivane::datagen {

struct pcoef_system {
  pcoef_system(const model_facts& facts, const std::vector<double>& s);

  const model_facts& facts;
  int n;
  refined_solver solver;
  std::vector<double> trend;
  // The trend the shape of the sample values starts from: TREND, or that of the recipe's
  // shape slopes where the fit sets some slopes (so that the shape does not follow them).
  std::vector<double> shape_trend;
  std::optional<free_slope_projection> free_slopes;  // where the fit sets some slopes
  std::vector<pcoef_condition> conditions;
  std::vector<std::vector<quad>> a;  // A_r = R^-1 c_r (R is symmetric)
  std::vector<double> far_caps;      // far_output_caps of the facts and the points

  int q() const { return static_cast<int>(conditions.size()); }

  // pcoef for sample values Y, refined to binary128 (orthogonal to the free trend columns).
  std::vector<quad> weights(const std::vector<quad>& y) const;
  // value_r - c_r' pcoef for every condition.
  std::vector<quad> residuals(const std::vector<quad>& pcoef) const;
  // The change of Y of least weighted norm sum (dy_i / w_i)^2 that moves every condition by
  // DELTA: W^2 A' (A W^2 A')^-1 DELTA.
  std::vector<quad> least_change(const std::vector<quad>& delta, const std::vector<quad>& w) const;
  // A W^2 A', Q x Q row by row: the weighted norm of the least change for DELTA is
  // sqrt(DELTA' G^-1 DELTA).
  std::vector<quad> gram(const std::vector<quad>& w) const;
};

}  // namespace quivane::datagen
