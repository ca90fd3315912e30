// The outputs stated bit for bit that the given last weights of g13, g43 and g48 leave out of
// reach on the 544 table as the pool's search leaves it, and the table points the pool draws
// again for them: the points of the given last weights and the sample points where such an
// output is stated. The committed table, drawn again there, leaves none out of reach. The
// same for the given weights whose terms would move an output stated to be the trend at a
// far input.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "datagen/facts/g31_group_facts.h"
#include "datagen/sets/pool_builder.h"
#include "datagen/sets/pool_selections.h"
#include "datagen/weights/fixed_tail_redraw.h"
#include "models/model_data.h"

namespace quivane::datagen {
namespace {

TEST(FixedTailRedraw, NamesTheOutputsOutOfReachAndThePointsTheyDependOn) {
  const std::vector<double> table = build_g10_set({253, 91, sample_set_g1}, pool_options{}).s;
  const std::vector<tail_reach_model> models = pool_tail_models();
  ASSERT_EQ(models.size(), 3u);
  // g13 at two sample points; g43 at the lower design bounds; g48 at five outputs.
  const int out_of_reach[] = {2, 1, 5};
  std::set<int> rows;
  for (std::size_t m = 0; m < models.size(); ++m) {
    EXPECT_EQ(outputs_out_of_reach(models[m], table), out_of_reach[m]) << models[m].facts->name;
    for (int p : tail_rows_of_unreachable(models[m], table)) rows.insert(p);
  }
  EXPECT_EQ(tail_rows_of_unreachable(models[0], table), (std::vector<int>{542, 543, 544, 2, 86}));
  // Besides g13's: the table points of the selection's last five rows and of its rows 2
  // and 3.
  EXPECT_EQ(rows, (std::set<int>{2, 3, 86, 540, 541, 542, 543, 544}));
}

TEST(FixedTailRedraw, TheCommittedTableLeavesEveryStatedOutputWithinReach) {
  const std::vector<double> table(sample_set_g10, sample_set_g10 + 544 * 124);
  for (const tail_reach_model& m : pool_tail_models()) {
    EXPECT_EQ(outputs_out_of_reach(m, table), 0) << m.facts->name;
    EXPECT_TRUE(tail_rows_of_unreachable(m, table).empty()) << m.facts->name;
  }
  const std::vector<tail_reach_model> far = pool_far_output_models();
  EXPECT_GT(far.size(), 20u);
  for (const tail_reach_model& m : far) EXPECT_EQ(far_outputs_moved(m, table), 0) << m.facts->name;
}

// g36's point 2 moved onto its input below the lower bounds: its given weight's term there
// moves the output off the trend, and the far redraw names that row.
TEST(FixedTailRedraw, NamesTheGivenTermsThatMoveAFarOutput) {
  std::vector<double> table(sample_set_g10, sample_set_g10 + 544 * 124);
  const tail_reach_model g36{&g36_model_facts(), "g22"};
  int row = 0;
  for (const selection_order& o : make_selections({544, 124, table.data()}, pool_selection_seed))
    if (o.name == "g22") row = o.points[1];
  ASSERT_GT(row, 0);
  EXPECT_EQ(far_outputs_moved(g36, table), 0);
  const std::vector<double> far = bounds_shifted(false, -3.25);
  for (std::size_t k = 0; k < far.size(); ++k) table[static_cast<std::size_t>(row - 1) + k * 544] = far[k];
  EXPECT_EQ(far_outputs_moved(g36, table), 1);
  const pool_redraw redraw = far_output_redraw({g36}, {});
  EXPECT_EQ(redraw.rows(table), std::vector<int>{row});
  EXPECT_GT(redraw.misses(table), 0);
}

}  // namespace
}  // namespace quivane::datagen
