// Synthetic models for the weight solver: a clustered sample set on a 0.05 grid, theta
// like the real models' (one common small value, a few large ones), a constant or linear
// trend, plain or log output, about fifteen given weights taken from a fitted-looking set,
// the sum condition, a far input and one reference output inside the data. Nothing here is
// a real model; the sizes are the caller's.
#pragma once

#include <vector>

#include "datagen/properties/model_checks.h"
#include "datagen/base/model_facts.h"
#include "datagen/weights/pcoef_solver.h"

namespace quivane::datagen {

struct synthetic_recipe {
  int n = 60;
  int d = 12;
  trend_kind trend = trend_kind::constant;
  int uselog = 0;
  int given = 15;
  int decimals = 5;
  int significant_digits = 10;
  double tolerance_share = 0.4;
  int lattice_values = 120;
  int pulled_back = 0;  // values off the grid the lattice brings back
  double residual_weight = 256.0;  // small steps matter more with log output: 8 to 32 there
  unsigned long long seed = 7;
  int shapes_tried = 1;  // seeds of the sample-value shape, from SEED on
  // False: the grid binds at STATED_POINTS evenly spread points only, a target elsewhere,
  // and the exact conditions take as many values off the grid.
  bool grid_everywhere = true;
  int stated_points = 3;
  double theta_scale = 1.0;  // of the scaled inputs' theta: smaller gives a worse-conditioned R
  int cluster_size = 6;      // points per cluster centre
  double noise = -1.0;       // of each sample value, independent; negative: 0.3, or 0.1 with log output
  int moved_percent = 30;    // of a point's coordinates moved off its centre: fewer, a tighter cluster
};

struct synthetic_model {
  model_facts facts;
  std::vector<double> s;  // N x d, column by column
};

synthetic_model make_synthetic_model(const synthetic_recipe& recipe);

// The parameter set of M with weights PCOEF, for evaluate_surrogate in its plain loops.
surrogate_parameters synthetic_parameters(const synthetic_model& m, const std::vector<double>& pcoef);

// What a test checks of stored weights, the model's values taken through EVALUATE.
struct solution_checks {
  double worst_value = 0.0;     // max |value - decimal| / stated tolerance, where the grid binds
  int on_grid = 0;              // values within the tolerance of their decimal
  int given_differ = 0;         // given weights not stored bit for bit
  double sum = 0.0;             // exact sum of the stored weights
  double trend_ratio = 0.0;     // max over k of |sum_i pcoef s(i,k)| / sum_i |pcoef s(i,k)| (exact)
  double trend_largest = 0.0;   // max over k of |sum_i pcoef s(i,k)|
  double reference_miss = 0.0;  // |value - stated| / tolerance of the inside reference
  bool far_is_trend = false;    // the far input gives the trend (through the output transform)
};

solution_checks check_solution(const synthetic_model& m, const std::vector<double>& pcoef,
                               const model_evaluator& evaluate);

// The solver on M, the sample values taken through EVALUATE.
pcoef_solution solve_synthetic(const synthetic_model& m, const model_evaluator& evaluate,
                               const binding_failure_of& binding = {});

}  // namespace quivane::datagen
