// Invented theta on a rule like the models': given values, groups sharing one value, a
// range and a distinct count.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

#include "datagen/properties/weight_statements.h"
#include "datagen/weights/theta_invention.h"

namespace quivane::datagen {
namespace {

theta_rule twelve_inputs() {
  theta_rule r;
  r.d = 12;
  r.given = {{1, 0.000462835441774405}, {5, 2178.69433859494}, {9, 0.000267943365634073}};
  r.shared = {{1, 2, 3}, {6, 7}, {9, 10}};
  r.low = 0.0003;
  r.high = 2.0;
  r.distinct = 8;  // 12 inputs less the 2 + 1 + 1 repeats
  r.seed = 3;
  return r;
}

TEST(ThetaInvention, KeepsGivenValuesGroupsRangeAndDistinctCount) {
  const theta_rule r = twelve_inputs();
  const std::vector<double> theta = invent_theta(r);
  ASSERT_EQ(theta.size(), 12u);
  for (const auto& [k, v] : r.given) EXPECT_EQ(theta[k - 1], v);
  EXPECT_EQ(theta[1], theta[0]);
  EXPECT_EQ(theta[2], theta[0]);
  EXPECT_EQ(theta[6], theta[5]);
  EXPECT_EQ(theta[9], theta[8]);
  std::map<double, int> count;
  for (double v : theta) ++count[v];
  EXPECT_EQ(count.size(), 8u);
  int repeated = 0;
  for (const auto& [v, c] : count) repeated += c > 1;
  EXPECT_EQ(repeated, 3);  // only the stated groups repeat
  std::set<int> given_inputs;
  for (const auto& [k, v] : r.given) given_inputs.insert(k);
  for (int k = 1; k <= 12; ++k) {
    if (given_inputs.count(k) || k == 2 || k == 3 || k == 10) continue;
    EXPECT_GT(theta[k - 1], r.low);
    EXPECT_LT(theta[k - 1], r.high);
    EXPECT_LE(significant_digits(theta[k - 1]), 15);
  }
  EXPECT_EQ(invent_theta(r), theta);  // fixed seed, same values
}

TEST(ThetaInvention, RejectsRulesThatCannotHoldTogether) {
  theta_rule wrong_count = twelve_inputs();
  wrong_count.distinct = 9;
  EXPECT_THROW(invent_theta(wrong_count), std::runtime_error);
  theta_rule clash = twelve_inputs();
  clash.given.push_back({2, 0.5});  // input 2 shares input 1's value
  EXPECT_THROW(invent_theta(clash), std::runtime_error);
  theta_rule empty_range = twelve_inputs();
  empty_range.high = empty_range.low;
  EXPECT_THROW(invent_theta(empty_range), std::runtime_error);
}

}  // namespace
}  // namespace quivane::datagen
