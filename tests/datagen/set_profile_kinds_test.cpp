// Kinds for sets whose columns carry bounds of their own, checked on a five-point table over
// three columns (the last one running to 2.5): each holds on the table as built and fails
// once one cell is moved.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "datagen/properties/set_profile_properties.h"

namespace quivane::datagen {
namespace {

// Rows: (0.7, 2.2, 2.5), (0.7, 1.5, 2.5), (1.0, 1.5, 0.7), (1.5, 1.5, 1.0), (0.7, 0.7, 1.0).
class AuditKinds : public ::testing::Test {
 protected:
  // Stored column by column: the first five values are column 1 of points 1 to 5, the next five
  // column 2.
  std::vector<double> s = {0.7, 0.7, 1.0, 1.5, 0.7, 2.2, 1.5, 1.5, 1.5, 0.7, 2.5, 2.5, 0.7, 1.0, 1.0};
  const std::vector<column_bounds> bounds = {{0.7, 2.2}, {0.7, 2.2}, {0.7, 2.5}};
  const std::vector<int> all = {1, 2, 3, 4, 5};
  // Point and column both count from 1; the stride 5 is the number of points.
  double& at(int i, int k) { return s[static_cast<std::size_t>((i - 1) + (k - 1) * 5)]; }
  // Takes the address of s at the time of the call, so a cell changed through at() counts in the
  // next check.
  bool holds(const property_ptr& p) {
    set_tables t;
    t.self = {5, 3, s.data()};
    return p->check(t).held;
  }
  property_head h() { return {"x", strength::target, "test"}; }
};

TEST_F(AuditKinds, EndCountsUseEachColumnsOwnBounds) {
  // Cells at the lower bound, point by point: 1, 1, 1, 0, 2. That gives the range 0 to 2, median
  // and mean 1, and point 5 alone with the most.
  end_count_shape lower{bounds, all, column_end::lower, {0, 2}, window{1, 1}, window{1, 1}, {5}};
  end_count_shape upper{bounds, {1}, column_end::upper, {2, 2}, {}, {}, {}};
  end_count_shape either{bounds, all, column_end::either, {0, 3}, {}, {}, {1}};
  EXPECT_TRUE(holds(end_counts(h(), lower)));
  EXPECT_TRUE(holds(end_counts(h(), upper)));
  EXPECT_TRUE(holds(end_counts(h(), either)));
  lower.most = {1, 5};
  EXPECT_FALSE(holds(end_counts(h(), lower)));
  at(1, 3) = 2.2;  // the top of the other columns is no end of the last one
  EXPECT_FALSE(holds(end_counts(h(), upper)));
  EXPECT_FALSE(holds(end_counts(h(), either)));
}

TEST_F(AuditKinds, ModalClassesSendATieWithABoundToTheBound) {
  const modal_class_shape shape{bounds, all, 1, {3}, 1, window{2, 3}};
  EXPECT_TRUE(holds(modal_classes(h(), shape)));
  EXPECT_FALSE(holds(modal_classes(h(), {bounds, all, 2, {3}, 0, {}})));
  at(2, 3) = 1.0;  // 1.0 now leads the last column alone
  EXPECT_FALSE(holds(modal_classes(h(), shape)));
  EXPECT_TRUE(holds(modal_classes(h(), {bounds, all, 1, {}, 2, {}})));
}

// Column 1 has 3 of 5 points at its lower bound, above 0.5. Column 3 has 2 of 5 at its upper
// bound, exactly 0.4, which passes only where the flag admits equality.
TEST_F(AuditKinds, CrowdedColumnsTellAboveFromAtLeast) {
  EXPECT_TRUE(holds(crowded_columns(h(), {bounds, all, column_end::lower, 0.5, false, {1}})));
  EXPECT_TRUE(holds(crowded_columns(h(), {bounds, all, column_end::upper, 0.4, true, {3}})));
  EXPECT_FALSE(holds(crowded_columns(h(), {bounds, all, column_end::upper, 0.4, false, {3}})));
  at(1, 1) = 1.5;
  EXPECT_FALSE(holds(crowded_columns(h(), {bounds, all, column_end::lower, 0.5, false, {1}})));
}

// Column 1 ends in a single 0.7, a run of length 1 from point 5. Column 3 ends in 1.0, so its run
// is empty and starts at 6, one past the last point.
TEST_F(AuditKinds, ClosingRunsMeasureTheLastRunAndWhereItStarts) {
  const closing_run_shape shape{{1}, 0.7, {1, 1}, {{1, 5}}};
  EXPECT_TRUE(holds(closing_runs(h(), shape)));
  EXPECT_TRUE(holds(closing_runs(h(), {{3}, 0.7, {0, 0}, {{3, 6}}})));
  at(4, 1) = 0.7;
  EXPECT_FALSE(holds(closing_runs(h(), shape)));
  EXPECT_TRUE(holds(closing_runs(h(), {{1}, 0.7, {2, 2}, {{1, 4}}})));
}

TEST_F(AuditKinds, CoordinatePairsFindTheExtremePairs) {
  const double inf = std::numeric_limits<double>::infinity();
  // Points 3 and 4 differ by (0.5, 0, 0.3), a distance of 0.5831; points 1 and 5 by (0, 1.5, 1.5),
  // a distance of 2.1213. The figures are rounded to four decimals, hence the tolerance of 1e-4.
  coordinate_pair_shape euclid{all, all, false, false, {0.5831, 2.1213}, true, 1e-4, {3, 4}, {1, 5}};
  coordinate_pair_shape nearest{{1}, all, true, true, {0.7, 0.7}, true, 1e-9, {1, 2}, {0, 0}};
  EXPECT_TRUE(holds(coordinate_pairs(h(), euclid)));
  EXPECT_TRUE(holds(coordinate_pairs(h(), nearest)));
  EXPECT_TRUE(holds(coordinate_pairs(h(), {{3}, {4, 5}, false, false, {0.58, inf}, false, 0.0, {3, 4}, {3, 5}})));
  euclid.farthest = {1, 3};
  EXPECT_FALSE(holds(coordinate_pairs(h(), euclid)));
  at(2, 2) = 2.0;  // point 2 moves nearer to point 1
  EXPECT_FALSE(holds(coordinate_pairs(h(), nearest)));
}

TEST_F(AuditKinds, ProfilesAndMeans) {
  // Medians over points 3 to 5: (1.0, 1.5, 1.0); point 3 lies 0.1 from them on average.
  EXPECT_TRUE(holds(median_profile_deviation(h(), {3, 4, 5}, {3, 4}, {0.09, 0.17})));
  // Point 5 lies (0.3 + 0.8 + 0) / 3 = 0.37 from the medians, outside the window that holds points
  // 3 and 4.
  EXPECT_FALSE(holds(median_profile_deviation(h(), {3, 4, 5}, {3, 5}, {0.09, 0.17})));
  EXPECT_TRUE(holds(cell_mean(h(), {1, 2, 5}, {1}, {0.69, 0.71})));
  EXPECT_TRUE(holds(nearer_profile(h(), {3}, {3, 4}, {1, 2})));
  EXPECT_FALSE(holds(nearer_profile(h(), {3}, {1, 2}, {3, 4})));
  at(5, 1) = 1.0;
  EXPECT_FALSE(holds(cell_mean(h(), {1, 2, 5}, {1}, {0.69, 0.71})));
}

}  // namespace
}  // namespace quivane::datagen
