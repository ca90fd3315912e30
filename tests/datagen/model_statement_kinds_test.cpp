// The statement kinds of theta against the sample spread, of the sum of the weights'
// magnitudes, of the weights against the columns, of their mean magnitude over a block and
// of those at named points, of their ranks, digits and column magnitudes, of the output at a
// given input, of the range of the sample
// values, of how many of them lie below a limit and of their nearness to short decimals, of
// theta on the unit scale of the design box, of median magnitudes, of the nearest point's
// correlation, of the trend alone and its range, of the sums of the correlation terms and of
// the output summed another way, on a four-point fixture and on copies corrupted one way each.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "datagen/base/model_facts.h"
#include "datagen/properties/column_sum_statements.h"
#include "datagen/properties/index_order_trend_sums.h"
#include "datagen/properties/magnitude_sum.h"
#include "datagen/properties/median_magnitude_statements.h"
#include "datagen/properties/model_value_statements.h"
#include "datagen/properties/nearest_point_statements.h"
#include "datagen/properties/order_sensitivity_statements.h"
#include "datagen/properties/output_statements.h"
#include "datagen/properties/point_subset_statements.h"
#include "datagen/properties/sample_value_range.h"
#include "datagen/properties/sample_values_near_decimals.h"
#include "datagen/properties/spread_statements.h"
#include "datagen/properties/term_sum_statements.h"
#include "datagen/properties/theta_decimal_relations.h"
#include "datagen/properties/theta_span_floor.h"
#include "datagen/properties/theta_spread_classes.h"
#include "datagen/properties/theta_width_statements.h"
#include "datagen/properties/trend_statements.h"
#include "datagen/properties/weight_rank_statements.h"

namespace quivane::datagen {
namespace {

// 0.001 / 3^1.9 to 15 digits: the floor of input 1, whose samples span 3.
constexpr double floor_of_3 = 0.000124013686003767;

struct fixture {
  model_facts facts;
  std::vector<double> s = {1, 2, 3, 4, /* input 2 */ 1, 1, 2, 2};
  std::vector<double> theta = {floor_of_3, 0.5};
  std::vector<double> pcoef = {0.5, -0.5, -0.5, 0.5};
  std::vector<double> beta = {1.0, 0.5, 0.25};
  // Ten times the first coordinate: 10, 20, 30 and 40 at the points.
  model_evaluator evaluate = [](const surrogate_parameters&, const double* xin) { return 10.0 * xin[0]; };

  fixture() {
    facts.name.push_back('m');
    facts.n = 4;
    facts.d = 2;
  }

