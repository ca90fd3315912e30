// The statements about the order and range of weights, on a five-point fixture and on
// copies corrupted one way each.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "datagen/base/model_facts.h"
#include "datagen/properties/weight_order_statements.h"

namespace quivane::datagen {
namespace {

// Checks statements about the rank, range and column sums of five weights, first as made and then
// with one corruption each. The fixture holds the table and weights, and check() wraps them in a
// view at the moment of the call, so changes made beforehand are seen. Theta and beta are null and
// the evaluator is empty, so a statement tested here must work from the table and weights alone.
struct fixture {
  model_facts facts;
  std::vector<double> s = {1, 2, 3, 4, 5, /* input 2 */ 1, 1, 2, 2, 3};
  std::vector<double> pcoef = {-4.0, 3.0, 0.5, -1.0, 1.5};

  fixture() {
    facts.name.push_back('m');
    facts.n = 5;
    facts.d = 2;
  }

  property_result check(const model_statement& statement) const {
    const surrogate_parameters data{5, 0, 1.9, s.data(), nullptr, 0.0, nullptr, 0.0, pcoef.data(), 0.0, nullptr};
    const model_evaluator none;
    return statement.check(model_view{facts, data, none});
  }
};

TEST(WeightOrderStatements, HoldAsMadeAndFailOnEachCorruption) {
  // In falling order the weights are 3, 1.5, 0.5, -1 and -4, so point 5 is second largest and
  // point 4 second smallest. A tie at 1.5 must fail, as the rank is then shared.
  const auto second_largest = ranked_weight(2, true, 5, strength::binding, "fixture");
  const auto second_smallest = ranked_weight(2, false, 4, strength::binding, "fixture");
  // Points 2 to 4 hold 3, 0.5 and -1, so both limits are met exactly and must count as inside.
  const auto early_range = block_range(2, 4, -1.0, 3.0, strength::target, "fixture");
  // As made, the weighted sums are 7 for input 1 and 2.5 for input 2. The balanced weights give -3
  // and 0, so one vanishing column is enough to fail.
  const auto unbalanced = column_sums_not_zero(1e-3, strength::binding, "fixture");
  const struct {
    const char* name;
    const model_statement& statement;
    std::function<void(fixture&)> apply;
    bool held;
  } cases[] = {
      {"second largest as made", *second_largest, [](fixture&) {}, true},
      {"second largest overtaken", *second_largest, [](fixture& f) { f.pcoef[2] = 2.0; }, false},
      {"second largest tied", *second_largest, [](fixture& f) { f.pcoef[2] = 1.5; }, false},
      {"second smallest as made", *second_smallest, [](fixture&) {}, true},
      {"second smallest undercut", *second_smallest, [](fixture& f) { f.pcoef[2] = -1.5; }, false},
      {"block range as made, ends included", *early_range, [](fixture&) {}, true},
      {"block range exceeded below", *early_range, [](fixture& f) { f.pcoef[3] = -1.0000001; }, false},
      {"block range exceeded above", *early_range, [](fixture& f) { f.pcoef[1] = 3.5; }, false},
      {"outside the block is free", *early_range, [](fixture& f) { f.pcoef[4] = 100.0; }, true},
      {"column sums not zero as made", *unbalanced, [](fixture&) {}, true},
      {"weights balanced against input 2", *unbalanced,
       [](fixture& f) { f.pcoef = {1.0, -1.0, 2.0, -2.0, 0.0}; }, false},
  };
  for (const auto& c : cases) {
    fixture f;
    c.apply(f);
    const property_result r = f.check(c.statement);
    EXPECT_EQ(r.held, c.held) << c.name << ": " << r.detail;
    // The result must carry the statement's own tag whether it held or not.
    EXPECT_EQ(r.tag, c.statement.tag()) << c.name;
  }
}

// Looks at names alone: point 1 is not third smallest, and the block to 312 runs past the five
// points, yet each check must still return a named result.
TEST(WeightOrderStatements, NameTheRankAndTheBlock) {
  fixture f;
  EXPECT_EQ(f.check(*ranked_weight(2, true, 5, strength::binding, "fixture")).name, "m.pcoef.largest_2");
  EXPECT_EQ(f.check(*ranked_weight(3, false, 1, strength::binding, "fixture")).name, "m.pcoef.smallest_3");
  EXPECT_EQ(f.check(*block_range(1, 312, 0, 1, strength::target, "fixture")).name, "m.pcoef.range(1..312)");
}

}  // namespace
}  // namespace quivane::datagen
