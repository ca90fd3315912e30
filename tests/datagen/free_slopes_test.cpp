// Slopes of a linear trend that the fit sets: the weights of any sample values are
// orthogonal to the free trend columns and reproduce the values with the fitted slopes, and
// the solver puts every value on the grid with only the given trend coefficients as
// conditions.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "datagen/weights/free_slopes.h"
#include "datagen/weights/pcoef_conditions.h"
#include "datagen/weights/pcoef_system.h"
#include "datagen/properties/weight_statements.h"
#include "tests/datagen/synthetic_model.h"

namespace quivane::datagen {
namespace {

// An 80-point, 8-input model with log output whose slopes 3 to 8 are the fit's.
synthetic_model free_slope_model() {
  synthetic_recipe recipe;
  recipe.trend = trend_kind::linear;
  recipe.uselog = 1;
  recipe.n = 80;
  recipe.d = 8;
  recipe.given = 4;
  recipe.decimals = 6;
  recipe.theta_scale = 16.0;
  synthetic_model m = make_synthetic_model(recipe);
  std::erase_if(m.facts.references, [](const reference_output& r) { return r.kind == output_kind::value; });
  m.facts.recipe.free_slopes = {3, 4, 5, 6, 7, 8};
  m.facts.recipe.shape_beta = m.facts.beta;
  return m;
}

TEST(FreeSlopes, WeightsAreOrthogonalToTheFreeColumnsAndGiveTheValuesBack) {
  const synthetic_model m = free_slope_model();
  const pcoef_system sys(m.facts, m.s);
  // Only the given trend coefficients leave conditions: 4 weights, the sum, inputs 1 and 2.
  EXPECT_EQ(sys.q(), 4 + 1 + 2);
  std::mt19937_64 rng(3);
  std::vector<quad> y(80), r(80);
  for (int i = 0; i < 80; ++i) {
    y[i] = sys.trend[i] + static_cast<double>(rng() % 1000) * 1e-3;
    r[i] = y[i] - sys.trend[i];
  }
  const std::vector<quad> p = sys.weights(y);
  for (int k : m.facts.recipe.free_slopes) {
    quad dot = 0, size = 0;
    for (int i = 0; i < 80; ++i) {
      const quad term = p[i] * m.s[static_cast<std::size_t>((k - 1) * 80 + i)];
      dot += term;
      size += quad_abs(term);
    }
    EXPECT_LT(static_cast<double>(quad_abs(dot) / size), 1e-28) << "input " << k;
  }
  // The fitted slopes and the weights give the values back, to the slopes' 15 digits.
  const std::vector<double> beta = fitted_slopes(*sys.free_slopes, m.facts.beta, r, 15);
  for (int k = 0; k <= 2; ++k) EXPECT_EQ(beta[k], m.facts.beta[k]);
  const std::vector<quad> rp = sys.solver.multiply(p);
  double worst = 0.0;
  for (int i = 0; i < 80; ++i) {
    quad t = beta[0];
    for (int k = 1; k <= 8; ++k) t += beta[k] * static_cast<quad>(m.s[static_cast<std::size_t>((k - 1) * 80 + i)]);
    worst = std::max(worst, static_cast<double>(quad_abs(t + rp[i] - y[i])));
  }
  EXPECT_LT(worst, 1e-14);
}

// Where the facts do not hold the fitted slopes the solver names them; with them, every value
// is on its decimal and the weights are orthogonal to every trend column.
TEST(FreeSlopes, SolverPutsEveryValueOnTheGridWithTheFittedSlopes) {
  synthetic_model m = free_slope_model();
  const model_evaluator evaluate = scheme_evaluator<8, 80>();
  std::vector<double> fitted;
  try {
    solve_synthetic(m, evaluate);
    FAIL() << "the shape's slopes were taken as fitted";
  } catch (const fitted_slopes_differ& e) {
    fitted = e.beta;
  }
  ASSERT_EQ(fitted.size(), 9u);
  EXPECT_EQ(fitted[1], m.facts.beta[1]);
  m.facts.beta = fitted;
  const pcoef_solution sol = solve_synthetic(m, evaluate);
  const solution_checks got = check_solution(m, sol.pcoef, evaluate);
  std::printf("  %d of 80 values on the grid, worst %.3f of the tolerance, trend ratio %.3g\n", got.on_grid,
              got.worst_value, got.trend_ratio);
  EXPECT_EQ(got.on_grid, 80);
  EXPECT_LE(got.worst_value, m.facts.recipe.tolerance_share);
  EXPECT_EQ(got.given_differ, 0);
  EXPECT_LE(got.trend_ratio, 8e-16);
  EXPECT_TRUE(got.far_is_trend);
}

TEST(FreeSlopes, AStatedOutputIsRefused) {
  synthetic_recipe recipe;
  recipe.trend = trend_kind::linear;
  recipe.n = 40;
  recipe.d = 4;
  synthetic_model m = make_synthetic_model(recipe);
  m.facts.recipe.free_slopes = {2, 3, 4};
  EXPECT_THROW(pcoef_system(m.facts, m.s), std::runtime_error);
}

}  // namespace
}  // namespace quivane::datagen
