// Each property kind of the sets can fail: tables of corrupted copies of the committed
// 544-point table, its selections and the set of g56 to g68, each case breaking one
// statement, and the property of the facts that states it must then report a miss.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "datagen/catalogue.h"
#include "datagen/base/design_ranges.h"
#include "driver/problem_tables.h"
#include "models/model_data.h"

namespace quivane::datagen {
namespace {

// Size of the committed table; the copies below read n * d values from it and use n as the stride
// between columns.
constexpr int n = 544;
constexpr int d = 124;

// A fresh, writable copy of the table for one case, stored column by column; at() counts points
// and columns from 1.
struct table_copy {
  std::vector<double> s{sample_set_g10, sample_set_g10 + n * d};
  double& at(int i, int k) { return s[(i - 1) + (k - 1) * n]; }
};

// The result points into the report and is valid only while that report lives. A null result means
// that no property has the name, which the callers assert against, so a misspelt name cannot pass
// as a caught fault.
const property_result* find(const property_report& report, const std::string& name) {
  for (const property_result& r : report)
    if (r.name == name) return &r;
  return nullptr;
}

// Only the set under test is redirected to the copy; whatever else committed_tables supplies stays
// as committed. The catalogue's first entry has to be the one for g10, since its facts produce the
// names looked up below.
property_report check_copy(const table_copy& c) {
  set_tables t = committed_tables(pool_catalogue().front());
  t.self.s = c.s.data();
  return check_set(pool_catalogue().front().facts(), t);
}

// A case requires a miss of its named property alone. One corruption may break several others as
// well, and those are not looked at.
TEST(SetPropertyKinds, EveryKindCatchesItsCorruption) {
  struct {
    const char* fault;
    void (*corrupt)(table_copy&);
    const char* property;
  } cases[] = {
      {"a value off the thousandths", [](table_copy& c) { c.at(10, 5) += 0.0004; }, "g10.s.thousandths"},
      {"a value above its column's bound", [](table_copy& c) { c.at(10, 3) = 2.25; }, "g10.s.column_span"},
      {"an on-grid point with an off-grid value", [](table_copy& c) { c.at(5, 5) += 0.001; }, "g10.s.coarse_grid"},
      {"a level no point holds",
       [](table_copy& c) {
         // Moves every holder of 1.55 to the next level, so the column stays on its grid while one
         // level is left empty.
         for (int i = 1; i <= n; ++i)
           if (c.at(i, 122) == 1.55) c.at(i, 122) = 1.6;
       },
       "g10.s.every_level"},
      {"a given value one unit in the last place off",
       [](table_copy& c) { c.at(544, 60) = std::nextafter(c.at(544, 60), 9.0); }, "g10.s.row(544)"},
      {"two points that differ in 10 coordinates",
       [](table_copy& c) {
         // Copying columns 11 to 124 leaves only the first 10 coordinates in which points 100 and
         // 101 can differ.
         for (int k = 11; k <= d; ++k) c.at(101, k) = c.at(100, k);
       },
       "g10.s.differing"},
      {"a spread point next to another",
       [](table_copy& c) {
         // Here up to 30 coordinates may still differ: the two points are close but not equal.
         for (int k = 31; k <= d; ++k) c.at(101, k) = c.at(100, k);
       },
       "g10.s.nearest_spread"},
      {"a clustered point far from every other",
       [](table_copy& c) {
         // The list of ranges counts from 0 and the columns from 1, hence k - 1.
         for (int k = 1; k <= 60; ++k) c.at(450, k) = design_ranges()[k - 1].upp;
       },
       "g10.s.nearest_clustered"},
      {"a spread point moved into the cluster",
       [](table_copy& c) {
         // Point 100 takes 100 of its 124 coordinates from point 450, the clustered point of the
         // case before.
         for (int k = 1; k <= 100; ++k) c.at(100, k) = c.at(450, k);
       },
       "g10.s.spread_to_clustered"},
      {"an off-grid point moved to the upper bounds",
       [](table_copy& c) {
         for (int k = 1; k <= d; ++k) c.at(21, k) = design_ranges()[k - 1].upp;
       },
       "g10.s.mean_off_grid"},
      {"a star member 0.4 from the centre in one input", [](table_copy& c) { c.at(317, 50) = c.at(406, 50) + 0.4; },
       "g10.s.star(406)"},
      {"a member of the group of 40 leaves a common value", [](table_copy& c) { c.at(540, 1) += 0.05; },
       "g10.s.group40_common"},
      {"another point holds the 12 values of the group",
       [](table_copy& c) {
         // Copies just these 12 columns from point 544, so that point 450 becomes one more holder
         // of the combination.
         for (int k : {10, 67, 113, 116, 117, 118, 119, 120, 121, 122, 123, 124}) c.at(450, k) = c.at(544, k);
       },
       "g10.s.special_values"},
      {"a point of the closest pair leaves the group's values", [](table_copy& c) { c.at(411, 116) += 0.05; },
       "g10.s.pair_off_group"},
      {"an off-grid point with unequal inputs in a group", [](table_copy& c) { c.at(9, 18) += 0.001; },
       "g10.s.off_grid_equal"},
      {"an off-grid point off its scale", [](table_copy& c) { c.at(53, 12) += 0.01; }, "g10.s.off_grid_scaled"},
      {"an off-grid point off the line",
       [](table_copy& c) {
         // Shifts values below 1.5 up and the others down, so that the point leaves the line
         // without running out at either end: 0.7 becomes 1.0 and 2.2 becomes 1.9.
         for (int k = 1; k <= 40; ++k) c.at(37, k) = c.at(37, k) < 1.5 ? c.at(37, k) + 0.3 : c.at(37, k) - 0.3;
       },
       "g10.s.off_grid_line"},
      {"a column of whole numbers changes the census",
       [](table_copy& c) {
         for (int i = 1; i <= n; ++i) c.at(i, 5) = 1.0;
       },
       "g10.s.decimal_census"},
      {"one more distinct value", [](table_copy& c) { c.at(100, 5) = 1.001; }, "g10.s.distinct_values"},
      {"a lower bound moved up", [](table_copy& c) { c.at(2, 1) = 0.75; }, "g10.s.bound_totals"},
      {"a shared g1 point moved in a design input", [](table_copy& c) { c.at(316, 1) = 0.85; }, "g10.s.shared_g1"},
  };
  for (const auto& c : cases) {
    // Each case starts from an unchanged copy, so the corruptions do not add up.
    table_copy copy;
    c.corrupt(copy);
    const property_report report = check_copy(copy);
    const property_result* r = find(report, c.property);
    ASSERT_NE(r, nullptr) << c.property;
    EXPECT_FALSE(r->held) << c.fault << ": " << r->detail;
  }
}

// A copy of a committed selection that one case corrupts, checked with its own facts.
struct selection_case {
  const char* fault;
  const char* set;
  // The number of points is passed along because the selections differ in size and it is the
  // stride between columns.
  void (*corrupt)(std::vector<double>& s, int points);
  const char* property;
};

// Overwrites row to with row from, both counted from 1. Row from stays, so the set then holds that
// point twice and has lost the one that was at to.
void move_row(std::vector<double>& s, int points, int from, int to) {
  for (int k = 0; k < d; ++k) s[(to - 1) + k * points] = s[(from - 1) + k * points];
}

TEST(SetPropertyKinds, SelectionKindsCatchTheirCorruption) {
  // Plain indices into s count from 0 down the columns: s[386] is point 387 of column 1, and s[100
  // + 116 * p] is point 101 of column 117.
  const selection_case cases[] = {
      {"a point not in the table", "g20", [](std::vector<double>& s, int) { s[100] += 0.001; },
       "g20.s.selection"},
      {"a point twice, so one left out too many", "g20", [](std::vector<double>& s, int p) { move_row(s, p, 100, 101); },
       "g20.s.selection"},
      {"the stated last point replaced by the first", "g20", [](std::vector<double>& s, int p) { move_row(s, p, 1, p); },
       "g20.s.selection"},
      {"a stated value at its position changed", "g19", [](std::vector<double>& s, int) { s[386] = 1.2; },
       "g19.s.stated_cells"},
      {"table point 535, in all four, dropped from g22", "g22",
       [](std::vector<double>& s, int p) { move_row(s, p, 504, 505); }, "g22.s.cover"},
      {"the level g21 lacks held", "g21", [](std::vector<double>& s, int p) { s[100 + 116 * p] = 3.5; },
       "g21.s.levels"},
      {"a lower-region point in the spread part", "g22", [](std::vector<double>& s, int p) { move_row(s, p, 400, 5); },
       "g22.s.spread_part_b"},
      {"points in common with g19 changed", "g21", [](std::vector<double>& s, int p) { move_row(s, p, 300, 301); },
       "g21.s.shared_with_g19"},
  };
  for (const selection_case& c : cases) {
    const auto entry = std::find_if(pool_catalogue().begin(), pool_catalogue().end(),
                                    [&](const pool_set_entry& e) { return e.name == c.set; });
    // Asserted before the entry is dereferenced just below.
    ASSERT_NE(entry, pool_catalogue().end()) << c.set;
    std::vector<double> s(entry->committed, entry->committed + entry->points * d);
    c.corrupt(s, entry->points);
    // The facts and the comparison tables come from the entry; only the set's own values are
    // replaced. The vector s has to live until check_set returns.
    set_tables t = committed_tables(*entry);
    t.self.s = s.data();
    const property_report report = check_set(entry->facts(), t);
    const property_result* r = find(report, c.property);
    ASSERT_NE(r, nullptr) << c.property;
    EXPECT_FALSE(r->held) << c.fault << ": " << r->detail;
  }
}

// The kinds of the set of g56 to g68 over rrrr2opt, each case corrupting its committed table.
struct map_set_copy {
  // These sizes belong to this set alone; n and d above still mean the 544-point table.
  static constexpr int points = 218, inputs = 44;
  std::vector<double> s{sample_set_g56, sample_set_g56 + points * inputs};
  double& at(int i, int k) { return s[(i - 1) + (k - 1) * points]; }
  void copy_row(int from, int to) {
    for (int k = 1; k <= inputs; ++k) at(to, k) = at(from, k);
  }
};

TEST(SetPropertyKinds, MapSetKindsCatchTheirCorruption) {
  struct {
    const char* fault;
    void (*corrupt)(map_set_copy&);
    const char* property;
  } cases[] = {
      {"a level the column never takes", [](map_set_copy& c) { c.at(5, 2) = 1.8; }, "g56.s.census"},
      {"one point more at 0.7", [](map_set_copy& c) { c.at(c.at(5, 9) == 0.7 ? 6 : 5, 9) = 0.7; }, "g56.s.census"},
      {"a late point above its window", [](map_set_copy& c) { c.at(100, 1) = 1.0; }, "g56.s.second_run_windows"},
      {"a first-run point with five at 0.7",
       [](map_set_copy& c) {
         for (int k = 1; k <= 5; ++k) c.at(5, k) = 0.7;
       },
       "g56.s.first_run_low"},
      {"a block with one more at 0.7",
       [](map_set_copy& c) {
         // Changes the first coordinate of point 90 that is not yet 0.7 and returns at once, so
         // the count rises by exactly one.
         for (int k = 1; k <= map_set_copy::inputs; ++k)
           if (c.at(90, k) != 0.7) {
             c.at(90, k) = 0.7;
             return;
           }
       },
       "g56.s.block_low(81)"},
      {"one value of input 44 moved to 2.3", [](map_set_copy& c) { c.at(5, 44) = 2.3; }, "g56.s.level_totals"},
      {"a column the mirror of another, shifted",
       [](map_set_copy& c) {
         // Column 30 becomes 2.9 minus column 29, so 0.7 turns into 2.2. Rounding to whole
         // thousandths first keeps binary rounding errors out of the result.
         for (int i = 1; i <= map_set_copy::points; ++i)
           c.at(i, 30) = milli_value(static_cast<int>(2900 - std::lround(c.at(i, 29) * 1000)));
       },
       "g56.s.distinct_columns"},
      {"a late level count one off", [](map_set_copy& c) { c.at(100, 22) = c.at(100, 22) == 1.85 ? 1.9 : 1.85; },
       "g56.s.second_run_levels"},
      {"two spread points in 30 common coordinates",
       [](map_set_copy& c) {
         for (int k = 1; k <= 30; ++k) c.at(20, k) = c.at(10, k);
       },
       "g56.s.spread_apart"},
      {"two consecutive points of the first run in 10 common coordinates",
       [](map_set_copy& c) {
         for (int k = 1; k <= 10; ++k) c.at(31, k) = c.at(30, k);
       },
       "g56.s.first_run_neighbours"},
      {"a late point raised to a mean of 1.3",
       [](map_set_copy& c) {
         // Input 44 keeps its value x, so the mean becomes (55.9 + x) / 44, close to 1.3.
         for (int k = 1; k <= 43; ++k) c.at(150, k) = 1.3;
       },
       "g56.s.second_run_means"},
      {"point 64 one step higher in ten coordinates",
       [](map_set_copy& c) {
         // Ten steps of 0.05 add 0.5 to the sum and so about 0.011 to the mean over 44 inputs.
         for (int k = 20; k <= 29; ++k) c.at(64, k) = c.at(64, k) + 0.05;
       },
       "g56.s.mean(64)"},
      {"a high-lying column of the gathered points at 0.7",
       [](map_set_copy& c) {
         for (int i = 81; i <= 218; ++i) c.at(i, 30) = 0.7;
       },
       "g56.s.gathered_medians"},
      {"point 218 no longer the nearest to the most frequent values",
       [](map_set_copy& c) {
         // Exchanging 0.7 for 0.75 and anything else for 0.7 makes sure that each of the ten
         // coordinates changes, whatever it held.
         for (int k = 1; k <= 10; ++k) c.at(218, k) = c.at(218, k) == 0.7 ? 0.75 : 0.7;
       },
       "g56.s.second_group_profile"},
      {"a gathered point with five coordinates at 0.7 or 0.75",
       [](map_set_copy& c) {
         // Clears the coordinates at 0.7 or 0.75 first, so that the five set afterwards are the
         // only ones and the count is exactly five.
         for (int k = 1; k <= 44; ++k)
           if (c.at(100, k) <= 0.75) c.at(100, k) = 1.0;
         for (int k = 1; k <= 5; ++k) c.at(100, k) = 0.7;
       },
       "g56.s.gathered_lowest_two"},
      {"a spread point moved onto a gathered one", [](map_set_copy& c) { c.copy_row(100, 5); },
       "g56.s.gathered_to_spread"},
      {"another pair within 0.1 everywhere",
       [](map_set_copy& c) {
         // Point 136 becomes point 135 but for one coordinate a step of 0.05 away, taken downwards
         // from 2.2 so as not to pass it.
         c.copy_row(135, 136);
         c.at(136, 20) = c.at(135, 20) == 2.2 ? 2.15 : c.at(135, 20) + 0.05;
       },
       "g56.s.closest_every_coordinate"},
      {"the closest pair in sum moved apart", [](map_set_copy& c) { c.at(113, 30) = c.at(156, 30) < 1.5 ? 2.2 : 0.7; },
       "g56.s.closest_in_sum"},
      {"a spread point that recurs in the 544 points",
       [](map_set_copy& c) {
         // The map gives, for each of the 44 inputs, a column of the 544-point table counted from
         // 1. Point 5 receives point 1 of that table through it; the stride is therefore n and not
         // the 218 points of this set.
         std::vector<int> map(n_rrrr);
         get_rrrr2opt(map.data());
         for (int k = 1; k <= map_set_copy::inputs; ++k) c.at(5, k) = sample_set_g10[0 + (map[k - 1] - 1) * n];
       },
       "g56.s.spread_not_in_g10"},
  };
  // Looked up once, since all cases below corrupt the same set.
  const auto entry = std::find_if(pool_catalogue().begin(), pool_catalogue().end(),
                                  [](const pool_set_entry& e) { return e.name == "g56"; });
  ASSERT_NE(entry, pool_catalogue().end());
  for (const auto& c : cases) {
    map_set_copy copy;
    c.corrupt(copy);
    set_tables t = committed_tables(*entry);
    // Borrows the storage of copy, which lives to the end of this round of the loop.
    t.self.s = copy.s.data();
    const property_report report = check_set(entry->facts(), t);
    const property_result* r = find(report, c.property);
    ASSERT_NE(r, nullptr) << c.property;
    EXPECT_FALSE(r->held) << c.fault << ": " << r->detail;
  }
}

// The committed table meets the same properties that the corrupted copies break.
TEST(SetPropertyKinds, TheCommittedTableMeetsTheBindingOnes) {
  // An unchanged copy takes the same path as the corrupted ones. For the properties listed here
  // this shows that a miss above comes from the corruption and not from a property that fails on
  // the committed table too.
  const property_report report = check_copy(table_copy{});
  for (const char* name : {"g10.s.thousandths", "g10.s.coarse_grid", "g10.s.star(406)", "g10.s.shared_g1",
                           "g10.s.nearest_clustered", "g10.s.off_grid_scaled"}) {
    const property_result* r = find(report, name);
    ASSERT_NE(r, nullptr) << name;
    EXPECT_TRUE(r->held) << name << ": " << r->detail;
  }
}

}  // namespace
}  // namespace quivane::datagen
