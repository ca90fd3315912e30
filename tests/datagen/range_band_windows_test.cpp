// The band-window pass of a range shape: each free weight held to the magnitude band and sign
// the moves towards the counts gave it, so that the values come back into their window and
// the pinned ends stay the extremes while the counts hold.
#include "datagen/weights/range_band_windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "datagen/weights/free_slopes.h"
#include "datagen/weights/pcoef_system.h"
#include "tests/datagen/synthetic_model.h"

namespace quivane::datagen {
namespace {

TEST(RangeBandWindows, EachFreeWeightKeepsItsBandAndSign) {
  // Windows [-1, 1]; weight 0 given; edges 0.1 and 0.5, least magnitude 0.002.
  range_box box{{0.3, -1, -1, -1, -1, -1, -0.5}, {0.3, 1, 1, 1, 1, 1, 1},
                std::vector<double>(7, 0.0), std::vector<double>(7, 1.0)};
  const std::vector<quad> p = {0.3, 0.05, -0.3, 0.7, -0.0001, 1.4, -0.7};
  const range_box b = band_window_box(box, {0.1, 0.5}, 0.002, p);
  const double m = range_band_margin;
  struct expected { double low, high; };
  const expected want[] = {
      {0.3, 0.3},                          // given: as it was
      {0.002, 0.1 * (1 - m)},              // lowest band, positive
      {-0.5 * (1 - m), -0.1 * (1 + m)},    // middle band, negative
      {0.5 * (1 + m), 1.0},                // highest band, open above: the window's bound
      {-0.1 * (1 - m), -0.002},            // below the least magnitude: lowest band, its sign
      {0.5 * (1 + m), 1.0},                // beyond the window: the highest band inside it
      {-0.5, -0.002},                      // its band lies outside the window: its side of zero
  };
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_DOUBLE_EQ(b.weight_low[i], want[i].low) << i;
    EXPECT_DOUBLE_EQ(b.weight_high[i], want[i].high) << i;
  }
  EXPECT_EQ(b.value_low, box.value_low);
  EXPECT_EQ(b.value_high, box.value_high);
}

TEST(RangeBandWindows, AGroupTakesItsBandsByRankAndABlockItsMeanMagnitude) {
  range_box box{{0.3, -1, -1, -1, -1, -1, -0.5}, {0.3, 1, 1, 1, 1, 1, 1},
                std::vector<double>(7, 0.0), std::vector<double>(7, 1.0)};
  const std::vector<quad> p = {0.3, 0.05, -0.3, 0.7, -0.0001, 1.4, -0.7};
  // Points 1 to 4 and 6, point 1 given: of the free ones the largest, 1.4, in the top band, 0.7
  // in the middle one, 0.3 and 0.05 in the lowest; point 5 and 7 by their own magnitudes.
  const range_box b = grouped_band_window_box(box, {0.1, 0.5}, 0.002, {{{1, 2, 3, 4, 6}, {2, 1, 1}}}, p);
  const double m = range_band_margin;
  struct expected { double low, high; };
  const expected want[] = {
      {0.3, 0.3}, {0.002, 0.1 * (1 - m)}, {-0.1 * (1 - m), -0.002}, {0.1 * (1 + m), 0.5 * (1 - m)},
      {-0.1 * (1 - m), -0.002}, {0.5 * (1 + m), 1.0}, {-0.5, -0.002},
  };
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_DOUBLE_EQ(b.weight_low[i], want[i].low) << i;
    EXPECT_DOUBLE_EQ(b.weight_high[i], want[i].high) << i;
  }
  // Points 2 to 4 with their signs in P: a mean magnitude of 0.5 is a sum of 1.5.
  const std::vector<extra_condition> rows = mean_magnitude_rows({{2, 4, 0.5}}, p);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].row, (std::vector<double>{0, 1, -1, 1, 0, 0, 0}));
  EXPECT_DOUBLE_EQ(static_cast<double>(rows[0].value), 1.5);
}

