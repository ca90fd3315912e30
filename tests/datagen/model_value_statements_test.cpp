// The statements about weights and sample values that the models of the 544-point set
// make, on a four-point fixture and on copies corrupted one way each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "datagen/base/model_facts.h"
#include "datagen/properties/model_checks.h"
#include "datagen/properties/magnitude_ratio.h"
#include "datagen/properties/model_value_statements.h"
#include "datagen/properties/response_variance.h"

namespace quivane::datagen {
namespace {

// A consistent small model of four points in two inputs, whose unmodified weights are the starting
// point for the cases. `facts` and the numeric arrays are separate members, so changing n or d
// means resizing `s`, `theta`, `beta` and `pcoef` and the `scheme_evaluator<2, 4>` arguments
// together.
struct fixture {
  model_facts facts;
  // Stored input by input, four values each: point 2 is (s[1], s[5]) = (0.3, 0.5).
  std::vector<double> s = {0.0, 0.3, 1.0, 1.4, /* input 2 */ 0.0, 0.5, 0.2, 1.0};
  std::vector<double> theta = {1.0, 2.0};
  std::vector<double> beta = {0.0, 0.0, 0.0};
  // Magnitudes 0.5, 2.0, 1.0 and 0.25 are all distinct, so their ranking is unambiguous: points 2,
  // 3, 1, 4.
  std::vector<double> pcoef = {0.5, -2.0, 1.0, 0.25};
  double sigmasqr = 1.0;
  int uselog = 0;
  double offset = 0.0;

