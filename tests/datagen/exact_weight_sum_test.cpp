// A sum of the weights stated to its last bit: the free weight of least magnitude is given
// a unit fine enough for that bit, and unit moves of free weights then reach the sum
// exactly, given weights untouched.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "datagen/weights/exact_weight_sum.h"

namespace quivane::datagen {
namespace {

// Eight weights, the first two given; the stated sum is an odd multiple of 2^-53.
model_facts eight_weights() {
  model_facts f;
  f.name = "eight";
  f.n = 8;
  f.given_pcoef = {{1, 35.4898377350048}, {2, -84.8103813720077}};
  f.pcoef.exact_sum = stated<approximate>{{-527965.0 * 0x1p-53, 0.0}, strength::binding};
  return f;
}

TEST(ExactWeightSum, MakesRoomForTheLastBitAndReachesIt) {
  const model_facts f = eight_weights();
  std::vector<quad> wide = {35.4898377350048, -84.8103813720077, 12.5, -7.25, 20.75, -3.5, 30.125, -3.0};
  make_room_for_exact_sum(f, wide);
  // Only the free weight of least magnitude (pcoef(8) = -3.0) moves, below 1 and keeping its sign.
  EXPECT_LT(wide[7], 0);
  EXPECT_LT(static_cast<double>(-wide[7]), 1.0);
  EXPECT_EQ(static_cast<double>(wide[2]), 12.5);
  EXPECT_EQ(static_cast<double>(wide[5]), -3.5);

  // Weights that sum to the target but for the rounding of the last free one.
  const double target = f.pcoef.exact_sum->value.value;
  std::vector<double> p = {35.4898377350048, -84.8103813720077, 12.5, -7.25, 20.75, -3.5, 0.375, 0.0};
  p[7] = target - (35.4898377350048 - 84.8103813720077 + 12.5 - 7.25 + 20.75 - 3.5 + 0.375);
  EXPECT_NE(exact_sum_miss(p, target), 0.0);
  std::vector<std::string> log;
  fix_exact_weight_sum(f, {}, target, weight_form(), {}, p, log);
  EXPECT_EQ(exact_sum_miss(p, target), 0.0);
  EXPECT_EQ(p[0], 35.4898377350048);
  EXPECT_EQ(p[1], -84.8103813720077);
}

TEST(ExactWeightSum, FailsWhereNoFreeWeightHasAFineEnoughUnit) {
  const model_facts f = eight_weights();
  std::vector<double> p = {35.4898377350048, -84.8103813720077, 12.5, -7.25, 20.75, -3.5, 30.125, 0.0};
  p[7] = -(35.4898377350048 - 84.8103813720077 + 12.5 - 7.25 + 20.75 - 3.5 + 30.125);
  std::vector<std::string> log;
  EXPECT_THROW(fix_exact_weight_sum(f, {}, f.pcoef.exact_sum->value.value, weight_form(), {}, p, log),
               std::runtime_error);
}

}  // namespace
}  // namespace quivane::datagen
