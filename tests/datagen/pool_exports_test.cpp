// The points the pool hands to the sets over other inputs: the stated counts, all on-grid
// clustered points of the 544-point table, distinct in the inputs of each set, and 216 of
// the 234 in use together.
#include <gtest/gtest.h>

#include <set>

#include "datagen/facts/g10_set_structure.h"
#include "datagen/properties/set_measures.h"
#include "datagen/sets/pool_exports.h"
#include "models/model_data.h"

namespace quivane::datagen {
namespace {

TEST(PoolExports, EverySetGetsItsStatedShareOfOnGridClusteredPoints) {
  const point_table table{544, 124, sample_set_g10};
  const point_table g1{253, 91, sample_set_g1};
  const g10_structure& g = g10_set_structure();
  std::set<int> on_grid_clustered;
  for (int p : joined(g.clustered_early, range(g.first_late, g.points))) on_grid_clustered.insert(p);
  for (const auto& o : g.off_grid) on_grid_clustered.erase(o.point);
  ASSERT_EQ(on_grid_clustered.size(), 234u);

  const std::vector<pool_export> exports = pool_exports(table, g1);
  struct {
    const char* set;
    std::size_t points;  // distinct table points handed over
  } want[] = {{"g1", 156}, {"xeeee", 115}, {"xssss", 213}, {"xrrrr", 141}};
  ASSERT_EQ(exports.size(), std::size(want));
  std::set<int> used;
  for (std::size_t j = 0; j < exports.size(); ++j) {
    const pool_export& e = exports[j];
    SCOPED_TRACE(e.set);
    EXPECT_EQ(e.set, want[j].set);
    EXPECT_EQ(e.points.size(), want[j].points);
    std::set<std::vector<std::uint64_t>> restricted;
    for (int p : e.points) {
      EXPECT_TRUE(on_grid_clustered.count(p)) << "point " << p;
      restricted.insert(row_bits(table, p, e.inputs));
      used.insert(p);
    }
    EXPECT_EQ(restricted.size(), e.points.size());
  }
  EXPECT_EQ(used.size(), 216u);
}

// g1's 162 shared points are the committed g1 points whose design part a table point holds.
TEST(PoolExports, TheG1PartsHoldTheStatedNumberOfG1Points) {
  const point_table table{544, 124, sample_set_g10};
  const point_table g1{253, 91, sample_set_g1};
  const pool_export e = pool_exports(table, g1).front();
  std::vector<int> columns;
  for (std::size_t j = 0; j < e.inputs.size(); ++j) columns.push_back(static_cast<int>(j) + 1);
  std::set<std::vector<std::uint64_t>> parts;
  for (int p : e.points) parts.insert(row_bits(table, p, e.inputs));
  int shared = 0;
  for (int i = 1; i <= g1.points; ++i) shared += parts.count(row_bits(g1, i, columns)) != 0;
  EXPECT_EQ(shared, e.shared);
}

}  // namespace
}  // namespace quivane::datagen
