// The shape inside stated ranges: a point of the ranges that meets every exact condition
// where one exists, the distance left where the ranges exclude the conditions, the signs it
// holds the free weights to, the stated count above a magnitude, and values held at their
// decimals.
#include "datagen/weights/range_shape.h"
#include "datagen/weights/range_shape_windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "range_box_checks.h"
#include "synthetic_model.h"

namespace quivane::datagen {
namespace {

TEST(RangeShape, FindsAPointOfTheRangesThatMeetsEveryCondition) {
  const synthetic_model m = make_synthetic_model({});
  const pcoef_system sys(m.facts, m.s);
  const range_box box = box_around(sys, feasible_weights(sys), 0.5);
  // The start: the trend, with no weights at all, outside most windows.
  const range_shape_result r =
      range_shape(sys, box, std::vector<quad>(sys.trend.begin(), sys.trend.end()),
                  std::vector<quad>(static_cast<std::size_t>(sys.n), 0), 20000, 1e-9);
  EXPECT_LE(r.excess, 1e-9);
  EXPECT_LT(r.iterations, 20000);
  EXPECT_LE(largest_outside(box, r.pcoef, range_values(sys, r.pcoef)), 1e-8);
  for (quad v : sys.residuals(r.pcoef)) EXPECT_LT(std::fabs(static_cast<double>(v)), 1e-8);
}

TEST(RangeShape, ReportsHowFarTheRangesStayFromTheConditions) {
  const synthetic_model m = make_synthetic_model({});
  const pcoef_system sys(m.facts, m.s);
  range_box box = box_around(sys, feasible_weights(sys), 0.5);
  // A given weight's window moved 2 away from its value: no point of the ranges meets the
  // conditions, and the weights found keep the given value, 2 outside the window.
  const std::size_t g = static_cast<std::size_t>(m.facts.given_pcoef.front().index - 1);
  box.weight_low[g] += 2.0;
  box.weight_high[g] += 2.0;
  const range_shape_result r = range_shape(sys, box, std::vector<quad>(sys.trend.begin(), sys.trend.end()),
                                           std::vector<quad>(static_cast<std::size_t>(sys.n), 0), 2000, 1e-9);
  EXPECT_GE(r.excess, 2.0 - 1e-9);
  EXPECT_EQ(static_cast<double>(r.pcoef[g]), m.facts.given_pcoef.front().value);
}

TEST(RangeShape, SignedBoxHoldsTheStatedCountOfPositiveWeightsAndAWindowsSign) {
  synthetic_model m = make_synthetic_model({});
  m.facts.recipe.range_least_magnitude = 0.25;
  const pcoef_system probe(m.facts, m.s);
  const std::vector<quad> p = feasible_weights(probe);
  int positive = 0;
  for (quad v : p) positive += v > 0;
  m.facts.pcoef.positive_count = stated<int>{positive + 3, strength::binding};
  const pcoef_system sys(m.facts, m.s);
  // Windows wide enough to hold zero, so that every free weight's sign is open.
  double largest = 0.0;
  for (quad v : p) largest = std::max(largest, std::fabs(static_cast<double>(v)));
  range_box box = box_around(sys, p, largest + 1.0);
  // A free weight, positive in P, whose window lies below zero: it keeps the window's sign,
  // so that the count takes one more flip among the others.
  std::size_t held = 0;
  while (box.weight_low[held] == box.weight_high[held] || !(p[held] > 0)) ++held;
  box.weight_low[held] = -3.0;
  box.weight_high[held] = -1.0;
  const range_box signed_box = signed_range_box(sys, box, p);
  EXPECT_EQ(signed_box.weight_low[held], -3.0);
  EXPECT_EQ(signed_box.weight_high[held], -1.0);
  int held_positive = 0, flipped = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (signed_box.weight_low[i] == signed_box.weight_high[i]) {
      held_positive += signed_box.weight_low[i] > 0;
      continue;
    }
    ASSERT_TRUE(signed_box.weight_low[i] >= 0.25 || signed_box.weight_high[i] <= -0.25) << i;
    held_positive += signed_box.weight_low[i] > 0;
    if (i != held) flipped += (signed_box.weight_low[i] > 0) != (p[i] > 0);
  }
  EXPECT_EQ(held_positive, positive + 3);
  EXPECT_EQ(flipped, 4);
}

TEST(RangeShape, MagnitudeCountBoxHoldsTheStatedCountAboveTheBoundGivenWeightsCounted) {
  synthetic_model m = make_synthetic_model({});
  m.facts.recipe.range_least_magnitude = 0.01;
  const pcoef_system probe(m.facts, m.s);
  const std::vector<quad> p = feasible_weights(probe);
  double largest = 0.0;
  for (quad v : p) largest = std::max(largest, std::fabs(static_cast<double>(v)));
  // The bound: the median magnitude of the given weights, so that some of them lie above it.
  std::vector<double> given;
  for (const given_weight& g : m.facts.given_pcoef) given.push_back(std::fabs(g.value));
  std::sort(given.begin(), given.end());
  const double bound = given[given.size() / 2];
  int given_above = 0;
  for (double v : given) given_above += v > bound;
  ASSERT_GT(given_above, 0);
  m.facts.pcoef.above_magnitude = bound;
  m.facts.pcoef.above_magnitude_count = stated<int>{given_above + 7, strength::target};
  const pcoef_system sys(m.facts, m.s);
  const range_box signed_box = signed_range_box(sys, box_around(sys, p, largest + 1.0), p);
  const range_box b = magnitude_count_box(sys, signed_box, p);
  int held_above = 0;
  std::vector<double> free_magnitudes;
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (b.weight_low[i] == b.weight_high[i]) continue;
    const bool positive = signed_box.weight_low[i] > 0;
    // Every free weight keeps its sign and lies wholly above or wholly below the bound, with the margin.
    EXPECT_EQ(b.weight_low[i] > 0, positive) << i;
    const double inner = positive ? b.weight_low[i] : -b.weight_high[i];
    const double outer = positive ? b.weight_high[i] : -b.weight_low[i];
    const bool above = inner >= bound * (1 + range_magnitude_margin);
    EXPECT_TRUE(above || outer <= bound * (1 - range_magnitude_margin)) << i;
    held_above += above;
    if (above) free_magnitudes.push_back(std::fabs(static_cast<double>(p[i])));
  }
  EXPECT_EQ(held_above, 7);
  // The ones held above are the largest free weights of P.
  double smallest_above = HUGE_VAL;
  for (double v : free_magnitudes) smallest_above = std::min(smallest_above, v);
  int larger_free = 0;
  for (std::size_t i = 0; i < p.size(); ++i)
    if (b.weight_low[i] != b.weight_high[i]) larger_free += std::fabs(static_cast<double>(p[i])) > smallest_above;
  EXPECT_EQ(larger_free, 6);
  // A count below the given weights above the bound cannot be held.
  m.facts.pcoef.above_magnitude_count = stated<int>{given_above - 1, strength::target};
  const pcoef_system too_few(m.facts, m.s);
  EXPECT_THROW(magnitude_count_box(too_few, signed_box, p), std::runtime_error);
}

