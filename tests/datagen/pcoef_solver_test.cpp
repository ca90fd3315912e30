// The weight solver on small synthetic models of every kind the models hold: constant or
// linear trend, plain or log output. Every condition is checked on the stored doubles,
// with the model's values taken through evaluate_surrogate.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <stdexcept>

#include "datagen/weights/correlation.h"
#include "datagen/weights/lattice_step.h"
#include "datagen/weights/pcoef_conditions.h"
#include "datagen/weights/pcoef_minimax.h"
#include "datagen/weights/pcoef_system.h"
#include "datagen/sets/prng.h"
#include "datagen/properties/weight_statements.h"
#include "tests/datagen/synthetic_model.h"

namespace quivane::datagen {
namespace {

struct kind_case {
  const char* name;
  trend_kind trend;
  int uselog;
  int n, d, given;
  int decimals;
  double residual_weight;
  model_evaluator (*evaluator)();
  bool grid_everywhere = true;
  double theta_scale = 1.0;
};

const kind_case constant_trend[] = {
    {"constant trend, plain output", trend_kind::constant, 0, 60, 12, 8, 5, 256.0, scheme_evaluator<12, 60>},
    {"constant trend, log output", trend_kind::constant, 1, 60, 12, 8, 5, 8.0, scheme_evaluator<12, 60>},
};

// A linear trend adds d conditions; the grid binds at a few stated points, and the exact
// conditions take as many values off it.
const kind_case linear_trend[] = {
    {"linear trend, log output", trend_kind::linear, 1, 80, 8, 4, 6, 256.0, scheme_evaluator<8, 80>, false, 16.0},
    {"linear trend, plain output", trend_kind::linear, 0, 80, 8, 4, 5, 256.0, scheme_evaluator<8, 80>, false, 16.0},
};

template <std::size_t K>
void expect_all_conditions(const kind_case (&cases)[K]) {
  for (const kind_case& c : cases) {
    SCOPED_TRACE(c.name);
    synthetic_recipe recipe;
    recipe.trend = c.trend;
    recipe.uselog = c.uselog;
    recipe.n = c.n;
    recipe.d = c.d;
    recipe.given = c.given;
    recipe.residual_weight = c.residual_weight;
    recipe.decimals = c.decimals;
    recipe.grid_everywhere = c.grid_everywhere;
    recipe.theta_scale = c.theta_scale;
    const synthetic_model m = make_synthetic_model(recipe);
    ASSERT_GE(static_cast<int>(m.facts.given_pcoef.size()), c.given - 2);
    const model_evaluator evaluate = c.evaluator();
    const pcoef_solution sol = solve_synthetic(m, evaluate);
    const solution_checks got = check_solution(m, sol.pcoef, evaluate);
    std::printf("  %s: %d of %d values on the grid, worst %.3f of the tolerance, trend ratio %.3g\n", c.name,
                got.on_grid, c.n, got.worst_value, got.trend_ratio);
    EXPECT_LE(got.worst_value, m.facts.recipe.tolerance_share);
    EXPECT_EQ(got.given_differ, 0);
    const approximate sum = m.facts.pcoef.exact_sum->value;
    EXPECT_LE(std::fabs(got.sum - sum.value), sum.half_width);
    EXPECT_LE(got.reference_miss, 1.0);
    EXPECT_TRUE(got.far_is_trend);
    const int conditions = static_cast<int>(pcoef_conditions(m.facts, m.s).size());
    EXPECT_GE(got.on_grid, c.grid_everywhere ? c.n : c.n - conditions);
    EXPECT_EQ(got.on_grid, sol.on_grid);
    if (c.trend == trend_kind::linear) {
      EXPECT_LE(got.trend_ratio, 8e-16);
    }
    // The checker of committed data sees the same: every binding statement holds.
    for (const property_result& r : check_model(m.facts, synthetic_parameters(m, sol.pcoef), evaluate))
      if (r.tag == strength::binding) {
        EXPECT_TRUE(r.held) << r.name << ": " << r.detail;
      }
  }
}

TEST(PcoefSolver, MeetsEveryConditionWithAConstantTrend) { expect_all_conditions(constant_trend); }

TEST(PcoefSolver, MeetsEveryConditionWithALinearTrend) { expect_all_conditions(linear_trend); }

// With log output a grid step moves the predictor by step / (value - offset): the solver
// must reach values whose spacing in the predictor differs from point to point.
TEST(PcoefSolver, LogOutputLandsOnTheOutputGridNotThePredictorGrid) {
  synthetic_recipe recipe;
  recipe.uselog = 1;
  recipe.given = 8;
  recipe.residual_weight = 8.0;
  const synthetic_model m = make_synthetic_model(recipe);
  const model_evaluator evaluate = scheme_evaluator<12, 60>();
  const pcoef_solution sol = solve_synthetic(m, evaluate);
  const std::vector<double> values = sample_point_values(m.facts, synthetic_parameters(m, sol.pcoef), evaluate);
  int off_predictor_grid = 0;
  for (double v : values) {
    const double y = std::log(v - m.facts.offset) * 1e5;
    off_predictor_grid += std::fabs(y - std::round(y)) > 1e-3;
  }
  EXPECT_GT(off_predictor_grid, 50);
  EXPECT_LE(check_solution(m, sol.pcoef, evaluate).worst_value, m.facts.recipe.tolerance_share);
}

// Weights that break a binding property are not kept: the solver goes on to the next
// shape, and fails when every shape's weights break one.
TEST(PcoefSolver, AbandonsAShapeWhoseWeightsBreakABindingProperty) {
  synthetic_recipe recipe;
  recipe.shapes_tried = 16;
  const synthetic_model m = make_synthetic_model(recipe);
  const model_evaluator evaluate = scheme_evaluator<12, 60>();
  const pcoef_solution plain = solve_synthetic(m, evaluate);
  std::vector<double> refused;
  const pcoef_solution sol = solve_synthetic(m, evaluate, [&](const std::vector<double>& pcoef) {
    if (!refused.empty()) return std::string();
    refused = pcoef;
    return std::string("binding property fails: a stated figure");
  });
  EXPECT_EQ(refused, plain.pcoef);
  EXPECT_GT(sol.shape_seed, plain.shape_seed);
  EXPECT_NE(sol.pcoef, plain.pcoef);
  EXPECT_EQ(std::count_if(sol.log.begin(), sol.log.end(),
                          [](const std::string& l) { return l.find("abandoned: binding property fails") != std::string::npos; }),
            1);
  EXPECT_THROW(solve_synthetic(m, evaluate, [](const std::vector<double>&) { return std::string("broken"); }),
               std::runtime_error);
}

}  // namespace
}  // namespace quivane::datagen