// An 80-point, 20-input model with log output and slopes 3 to 20 the fit's, weights of about
// one, a value window around its trend with its ends pinned at two points, and counts of
// weights in the bands of 0.1 and 0.5 that the moves towards them reach.
synthetic_model band_model() {
  synthetic_recipe recipe;
  recipe.trend = trend_kind::linear;
  recipe.uselog = 1;
  recipe.n = 80;
  recipe.d = 20;
  recipe.given = 3;
  recipe.decimals = 5;
  recipe.theta_scale = 64.0;
  recipe.moved_percent = 60;
  recipe.lattice_values = 50;
  synthetic_model m = make_synthetic_model(recipe);
  std::erase_if(m.facts.references, [](const reference_output& r) { return r.kind == output_kind::value; });
  generator_recipe& r = m.facts.recipe;
  for (int k = 3; k <= recipe.d; ++k) r.free_slopes.push_back(k);
  r.shape_beta = m.facts.beta;
  r.range_iterations = 5000;
  r.range_weight_low = -1.0;
  r.range_weight_high = 1.0;
  r.range_least_magnitude = 0.002;
  r.range_margin = 0.02;
  r.range_free_columns = true;
  r.band_edges = {0.1, 0.5};
  r.band_counts = {40, 35, 5};
  m.facts.pcoef.positive_count = stated<int>{40, strength::binding};
  return m;
}

// The solver with the fitted slopes: once to learn them, once with them.
pcoef_solution solve_fitted(synthetic_model& m, const model_evaluator& evaluate) {
  try {
    return solve_synthetic(m, evaluate);
  } catch (const fitted_slopes_differ& e) {
    m.facts.beta = e.beta;
  }
  return solve_synthetic(m, evaluate);
}

TEST(RangeBandWindows, SolverKeepsTheCountsTheValueWindowAndThePinnedEnds) {
  const model_evaluator evaluate = scheme_evaluator<20, 80>();
  synthetic_model m = band_model();
  // The window: the shape trend's span widened by 0.3; its ends pinned 0.01 beyond it, at the
  // points of the lowest and the highest trend.
  const pcoef_system probe(m.facts, m.s);
  const auto [lowest, highest] = std::minmax_element(probe.shape_trend.begin(), probe.shape_trend.end());
  const int low_point = static_cast<int>(lowest - probe.shape_trend.begin());
  const int high_point = static_cast<int>(highest - probe.shape_trend.begin());
  const double low = *lowest - 0.3, high = *highest + 0.3;
  const auto decimal_of = [&](double predictor) {
    return std::round((m.facts.offset + std::exp(predictor)) * 1e5) / 1e5;
  };
  m.facts.recipe.range_value_low = low;
  m.facts.recipe.range_value_high = high;
  m.facts.recipe.range_pins = {{low_point + 1, decimal_of(low - 0.01)}, {high_point + 1, decimal_of(high + 0.01)}};
  for (bool pass : {true, false}) {
    synthetic_model run = m;
    run.facts.recipe.range_band_windows = pass;
    const pcoef_solution sol = solve_fitted(run, evaluate);
    int bands[3] = {0, 0, 0}, positive = 0;
    for (double v : sol.pcoef) {
      ++bands[(std::fabs(v) > 0.1) + (std::fabs(v) > 0.5)];
      positive += v > 0;
    }
    std::vector<double> y = sample_point_values(run.facts, synthetic_parameters(run, sol.pcoef), evaluate);
    for (double& v : y) v = std::log(v - run.facts.offset);
    int outside = 0;
    double farthest = 0.0;
    for (int i = 0; i < 80; ++i) {
      if (i == low_point || i == high_point) continue;
      const double e = std::max(low - y[static_cast<std::size_t>(i)], y[static_cast<std::size_t>(i)] - high);
      outside += e > 0;
      farthest = std::max(farthest, e);
    }
    const auto [ymin, ymax] = std::minmax_element(y.begin(), y.end());
    const bool ends_pinned = ymin - y.begin() == low_point && ymax - y.begin() == high_point;
    std::printf("  pass %d: bands %d %d %d, %d positive; %d values outside the window, by up to %.3g; ends %s\n",
                pass, bands[0], bands[1], bands[2], positive, outside, farthest, ends_pinned ? "pinned" : "moved");
    if (pass) {
      EXPECT_EQ(bands[0], 40);
      EXPECT_EQ(bands[1], 35);
      EXPECT_EQ(bands[2], 5);
      EXPECT_EQ(positive, 40);
      EXPECT_EQ(outside, 0);
      EXPECT_TRUE(ends_pinned);
    } else {
      // The moves towards the counts alone leave values outside the window.
      EXPECT_GT(outside, 0);
      EXPECT_FALSE(ends_pinned);
    }
  }
}

}  // namespace
}  // namespace quivane::datagen
