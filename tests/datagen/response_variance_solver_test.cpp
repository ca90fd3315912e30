// The solver with a stated variance of the grid responses, quadratic in them, on a small
// synthetic model: the stated sigmasqr below and above what an ordinary solve gives, met
// with the grid, the given weights and the sum, as the checker of committed data sees it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "datagen/properties/response_variance.h"
#include "datagen/weights/free_slopes.h"
#include "datagen/weights/pcoef_output.h"
#include "datagen/weights/pcoef_system.h"
#include "datagen/weights/response_variance_condition.h"
#include "tests/datagen/synthetic_model.h"

namespace quivane::datagen {
namespace {

// (1/N) sum pcoef (y - trend) of a solution, y its grid responses.
double variance_of(const synthetic_model& m, const pcoef_solution& sol) {
  long double sum = 0;
  const double trend = m.facts.beta[0];
  for (int i = 0; i < m.facts.n; ++i)
    sum += static_cast<long double>(sol.pcoef[static_cast<std::size_t>(i)]) *
           (static_cast<long double>(sol.grid_units[static_cast<std::size_t>(i)]) / 100000.0L - trend);
  return static_cast<double>(sum / m.facts.n);
}

TEST(ResponseVarianceSolver, MeetsTheStatedVarianceWithEveryOtherCondition) {
  synthetic_recipe recipe;
  // Few exact conditions for the points, so that the lattice's steps and their curvature stay small.
  recipe.n = 120;
  recipe.d = 12;
  recipe.given = 4;
  recipe.significant_digits = 8;
  const model_evaluator evaluate = scheme_evaluator<12, 120>();
  const synthetic_model plain = make_synthetic_model(recipe);
  ASSERT_EQ(plain.facts.trend, trend_kind::constant);
  const double natural = variance_of(plain, solve_synthetic(plain, evaluate));
  ASSERT_GT(natural, 0.0);
  for (const double factor : {0.6, 1.5}) {
    SCOPED_TRACE(factor);
    synthetic_model m = plain;
    // A value of 15 significant digits, as stated ones are.
    char text[32];
    std::snprintf(text, sizeof text, "%.14e", natural * factor);
    m.facts.sigmasqr = std::strtod(text, nullptr);
    m.facts.statements.push_back(sigmasqr_of_responses(15, strength::binding, "fixture"));
    m.facts.recipe.response_variance = true;
    const pcoef_solution sol = solve_synthetic(m, evaluate);
    const approximate want = *stated_response_variance(m.facts);
    EXPECT_LE(std::fabs(variance_of(m, sol) * m.facts.n - want.value), want.half_width);
    for (const property_result& r : check_model(m.facts, synthetic_parameters(m, sol.pcoef), evaluate))
      if (r.tag == strength::binding) {
        EXPECT_TRUE(r.held) << r.name << ": " << r.detail;
      }
  }
}

TEST(ResponseVarianceSolver, StepFormIsTheSecondOrderPartOfTheSteps) {
  // A constant trend, and a linear one whose slopes past the second are the fit's own; plain
  // output, so that a grid step is a step of the response itself.
  for (const bool free_slopes : {false, true}) {
    SCOPED_TRACE(free_slopes);
    synthetic_recipe recipe;
    recipe.trend = free_slopes ? trend_kind::linear : trend_kind::constant;
    synthetic_model m = make_synthetic_model(recipe);
    if (free_slopes) {
      std::erase_if(m.facts.references, [](const reference_output& r) { return r.kind == output_kind::value; });
      for (int k = 3; k <= recipe.d; ++k) m.facts.recipe.free_slopes.push_back(k);
      m.facts.recipe.shape_beta = m.facts.beta;
    }
    const pcoef_system sys(m.facts, m.s);
    ASSERT_EQ(sys.free_slopes.has_value(), free_slopes);
    const output_map map(m.facts);
    std::vector<long long> units(static_cast<std::size_t>(sys.n));
    for (std::size_t i = 0; i < units.size(); ++i)
      units[i] = map.nearest_units(sys.trend[i] + 0.01 * static_cast<double>(i % 7));
    const std::vector<int> values = {3, 10, 11, 25, 40};
    const std::vector<long> steps = {2, -3, 1, 5, -1};
    std::vector<long long> after = units;
    for (std::size_t c = 0; c < values.size(); ++c) after[static_cast<std::size_t>(values[c])] += steps[c];
    const std::vector<quad> form = step_quadratic_form(sys, map, units, values);
    quad kqk = 0;
    for (std::size_t c = 0; c < values.size(); ++c)
      for (std::size_t d = 0; d < values.size(); ++d) kqk += steps[c] * form[c * values.size() + d] * steps[d];
    const quad curvature = step_curvature(sys, map, units, after);
    ASSERT_GT(curvature, 0);
    // To the accuracy of the solves with R.
    EXPECT_LT(static_cast<double>(quad_abs(kqk - curvature) / curvature), 1e-12);
    EXPECT_EQ(form[1 * values.size() + 3], form[3 * values.size() + 1]);
  }
}

}  // namespace
}  // namespace quivane::datagen
