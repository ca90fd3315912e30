// Invented trend slopes on a rule like g27's: given slopes, magnitudes inside a range, the
// sign counts, distinct values and a stated sum.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>

#include "datagen/facts/invented_slopes.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

slope_rule forty_inputs() {
  slope_rule r;
  r.d = 40;
  r.given = {{1, 0.0015}, {7, -0.25}, {20, -1e-6}, {40, 0.002}};
  r.smallest = 1e-6;
  r.largest = 0.0025;
  r.positive = 15;
  r.negative = 21;
  r.sum = -0.0015;
  r.tolerance = 1e-6;
  r.seed = 5;
  return r;
}

TEST(InventedSlopes, KeepGivenSlopesSignsRangeDistinctAndSum) {
  const slope_rule r = forty_inputs();
  const std::vector<double> beta = invent_slopes(r);
  ASSERT_EQ(beta.size(), 40u);
  std::set<int> given;
  for (const auto& [k, v] : r.given) {
    EXPECT_EQ(beta[static_cast<std::size_t>(k - 1)], v);
    given.insert(k);
  }
  int positive = 0, negative = 0;
  double sum = 0.0;
  for (int k = 1; k <= 40; ++k) {
    if (given.count(k)) continue;
    const double v = beta[static_cast<std::size_t>(k - 1)];
    positive += v > 0;
    negative += v < 0;
    sum += v;
    EXPECT_GT(std::fabs(v), r.smallest);
    EXPECT_LT(std::fabs(v), r.largest);
    EXPECT_LE(significant_digits(v), 15);
  }
  EXPECT_EQ(positive, 15);
  EXPECT_EQ(negative, 21);
  EXPECT_NEAR(sum, r.sum, r.tolerance);
  EXPECT_EQ(std::set<double>(beta.begin(), beta.end()).size(), beta.size());
  EXPECT_EQ(invent_slopes(r), beta);  // fixed seed, same values
}

TEST(InventedSlopes, RejectRulesThatCannotHold) {
  slope_rule counts = forty_inputs();
  counts.positive = 16;  // 37 slopes for the 36 free inputs
  EXPECT_THROW(invent_slopes(counts), std::runtime_error);
  slope_rule sum = forty_inputs();
  sum.sum = 1.0;  // beyond what 15 positive slopes below 0.0025 can reach
  EXPECT_THROW(invent_slopes(sum), std::runtime_error);
}

}  // namespace
}  // namespace quivane::datagen
