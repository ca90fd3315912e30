// The statements of a linear trend's slopes on a three-input fixture and on copies
// corrupted one way each: every slope non-zero within a range, and the sign counts, their
// distinctness and the smallest in magnitude; the trend's value at an input, bit for bit.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "datagen/base/model_facts.h"
#include "datagen/properties/trend_statements.h"
#include "datagen/properties/trend_value_statement.h"

namespace quivane::datagen {
namespace {

struct fixture {
  model_facts facts;
  std::vector<double> beta = {5.0, -0.2, 0.001, 0.3};
  model_evaluator evaluate = [](const surrogate_parameters&, const double*) { return 0.0; };

  fixture() {
    facts.name.push_back('m');
    facts.n = 1;
    facts.d = 3;
  }

  bool held(const model_statement& statement) const {
    const surrogate_parameters data{1, 0, 1.9, nullptr, nullptr, 0.0, beta.data(), 0.0, nullptr, 0.0, nullptr};
    return statement.check(model_view{facts, data, evaluate}).held;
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
    EXPECT_EQ(f.held(statement), c.held) << c.name;
  }
}

TEST(TrendStatements, SlopesWithinTheRangeAndNoneZero) {
  const auto statement = slopes_within(-0.25, 0.3, strength::binding, "fixture");
  expect_cases(*statement, {
      {"as made", [](fixture&) {}, true},
      {"a slope above the range", [](fixture& f) { f.beta[3] = 0.30000000000000004; }, false},
      {"a slope below it", [](fixture& f) { f.beta[1] = -0.26; }, false},
      {"a zero slope", [](fixture& f) { f.beta[2] = 0.0; }, false},
      {"beta(0) outside is no slope", [](fixture& f) { f.beta[0] = 100.0; }, true},
  });
}

TEST(TrendStatements, SignCountsDistinctSlopesAndTheSmallest) {
  const auto statement = slope_counts(1, 2, 2, strength::target, "fixture");
  expect_cases(*statement, {
      {"as made", [](fixture&) {}, true},
      {"a sign flipped", [](fixture& f) { f.beta[3] = -0.3; }, false},
      {"two slopes equal", [](fixture& f) { f.beta[3] = 0.001; }, false},
      {"another slope the smallest", [](fixture& f) { f.beta[3] = 0.0001; }, false},
  });
}

// At (0.1, 0.1, 0.1) the trend in the stated order is 5.0101; the slopes summed downwards
// and added to beta(0) last give 5.0100999999999996.
TEST(TrendStatements, TrendValueAtAnInputBitForBit) {
  const std::vector<double> x = {0.1, 0.1, 0.1};
  expect_cases(*trend_value_is("tenths", x, 5.0101, strength::binding, "fixture"), {
      {"as made", [](fixture&) {}, true},
      {"a slope off", [](fixture& f) { f.beta[2] = 0.002; }, false},
      {"beta(0) off", [](fixture& f) { f.beta[0] = 5.5; }, false},
  });
  EXPECT_FALSE(fixture{}.held(*trend_value_is("downwards", x, 5.0100999999999996, strength::binding, "fixture")));
  EXPECT_FALSE(fixture{}.held(*trend_value_is("short", {0.1, 0.1}, 5.0101, strength::binding, "fixture")));
}

}  // namespace
}  // namespace quivane::datagen
