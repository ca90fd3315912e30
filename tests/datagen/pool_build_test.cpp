// The cells that the facts fix survive every step of the pool's build: the given rows of the
// 544 points, and the cells the selections state at their positions, in the selections made
// from the table (those at positions no structure fixes by way of the points chosen there).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datagen/facts/g10_set_structure.h"
#include "datagen/facts/selection_cells.h"
#include "datagen/sets/pool_builder.h"
#include "datagen/sets/pool_selections.h"
#include "models/model_data.h"

namespace quivane::datagen {
namespace {

TEST(PoolBuild, KeepsTheGivenRowsAndTheSelectionsStatedCells) {
  const std::vector<double> s = build_g10_set({253, 91, sample_set_g1}, pool_options{}).s;
  const point_table table{544, 124, s.data()};
  const g10_structure& g = g10_set_structure();
  int given = 0;
  for (const g10_given_cells& cells : g.given) {
    const std::vector<double> v = row_values(cells.values);
    for (std::size_t j = 0; j < v.size(); ++j) {
      const int i = cells.down ? cells.point + static_cast<int>(j) : cells.point;
      const int k = cells.down ? cells.first : cells.first + static_cast<int>(j);
      EXPECT_EQ(table.at(i, k), v[j]) << "point " << i << " input " << k;
      ++given;
    }
  }
  EXPECT_GT(given, 700);
  int stated = 0;
  for (const selection_order& o : make_selections(table, pool_selection_seed)) {
    const std::vector<double> sel = selection_table(table, o.points);
    const point_table t{static_cast<int>(o.points.size()), 124, sel.data()};
    for (const stated_cell_group& group : selection_cell_groups(o.name)) {
      if (group.tag != strength::binding) continue;
      for (const cell_value& c : group.cells) {
        EXPECT_EQ(t.at(c.point, c.input), c.value) << o.name << " " << group.name << " s(" << c.point << ", " << c.input << ")";
        ++stated;
      }
    }
  }
  EXPECT_GT(stated, 400);
}

}  // namespace
}  // namespace quivane::datagen