  property_result check(const model_statement& statement) const {
    const surrogate_parameters data{4, 0, 1.9, s.data(), theta.data(), 0.0, beta.data(), 0.0, pcoef.data(), 0.0, nullptr};
    return statement.check(model_view{facts, data, evaluate});
  }
};

struct corruption {
  const char* name;
  std::function<void(fixture&)> apply;
  bool held;
};

void expect_cases(const model_statement& statement, const std::vector<corruption>& cases) {
  for (const corruption& c : cases) {
    fixture f;
    c.apply(f);
    const property_result r = f.check(statement);
    EXPECT_EQ(r.held, c.held) << c.name << ": " << r.detail;
  }
}

TEST(ThetaSpanFloor, TheFloorIsTheFifteenDigitValueOfTheDecimalSpan) {
  const std::vector<double> s = {0.7, 2.5, 1.0};
  EXPECT_EQ(span_floor(s.data(), 3, 1, 1.9), 0.000327327309140129);  // 0.001 / 1.8^1.9, not / (2.5 - 0.7)^1.9
  EXPECT_EQ(span_floor(s.data(), 1, 1, 1.9), HUGE_VAL);               // one point spans nothing
}

TEST(ThetaSpanFloor, RejectsAWeightBelowOrOffTheFloorAndAnotherLargest) {
  const auto statement = theta_at_least_span_floor(1, 2, {0.5, 0.0005}, strength::binding, "fixture");
  expect_cases(*statement, {
      {"as made", [](fixture&) {}, true},
      {"theta(1) an ulp below its floor", [](fixture& f) { f.theta[0] = std::nextafter(floor_of_3, 0.0); }, false},
      {"theta(1) an ulp above, so none at the floor", [](fixture& f) { f.theta[0] = std::nextafter(floor_of_3, 1.0); },
       false},
      {"column 1 spans 3.5, lowering the floor", [](fixture& f) { f.s[3] = 4.5; }, false},
      {"the largest scaled weight off its figure", [](fixture& f) { f.theta[1] = 0.6; }, false},
      {"input 1 the largest scaled", [](fixture& f) { f.theta = {0.1, floor_of_3}; }, false},
  });
}

TEST(MagnitudeSum, MeasuresTheMagnitudesNotTheSignedSum) {
  const auto statement = magnitude_sum_is(2.0, 1e-14, strength::target, "fixture");
  expect_cases(*statement, {
      {"as made", [](fixture&) {}, true},
      {"signs changed, magnitudes kept", [](fixture& f) { f.pcoef = {-0.5, -0.5, 0.5, 0.5}; }, true},
      {"one weight grown by 1e-13", [](fixture& f) { f.pcoef[1] -= 1e-13; }, false},
      {"one weight zero", [](fixture& f) { f.pcoef[2] = 0.0; }, false},
  });
}

TEST(SampleValueRange, HoldsTheRoundedValuesBetweenTheStatedBounds) {
  const auto statement = sample_values_between(10.0, 40.0, 2, strength::target, "fixture");
  expect_cases(*statement, {
      {"as made", [](fixture&) {}, true},
      {"a value that rounds to 40.00", [](fixture& f) { f.s[3] = 4.0000000001; }, true},
      {"a value of 40.01", [](fixture& f) { f.s[3] = 4.001; }, false},
      {"a value of 9.99", [](fixture& f) { f.s[0] = 0.999; }, false},
      {"a NaN value", [](fixture& f) { f.s[1] = std::numeric_limits<double>::quiet_NaN(); }, false},
  });
}

// Exactly zero, but 1 + 1e-16 rounds to 1 in index order and leaves -1e-16.
void zero_exactly_not_in_index_order(fixture& f) {
  f.pcoef = {1.0, 1e-16, -1.0, -1e-16};
  f.s = {1, 1, 1, 1, 1, 1, 1, 1};
}

// The fixture's weights are orthogonal to the constant and to both columns exactly.
TEST(TrendSums, RejectsASumOffZeroExactlyOrInIndexOrder) {
  const auto statement = trend_sums_within(1e-17, strength::binding, "fixture");
  expect_cases(*statement, {
      {"as made", [](fixture&) {}, true},
      {"the sum of the weights 1e-15 off", [](fixture& f) { f.pcoef[0] += 1e-15; }, false},
      {"column 2 unbalanced", [](fixture& f) { f.s[7] = 2.5; }, false},
      {"zero exactly, not in index order", zero_exactly_not_in_index_order, false},
  });
}

// s(1,2) = 1.5 leaves column 2 at 0.25 of 3.25 against the weights; column 1 stays at 0.
void column_2_off(fixture& f) { f.s[4] = 1.5; }

TEST(ColumnSums, IndexOrderBoundsOfTheWeightsAndOfTheColumnsApart) {
  expect_cases(*index_order_sums_within(1e-17, 1e-3, strength::binding, "fixture"),
               {
                   {"as made", [](fixture&) {}, true},
                   {"the sum of the weights off", [](fixture& f) { f.pcoef[3] = 0.5625; }, false},
                   {"a column off", column_2_off, false},
                   {"zero exactly, not in index order", zero_exactly_not_in_index_order, false},
               });
  // The columns' bound is their own.
  expect_cases(*index_order_sums_within(1e-17, 0.1, strength::binding, "fixture"),
               {{"a column off within its bound", column_2_off, true}});
}

TEST(ColumnSums, ExactRatiosBelowTheBoundButAtOneInput) {
  expect_cases(*column_ratios_below_except(2, 1e-15, strength::binding, "fixture"),
               {{"as made", [](fixture&) {}, true}, {"the excepted column off", column_2_off, true}});
  expect_cases(*column_ratios_below_except(1, 1e-15, strength::binding, "fixture"),
               {{"another column off", column_2_off, false},
                {"zero exactly, not in index order", zero_exactly_not_in_index_order, true}});
}

TEST(ColumnSums, TheLargestRatioAtItsInputWithItsSum) {
  expect_cases(*largest_column_ratio_at(2, {0.25, 0.005}, strength::target, "fixture"),
               {
                   {"as stated", column_2_off, true},
                   {"the sum another", [](fixture& f) { f.s[4] = 2.0; }, false},
                   {"the largest at another input",
                    [](fixture& f) {
                      column_2_off(f);
                      f.s[0] = 3.0;
                    },
                    false},
               });
}

// Weights -1, -1, -1 and 3, balanced against the columns as laid; moved down a row or
// reversed, column 1, 4, 4, 3 leaves 4 of 7 in both, a constant column stays balanced.
void balanced_until_misaligned(fixture& f) {
  f.pcoef = {-1.0, -1.0, -1.0, 3.0};
  f.s = {1, 4, 4, 3, 1, 4, 4, 3};
}

TEST(ColumnSums, MisalignedWeightsUnbalanceTheColumns) {
  expect_cases(*misaligned_column_ratios(1e-6, 0.1, 1, strength::target, "fixture"),
               {
                   {"every column unbalanced when misaligned", balanced_until_misaligned, true},
                   {"a constant column",
                    [](fixture& f) {
                      balanced_until_misaligned(f);
                      f.s = {1, 4, 4, 3, 2, 2, 2, 2};
                    },
                    false},
               });
  // More than two inputs above the ratio is asked: there are two.
  expect_cases(*misaligned_column_ratios(1e-6, 0.1, 2, strength::target, "fixture"),
               {{"two inputs, not more", balanced_until_misaligned, false}});
}

// 0.5 - 2 - 4.5 + 8 = 2 against the squares of column 1.
TEST(ColumnSums, SumAgainstTheSquaresOfAColumn) {
  expect_cases(*square_column_sum(1, {2.0, 0.01}, strength::target, "fixture"),
               {
                   {"as made", [](fixture&) {}, true},
                   {"one square off", [](fixture& f) { f.s[3] = 4.1; }, false},
                   {"column 2 is not read", [](fixture& f) { f.s[5] = 9.0; }, true},
               });
}

// Points 2 and 3 of the block, 0.5 in magnitude each as made.
TEST(BlockMeanMagnitude, InItsRangeOpenAbove) {
  expect_cases(*block_mean_magnitude_between(2, 3, 0.25, 0.5, strength::target, "fixture"),
               {
                   {"at the open upper end", [](fixture&) {}, false},
                   {"inside", [](fixture& f) { f.pcoef[1] = -0.25; }, true},
                   {"at the lower end", [](fixture& f) { f.pcoef = {9.0, -0.25, 0.25, 9.0}; }, true},
                   {"below it", [](fixture& f) { f.pcoef = {0.1, -0.1, 0.25, 0.1}; }, false},
                   {"points outside the block are not read", [](fixture& f) { f.pcoef = {100.0, -0.4, 0.4, -100.0}; }, true},
               });
}

// The solver takes the blocks stated at one mean magnitude, not those stated in a range.
TEST(BlockMeanMagnitude, StatedMeansAreTheBlocksOfOneValue) {
  model_facts f;
  f.statements = {block_mean_magnitude(1, 80, 0.192, 5e-4, strength::target, "fixture"),
                  block_mean_magnitude_between(1, 50, 0.07, 0.13, strength::target, "fixture"),
                  block_mean_magnitude(81, 218, 1.361, 5e-4, strength::binding, "fixture")};
  const std::vector<range_mean_magnitude> means = stated_mean_magnitudes(f);
  ASSERT_EQ(means.size(), 2u);
  EXPECT_EQ(means[0].first, 1);
  EXPECT_EQ(means[0].last, 80);
  EXPECT_EQ(means[0].mean, 0.192);
  EXPECT_EQ(means[1].first, 81);
  EXPECT_EQ(means[1].last, 218);
  EXPECT_EQ(means[1].mean, 1.361);
}

// The solver keeps the free weights below the stated largest ones, largest first as stated.
TEST(LargestWeights, StatedPointsAreReadForTheSolver) {
  model_facts f;
  EXPECT_TRUE(stated_largest_points(f).empty());
  f.statements = {block_mean_magnitude(1, 80, 0.192, 5e-4, strength::target, "fixture"),
                  largest_weights({99, 135, 165}, strength::target, "fixture")};
  EXPECT_EQ(stated_largest_points(f), (std::vector<int>{99, 135, 165}));
}

// The double of 6.45 lies above the decimal: a value that rounds to 6.45 is on the bound.
TEST(SampleValueRange, TakesAValueOnABoundThatIsNoDoubleAsWithin) {
  const auto statement = sample_values_between(6.45, 40.0, 2, strength::target, "fixture");
  expect_cases(*statement, {
      {"a value of 6.45", [](fixture& f) { f.s[0] = 0.645; }, true},
      {"a value of 6.44", [](fixture& f) { f.s[0] = 0.644; }, false},
  });
}

TEST(WeightsAtPoints, TheirMagnitudesFromEndToEndAndTheirSigns) {
  expect_cases(*weights_at_points("first_three", {1, 2, 3}, 0.25, 0.5, 1, strength::target, "fixture"),
               {
                   {"as stated", [](fixture& f) { f.pcoef[1] = -0.25; }, true},
                   {"the low end not attained", [](fixture&) {}, false},
                   {"a larger magnitude", [](fixture& f) { f.pcoef = {0.75, -0.25, -0.5, 0.5}; }, false},
                   {"a sign flipped", [](fixture& f) { f.pcoef = {0.5, -0.25, 0.5, 0.5}; }, false},
                   {"point 4 is not read", [](fixture& f) { f.pcoef = {0.5, -0.25, -0.5, 9.0}; }, true},
               });
}

TEST(WeightRanks, RanksByMagnitudeDigitsLargeWeightsInABlockAndColumnMagnitudes) {
  // Magnitudes 0.5, 0.25, 0.75 and 0.125 rank 2, 3, 1 and 4.
  const auto uneven = [](fixture& f) { f.pcoef = {0.5, -0.25, 0.75, -0.125}; };
  expect_cases(*magnitude_ranks({{3, 1}, {4, 4}}, strength::target, "fixture"),
               {{"as stated", uneven, true},
                {"two swapped",
                 [](fixture& f) { f.pcoef = {0.5, -0.25, 0.125, -0.75}; },
                 false}});
  // 0.5 has one significant digit, 0.25 two, 0.123 three.
  expect_cases(*weights_of_digits(1, 2, strength::target, "fixture"),
               {{"as made", [](fixture&) {}, false},
                {"two of one digit", [](fixture& f) { f.pcoef = {0.5, -0.25, 0.123, -0.5}; }, true}});
  expect_cases(*large_weights_in(2, 4, 0.5, 1, strength::target, "fixture"),
               {{"one of 0.5 or more in the block", uneven, true},
                {"a large weight outside the block only", [](fixture& f) { f.pcoef = {0.9, -0.25, 0.125, -0.1}; }, false}});
  expect_cases(*large_weights_at("odd", {1, 3}, 0.5, 2, strength::target, "fixture"),
               {{"both named points large", uneven, true},
                {"one of them below", [](fixture& f) { f.pcoef = {0.5, -0.75, 0.25, -0.125}; }, false},
                {"a large weight elsewhere is not counted", [](fixture& f) { f.pcoef = {0.5, -0.9, 0.75, -0.125}; }, true}});
  // As made the terms' magnitudes sum to 5 at input 1 and 3 at input 2.
  expect_cases(*column_magnitudes_within(3.0, 5.0, strength::target, "fixture"),
               {{"as made", [](fixture&) {}, true},
                {"one column above", [](fixture& f) { f.s[3] = 4.5; }, false},
                {"one below", [](fixture& f) { f.s[4] = 0.5; }, false}});
}

// The fixture's output is ten times the first input.
TEST(OutputAbout, WithinItsHalfWidthOrExactlyAnInfinity) {
  const fixture f;
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(f.check(*output_about("near", {2.04, 0.0}, {20.0, 0.5}, strength::binding, "fixture")).held);
  EXPECT_FALSE(f.check(*output_about("far", {2.06, 0.0}, {20.0, 0.5}, strength::binding, "fixture")).held);
  EXPECT_TRUE(f.check(*output_about("exact", {2.5, 0.0}, {25.0, 0.0}, strength::binding, "fixture")).held);
  EXPECT_FALSE(f.check(*output_about("one_ulp", {2.5, 0.0}, {std::nextafter(25.0, 26.0), 0.0}, strength::binding,
                                     "fixture")).held);
  EXPECT_TRUE(f.check(*output_about("infinite", {inf, 0.0}, {inf, 0.0}, strength::binding, "fixture")).held);
  EXPECT_FALSE(f.check(*output_about("other_sign", {-inf, 0.0}, {inf, 0.0}, strength::binding, "fixture")).held);
}

// The values at points 2 to 4 are 20, 30 and 40 as made.
TEST(SampleValuesBelow, CountsTheValuesBelowAndAboveTheLimit) {
  expect_cases(*sample_values_below(2, 4, 25.0, 1, strength::target, "fixture"),
               {
                   {"as made", [](fixture&) {}, true},
                   {"none below", [](fixture& f) { f.s[1] = 2.6; }, false},
                   {"one on the limit", [](fixture& f) { f.s[2] = 2.5; }, false},
                   {"point 1 is not read", [](fixture& f) { f.s[0] = 0.1; }, true},
               });
}

TEST(SampleValuesNearDecimals, CountsEveryValueOffItsDecimal) {
  const auto statement = sample_values_near_decimals(2, 2e-12, strength::target, "fixture");
  expect_cases(*statement, {
      {"as made", [](fixture&) {}, true},
      {"a value 1e-13 off", [](fixture& f) { f.s[2] = 3.00000000000001; }, true},
      {"a value 1e-11 off", [](fixture& f) { f.s[2] = 3.000000000001; }, false},
      {"a value between decimals", [](fixture& f) { f.s[2] = 3.0005; }, false},
      {"a NaN value", [](fixture& f) { f.s[0] = std::numeric_limits<double>::quiet_NaN(); }, false},
  });
}

// Inputs 1 and 2 span 0.7 to 2.2 in the design box: 1.5 wide.
constexpr double floor_of_width = 0.000462835441774405;  // 0.001 / 1.5^1.9 to 15 digits

TEST(ThetaUnitClasses, ScaledByTheDesignWidthsNotTheSampleSpread) {
  spread_classes above;
  above.design_widths = true;
  above.at_floor = {1};
  above.above_one = {2};
  above.above_one_from = 1.05;  // 0.5 * 1.5^1.9 is 1.08
  spread_classes below;
  below.design_widths = true;
  below.at_floor = {1};
  below.others_below = 0.18;
  const auto at_width_floor = [](fixture& f) { f.theta[0] = floor_of_width; };
  const auto with = [at_width_floor](double theta2) {
    return [at_width_floor, theta2](fixture& f) {
      at_width_floor(f);
      f.theta[1] = theta2;
    };
  };
  expect_cases(*theta_in_spread_classes(above, strength::binding, "fixture"), {
      {"floor of the width, input 2 above", at_width_floor, true},
      {"the floor of the sample spread instead", [](fixture&) {}, false},
      {"the samples spread wider: the width holds", [&](fixture& f) { at_width_floor(f), f.s[3] = 9.0; }, true},
      {"input 2 scaled to 1.04", with(0.48), false},
  });
  expect_cases(*theta_in_spread_classes(below, strength::binding, "fixture"), {
      {"input 2 scaled to 0.108", with(0.05), true},
      {"input 2 scaled to 0.216", with(0.1), false},
      {"input 2 scaled to 0.00086, below the open range", with(0.0004), false},
  });
}

TEST(ThetaWidths, TheWidestDistanceAndThatOfEachPointToItsFarthestCorner) {
  // sum theta(k) 1.5^1.9: 0.5 * 2.16 + floor_of_3 * 2.16 = 1.0806.
  const auto widest = widest_distance_within(1.0, 1.1, strength::binding, "fixture");
  expect_cases(*widest, {
      {"as made", [](fixture&) {}, true},
      {"theta(2) 0.6", [](fixture& f) { f.theta[1] = 0.6; }, false},
      {"theta(2) 0.45, below the low end", [](fixture& f) { f.theta[1] = 0.45; }, false},
  });
  // Point 4's input 2 at 2.0 lies 1.3 from the lower bound: 0.5 * 1.3^1.9 = 0.82 is the largest.
  const auto corners = corner_distances_below(0.9, strength::target, "fixture");
  expect_cases(*corners, {
      {"as made", [](fixture&) {}, true},
      {"point 4's input 2 on its upper bound, 1.5 from the lower", [](fixture& f) { f.s[7] = 2.2; }, false},
  });
}

TEST(MedianMagnitude, TheMiddleOfTheMagnitudesTheirRatioAndTheWeightsAboveIt) {
  const auto median = median_magnitude({0.5, 0.01}, strength::target, "fixture");
  expect_cases(*median, {
      {"as made", [](fixture&) {}, true},
      {"one large weight leaves the median", [](fixture& f) { f.pcoef[0] = 3.0; }, true},
      {"two large weights: the mean of the middle two", [](fixture& f) { f.pcoef[0] = 3.0, f.pcoef[1] = -3.0; },
       false},
  });
  const auto ratio = median_magnitude_ratio("first_two", {1, 2}, {3, 4}, {1.0, 0.1}, strength::target, "fixture");
  expect_cases(*ratio, {
      {"as made", [](fixture&) {}, true},
      {"a larger weight among the first two", [](fixture& f) { f.pcoef[0] = 2.0; }, false},
      {"both blocks scaled alike", [](fixture& f) { for (double& p : f.pcoef) p *= 7.0; }, true},
  });
  const auto above = above_median_magnitude("first", {1}, strength::target, "fixture");
  expect_cases(*above, {
      {"equal to the median is not above it", [](fixture&) {}, false},
      {"just above", [](fixture& f) { f.pcoef[0] = 0.6; }, true},
  });
}

TEST(WeightRanks, TheLowestNumberedOfTheLargest) {
  const auto lowest = lowest_numbered_of_largest(2, 1, strength::target, "fixture");
  expect_cases(*lowest, {
      {"points 1 and 4 the largest", [](fixture& f) { f.pcoef[0] = 0.9, f.pcoef[3] = 0.8; }, true},
      {"points 2 and 4 the largest", [](fixture& f) { f.pcoef[1] = -0.9, f.pcoef[3] = 0.8; }, false},
  });
}

TEST(NearestCorrelations, TheMedianAndTheLeastOverABlock) {
  // Points 1 and 2, and 3 and 4, differ only in input 1: each point's nearest keeps 0.99988.
  const auto nearest = nearest_correlations({1, 4, approximate{0.9999, 0.0001}, 0.99}, strength::target, "fixture");
  expect_cases(*nearest, {
      {"as made", [](fixture&) {}, true},
      {"point 1 moved off its partner in input 2: the least falls", [](fixture& f) { f.s[4] = 3.0; }, false},
      {"theta(1) larger: every pair farther", [](fixture& f) { f.theta[0] = 0.05; }, false},
  });
  const auto late = nearest_correlations({3, 4, std::nullopt, 0.99}, strength::target, "fixture");
  expect_cases(*late, {{"point 1 moved does not count for points 3 and 4", [](fixture& f) { f.s[4] = 3.0; }, true}});
}

TEST(PairwiseCorrelations, EveryPairOfTheNamedPointsAboveTheLeast) {
  // Points 1 and 2 differ only in input 1 and correlate at 0.99988; points 1 and 3 differ more.
  const auto pair = pairwise_correlations_above({1, 2}, 0.9995, strength::target, "fixture");
  expect_cases(*pair, {
      {"as made", [](fixture&) {}, true},
      {"point 2 moved off point 1 in input 2", [](fixture& f) { f.s[5] = 3.0; }, false},
      {"theta(1) larger: the pair farther", [](fixture& f) { f.theta[0] = 0.05; }, false},
  });
  const auto three = pairwise_correlations_above({1, 2, 3}, 0.9995, strength::target, "fixture");
  expect_cases(*three, {{"point 3 is far from points 1 and 2", [](fixture&) {}, false}});
  const auto outside = pairwise_correlations_above({1, 9}, 0.5, strength::target, "fixture");
  expect_cases(*outside, {{"a point the set does not have", [](fixture&) {}, false}});
}

TEST(TrendExactly, TheTrendAloneInIndexOrderBitForBit) {
  // 1 + 0.5 * 2 + 0.25 * 4 = 3 at (2, 4); (1e16 + 0.5) - 1e16 is 0 in index order, 0.5 otherwise.
  const auto trend = trend_exactly("fixture", {2.0, 4.0}, 3.0, strength::binding, "fixture");
  expect_cases(*trend, {
      {"as made", [](fixture&) {}, true},
      {"beta(2) 2^-50 larger", [](fixture& f) { f.beta[2] = 0.25 + 0x1p-50; }, false},
      {"the sample weights play no part", [](fixture& f) { f.pcoef[0] = 100.0; }, true},
  });
  const auto ordered = trend_exactly("ordered", {1.0, -1.0}, 0.0, strength::binding, "fixture");
  expect_cases(*ordered, {{"index order", [](fixture& f) { f.beta = {1e16, 0.5, 1e16}; }, true}});
}

TEST(ThetaThousandApart, ExactBothWays) {
  const auto apart = theta_thousand_apart(2, 1, strength::binding, "fixture");
  const auto set = [](double low, double high) {
    return [low, high](fixture& f) { f.theta = {low, high}; };
  };
  expect_cases(*apart, {
      {"0.364877471230023 and a thousandth of it", set(0.000364877471230023, 0.364877471230023), true},
      {"the larger an ulp off", set(0.000364877471230023, std::nextafter(0.364877471230023, 1.0)), false},
      {"as made, not a thousand apart", [](fixture&) {}, false},
  });
}

TEST(TrendInTheBox, ItsRangeTheSpanOfOneInputAndItsShareOfTheVariance) {
  // 1 + 0.5 x1 + 0.25 x2 over [0.7, 2.2]^2: from 1.525 to 2.65; input 2 spans 0.375.
  const auto range = trend_range_in_box({1.525, 1e-12}, {2.65, 1e-12}, strength::binding, "fixture");
  const auto span = trend_span_of_input(2, {0.375, 1e-12}, strength::binding, "fixture");
  const std::vector<corruption> cases = {
      {"as made", [](fixture&) {}, true},
      {"beta(2) 0.3", [](fixture& f) { f.beta[2] = 0.3; }, false},
  };
  expect_cases(*range, cases);
  expect_cases(*span, cases);
  // A negative slope takes the other bound: the range moves, the span stays.
  const auto negative = [](fixture& f) { f.beta[2] = -0.25; };
  expect_cases(*range, {{"beta(2) -0.25", negative, false}});
  expect_cases(*span, {{"beta(2) -0.25", negative, true}});
  // The fixture's output is 10 x1 at the points: a trend of 10 x1 accounts for all of it.
  const auto share = trend_share_of_variance({1.0, 1e-12}, strength::target, "fixture");
  expect_cases(*share, {
      {"trend 10 x1", [](fixture& f) { f.beta = {0.0, 10.0, 0.0}; }, true},
      {"trend 10 x1 + 5 x2", [](fixture& f) { f.beta = {0.0, 10.0, 5.0}; }, false},
      {"as made", [](fixture&) {}, false},
  });
}

TEST(TermSums, MagnitudesSumsAndRunningTotalsInIndexOrder) {
  // Points far apart in the model's measure: at each point only its own weight counts.
  const auto far_apart = [](fixture& f) { f.theta = {50.0, 50.0}; };
  term_sum_shape own;
  own.at_sample_points = true;
  own.figures = {{term_measure::magnitude_sum, term_statistic::highest, {0.5, 1e-9}},
                 {term_measure::final_sum, term_statistic::lowest, {-0.5, 1e-9}},
                 {term_measure::magnitude_ratio, term_statistic::median, {1.0, 1e-9}}};
  expect_cases(*term_sums("own", own, strength::target, "fixture"), {
      {"far apart", far_apart, true},
      {"pcoef(2) -0.7", [&](fixture& f) { far_apart(f), f.pcoef[1] = -0.7; }, false},
      {"close: the others count", [](fixture&) {}, false},
  });
  // Points all close: the terms at point 1 are about 0.5, -0.5, -0.5 and 0.5, whose running
  // total reaches 0.5 and ends near 0.
  const auto close = [](fixture& f) { f.theta = {1e-12, 1e-12}; };
  term_sum_shape running;
  running.inputs = {{1.0, 1.0}};
  running.figures = {{term_measure::largest_running, term_statistic::highest, {0.5, 1e-6}},
                     {term_measure::magnitude_sum, term_statistic::highest, {2.0, 1e-6}},
                     {term_measure::final_magnitude, term_statistic::highest, {0.0, 1e-6}}};
  expect_cases(*term_sums("running", running, strength::target, "fixture"), {
      {"close", close, true},
      {"the same weights in another order run to 1", [&](fixture& f) { close(f), f.pcoef = {0.5, 0.5, -0.5, -0.5}; },
       false},
  });
}

TEST(OrderSensitivity, UnitsInTheLastPlaceOfTheOutputSummedAnotherWay) {
  // Far from the points only the trend is left: 1 + 0.5 * 100 + 0.25 * 100 = 76 in any order.
  const auto trend_only = [](fixture& f) {
    f.evaluate = [](const surrogate_parameters& d, const double* x) {
      return d.beta[0] + d.beta[1] * x[0] + d.beta[2] * x[1];
    };
  };
  const auto moved = order_sensitivity({{100.0, 100.0}}, {0.0, 0.5}, {0.0, 0.5}, strength::target, "fixture");
  expect_cases(*moved, {
      {"exact sums", trend_only, true},
      {"an evaluation 3 ulps off the sums", [](fixture& f) {
         f.evaluate = [](const surrogate_parameters& d, const double* x) {
           double v = d.beta[0] + d.beta[1] * x[0] + d.beta[2] * x[1];
           for (int i = 0; i < 3; ++i) v = std::nextafter(v, HUGE_VAL);
           return v;
         };
       }, false},
  });
  const auto three = order_sensitivity({{100.0, 100.0}}, {3.0, 0.5}, {3.0, 0.5}, strength::target, "fixture");
  expect_cases(*three, {{"3 ulps is the move", [](fixture& f) {
                           f.evaluate = [](const surrogate_parameters&, const double*) { return std::nextafter(std::nextafter(std::nextafter(76.0, 80.0), 80.0), 80.0); };
                         }, true}});
}

}  // namespace
}  // namespace quivane::datagen