namespace quivane::datagen {
namespace {

// 4 conditions, 40 values: columns and target drawn from RND.
lattice_problem small_lattice(prng& rnd, double condition_weight) {
  lattice_problem pb;
  pb.q = 4;
  pb.m = 40;
  pb.block_size = 10;
  pb.condition_weight = condition_weight;
  for (int i = 0; i < pb.q * pb.m; ++i) pb.a.push_back(200.0 * (rnd.unit() - 0.5));
  for (int r = 0; r < pb.q; ++r) pb.target.push_back(3000.0 * (rnd.unit() - 0.5));
  return pb;
}

// A lattice whose columns are tangents of concave effects, as with log output: the polish
// starts from the tangent solution and must end on a lower objective, measured on the
// exact effects, and report the residual its steps really leave.
TEST(LatticePolish, LowersTheExactResidualOfTangentSteps) {
  prng rnd(11);
  lattice_problem pb = small_lattice(rnd, 8.0);
  std::vector<double> bend(pb.m);
  for (double& c : bend) c = 0.002 + 0.004 * rnd.unit();
  const auto effect = [&bend](int i, long k) {
    const double x = static_cast<double>(k);
    return x - bend[static_cast<std::size_t>(i)] * x * x;
  };
  const auto exact = [&](const std::vector<long>& steps) {
    double norm2 = 0.0, steps2 = 0.0;
    for (int r = 0; r < pb.q; ++r) {
      double v = -pb.target[r];
      for (int i = 0; i < pb.m; ++i) v += pb.a[static_cast<std::size_t>(r) * pb.m + i] * effect(i, steps[i]);
      norm2 += v * v;
    }
    for (long k : steps) steps2 += static_cast<double>(k) * static_cast<double>(k);
    return std::pair{std::sqrt(norm2), pb.condition_weight * pb.condition_weight * norm2 + steps2};
  };
  const lattice_result tangent = closest_steps(pb);
  pb.effective_step = effect;
  const lattice_result polished = closest_steps(pb);
  EXPECT_DOUBLE_EQ(polished.linear_residual, tangent.residual_norm);
  EXPECT_NEAR(polished.residual_norm, exact(polished.steps).first, 1e-9 * exact(polished.steps).first);
  EXPECT_LT(exact(polished.steps).second, exact(tangent.steps).second);
  EXPECT_LT(polished.residual_norm, exact(tangent.steps).first);
}

// Values whose exact effect bends far from the tangent beside values that barely bend: priced
// by their curvature, the strongly bent ones take smaller steps, and the exact residual left
// after the polish is smaller than with every step priced alike.
TEST(LatticePolish, CurvatureWeightsKeepBentValuesToSmallSteps) {
  prng rnd(23);
  lattice_problem pb = small_lattice(rnd, 32.0);
  std::vector<double> bend(pb.m);
  for (int i = 0; i < pb.m; ++i) bend[i] = (i % 4 == 0 ? 0.02 : 0.0002) * (1.0 + rnd.unit());
  pb.effective_step = [&bend](int i, long k) {
    const double x = static_cast<double>(k);
    return x - bend[static_cast<std::size_t>(i)] * x * x;
  };
  const auto largest_bent = [](const lattice_result& r) {
    long most = 0;
    for (std::size_t i = 0; i < r.steps.size(); i += 4) most = std::max(most, std::labs(r.steps[i]));
    return most;
  };
  const lattice_result alike = closest_steps(pb);
  pb.step_weight = curvature_step_weights(pb, 10);
  double least_bent = HUGE_VAL, most_straight = 0.0;
  for (int i = 0; i < pb.m; ++i) {
    if (i % 4 == 0) least_bent = std::min(least_bent, pb.step_weight[i]);
    else most_straight = std::max(most_straight, pb.step_weight[i]);
  }
  EXPECT_GT(least_bent, 10.0 * most_straight);
  const lattice_result priced = closest_steps(pb);
  std::printf("  exact residual %.3g (steps alike) and %.3g (priced); largest bent step %ld and %ld\n",
              alike.residual_norm, priced.residual_norm, largest_bent(alike), largest_bent(priced));
  EXPECT_LT(priced.residual_norm, alike.residual_norm);
  EXPECT_LT(largest_bent(priced), largest_bent(alike));
}

// BKZ stopped after a few tours, as large lattices are: fplll reports the limit, which is no
// failure, and the close vector found is measured as it is and near the one of a full reduction.
TEST(LatticeStep, ALimitOnBkzToursStillGivesACloseVector) {
  prng rnd(47);
  lattice_problem pb = small_lattice(rnd, 16.0);
  const lattice_result full = closest_steps(pb);
  for (int tours : {1, 2}) {
    pb.bkz_tours = tours;
    const lattice_result limited = closest_steps(pb);
    double norm2 = 0.0;
    for (int r = 0; r < pb.q; ++r) {
      double v = -pb.target[r];
      for (int i = 0; i < pb.m; ++i) v += pb.a[static_cast<std::size_t>(r) * pb.m + i] * static_cast<double>(limited.steps[i]);
      norm2 += v * v;
    }
    std::printf("  %d tours: residual %.3g, full reduction %.3g\n", tours, limited.residual_norm, full.residual_norm);
    EXPECT_NEAR(limited.residual_norm, std::sqrt(norm2), 1e-9 * std::sqrt(norm2));
    EXPECT_LT(limited.residual_norm, 2.0 * full.residual_norm + 1.0);
  }
}

// A condition quadratic in the steps, as a stated variance is: the lattice on its tangent
// alone leaves it far off; with its form the polish and the refinements on its tangent at the
// steps found meet it as it is, and report the residual that the steps really leave.
TEST(LatticePolish, MeetsAQuadraticConditionAsItIs) {
  prng rnd(31);
  lattice_problem pb = small_lattice(rnd, 16.0);
  std::vector<double> u(pb.m);
  for (double& v : u) v = rnd.unit() - 0.5;
  std::vector<double> form(static_cast<std::size_t>(pb.m) * pb.m);
  for (int i = 0; i < pb.m; ++i)
    for (int j = 0; j < pb.m; ++j) form[static_cast<std::size_t>(i) * pb.m + j] = 0.5 * u[i] * u[j];
  const double offset = 40.0;
  const auto exact = [&](const std::vector<long>& steps) {
    double norm2 = 0.0, uk = 0.0;
    for (int i = 0; i < pb.m; ++i) uk += u[i] * static_cast<double>(steps[i]);
    for (int r = 0; r < pb.q; ++r) {
      double v = -pb.target[r] + (r == 2 ? 0.5 * uk * uk - offset : 0.0);
      for (int i = 0; i < pb.m; ++i) v += pb.a[static_cast<std::size_t>(r) * pb.m + i] * static_cast<double>(steps[i]);
      norm2 += v * v;
    }
    return std::sqrt(norm2);
  };
  const lattice_result tangent = closest_steps(pb);
  pb.quadratic_row = 2;
  pb.quadratic_form = form;
  pb.quadratic_offset = offset;
  const lattice_result met = closest_steps(pb);
  std::printf("  exact residual %.3g on the tangent alone, %.3g with the form\n", exact(tangent.steps),
              met.residual_norm);
  EXPECT_NEAR(met.residual_norm, exact(met.steps), 1e-9 * exact(met.steps));
  EXPECT_LT(met.residual_norm, 0.1 * exact(tangent.steps));
  EXPECT_LT(met.residual_norm, 3.0 * tangent.residual_norm);
}

// The conditions of a small log-output model: the bounded-share change must move every
// condition by exactly what is asked, and with a smaller largest share than the
// least-norm change, which loads the points of the given weights.
TEST(BoundedShareChange, MeetsTheConditionsWithASmallerLargestShare) {
  synthetic_recipe recipe;
  recipe.uselog = 1;
  recipe.given = 8;
  const synthetic_model m = make_synthetic_model(recipe);
  const pcoef_system sys(m.facts, m.s);
  prng rnd(5);
  std::vector<quad> delta(sys.q()), w(sys.n);
  for (quad& v : delta) v = 1e-6 * (rnd.unit() - 0.5);
  for (quad& v : w) v = 1e-8 * (1.0 + rnd.unit());
  const auto largest = [&](const std::vector<quad>& dy) {
    quad worst = 0;
    for (int i = 0; i < sys.n; ++i) worst = std::max(worst, quad_abs(dy[i]) / w[i]);
    return static_cast<double>(worst);
  };
  const std::vector<quad> plain = sys.least_change(delta, w);
  const std::vector<quad> bounded = least_largest_change(sys, delta, w);
  for (int r = 0; r < sys.q(); ++r) {
    quad moved = 0;
    for (int i = 0; i < sys.n; ++i) moved += sys.a[r][i] * bounded[i];
    EXPECT_LE(static_cast<double>(quad_abs(moved - delta[r])), 1e-12 * static_cast<double>(quad_abs(delta[r])))
        << sys.conditions[r].name;
  }
  EXPECT_LT(largest(bounded), 0.8 * largest(plain));
  std::printf("  largest share: least-norm %.3g, bounded %.3g\n", largest(plain), largest(bounded));
}

// A full-size synthetic model, timed (about 2 s in a release build). Tangent steps alone
// leave curvature misses of several allowances at this size.
struct full_size_case {
  int n, d;
  int shapes_tried;
  model_evaluator (*evaluator)();
};

// The solver on M, its log printed and its time in SECONDS.
pcoef_solution timed_solve(const synthetic_model& m, const model_evaluator& evaluate, double& seconds) {
  const auto t0 = std::chrono::steady_clock::now();
  pcoef_solution sol = solve_synthetic(m, evaluate);
  seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  for (const std::string& line : sol.log) std::printf("  %s\n", line.c_str());
  return sol;
}

void expect_full_size(const full_size_case& c) {
  SCOPED_TRACE(std::to_string(c.n) + " x " + std::to_string(c.d));
  synthetic_recipe recipe;
  recipe.n = c.n;
  recipe.d = c.d;
  recipe.uselog = 1;
  recipe.residual_weight = 8.0;
  recipe.shapes_tried = c.shapes_tried;
  const synthetic_model m = make_synthetic_model(recipe);
  const model_evaluator evaluate = c.evaluator();
  double seconds = 0.0;
  const pcoef_solution sol = timed_solve(m, evaluate, seconds);
  const solution_checks got = check_solution(m, sol.pcoef, evaluate);
  std::printf("  solved in %.2f s, worst value %.3f of the tolerance\n", seconds, got.worst_value);
  EXPECT_LE(got.worst_value, m.facts.recipe.tolerance_share);
  EXPECT_EQ(got.given_differ, 0);
  EXPECT_LE(got.reference_miss, 1.0);
}

TEST(PcoefSolverFullSize, LogOutput188x96) { expect_full_size({188, 96, 1, scheme_evaluator<96, 188>}); }

// About 10 s each in a release build. The first two shapes of the 812-point model miss
// weight targets, so it tries a few.
TEST(PcoefSolverFullSize, LogOutputLarger) {
  expect_full_size({544, 124, 1, scheme_evaluator<124, 544>});
  expect_full_size({812, 84, 4, scheme_evaluator<84, 812>});
}

}  // namespace
}  // namespace quivane::datagen

