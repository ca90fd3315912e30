// The grid rereading kind on a small table: which values a product or a bound-plus-product
// formed in double arithmetic fails to reproduce.
#include <gtest/gtest.h>

#include <vector>

#include "datagen/properties/grid_reading_properties.h"

namespace quivane::datagen {
namespace {

TEST(GridRereadingsKind, CountsTheCellsThatDoubleArithmeticMisses) {
  // Four points; column 1 from 0.7, column 2 from 1.5; column 3 lies outside the census.
  // 16 * 0.05 is 0.8 but 0.7 + 0.05 * 2 is not; 14 * 0.05 and 17 * 0.05 miss 0.7 and 0.85.
  std::vector<double> s = {0.7, 0.8, 0.85, 0.7, 1.5, 1.55, 1.6, 2.0, 0.85, 0.85, 0.85, 0.85};
  set_tables t;
  t.self = {4, 3, s.data()};
  const std::vector<column_bounds> columns = {{0.7, 2.2}, {1.5, 3.0}};
  auto held = [&](grid_rereading want) {
    return grid_rereadings({"g", strength::target, "test"}, columns, 0.05, want)->check(t).held;
  };
  EXPECT_TRUE(held({2, 3, 1}));
  EXPECT_FALSE(held({2, 3, 0}));
  EXPECT_FALSE(held({3, 3, 1}));
  s[1] = 0.7 + 0.05 * 2;  // the value formed as a sum: now the product misses it and the sum does not
  EXPECT_FALSE(held({2, 3, 1}));
  EXPECT_TRUE(held({3, 4, 0}));
}

}  // namespace
}  // namespace quivane::datagen
