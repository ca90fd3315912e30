// The solver with sigmasqr stated as (1/N) p' R p of the weights, on small synthetic models:
// a constant trend on a grid and a linear trend with no grid, the stated sigmasqr below and
// above what an ordinary solve gives, met with every binding property as the checker of
// committed data sees it; and refused below the least that the conditions allow.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "datagen/properties/model_value_statements.h"
#include "datagen/weights/pcoef_system.h"
#include "datagen/weights/weights_variance_condition.h"
#include "tests/datagen/synthetic_model.h"

namespace quivane::datagen {
namespace {

// sigmasqr of 15 significant digits, as stated ones are.
double fifteen_digits(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.14e", v);
  return std::strtod(text, nullptr);
}

struct variance_case {
  const char* name;
  trend_kind trend;
  bool grid;
};

TEST(WeightsVarianceSolver, MeetsTheStatedVarianceOfTheWeightsWithEveryOtherCondition) {
  const model_evaluator evaluate = scheme_evaluator<12, 120>();
  for (const variance_case& c : {variance_case{"constant trend on a grid", trend_kind::constant, true},
                                 variance_case{"linear trend without a grid", trend_kind::linear, false}}) {
    SCOPED_TRACE(c.name);
    synthetic_recipe recipe;
    recipe.n = 120;
    recipe.d = 12;
    recipe.trend = c.trend;
    recipe.given = 4;
    recipe.significant_digits = 8;
    synthetic_model plain = make_synthetic_model(recipe);
    ASSERT_EQ(plain.facts.trend, c.trend);
    if (!c.grid) plain.facts.sample_values.reset();
    const double natural = weights_quadratic_form(plain.facts, synthetic_parameters(plain, solve_synthetic(plain, evaluate).pcoef));
    ASSERT_GT(natural, 0.0);
    for (const double factor : {0.6, 1.5}) {
      SCOPED_TRACE(factor);
      synthetic_model m = plain;
      m.facts.sigmasqr = fifteen_digits(natural * factor);
      m.facts.statements.push_back(sigmasqr_of_weights(1e-13, strength::binding, "fixture"));
      m.facts.recipe.weights_variance = true;
      const pcoef_solution sol = solve_synthetic(m, evaluate);
      const surrogate_parameters data = synthetic_parameters(m, sol.pcoef);
      EXPECT_LE(std::fabs(weights_quadratic_form(m.facts, data) - m.facts.sigmasqr), 1e-13 * m.facts.sigmasqr);
      int binding = 0;
      for (const property_result& r : check_model(m.facts, data, evaluate))
        if (r.tag == strength::binding) {
          ++binding;
          EXPECT_TRUE(r.held) << r.name << ": " << r.detail;
        }
      EXPECT_GT(binding, 5);
    }
    // The least p' R p that the conditions allow lies below every solution's; a stated
    // sigmasqr under it stops the solve.
    const quad lowest = lowest_weights_variance(pcoef_system(plain.facts, plain.s));
    EXPECT_GT(lowest, 0);
    EXPECT_LT(lowest, 0.6 * natural * plain.facts.n);
    synthetic_model short_of_it = plain;
    short_of_it.facts.sigmasqr = fifteen_digits(0.9 * static_cast<double>(lowest) / plain.facts.n);
    short_of_it.facts.recipe.weights_variance = true;
    try {
      solve_synthetic(short_of_it, evaluate);
      ADD_FAILURE() << "a variance below the least reachable was solved";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("out of reach"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace quivane::datagen