namespace quivane::datagen {
namespace {

// The 2-norm condition number of R from a few power and inverse iterations.
double condition_estimate(const refined_solver& r) {
  const int n = r.size();
  const auto iterate = [&](bool inverse) {
    std::vector<quad> x(n, 1);
    quad lambda = 0;
    for (int step = 0; step < 25; ++step) {
      std::vector<quad> y = inverse ? r.solve(x) : r.multiply(x);
      quad norm = 0;
      for (quad v : y) norm += v * v;
      norm = std::sqrt(static_cast<long double>(norm));
      quad xx = 0;
      for (quad v : x) xx += v * v;
      lambda = norm / std::sqrt(static_cast<long double>(xx));
      for (int i = 0; i < n; ++i) x[i] = y[i] / norm;
    }
    return static_cast<double>(lambda);
  };
  return iterate(false) * iterate(true);
}

// Full-size linear-trend models on a clustered, badly conditioned set: every exact condition
// (given weights, the sum, orthogonality to the trend, the reference output) in the
// continuous solve, the values off the grid as many as the conditions, then 30 of them
// pulled back onto the grid by the lattice. About a minute each in a release build.
struct linear_full_case {
  const char* name;
  int n, d, uselog;
  int moved_percent;  // tight clusters: cond(R) near 1e8
  model_evaluator (*evaluator)();
  int pulled_back = 0;
};

void expect_linear_full_size(const linear_full_case& c) {
  SCOPED_TRACE(c.name);
  synthetic_recipe recipe;
  recipe.n = c.n;
  recipe.d = c.d;
  recipe.uselog = c.uselog;
  recipe.trend = trend_kind::linear;
  recipe.grid_everywhere = false;
  recipe.moved_percent = c.moved_percent;
  recipe.pulled_back = c.pulled_back;
  recipe.decimals = c.uselog ? 6 : 5;
  const synthetic_model m = make_synthetic_model(recipe);
  const model_evaluator evaluate = c.evaluator();
  double seconds = 0.0;
  const pcoef_solution sol = timed_solve(m, evaluate, seconds);
  const solution_checks got = check_solution(m, sol.pcoef, evaluate);
  const refined_solver correlation(correlation_matrix(m.s, m.facts.n, m.facts.d, m.facts.theta, m.facts.p), m.facts.n);
  const int q = static_cast<int>(pcoef_conditions(m.facts, m.s).size());
  std::printf("  %s: solved in %.1f s; cond(R) about %.3g; %d of %d values on the grid (%d conditions); worst %.3f "
              "of the tolerance where it binds; trend ratio %.3g, largest |F' pcoef| %.3g\n",
              c.name, seconds, condition_estimate(correlation), got.on_grid, c.n, q, got.worst_value,
              got.trend_ratio, got.trend_largest);
  EXPECT_LE(got.worst_value, m.facts.recipe.tolerance_share);
  EXPECT_GE(got.on_grid, c.n - q + c.pulled_back);
  EXPECT_EQ(got.given_differ, 0);
  EXPECT_LE(got.reference_miss, 1.0);
  EXPECT_TRUE(got.far_is_trend);
  EXPECT_LE(got.trend_ratio, 8e-16);
  for (const property_result& r : check_model(m.facts, synthetic_parameters(m, sol.pcoef), evaluate))
    if (r.tag == strength::binding) {
      EXPECT_TRUE(r.held) << r.name << ": " << r.detail;
    }
}

TEST(PcoefSolverFullSize, LinearTrend544x124Log) {
  expect_linear_full_size({"544 x 124, log output", 544, 124, 1, 3, scheme_evaluator<124, 544>, 30});
}
TEST(PcoefSolverFullSize, LinearTrend514x124Plain) {
  expect_linear_full_size({"514 x 124, plain output", 514, 124, 0, 3, scheme_evaluator<124, 514>, 30});
}
TEST(PcoefSolverFullSize, LinearTrend218x44Plain) {
  expect_linear_full_size({"218 x 44, plain output", 218, 44, 0, 7, scheme_evaluator<44, 218>, 30});
}

}  // namespace
}  // namespace quivane::datagen

