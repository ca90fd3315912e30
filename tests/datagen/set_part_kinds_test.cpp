// The kinds of statistics of a part of a table, on a six-point table over the 124 design
// variables whose figures follow from its construction, and on copies corrupted one way each.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "datagen/base/design_ranges.h"
#include "datagen/properties/set_part_kinds.h"
#include "tests/datagen/design_table_fixture.h"

namespace quivane::datagen {
namespace {

constexpr int points = 6;
constexpr int inputs = 124;
constexpr int level[points] = {0, 1, 3, 5, 8, 10};

// Point i holds level level[i - 1] of every column, but column 2 holds 10 minus it. So two
// points differ in every coordinate by the same number of levels, (1, 2) is the closest
// pair and (1, 6) the farthest; point 1 lies at the lower bound in all columns but 2, and
// point 6 at the upper bound of the 11-level columns 122 and 123.
struct small_table : design_table<points> {
  small_table() {
    for (int k = 1; k <= inputs; ++k)
      for (int i = 1; i <= points; ++i) set(i, k, k == 2 ? 10 - level[i - 1] : level[i - 1]);
  }
};

property_head head(const char* name) { return {name, strength::binding, "fixture"}; }

using fault = table_fault<small_table>;

void expect_holds_then_fails(const set_property& p, const std::vector<fault>& faults,
                             const std::function<void(small_table&)>& made = [](small_table&) {}) {
  small_table base;
  made(base);
  expect_kind_holds_then_fails(p, faults, base);
}

std::vector<int> all_points() { return {1, 2, 3, 4, 5, 6}; }
std::vector<int> all_columns() {
  std::vector<int> v;
  for (int k = 1; k <= inputs; ++k) v.push_back(k);
  return v;
}

value_summary from(double low, double high, double tol = 1e-9) { return {{low, high}, true, tol, {}, {}, {}}; }

// Column 7 has 31 levels: its points sit at levels 0, 1, 3, 5, 8 and 10 of 30.
TEST(SetPartKinds, ColumnStatistics) {
  struct stat_case {
    const char* name;
    std::vector<int> columns;
    column_stat stat;
    value_summary want;
    std::vector<fault> faults;
  };
  value_summary mean = from(0.15, 0.15);
  value_summary dispersion;
  dispersion.mean = window{24.0 / 29 - 1e-9, 24.0 / 29 + 1e-9};  // five ones among 29 inner levels
  const std::vector<stat_case> cases = {
      {"distinct", all_columns(), column_stat::distinct, from(6, 6),
       {{"two points share a value", [](small_table& t) { t.at(2, 9) = t.at(1, 9); }}}},
      {"off grid", all_columns(), column_stat::off_grid_distinct, from(0, 0),
       {{"a value off the 0.05 grid", [](small_table& t) { t.at(3, 8) += 0.001; }}}},
      {"modal", all_columns(), column_stat::modal_count, from(1, 1),
       {{"two points share a value", [](small_table& t) { t.at(2, 9) = t.at(1, 9); }}}},
      {"half cover", all_columns(), column_stat::half_cover, from(3, 3),
       {{"three points share a value", [](small_table& t) { t.set(2, 9, 0);
         t.set(3, 9, 0); }}}},
      {"half width", {7}, column_stat::half_width, from(0.1, 0.1),
       {{"three points within one level", [](small_table& t) { t.set(3, 7, 1); }}}},
      {"mean", {7}, column_stat::mean_unit, mean,
       {{"a point moved up", [](small_table& t) { t.set(6, 7, 11); }}}},
      {"median", {7}, column_stat::median_unit, from(4.0 / 30, 4.0 / 30),
       {{"a point crosses the middle", [](small_table& t) { t.set(2, 7, 7); }}}},
      {"max", {7, 8}, column_stat::max_unit, from(1.0 / 3, 1.0 / 3),
       {{"the top point moved up", [](small_table& t) { t.set(6, 8, 12); }}}},
      {"levels", {7}, column_stat::level_counts, from(0, 1),
       {{"two points on one level", [](small_table& t) { t.set(2, 7, 3); }}}},
      {"bound levels", {7}, column_stat::bound_levels, from(0, 1),
       {{"the upper bound level taken", [](small_table& t) { t.set(6, 7, 30); }}}},
      {"inner levels", {7}, column_stat::inner_levels, from(0, 1),
       {{"the lowest point moved inside onto another", [](small_table& t) { t.set(1, 7, 1); }}}},
      {"dispersion", {7}, column_stat::inner_dispersion, dispersion,
       {{"two points on one inner level", [](small_table& t) { t.set(2, 7, 3); }}}},
  };
  for (const stat_case& c : cases)
    expect_holds_then_fails(*column_statistics(head(c.name), {all_points(), c.columns, c.stat, c.want}), c.faults);
  // Attained ends: the values lie within 5 to 6 but never reach 5.
  EXPECT_FALSE(small_table().check(*column_statistics(
                   head("distinct from 5"), {all_points(), all_columns(), column_stat::distinct, from(5, 6)}))
                   .held);
}

// The median level is 4 of L - 1: 0.4 in the 11-level columns 122 and 123, 0.2 in column 124
// (21 levels) and in column 2 (6 of 30, reversed), at most 4/30 elsewhere.
TEST(SetPartKinds, ColumnClasses) {
  expect_holds_then_fails(
      *column_classes(head("medians"), all_points(), column_stat::median_unit,
                      {{{0.39, 0.41}, 2, {122, 123}}, {{0.19, 0.21}, 2, {2, 124}}, {{0, 0.15}, 120, {}}}),
      {{"column 124 out of every class", [](small_table& t) {
          for (int i = 1; i <= points; ++i) t.set(i, 124, level[i - 1] + 5);
        }},
       {"column 2 into the lowest class", [](small_table& t) {
          for (int i = 1; i <= points; ++i) t.set(i, 2, level[i - 1]);
        }}});
}

// At the lower bound: point 1 in 123 columns, point 6 in column 2; at the upper bound point
// 6 in columns 122 and 123.
TEST(SetPartKinds, PointStatistics) {
  value_summary lower = from(0, 123);
  lower.median = window{0, 0};
  lower.mean = window{124.0 / 6 - 1e-9, 124.0 / 6 + 1e-9};
  expect_holds_then_fails(*point_statistics(head("lower"), {all_points(), point_stat::at_lower, 0, lower}),
                          {{"point 1 leaves a bound", [](small_table& t) { t.set(1, 5, 1); }},
                           {"point 3 reaches one", [](small_table& t) { t.set(3, 9, 0); }}});
  expect_holds_then_fails(*point_statistics(head("upper"), {all_points(), point_stat::at_upper, 0, from(0, 2)}),
                          {{"point 6 leaves the upper bound of 122", [](small_table& t) { t.set(6, 122, 9); }}});
  value_summary bound = from(0, 123);
  bound.mean = window{21 - 1e-9, 21 + 1e-9};
  expect_holds_then_fails(*point_statistics(head("bound"), {all_points(), point_stat::at_bound, 0, bound}),
                          {{"point 4 at an upper bound", [](small_table& t) { t.set(4, 123, 10); }}});
  expect_holds_then_fails(
      *point_statistics(head("agreement"), {{2, 3, 4, 5, 6}, point_stat::agreement, 1, from(0, 0)}),
      {{"point 4 takes a value of point 1", [](small_table& t) { t.at(4, 9) = t.at(1, 9); }}});
}

// Points i and j differ by |level| levels in every coordinate: 0.05 per level in the
// largest difference, 6.2 per level summed over the 124 columns.
TEST(SetPartKinds, PairDistances) {
  const auto p = all_points();
  expect_holds_then_fails(*pair_distances(head("differing"), {p, p, pair_metric::differing, pair_mode::all,
                                                              from(124, 124), {0, 0}, {0, 0}}),
                          {{"two points share a coordinate", [](small_table& t) { t.at(4, 9) = t.at(5, 9); }}});
  expect_holds_then_fails(
      *pair_distances(head("unit"), {p, p, pair_metric::unit, pair_mode::all, {}, {1, 2}, {1, 6}}),
      {{"point 3 next to point 2", [](small_table& t) {
          for (int k = 1; k <= inputs; ++k) t.at(3, k) = t.at(2, k);
          t.at(3, 9) = t.at(3, 9) + 0.05;
        }},
       {"point 5 beyond point 6", [](small_table& t) {
          for (int k = 1; k <= inputs; ++k) t.at(5, k) = t.at(6, k);
          t.set(5, 1, 12);
        }}});
  expect_holds_then_fails(*pair_distances(head("largest"), {p, p, pair_metric::largest, pair_mode::all,
                                                            from(0.05, 0.5), {1, 2}, {1, 6}}),
                          {{"one coordinate of point 6 farther", [](small_table& t) { t.set(6, 7, 12); }}});
  // Nearest neighbours 1, 1, 2, 2, 2, 2 levels away.
  value_summary nearest = from(6.2, 12.4, 1e-9);
  nearest.median = window{12.4 - 1e-9, 12.4 + 1e-9};
  expect_holds_then_fails(
      *pair_distances(head("nearest"), {p, p, pair_metric::summed, pair_mode::nearest, nearest, {0, 0}, {0, 0}}),
      {{"point 6 one coordinate from point 5", [](small_table& t) {
          for (int k = 1; k <= inputs; ++k) t.at(6, k) = t.at(5, k);
          t.set(6, 7, 10);
        }}});
  // Neighbours in the list 1, 3, 5 differ by 3 and 5 levels.
  expect_holds_then_fails(
      *pair_distances(head("next"), {{1, 3, 5}, {}, pair_metric::largest, pair_mode::next, from(0.15, 0.25),
                                     {1, 3}, {3, 5}}),
      {{"point 5 nearer point 3", [](small_table& t) {
          for (int k = 1; k <= inputs; ++k) t.at(5, k) = t.at(4, k);
        }}});
}

// Column 5 swaps the levels of points 5 and 6: its correlation with column 1 is 73.5/77.5
// and with column 2 the negative of it; columns 1 and 2 are exactly opposed.
TEST(SetPartKinds, PartCorrelations) {
  const double r = 73.5 / 77.5;
  value_summary want = from(-1, r, 1e-9);
  want.mean = window{-1.0 / 3 - 1e-9, -1.0 / 3 + 1e-9};
  expect_holds_then_fails(
      *part_correlations(head("correlations"), {all_points(), {1, 2, 5}, want, {1, 2}, {1, 5}}),
      {{"column 5 back in line", [](small_table& t) {
         t.set(5, 5, 8);
         t.set(6, 5, 10);
       }},
       {"column 1 no longer opposed to column 2", [](small_table& t) { t.set(1, 1, 2); }}},
      [](small_table& t) {
        t.set(5, 5, 10);
        t.set(6, 5, 8);
      });
}

// Over the 112 columns of 31 levels, level 0 is held once in each (by point 1, in column 2
// by point 6), level 1 in all but column 2, level 2 in column 2 only, and no level above 10.
TEST(SetPartKinds, LevelSumsHoldersAndDirection) {
  std::vector<int> c31;
  for (int k = 1; k <= inputs; ++k)
    if (design_ranges()[k - 1].levels() == 31) c31.push_back(k);
  ASSERT_EQ(c31.size(), 112u);
  expect_holds_then_fails(
      *level_sums(head("sums"), all_points(), c31,
                  {{0, 0, {112, 112}}, {1, 1, {111, 111}}, {2, 2, {1, 1}}, {11, 30, {0, 0}}}),
      {{"point 1 moved to the upper bound of column 1", [](small_table& t) { t.set(1, 1, 30); }},
       {"point 2 moved to level 2 of column 3", [](small_table& t) { t.set(2, 3, 2); }}});
  const double low = design_ranges()[0].low;
  expect_holds_then_fails(*joint_holders(head("holders"), all_points(), {{1, low}, {3, low}}, 1),
                          {{"point 2 joins", [](small_table& t) {
                             t.set(2, 1, 0);
                             t.set(2, 3, 0);
                           }},
                           {"point 1 leaves", [](small_table& t) { t.set(1, 3, 1); }}});
  // From point 1 to point 6 only column 2 decreases.
  expect_holds_then_fails(*coordinates_moving(head("direction"), 1, 6, 1),
                          {{"point 1 above point 6 in column 7", [](small_table& t) { t.set(1, 7, 12); }},
                           {"column 2 equal at both", [](small_table& t) { t.set(6, 2, 10); }}});
}

}  // namespace
}  // namespace quivane::datagen
