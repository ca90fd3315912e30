// The statements about weights and sample values that the models of the 544-point set
// make, on a four-point fixture and on copies corrupted one way each.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "datagen/facts/model_facts.h"
#include "datagen/properties/model_checks.h"
#include "datagen/properties/model_value_statements.h"

namespace quivane::datagen {
namespace {

struct fixture {
  model_facts facts;
  std::vector<double> s = {0.0, 0.3, 1.0, 1.4, /* input 2 */ 0.0, 0.5, 0.2, 1.0};
  std::vector<double> theta = {1.0, 2.0};
  std::vector<double> beta = {0.0, 0.0, 0.0};
  std::vector<double> pcoef = {0.5, -2.0, 1.0, 0.25};
  double sigmasqr = 1.0;

  fixture() {
    facts.name.push_back('m');
    facts.n = 4;
    facts.d = 2;
    facts.nused = 4;
  }
  surrogate_parameters data() const {
    return {4, 0, 1.9, s.data(), theta.data(), 0.0, beta.data(), sigmasqr, pcoef.data(), 0.0, nullptr};
  }
  property_result check(const model_statement& statement) const {
    const model_evaluator evaluate = scheme_evaluator<2, 4>();
    const surrogate_parameters d = data();
    return statement.check(model_view{facts, d, evaluate});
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
    EXPECT_EQ(r.held, c.held) << statement.name() << ", " << c.name << ": " << r.detail;
  }
}

TEST(ModelValueStatements, LargestWeightsInOrderAndClearOfTheNext) {
  expect_cases(*largest_weights({2, 3}, strength::target, "fixture"),
               {{"as made", [](fixture&) {}, true},
                {"another weight among them", [](fixture& f) { f.pcoef[0] = 1.5; }, false},
                {"the order swapped", [](fixture& f) { f.pcoef[2] = -3.0; }, false},
                {"a tie with the next", [](fixture& f) { f.pcoef[0] = -1.0; }, false}});
}

TEST(ModelValueStatements, OtherWeightsBetweenTheirStatedExtremes) {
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
  const auto weights = [](std::vector<double> p) { return [p](fixture& f) { f.pcoef = p; }; };
  expect_cases(*statement, {{"in index order", weights({0.1, 0.2, -0.3, 0.0}), true},
                            {"reordered", weights({0.2, -0.3, 0.1, 0.0}), false}});
}

TEST(ModelValueStatements, ExtremesOfTheSampleValues) {
  fixture made;
  const std::vector<double> y = sample_point_values(made.facts, made.data(), scheme_evaluator<2, 4>());
  const int low = static_cast<int>(std::min_element(y.begin(), y.end()) - y.begin()) + 1;
  const int high = static_cast<int>(std::max_element(y.begin(), y.end()) - y.begin()) + 1;
  ASSERT_NE(low, high);
  expect_cases(*sample_value_extremes(low, high, 0, strength::target, "fixture"),
               {{"as made", [](fixture&) {}, true},
                {"the weights' signs turned", [](fixture& f) {
                   for (double& p : f.pcoef) p = -p;
                 }, false}});
}

}  // namespace
}  // namespace quivane::datagen