namespace quivane::datagen {
namespace {

// The grid variants that models state, on the small plain-output models of both trends:
// every binding statement of each must hold through the checker of committed data.
struct grid_variant {
  const char* name;
  std::function<void(synthetic_model&, const std::vector<double>& first_values)> apply;
};

void expect_grid_variants(trend_kind trend, int n, int d, const model_evaluator& evaluate) {
  synthetic_recipe recipe;
  recipe.trend = trend;
  recipe.n = n;
  recipe.d = d;
  recipe.given = trend == trend_kind::linear ? 4 : 8;
  recipe.theta_scale = 32.0;  // weights of fitted-looking size, as the real models have
  recipe.grid_everywhere = trend == trend_kind::constant;
  const synthetic_model plain = make_synthetic_model(recipe);
  const std::vector<double> first =
      sample_point_values(plain.facts, synthetic_parameters(plain, solve_synthetic(plain, evaluate).pcoef), evaluate);
  const grid_variant variants[] = {
      {"no grid", [](synthetic_model& m, const std::vector<double>&) { m.facts.sample_values.reset(); }},
      {"eight significant digits", [](synthetic_model& m, const std::vector<double>&) {
         m.facts.sample_values->significant_digits = 8;
       }},
      {"relative tolerance 1e-10", [](synthetic_model& m, const std::vector<double>&) {
         m.facts.sample_values->relative = 1e-10;
       }},
      {"at or above the decimal", [](synthetic_model& m, const std::vector<double>&) {
         m.facts.sample_values->window = grid_window::above;
       }},
      {"a given value of sum pcoef(i) s(i,3)", [](synthetic_model& m, const std::vector<double>&) {
         // With a linear trend every such sum is zero already. The weights of this fixture
         // are large: the rounding to doubles leaves a few 1e-12 of the sum.
         if (m.facts.trend == trend_kind::constant)
           m.facts.statements.push_back(column_sum(3, 0.25, 1e-10, strength::binding, "test"));
       }},
      {"weights of at most 15 significant digits", [](synthetic_model& m, const std::vector<double>&) {
         m.facts.statements.push_back(weights_of_at_most_digits(15, strength::target, "test"));
       }},
      {"a value pinned at point 13", [](synthetic_model& m, const std::vector<double>& y) {
         // Three grid steps from where the model would be: the pin must move it.
         m.facts.sample_values->pinned.push_back({13, std::round(y[12] * 1e5) / 1e5 + 3e-5});
       }},
      {"a shape inside the ranges, a value held at point 7", [](synthetic_model& m, const std::vector<double>& y) {
         // The values' range a little wider than the first solve's, and one value held three
         // grid steps from where that solve put it, as a stated end of the range would be.
         m.facts.recipe.range_iterations = 5000;
         m.facts.recipe.range_value_low = *std::min_element(y.begin(), y.end()) - 1.0;
         m.facts.recipe.range_value_high = *std::max_element(y.begin(), y.end()) + 1.0;
         m.facts.recipe.range_weight_low = -1e6;
         m.facts.recipe.range_weight_high = 1e6;
         m.facts.recipe.range_pins = {{7, std::round(y[6] * 1e5) / 1e5 + 3e-5}};
       }},
      {"a signed shape kept: the binding values held at decimals, the others from the shape",
       [](synthetic_model& m, const std::vector<double>& y) {
         // Three more positive weights than the first solve has, every free weight at least 1
         // from zero, held through the grid and the correction. Only where the grid binds at
         // some points (the linear trend's fixture).
         if (m.facts.sample_values->everywhere) return;
         m.facts.recipe.range_iterations = 5000;
         m.facts.recipe.range_value_low = *std::min_element(y.begin(), y.end()) - 1.0;
         m.facts.recipe.range_value_high = *std::max_element(y.begin(), y.end()) + 1.0;
         m.facts.recipe.range_weight_low = -1e6;
         m.facts.recipe.range_weight_high = 1e6;
         m.facts.recipe.range_least_magnitude = 1.0;
         m.facts.recipe.range_grid_binding = true;
         m.facts.recipe.off_grid_from_shape = true;
         const pcoef_system sys(m.facts, m.s);
         std::vector<quad> r(y.begin(), y.end());
         int positive = 0;
         for (quad v : sys.weights(r)) positive += v > 0;
         m.facts.pcoef.positive_count = stated<int>{positive + 3, strength::binding};
       }},
  };
  for (const grid_variant& v : variants) {
    SCOPED_TRACE(v.name);
    synthetic_model m = plain;
    v.apply(m, first);
    pcoef_solution sol;
    try {
      sol = solve_synthetic(m, evaluate);
    } catch (const std::runtime_error& e) {
      ADD_FAILURE() << e.what();
      continue;
    }
    const property_report report = check_model(m.facts, synthetic_parameters(m, sol.pcoef), evaluate);
    int binding = 0;
    for (const property_result& r : report)
      if (r.tag == strength::binding) {
        ++binding;
        EXPECT_TRUE(r.held) << r.name << ": " << r.detail;
      }
    EXPECT_GT(binding, 0);
    if (const int digits = stated_weight_digits(m.facts)) {
      for (double w : sol.pcoef) EXPECT_LE(significant_digits(w), digits) << w;
    }
    if (!m.facts.sample_values) continue;
    const std::vector<double> y = sample_point_values(m.facts, synthetic_parameters(m, sol.pcoef), evaluate);
    for (const pinned_value& p : m.facts.sample_values->pinned)
      EXPECT_NEAR(y[p.point - 1], p.value, 1e-9);
    for (const pinned_value& p : m.facts.recipe.range_pins) EXPECT_NEAR(y[p.point - 1], p.value, 1e-9);
  }
}

TEST(PcoefSolverGrid, VariantsWithAConstantTrend) {
  expect_grid_variants(trend_kind::constant, 60, 12, scheme_evaluator<12, 60>());
}

TEST(PcoefSolverGrid, VariantsWithALinearTrend) {
  expect_grid_variants(trend_kind::linear, 80, 8, scheme_evaluator<8, 80>());
}

}  // namespace
}  // namespace quivane::datagen

