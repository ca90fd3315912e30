// The running sums that a fixed tail of additions carries onto a stated output, and the
// outputs within reach next to one it skips.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "datagen/weights/fixed_tail.h"

namespace quivane::datagen {
namespace {

// Adding 16384 and taking it away again leaves only multiples of 2^-38 near 1.
const std::vector<double> coarse_tail = {16384.0, -16384.0};

TEST(FixedTail, PreimageIsExactlyTheRunningSumsThatGiveTheTarget) {
  for (const std::vector<double>& terms : {coarse_tail, std::vector<double>{}, std::vector<double>{0.375, -0.25}}) {
    const tail_preimage r = preimage_through_tail(1.0, terms);
    ASSERT_TRUE(r.found);
    EXPECT_LE(r.low, r.high);
    EXPECT_EQ(through_tail(r.low, terms), 1.0);
    EXPECT_EQ(through_tail(r.high, terms), 1.0);
    EXPECT_LT(through_tail(std::nextafter(r.low, -HUGE_VAL), terms), 1.0);
    EXPECT_GT(through_tail(std::nextafter(r.high, HUGE_VAL), terms), 1.0);
  }
  // Without a tail every running sum is its own output.
  const tail_preimage none = preimage_through_tail(1.0, {});
  EXPECT_EQ(none.low, 1.0);
  EXPECT_EQ(none.high, 1.0);
}

TEST(FixedTail, OutputBetweenTwoWithinReachIsOutOfReach) {
  const double target = 1.0 + 0x1p-52;
  const tail_preimage r = preimage_through_tail(target, coarse_tail);
  EXPECT_FALSE(r.found);
  EXPECT_EQ(r.below, 1.0);
  EXPECT_EQ(r.above, 1.0 + 0x1p-38);
}

}  // namespace
}  // namespace quivane::datagen
