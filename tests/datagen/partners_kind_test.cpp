// Kinds checked on small fixtures: partners, points of the other set that agree in every
// stated pair of columns, counted from either side; and the correlations of columns.
#include <gtest/gtest.h>

#include <vector>

#include "datagen/properties/set_property_kinds.h"

namespace quivane::datagen {
namespace {

TEST(PartnersKind, CountsThePointsWithAPartnerFromEitherSide) {
  // Three points over three columns; the other set holds its values in columns 2 to 4.
  std::vector<double> self = {1.0, 1.1, 1.2, 2.0, 2.1, 2.2, 3.0, 3.1, 3.2};
  std::vector<double> other(4 * 4, 0.5);
  auto other_at = [&](int i, int k) -> double& { return other[(i - 1) + (k - 1) * 4]; };
  for (int k = 1; k <= 3; ++k) other_at(4, k + 1) = self[1 + (k - 1) * 3];  // partner of self point 2
  set_tables t;
  t.self = {3, 3, self.data()};
  t.known["o"] = {4, 4, other.data()};
  const std::vector<std::pair<int, int>> columns = {{1, 2}, {2, 3}, {3, 4}};
  auto holds = [&](std::vector<int> points, int want, bool of_other) {
    return partners({"p", strength::binding, "test"}, "o", columns, points, want, of_other)->check(t).held;
  };
  EXPECT_TRUE(holds({1, 2, 3}, 1, false));
  EXPECT_TRUE(holds({1, 2, 3, 4}, 1, true));
  EXPECT_FALSE(holds({1, 2, 3}, 2, false));
  self[1 + 3] = 2.15;  // point 2 leaves its partner in one column
  EXPECT_TRUE(holds({1, 2, 3}, 0, false));
  EXPECT_TRUE(holds({1, 2, 3, 4}, 0, true));
}

// Three columns over five points: the first two move together, the third against the first.
TEST(CorrelationKind, FindsTheLargestAndSmallestPairAndTheMeanMagnitude) {
  std::vector<double> s = {1, 2, 3, 4, 5, 2, 4, 6, 8, 10, 5, 4, 3, 2, 1};
  set_tables t;
  t.self = {5, 3, s.data()};
  auto holds = [&](correlation_shape shape) {
    return column_correlations({"r", strength::target, "test"}, 3, shape)->check(t).held;
  };
  EXPECT_TRUE(holds({1, 2, 1, 3, 1.0, -1.0, 1.0, 1e-12}));
  EXPECT_FALSE(holds({1, 3, 1, 2, 1.0, -1.0, 1.0, 1e-12}));
  EXPECT_FALSE(holds({1, 2, 1, 3, 0.9, -1.0, 1.0, 0.05}));
  s[12] = 3.5;  // the third column no longer falls evenly
  EXPECT_FALSE(holds({1, 2, 1, 3, 1.0, -1.0, 1.0, 1e-12}));
}

}  // namespace
}  // namespace quivane::datagen