namespace quivane::datagen {
namespace {

// Stated doubles: the weights summing in index order to -2^-39, and the output inside the
// data stated bit for bit, a little away from where a first solve puts it. Both are reached
// only where the partial sums are of the weights' fitted-looking size, hence the smooth
// response.
struct exact_case {
  const char* name;
  trend_kind trend;
  int uselog;
  int n, d;
  model_evaluator (*evaluator)();
};

const exact_case exact_cases[] = {
    {"constant trend, plain output", trend_kind::constant, 0, 60, 12, scheme_evaluator<12, 60>},
    {"constant trend, log output", trend_kind::constant, 1, 60, 12, scheme_evaluator<12, 60>},
};

TEST(PcoefSolverExactDoubles, IndexOrderSumAndOutputsBitForBit) {
  for (const exact_case& c : exact_cases) {
    SCOPED_TRACE(c.name);
    synthetic_recipe recipe;
    recipe.trend = c.trend;
    recipe.uselog = c.uselog;
    recipe.n = c.n;
    recipe.d = c.d;
    recipe.given = 4;
    recipe.theta_scale = 32.0;
    recipe.noise = 0.003;  // a smooth response: weights of fitted-looking size, as the index-order sum needs
    recipe.residual_weight = c.uselog ? 8.0 : 256.0;
    recipe.grid_everywhere = c.trend == trend_kind::constant;
    synthetic_model m = make_synthetic_model(recipe);
    const model_evaluator evaluate = c.evaluator();
    const pcoef_solution first = solve_synthetic(m, evaluate);
    reference_output& ref = m.facts.references.front();
    const double near = evaluate(synthetic_parameters(m, first.pcoef), ref.xin.data());
    ref.kind = output_kind::exact;
    ref.value = near + 3e-8;
    // The index-order sum differs from the exact sum by the roundings of the partial sums,
    // far more than the synthetic exact-sum window: it takes that statement's place.
    const double sum = -0x1p-39;
    m.facts.pcoef.exact_sum.reset();
    m.facts.statements.push_back(index_order_sum_is(sum, strength::binding, "test"));
    const pcoef_solution sol = solve_synthetic(m, evaluate);
    const surrogate_parameters data = synthetic_parameters(m, sol.pcoef);
    EXPECT_EQ(evaluate(data, ref.xin.data()), ref.value);
    EXPECT_EQ(index_order_sum(sol.pcoef), sum);
    for (const property_result& r : check_model(m.facts, data, evaluate))
      if (r.tag == strength::binding) {
        EXPECT_TRUE(r.held) << r.name << ": " << r.detail;
      }
  }
}

}  // namespace
}  // namespace quivane::datagen
