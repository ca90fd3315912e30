// The statement kinds of theta against the sample spread, of the sum of the weights'
// magnitudes, of the range of the sample values and of their nearness to short decimals, on a four-point fixture and on copies
// corrupted one way each.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "datagen/facts/model_facts.h"
#include "datagen/properties/index_order_trend_sums.h"
#include "datagen/properties/magnitude_sum.h"
#include "datagen/properties/sample_value_range.h"
#include "datagen/properties/sample_values_near_decimals.h"
#include "datagen/properties/theta_span_floor.h"

namespace quivane::datagen {
namespace {

// 0.001 / 3^1.9 to 15 digits: the floor of input 1, whose samples span 3.
constexpr double floor_of_3 = 0.000124013686003767;

struct fixture {
  model_facts facts;
  std::vector<double> s = {1, 2, 3, 4, /* input 2 */ 1, 1, 2, 2};
  std::vector<double> theta = {floor_of_3, 0.5};
  std::vector<double> pcoef = {0.5, -0.5, -0.5, 0.5};
  // Ten times the first coordinate: 10, 20, 30 and 40 at the points.
  model_evaluator evaluate = [](const surrogate_parameters&, const double* xin) { return 10.0 * xin[0]; };

  fixture() {
    facts.name.push_back('m');
    facts.n = 4;
    facts.d = 2;
  }

  property_result check(const model_statement& statement) const {
    const surrogate_parameters data{4, 0, 1.9, s.data(), theta.data(), 0.0, nullptr, 0.0, pcoef.data(), 0.0, nullptr};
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

// The fixture's weights are orthogonal to the constant and to both columns exactly.
TEST(TrendSums, RejectsASumOffZeroExactlyOrInIndexOrder) {
  const auto statement = trend_sums_within(1e-17, strength::binding, "fixture");
  expect_cases(*statement, {
      {"as made", [](fixture&) {}, true},
      {"the sum of the weights 1e-15 off", [](fixture& f) { f.pcoef[0] += 1e-15; }, false},
      {"column 2 unbalanced", [](fixture& f) { f.s[7] = 2.5; }, false},
      // Exactly zero, but 1 + 1e-16 rounds to 1 in index order and leaves -1e-16.
      {"zero exactly, not in index order",
       [](fixture& f) {
         f.pcoef = {1.0, 1e-16, -1.0, -1e-16};
         f.s = {1, 1, 1, 1, 1, 1, 1, 1};
       },
       false},
  });
}

// The double of 6.45 lies above the decimal: a value that rounds to 6.45 is on the bound.
TEST(SampleValueRange, TakesAValueOnABoundThatIsNoDoubleAsWithin) {
  const auto statement = sample_values_between(6.45, 40.0, 2, strength::target, "fixture");
  expect_cases(*statement, {
      {"a value of 6.45", [](fixture& f) { f.s[0] = 0.645; }, true},
      {"a value of 6.44", [](fixture& f) { f.s[0] = 0.644; }, false},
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

}  // namespace
}  // namespace quivane::datagen
