// The statement kinds that the models of the 812-point set brought: theta at the ends of
// its span, theta tied to another theta or to a quotient as a 15-digit decimal, the
// closest pairs in the model's own measure, the column sums of the weights, the order of
// the correlation sum and the magnitudes of the weights; each on a four-point fixture and
// on copies corrupted one way each.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "datagen/base/model_facts.h"
#include "datagen/properties/column_sum_magnitudes.h"
#include "datagen/properties/distinct_magnitudes.h"
#include "datagen/properties/reverse_order_difference.h"
#include "datagen/properties/theta_decimal_relations.h"
#include "datagen/properties/theta_span_ends.h"
#include "datagen/properties/weighted_pair_distances.h"

namespace quivane::datagen {
namespace {

// 0.001 / 3^1.9 to 15 digits: the lower end of input 1, whose samples span 3.
constexpr double floor_of_3 = 0.000124013686003767;

struct fixture {
  model_facts facts;
  std::vector<double> s = {1, 2, 3, 4, /* input 2 */ 1, 1, 2, 2};
  std::vector<double> theta = {floor_of_3, 1.0};
  std::vector<double> beta = {5.0, 0.0, 0.0};
  std::vector<double> pcoef = {1.0, -1.0, 1.0, -1.0};
  // The correlation terms added from the last point down: the same sum as the model's own.
  model_evaluator evaluate;

  fixture() {
    facts.name.push_back('m');
    facts.n = 4;
    facts.d = 2;
    evaluate = [this](const surrogate_parameters& d, const double* xin) { return reverse_order_output(facts, d, xin); };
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

TEST(ThetaSpanEnds, NamesTheInputsAtEachEndAndRejectsAWeightOutside) {
  const auto statement = theta_at_span_ends({1}, {2}, 3e-15, strength::binding, "fixture");
  expect_cases(*statement, {
      {"as made", [](fixture&) {}, true},
      {"theta(1) a relative 1e-14 above its end", [](fixture& f) { f.theta[0] *= 1 + 1e-14; }, false},
      {"theta(1) an ulp off, within the tolerance", [](fixture& f) { f.theta[0] = std::nextafter(floor_of_3, 1.0); },
       true},
      {"theta(2) above the upper end", [](fixture& f) { f.theta[1] = 1.5; }, false},
      {"input 2 spans 2, putting theta(2) past the upper end", [](fixture& f) { f.s[7] = 3.0; }, false},
  });
}

TEST(ThetaDecimalRelations, TellTheFifteenDigitDecimalFromTheDoubleQuotient) {
  const double smallest = 0.000462835441774405, largest = 0.462835441774405;
  const double quotient = 0.001 / std::pow(1.5, 1.9);  // 5 ulps below the 15-digit decimal
  const auto thousand = theta_thousand_times(2, 1, true, strength::binding, "fixture");
  const auto thousand_only = theta_thousand_times(2, 1, false, strength::binding, "fixture");
  const auto decimal = theta_decimal_of_quotient(1, 0.001, 1.5, 5, strength::binding, "fixture");
  const auto stored = [=](fixture& f) { f.theta = {smallest, largest}; };
  expect_cases(*thousand, {
      {"as stated", stored, true},
      {"the larger an ulp off", [=](fixture& f) { f.theta = {smallest, std::nextafter(largest, 1.0)}; }, false},
      {"the smaller the double quotient", [=](fixture& f) { f.theta = {quotient, largest}; }, false},
  });
  expect_cases(*thousand_only, {{"the smaller the double quotient", [=](fixture& f) { f.theta = {quotient, largest}; },
                                 true}});
  expect_cases(*decimal, {
      {"as stated", stored, true},
      {"the quotient itself", [=](fixture& f) { f.theta = {quotient, largest}; }, false},
  });
}

// With theta(1) 0.1 and theta(2) 0.5: D(1,2) = D(3,4) = 0.1, D(2,3) = 0.6, D(1,3) = D(2,4)
// = 0.1 * 2^1.9 + 0.5, D(1,4) = 0.1 * 3^1.9 + 0.5.
TEST(WeightedPairDistances, RanksThePairsInTheModelsMeasure) {
  pair_distance_shape shape;
  shape.ranked = {{1, 2, 1, approximate{0.1, 1e-15}}, {3, 2, 3, {}}};
  shape.closest = {{3, 4}, {1, 2}};
  shape.below = 0.7;
  shape.below_count = 3;
  shape.median = approximate{(0.6 + 0.1 * std::pow(2.0, 1.9) + 0.5) / 2, 1e-12};
  shape.farthest = ranked_pair{0, 1, 4, approximate{0.1 * std::pow(3.0, 1.9) + 0.5, 1e-12}};
  const auto statement = weighted_pair_distances(shape, strength::target, "fixture");
  const auto weights = [](fixture& f) { f.theta = {0.1, 0.5}; };
  expect_cases(*statement, {
      {"as made", weights, true},
      {"points 3 and 4 closest", [=](fixture& f) { weights(f); f.s[3] = 3.0; }, false},
      {"a heavier second input moves the median", [](fixture& f) { f.theta = {0.1, 0.6}; }, false},
      {"point 4 farther, past the bound", [=](fixture& f) { weights(f); f.s[3] = 14.0; }, false},
  });
}

// Column sums of the weights 1, -1, 1, -1: -2 at input 1, 0 at input 2.
TEST(ColumnSumMagnitudes, FindsTheSmallestAndLargestColumnSum) {
  const auto statement = column_sum_magnitudes(2, {0.0, 0.01}, 1, {2.0, 0.01}, strength::target, "fixture");
  expect_cases(*statement, {
      {"as made", [](fixture&) {}, true},
      {"a weight moved", [](fixture& f) { f.pcoef[0] = 1.5; }, false},
      {"input 2 the larger", [](fixture& f) { f.s = {1, 1, 1, 1, 1, 2, 3, 5}; }, false},
  });
}

TEST(ReverseOrderDifference, MeasuresTheReversedSumAgainstTheModelsOwn) {
  const auto none = reverse_order_difference(4, {0.0, 0.0}, strength::target, "fixture");
  const auto some = reverse_order_difference(4, {1e-9, 1e-12}, strength::target, "fixture");
  const auto shifted = [](fixture& f) {
    f.evaluate = [&f](const surrogate_parameters& d, const double* xin) { return reverse_order_output(f.facts, d, xin) + 1e-9; };
  };
  expect_cases(*none, {{"the same order", [](fixture&) {}, true}, {"an own sum 1e-9 away", shifted, false}});
  expect_cases(*some, {{"the same order", [](fixture&) {}, false}, {"an own sum 1e-9 away", shifted, true}});
}

TEST(DistinctMagnitudes, RejectsAWeightOfAnothersMagnitude) {
  const auto statement = weights_distinct_in_magnitude(strength::target, "fixture");
  expect_cases(*statement, {
      {"equal magnitudes", [](fixture&) {}, false},
      {"distinct", [](fixture& f) { f.pcoef = {1.0, -0.5, 0.25, -0.75}; }, true},
      {"one sign apart", [](fixture& f) { f.pcoef = {1.0, -0.5, 0.25, -1.0}; }, false},
  });
}

}  // namespace
}  // namespace quivane::datagen
