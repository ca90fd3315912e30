// The value at a sample point, stated bit for bit, on a three-point fixture and on copies
// corrupted one way each.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "datagen/base/model_facts.h"
#include "datagen/properties/sample_point_statements.h"

namespace quivane::datagen {
namespace {

// The arrays are owned here and stored input by input with the point index fastest: input k of
// point i, both from 0, is s[k * 3 + i]. A case edits them in place before the check.
struct fixture {
  model_facts facts;
  std::vector<double> s = {1.0, 1.5, 2.0, /* input 2 */ 0.7, 0.9, 1.2};
  std::vector<double> theta = {0.8, 1.3};
  std::vector<double> beta = {3.0, 0.0, 0.0};
  std::vector<double> pcoef = {0.25, -0.5, 0.25};

  fixture() {
    facts.name.push_back('m');  // not assigned from a literal: GCC 12 warns falsely there
    facts.n = 3;
    facts.d = 2;
  }

  // The result points into this fixture's vectors, so the fixture must outlive it; edits made
  // before the call are seen.
  surrogate_parameters data() const {
    return {3, 0, 1.9, s.data(), theta.data(), 0.0, beta.data(), 0.0, pcoef.data(), 0.0, nullptr};
  }
  // The model's formula, in the scheme's order of operations.
  static double evaluate(const surrogate_parameters& d, const double* xin) {
    // Only beta[0] enters, as the other two coefficients are zero.
    double y = d.beta[0];
    for (int i = 0; i < 3; ++i) {
      double sum = 0.0;
      // The comparison is bit for bit, so the order of the additions counts; the stated value and
      // the checked one both come through this function.
      for (int k = 0; k < 2; ++k) sum = sum + d.theta[k] * std::pow(std::fabs(xin[k] - d.s[k * 3 + i]), d.p);
      y = y + d.pcoef[i] * std::exp(-sum);
    }
    return y;
  }
  // Point 2 counts from 1, so its row is s[1] = 1.5 and s[4] = 0.9. Its distance to itself is
  // zero, exp(0) is 1, and its weight -0.5 enters whole.
  double at_point_2() const {
    const double xin[2] = {s[1], s[4]};
    return evaluate(data(), xin);
  }
  property_result check(const model_statement& statement) const {
    const model_evaluator evaluator = &fixture::evaluate;
    return statement.check(model_view{facts, data(), evaluator});
  }
};

TEST(SamplePointValue, IsTheModelAtTheStoredRowBitForBit) {
  const double made = fixture().at_point_2();
  const struct {
    const char* name;
    double stated;
    // Applied after the stated value was taken from an untouched fixture, so an edit moves the
    // model and not the statement.
    std::function<void(fixture&)> apply;
    bool held;
  } cases[] = {
      {"as made", made, [](fixture&) {}, true},
      {"one ulp above", std::nextafter(made, 10.0), [](fixture&) {}, false},
      {"its own weight moved in the twelfth digit", made, [](fixture& f) { f.pcoef[1] = -0.500000000001; }, false},
      {"a coordinate of the row moved", made, [](fixture& f) { f.s[4] = 0.95; }, false},
      {"the trend moved", made, [](fixture& f) { f.beta[0] = 3.5; }, false},
  };
  for (const auto& c : cases) {
    fixture f;
    c.apply(f);
    const property_result r = f.check(*sample_point_value_is(2, c.stated, strength::binding, "fixture"));
    EXPECT_EQ(r.held, c.held) << c.name << ": " << r.detail;
    EXPECT_EQ(r.name, "m.output.sample_point_2");
  }
}

TEST(SamplePointValue, IsWhatTheFactsStateForTheSolver) {
  model_facts f;
  // The statement alone carries the value; the lookup finds it by point number, and a point
  // without a statement gives an empty result.
  f.statements.push_back(sample_point_value_is(3, 564.7110000000062, strength::binding, "fixture"));
  ASSERT_TRUE(stated_sample_point_value(f, 3).has_value());
  EXPECT_EQ(*stated_sample_point_value(f, 3), 564.7110000000062);
  EXPECT_FALSE(stated_sample_point_value(f, 2).has_value());
}

}  // namespace
}  // namespace quivane::datagen