TEST(RangeShape, HeldDecimalsAreMetByTheShapeFromNearbyWeights) {
  const synthetic_model m = make_synthetic_model({});
  const pcoef_system sys(m.facts, m.s);
  const std::vector<quad> p = feasible_weights(sys);
  const range_box wide = box_around(sys, p, 0.5);
  // Three free values held at the nearest multiple of 0.01 of theirs.
  const std::vector<quad> y = range_values(sys, p);
  const std::vector<int> points = {4, 20, 41};
  const auto decimal = [](quad v) { return static_cast<quad>(std::round(static_cast<double>(v) * 100.0) / 100.0); };
  const range_box b = grid_binding_box(wide, points, y, decimal);
  for (int i : points) {
    const std::size_t k = static_cast<std::size_t>(i);
    EXPECT_EQ(b.value_low[k], b.value_high[k]);
    EXPECT_EQ(b.value_low[k], static_cast<double>(decimal(y[k])));
  }
  // To the accuracy of the projection onto the conditions (values in the thousands here).
  double scale = 0.0;
  for (quad v : y) scale = std::max(scale, std::fabs(static_cast<double>(v)));
  const range_shape_result r = range_shape(sys, b, y, p, 20000, 1e-10 * scale);
  EXPECT_LE(r.excess, 1e-10 * scale);
  const std::vector<quad> got = range_values(sys, r.pcoef);
  for (int i : points) {
    const double held = b.value_low[static_cast<std::size_t>(i)];
    // Far below the step of 0.01 that the decimals lie apart.
    EXPECT_NEAR(static_cast<double>(got[static_cast<std::size_t>(i)]), held, 1e-9 * std::fabs(held));
  }
}

}  // namespace
}  // namespace quivane::datagen
