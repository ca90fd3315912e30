// The last free weights before the given ones at the end, held small through the solve and
// handed to the levers.
#include <gtest/gtest.h>

#include <vector>

#include "datagen/weights/calm_tail.h"

namespace quivane::datagen {
namespace {

TEST(CalmTail, HoldsTheLastFreeWeightsBeforeTheGivenEnd) {
  model_facts f;
  f.n = 12;
  f.given_pcoef = {{1, 5.0, false}, {9, -7.0, false}, {11, 100.0, false}, {12, -200.0, false}};
  f.recipe.calm_tail = 3;
  const model_facts out = with_calm_tail(f);
  EXPECT_EQ(out.recipe.calm_tail, 0);
  // Points 11 and 12 are the given end; 9 is given and skipped: 10, 8 and 7 are held.
  EXPECT_EQ(out.recipe.lever_indices, (std::vector<int>{9, 7, 6}));
  ASSERT_EQ(out.given_pcoef.size(), 7u);
  for (std::size_t g = 0; g < f.given_pcoef.size(); ++g) {
    EXPECT_EQ(out.given_pcoef[g].index, f.given_pcoef[g].index);
    EXPECT_EQ(out.given_pcoef[g].value, f.given_pcoef[g].value);
  }
  const std::vector<std::pair<int, double>> held = {{10, -3.5}, {8, 3.87}, {7, -4.24}};
  for (std::size_t h = 0; h < held.size(); ++h) {
    EXPECT_EQ(out.given_pcoef[4 + h].index, held[h].first);
    EXPECT_DOUBLE_EQ(out.given_pcoef[4 + h].value, held[h].second);
  }
}

TEST(CalmTail, StopsAtTheFirstPoint) {
  model_facts f;
  f.n = 3;
  f.given_pcoef = {{3, 1.0, false}};
  f.recipe.calm_tail = 5;
  const model_facts out = with_calm_tail(f);
  EXPECT_EQ(out.recipe.lever_indices, (std::vector<int>{1, 0}));
  EXPECT_EQ(out.given_pcoef.size(), 3u);
}

}  // namespace
}  // namespace quivane::datagen
