// A log output whose values lie within 1e-10 of two-place decimals at every sample point,
// with given weights: a grid step bends the predictor by far more than that (a step of
// 0.01 near 6 moves it by about 3e-3, bent by 4e-6), so no lattice of steps meets them, so the exact conditions leave one value off the grid each. The solver meets
// every condition so, the property check counts the values off the grid and where they lie,
// and the fit of the weights takes those values as they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "datagen/properties/kriging_weights.h"
#include "datagen/properties/model_checks.h"
#include "datagen/weights/pcoef_conditions.h"
#include "tests/datagen/synthetic_model.h"

namespace quivane::datagen {
namespace {

// Eight given weights, the sum and an output inside the data: ten exact conditions.
synthetic_model off_grid_fixture(int off_grid_at_most) {
  synthetic_recipe recipe;
  recipe.uselog = 1;
  recipe.given = 8;
  recipe.decimals = 2;
  recipe.residual_weight = 8.0;
  recipe.noise = 0.002;
  recipe.theta_scale = 16.0;
  synthetic_model m = make_synthetic_model(recipe);
  sample_value_grid& g = *m.facts.sample_values;
  g.absolute = 1e-10;
  g.binding_points = {1, 30, 60};
  g.off_grid_at_most = off_grid_at_most;
  m.facts.recipe.convex_values = true;
  m.facts.recipe.shapes_tried = 4;
  m.facts.statements.push_back(kriging_weights_of_decimals(2, 1e-5, 1e-12, strength::binding, "fixture"));
  return m;
}

std::vector<int> off_grid_points(const synthetic_model& m, const std::vector<double>& values) {
  std::vector<int> points;
  for (int i = 0; i < m.facts.n; ++i) {
    long long units = 0;
    if (grid_miss(*m.facts.sample_values, values[static_cast<std::size_t>(i)], units) > 1.0) points.push_back(i + 1);
  }
  return points;
}

const property_result& result_named(const property_report& report, const std::string& name) {
  const auto it = std::find_if(report.begin(), report.end(), [&](const property_result& r) { return r.name == name; });
  if (it == report.end()) throw std::logic_error("no result " + name);
  return *it;
}

TEST(OffGridValues, EveryExactConditionHoldsWithOneValueOffTheGridEach) {
  const int conditions = static_cast<int>(pcoef_conditions(off_grid_fixture(0).facts, off_grid_fixture(0).s).size());
  ASSERT_EQ(conditions, 10);
  const synthetic_model m = off_grid_fixture(conditions);
  const model_evaluator evaluate = scheme_evaluator<12, 60>();
  const pcoef_solution sol = solve_synthetic(m, evaluate);
  const solution_checks got = check_solution(m, sol.pcoef, evaluate);
  EXPECT_EQ(got.given_differ, 0);
  EXPECT_LE(std::fabs(got.sum - m.facts.pcoef.exact_sum->value.value), m.facts.pcoef.exact_sum->value.half_width);
  EXPECT_LE(got.reference_miss, 1.0);
  EXPECT_TRUE(got.far_is_trend);
  const std::vector<double> values = sample_point_values(m.facts, synthetic_parameters(m, sol.pcoef), evaluate);
  const std::vector<int> off = off_grid_points(m, values);
  EXPECT_EQ(static_cast<int>(off.size()), conditions);
  for (int i : m.facts.sample_values->binding_points) EXPECT_EQ(std::count(off.begin(), off.end(), i), 0) << i;
  for (const property_result& r : check_model(m.facts, synthetic_parameters(m, sol.pcoef), evaluate))
    if (r.tag == strength::binding) {
      EXPECT_TRUE(r.held) << r.name << ": " << r.detail;
    }
}

// The same model with the grid at every point: no choice of grid steps meets the conditions.
TEST(OffGridValues, TheGridAtEveryPointIsOutOfReach) {
  const synthetic_model m = off_grid_fixture(0);
  EXPECT_THROW(solve_synthetic(m, scheme_evaluator<12, 60>()), std::runtime_error);
}

// The check of the grid: more values off it than the facts allow, or one at a point that is
// stated, misses; a fit of the weights to the decimals alone misses where values lie off.
TEST(OffGridValues, TheCheckCountsTheValuesOffTheGridAndWhereTheyLie) {
  const synthetic_model m = off_grid_fixture(10);
  const model_evaluator evaluate = scheme_evaluator<12, 60>();
  const pcoef_solution sol = solve_synthetic(m, evaluate);
  const std::vector<int> off =
      off_grid_points(m, sample_point_values(m.facts, synthetic_parameters(m, sol.pcoef), evaluate));
  ASSERT_FALSE(off.empty());
  struct corrupted_case {
    const char* what;
    void (*apply)(synthetic_model&, int first_off);
    const char* result;
  };
  const corrupted_case cases[] = {
      {"one value fewer allowed off the grid", [](synthetic_model& c, int) { --c.facts.sample_values->off_grid_at_most; },
       "synthetic.sample_values"},
      {"a value off the grid at a stated point",
       [](synthetic_model& c, int first) { c.facts.sample_values->binding_points.push_back(first); },
       "synthetic.sample_values"},
      {"no value allowed off the grid: the fit takes only decimals",
       [](synthetic_model& c, int) { c.facts.sample_values->off_grid_at_most = 0; }, "synthetic.pcoef.kriging_fit"},
  };
  EXPECT_TRUE(result_named(check_model(m.facts, synthetic_parameters(m, sol.pcoef), evaluate),
                           "synthetic.sample_values").held);
  for (const corrupted_case& c : cases) {
    SCOPED_TRACE(c.what);
    synthetic_model corrupted = m;
    c.apply(corrupted, off.front());
    EXPECT_FALSE(result_named(check_model(corrupted.facts, synthetic_parameters(corrupted, sol.pcoef), evaluate),
                              c.result).held);
  }
}

}  // namespace
}  // namespace quivane::datagen
