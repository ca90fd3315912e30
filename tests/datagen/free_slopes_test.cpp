// Slopes of a linear trend that the fit sets: the weights of any sample values are
// orthogonal to the free trend columns and reproduce the values with the fitted slopes, and
// the solver puts every value on the grid with only the given trend coefficients as
// conditions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "datagen/weights/free_slopes.h"
#include "datagen/weights/pcoef_conditions.h"
#include "datagen/weights/pcoef_output.h"
#include "datagen/weights/pcoef_system.h"
#include "datagen/weights/range_shape.h"
#include "datagen/weights/response_variance_condition.h"
#include "datagen/weights/weight_projection.h"
#include "datagen/weights/weights_variance_condition.h"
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

// Where the facts do not hold the fitted slopes the solver names them, after measuring the
// values on the fitted trend; with them, every value is on its decimal and the weights are
// orthogonal to every trend column.
TEST(FreeSlopes, SolverPutsEveryValueOnTheGridWithTheFittedSlopes) {
  synthetic_model m = free_slope_model();
  const model_evaluator scheme = scheme_evaluator<8, 80>();
  std::vector<double> last_measured;
  int measures = 0, changes = 0;
  const model_evaluator evaluate = [&](const surrogate_parameters& data, const double* xin) {
    const std::vector<double> beta(data.beta, data.beta + 9);
    ++measures;
    changes += beta != last_measured;
    last_measured = beta;
    return scheme(data, xin);
  };
  std::vector<double> fitted;
  try {
    solve_synthetic(m, evaluate);
    FAIL() << "the shape's slopes were taken as fitted";
  } catch (const fitted_slopes_differ& e) {
    fitted = e.beta;
  }
  ASSERT_EQ(fitted.size(), 9u);
  EXPECT_EQ(fitted[1], m.facts.beta[1]);
  // Every value was measured on the one trend named.
  EXPECT_GT(measures, 0);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(last_measured, fitted);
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

// Largest |sum_i p_i s(i,k)| / sum_i |p_i s(i,k)| over the free inputs k.
double free_column_ratio(const synthetic_model& m, const std::vector<quad>& p) {
  double worst = 0.0;
  for (int k : m.facts.recipe.free_slopes) {
    quad dot = 0, size = 0;
    for (int i = 0; i < m.facts.n; ++i) {
      const quad term = p[i] * m.s[static_cast<std::size_t>((k - 1) * m.facts.n + i)];
      dot += term;
      size += quad_abs(term);
    }
    worst = std::max(worst, static_cast<double>(quad_abs(dot) / size));
  }
  return worst;
}

// A range shape on a shape trend whose free slopes differ from the facts': with the recipe's
// flag its values lie over the shape trend inside their windows and its weights are orthogonal
// to the free columns; without it they are not.
TEST(FreeSlopes, RangeShapeKeepsTheFreeColumnsAndTheShapeTrend) {
  synthetic_model m = free_slope_model();
  for (int k : m.facts.recipe.free_slopes) m.facts.recipe.shape_beta[static_cast<std::size_t>(k)] += 0.02 * k;
  std::vector<quad> p0(80);
  for (int i = 0; i < 80; ++i) p0[static_cast<std::size_t>(i)] = 3.0 * std::sin(1.7 * i);
  const pcoef_system probe(m.facts, m.s);
  std::vector<extra_condition> columns;
  for (const std::vector<double>& c : probe.free_slopes->free_columns()) columns.push_back({c, 0});
  const std::vector<quad> feasible = project_onto_conditions(probe, p0, columns);
  const auto values_over = [&](const pcoef_system& sys, const std::vector<quad>& p, const std::vector<double>& trend) {
    std::vector<quad> y = sys.solver.multiply(p);
    for (int i = 0; i < 80; ++i) y[static_cast<std::size_t>(i)] += trend[static_cast<std::size_t>(i)];
    return y;
  };
  // Windows of half-width 0.5 around the feasible weights and their values over the shape trend.
  const std::vector<quad> y = values_over(probe, feasible, probe.shape_trend);
  range_box box;
  for (int i = 0; i < 80; ++i) {
    box.weight_low.push_back(static_cast<double>(feasible[i]) - 0.5);
    box.weight_high.push_back(static_cast<double>(feasible[i]) + 0.5);
    box.value_low.push_back(static_cast<double>(y[i]) - 0.5);
    box.value_high.push_back(static_cast<double>(y[i]) + 0.5);
  }
  for (const given_weight& g : m.facts.given_pcoef)
    box.weight_low[static_cast<std::size_t>(g.index - 1)] = box.weight_high[static_cast<std::size_t>(g.index - 1)] =
        g.value;
  const auto outside = [&](const std::vector<quad>& p, const std::vector<quad>& v) {
    double e = 0.0;
    for (std::size_t i = 0; i < 80; ++i)
      e = std::max({e, box.weight_low[i] - static_cast<double>(p[i]), static_cast<double>(p[i]) - box.weight_high[i],
                    box.value_low[i] - static_cast<double>(v[i]), static_cast<double>(v[i]) - box.value_high[i]});
    return e;
  };
  const std::vector<quad> start(probe.shape_trend.begin(), probe.shape_trend.end());
  for (bool flag : {true, false}) {
    m.facts.recipe.range_free_columns = flag;
    const pcoef_system sys(m.facts, m.s);
    const range_shape_result r = range_shape(sys, box, start, std::vector<quad>(80, 0), 20000, 1e-9);
    const double ratio = free_column_ratio(m, r.pcoef);
    const double off = outside(r.pcoef, values_over(sys, r.pcoef, sys.shape_trend));
    std::printf("  flag %d: free-column ratio %.3g, outside the windows over the shape trend %.3g\n", flag, ratio, off);
    double residual = 0.0;
    for (quad v : sys.residuals(r.pcoef)) residual = std::max(residual, std::fabs(static_cast<double>(v)));
    EXPECT_LT(residual, 1e-8);
    if (flag) {
      EXPECT_LE(r.excess, 1e-9);
      EXPECT_LT(ratio, 1e-12);
      EXPECT_LE(off, 1e-8);
    } else {
      EXPECT_GT(ratio, 1e-6);
      EXPECT_GT(off, 1e-3);
    }
  }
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

// The variance of the responses as a condition of weights whose free slopes the fit sets,
// over a shape trend whose free slopes differ from the facts': on its tangent it holds at
// the weights the values give exactly when their p' R p is the stated total, its image
// leaves the free columns, and the curvature of a step is the p' R p of the weights' change.
TEST(FreeSlopes, ResponseVarianceIsMeasuredOverTheShapeTrend) {
  synthetic_model m = free_slope_model();
  for (int k : m.facts.recipe.free_slopes) m.facts.recipe.shape_beta[static_cast<std::size_t>(k)] += 0.02 * k;
  m.facts.recipe.weights_variance = true;
  const pcoef_system sys(m.facts, m.s);
  const output_map map(m.facts);
  std::vector<long long> before(80), after(80);
  for (int i = 0; i < 80; ++i) {
    before[i] = map.nearest_units(sys.shape_trend[i] + 0.3 * std::sin(1.3 * i));
    after[i] = before[i] + (i % 7 == 0 ? 3 : i % 5 == 0 ? -2 : 0);
  }
  const auto weights_at = [&](const std::vector<long long>& units) {
    std::vector<quad> y(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) y[i] = map.predictor(units[i]);
    return sys.weights(y);
  };
  const std::vector<quad> p = weights_at(before);
  const quad variance = weights_variance(sys, p);
  ASSERT_GT(variance, 0);
  m.facts.sigmasqr = static_cast<double>(variance) / 80 * 1.25;
  const pcoef_system stated(m.facts, m.s);
  const quad total = weights_variance_total(stated);
  for (const bool tangent : {true, false}) {
    SCOPED_TRACE(tangent ? "tangent" : "exact");
    const pcoef_system with = with_response_variance(stated, map, before, tangent);
    ASSERT_EQ(with.q(), stated.q() + 1);
    const pcoef_condition& c = with.conditions.back();
    quad at_p = -c.value;
    for (int i = 0; i < 80; ++i) at_p += c.row[i] * p[i];
    EXPECT_LT(static_cast<double>(quad_abs(at_p - (variance - total)) / variance), 1e-12);
    EXPECT_LT(free_column_ratio(m, with.a.back()), 1e-20);
  }
  const std::vector<quad> p_after = weights_at(after);
  std::vector<quad> dp(80);
  for (int i = 0; i < 80; ++i) dp[i] = p_after[i] - p[i];
  const quad curvature = step_curvature(stated, map, before, after);
  EXPECT_LT(static_cast<double>(quad_abs(curvature - weights_variance(stated, dp)) / curvature), 1e-12);
}

}  // namespace
}  // namespace quivane::datagen