  fixture() {
    facts.name.push_back('m');
    facts.n = 4;
    facts.d = 2;
    facts.nused = 4;
  }
  surrogate_parameters data() const {
    // Passes raw pointers into this fixture's vectors, so the result is usable only while the
    // fixture lives and its vectors are not reallocated.
    return {4, uselog, 1.9, s.data(), theta.data(), 0.0, beta.data(), sigmasqr, pcoef.data(), offset, nullptr};
  }
  property_result check(const model_statement& statement) const {
    // The parameters are built at the time of the call, so a case's changes to the fixture reach
    // the statement.
    const model_evaluator evaluate = scheme_evaluator<2, 4>();
    const surrogate_parameters d = data();
    return statement.check(model_view{facts, d, evaluate});
  }
};

// One case: `apply` edits a fixture in place, and `held` is the verdict expected afterwards, true
// for cases that must still pass.
struct corruption {
  const char* name;
  std::function<void(fixture&)> apply;
  bool held;
};

void expect_cases(const model_statement& statement, const std::vector<corruption>& cases) {
  for (const corruption& c : cases) {
    // A new fixture for each case keeps edits from accumulating; a case must therefore do all its
    // own setup.
    fixture f;
    c.apply(f);
    const property_result r = f.check(statement);
    EXPECT_EQ(r.held, c.held) << statement.name() << ", " << c.name << ": " << r.detail;
  }
}

TEST(ModelValueStatements, LargestWeightsInOrderAndClearOfTheNext) {
  // Points count from 1 while `pcoef` counts from 0. The magnitudes 2.0 and 1.0 lead 0.5; setting
  // pcoef[0] to 1.5 puts point 1 between them, -3.0 puts point 3 ahead of point 2, and -1.0 ties
  // point 1 with point 3.
  expect_cases(*largest_weights({2, 3}, strength::target, "fixture"),
               {{"as made", [](fixture&) {}, true},
                {"another weight among them", [](fixture& f) { f.pcoef[0] = 1.5; }, false},
                {"the order swapped", [](fixture& f) { f.pcoef[2] = -3.0; }, false},
                {"a tie with the next", [](fixture& f) { f.pcoef[0] = -1.0; }, false}});
}

TEST(ModelValueStatements, OtherWeightsBetweenTheirStatedExtremes) {
  // The range runs from 0.25 at point 4 to 1.0 at point 3, and the largest weight, 2.0 at point 2,
  // lies outside it without failing the statement. Point 1 moves from 0.5 to 0.1 or 1.2 to leave
  // the range on either side.
  expect_cases(*other_weights_between(1, 4, 3, strength::binding, "fixture"),
               {{"as made", [](fixture&) {}, true},
                {"a weight below the lowest", [](fixture& f) { f.pcoef[0] = 0.1; }, false},
                {"a weight above the highest", [](fixture& f) { f.pcoef[0] = 1.2; }, false}});
}

TEST(ModelValueStatements, SigmasqrOfTheWeights) {
  fixture made;
  const double q = weights_quadratic_form(made.facts, made.data());
  EXPECT_GT(q, 0.0);
  const auto statement = sigmasqr_of_weights(1e-12, strength::binding, "fixture");
  // The relative shift of 1e-10 is a hundred times the 1e-12 tolerance, so rounding in the
  // quadratic form cannot decide the verdict.
  expect_cases(*statement, {{"stated as the weights give it", [q](fixture& f) { f.sigmasqr = q; }, true},
                            {"stated 1e-10 off", [q](fixture& f) { f.sigmasqr = q * (1 + 1e-10); }, false},
                            {"one weight moved", [q](fixture& f) {
                               f.sigmasqr = q;
                               f.pcoef[3] += 1e-6;
                             }, false}});
}

TEST(ModelValueStatements, SumInIndexOrder) {
  // 0.1 + 0.2 - 0.3 is 5.55e-17 in binary64 in this order, 2.78e-17 in another.
  const auto statement = index_order_sum({5.551115123125783e-17, 1e-20}, strength::target, "fixture");
  // The inner lambda keeps its own copy of the weights, as the argument is gone by the time the
  // case runs.
  const auto weights = [](std::vector<double> p) { return [p](fixture& f) { f.pcoef = p; }; };
  expect_cases(*statement, {{"in index order", weights({0.1, 0.2, -0.3, 0.0}), true},
                            {"reordered", weights({0.2, -0.3, 0.1, 0.0}), false}});
}

TEST(ModelValueStatements, ExtremesOfTheSampleValues) {
  fixture made;
  const std::vector<double> y = sample_point_values(made.facts, made.data(), scheme_evaluator<2, 4>());
  // The iterator distance is 0-based; adding 1 gives the point number the statement takes.
  const int low = static_cast<int>(std::min_element(y.begin(), y.end()) - y.begin()) + 1;
  const int high = static_cast<int>(std::max_element(y.begin(), y.end()) - y.begin()) + 1;
  ASSERT_NE(low, high);
  expect_cases(*sample_value_extremes(low, high, 0, strength::target, "fixture"),
               {{"as made", [](fixture&) {}, true},
                {"the weights' signs turned", [](fixture& f) {
                   // With beta and offset zero, negating the weights negates the values, so the
                   // lowest and highest points trade places.
                   for (double& p : f.pcoef) p = -p;
                 }, false}});
}

// sigmasqr against the mean of pcoef(i) (y(i) - beta(0)), the responses y recovered as the
// decimals of two places nearest to the model's values at its points.
TEST(ModelValueStatements, SigmasqrOfTheNearestDecimals) {
  // Cases below start from a plain fixture, so each calls this before its own change; the last one
  // omits it to leave `sample_values` empty.
  const auto with_grid = [](fixture& f) {
    f.beta[0] = 7.0;
    f.facts.sample_values = sample_value_grid{};
    f.facts.sample_values->decimals = 2;
    // The statement rounds to the grid without requiring closeness to it: the first case holds
    // although the values miss their decimals by more than this.
    f.facts.sample_values->absolute = 1e-10;
  };
  fixture made;
  with_grid(made);
  const std::vector<double> y = sample_point_values(made.facts, made.data(), scheme_evaluator<2, 4>());
  const auto mean_of = [&](bool rounded) {
    long double sum = 0;
    for (std::size_t i = 0; i < y.size(); ++i)
      sum += static_cast<long double>(made.pcoef[i]) * ((rounded ? std::round(y[i] * 100) / 100 : y[i]) - 7.0L);
    return static_cast<double>(sum / 4);
  };
  const double of_decimals = mean_of(true), of_values = mean_of(false);
  // The fixture's values are off their decimals by far more than the stated digits see.
  ASSERT_GT(std::fabs(of_decimals - of_values), 1e-6);
  expect_cases(*sigmasqr_of_responses(12, strength::binding, "fixture"),
               {{"stated as the decimals give it", [&](fixture& f) { with_grid(f); f.sigmasqr = of_decimals; }, true},
                {"stated from the values themselves", [&](fixture& f) { with_grid(f); f.sigmasqr = of_values; }, false},
                {"stated a unit of the 12th digit off", [&](fixture& f) {
                   with_grid(f);
                   // A relative 1e-11 is at least one whole unit of the 12th significant digit,
                   // whatever the leading digit, and so exceeds rounding to 12 digits.
                   f.sigmasqr = of_decimals * (1 + 1e-11);
                 }, false},
                {"a weight moved by 1e-6", [&](fixture& f) {
                   with_grid(f);
                   f.sigmasqr = of_decimals;
                   f.pcoef[2] += 1e-6;
                 }, false},
                {"the responses on a grid of one place", [&](fixture& f) {
                   with_grid(f);
                   f.sigmasqr = of_decimals;
                   f.facts.sample_values->decimals = 1;
                 }, false},
                {"no grid to recover them", [&](fixture& f) { f.sigmasqr = of_decimals; }, false}});
  // What the solver aims at: N sigmasqr, within half a unit of its 15th digit for each point.
  fixture stated;
  // Five digits before the point and ten after make 15, so half a unit is 5e-11; four points scale
  // both value and half-width, giving 2e-10 for the latter.
  stated.facts.sigmasqr = 10982.0489294393;
  stated.facts.statements.push_back(sigmasqr_of_responses(15, strength::binding, "fixture"));
  const std::optional<approximate> aim = stated_response_variance(stated.facts);
  ASSERT_TRUE(aim);
  EXPECT_DOUBLE_EQ(aim->value, 4 * 10982.0489294393);
  EXPECT_DOUBLE_EQ(aim->half_width, 4 * 5e-11);
  // Without the statement among the facts there is no aim to return.
  EXPECT_FALSE(stated_response_variance(fixture().facts));
}

// With a log output the responses are on the predictor's scale: ln(decimal - offset).
TEST(ModelValueStatements, SigmasqrOfTheNearestDecimalsOfALogOutput) {
  // A predictor value of 2 corresponds to exp(2) + 1.5, about 8.889, which rounds to 8.89.
  const auto with_grid = [](fixture& f) {
    f.beta[0] = 2.0;
    f.uselog = 1;
    f.offset = 1.5;
    f.facts.sample_values = sample_value_grid{};
    f.facts.sample_values->decimals = 2;
    f.facts.sample_values->absolute = 1e-10;
  };
  fixture made;
  with_grid(made);
  const std::vector<double> v = sample_point_values(made.facts, made.data(), scheme_evaluator<2, 4>());
  const auto mean_of = [&](bool log_scale) {
    long double sum = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
      const long double decimal = std::round(v[i] * 100) / 100;
      // Rounding comes before the logarithm, because the decimals belong to the output scale. For
      // 8.89 the log branch gives ln(7.39) - 2, about 0.0001, and the other 6.89.
      sum += static_cast<long double>(made.pcoef[i]) * ((log_scale ? std::log(decimal - 1.5L) : decimal) - 2.0L);
    }
    return static_cast<double>(sum / 4);
  };
  const double of_logs = mean_of(true), of_decimals = mean_of(false);
  expect_cases(*sigmasqr_of_responses(12, strength::binding, "fixture"),
               {{"stated on the predictor's scale", [&](fixture& f) { with_grid(f); f.sigmasqr = of_logs; }, true},
                {"stated from the decimals as they stand", [&](fixture& f) {
                   with_grid(f);
                   f.sigmasqr = of_decimals;
                 }, false},
                {"a weight moved by 1e-6", [&](fixture& f) {
                   with_grid(f);
                   f.sigmasqr = of_logs;
                   f.pcoef[2] += 1e-6;
                 }, false}});
}

// Mean |pcoef| of points 3 and 4 (0.625) against that of points 1 and 2 (1.25).
TEST(ModelValueStatements, MeanMagnitudeRatioOfTwoBlocks) {
  // The ratio starts at 0.625 / 1.25 = 0.5. Doubling point 3 gives 1.125 / 1.25 = 0.9, halving
  // point 2 gives 0.625 / 0.75, about 0.83, and swapping the blocks gives 2, all well outside the
  // 0.05 allowed.
  expect_cases(*mean_magnitude_ratio({3, 4}, {1, 2}, 0.5, 0.05, strength::target, "fixture"),
               {{"as made", [](fixture&) {}, true},
                {"signs do not count", [](fixture& f) { f.pcoef[3] = -0.25; }, true},
                {"a later weight doubled", [](fixture& f) { f.pcoef[2] = 2.0; }, false},
                {"an earlier weight halved", [](fixture& f) { f.pcoef[1] = -1.0; }, false},
                {"the blocks swapped", [](fixture& f) { std::swap(f.pcoef[0], f.pcoef[2]); std::swap(f.pcoef[1], f.pcoef[3]); }, false}});
}

}  // namespace
}  // namespace quivane::datagen
