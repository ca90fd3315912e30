// The kinds of per-column and per-pair counts on a seven-point table over the 124 design
// variables whose counts follow from its construction, and on copies corrupted one way each.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "datagen/base/design_ranges.h"
#include "datagen/properties/set_property_kinds.h"
#include "tests/datagen/design_table_fixture.h"

namespace quivane::datagen {
namespace {

constexpr int points = 7;
constexpr int inputs = 124;

// Point i holds level (i + k) mod 3 of column k; column 7 holds its lower bound throughout,
// column 9 level i - 1, and column 11 its upper bound at points 1 to 4.
struct small_table : design_table<points> {
  small_table() {
    for (int k = 1; k <= inputs; ++k)
      for (int i = 1; i <= points; ++i) set(i, k, (i + k) % 3);
    for (int i = 1; i <= points; ++i) {
      set(i, 7, 0);
      set(i, 9, i - 1);
    }
    for (int i = 1; i <= 4; ++i) set(i, 11, design_ranges()[10].levels() - 1);
  }
};

property_head head(const char* name) { return {name, strength::binding, "fixture"}; }

void expect_holds_then_fails(const set_property& p, const std::vector<table_fault<small_table>>& faults) {
  expect_kind_holds_then_fails(p, faults, small_table());
}

TEST(SetCountKinds, ColumnExtremes) {
  const std::vector<int> all = [] {
    std::vector<int> v;
    for (int k = 1; k <= inputs; ++k) v.push_back(k);
    return v;
  }();
  expect_holds_then_fails(*column_extremes(head("distinct"), column_measure::distinct_values, all, {7, 1}, {9, 7}),
                          {{"the widest column loses a value", [](small_table& t) { t.set(7, 9, 0); }},
                           {"the narrowest column gains a value", [](small_table& t) { t.set(1, 7, 1); }}});
  expect_holds_then_fails(*column_extremes(head("at_lower"), column_measure::at_lower, all, {9, 1}, {7, 7}),
                          {{"one point of the fullest column off its bound", [](small_table& t) { t.set(3, 7, 1); }},
                           {"no point of column 9 at its bound", [](small_table& t) { t.set(1, 9, 6); }}});
  // The most is stated without its column: any column may hold it.
  expect_holds_then_fails(*column_extremes(head("at_upper"), column_measure::at_upper, all, {1, 0}, {0, 4}),
                          {{"a fifth point at the upper bound",
                            [](small_table& t) { t.set(5, 11, design_ranges()[10].levels() - 1); }}});
}

// The modal level (1 + k) mod 3 is the lower bound in the 41 columns k = 2 mod 3; column 11
// moves to the upper bound and columns 7 and 9 to the lower (9 by a tie of all seven).
TEST(SetCountKinds, ModalValues) {
  expect_holds_then_fails(*modal_values(head("modal"), {42, {11}, 81, {9}}),
                          {{"column 11 back on its levels", [](small_table& t) {
                              for (int i = 1; i <= 4; ++i) t.set(i, 11, (i + 11) % 3);
                            }},
                           {"a tie broken in column 9", [](small_table& t) { t.set(7, 9, 1); }},
                           {"a new tie in column 5", [](small_table& t) { t.set(1, 5, 1); }}});
}

TEST(SetCountKinds, BoxPointsMedianAndBoundCells) {
  expect_holds_then_fails(*no_box_points(head("box")),
                          {{"a point at every lower bound", [](small_table& t) {
                              for (int k = 1; k <= inputs; ++k) t.set(3, k, 0);
                            }},
                           {"a point at the centre", [](small_table& t) {
                              for (int k = 1; k <= inputs; ++k) t.set(3, k, (design_ranges()[k - 1].levels() - 1) / 2);
                            }}});
  // Of the 21 pairs, 5 differ in 1 or 2 coordinates, 5 in 122 and 11 in 123.
  expect_holds_then_fails(*median_differing(head("median"), 123),
                          {{"two more pairs alike", [](small_table& t) {
                              for (int k = 1; k <= inputs; ++k) t.at(6, k) = t.at(5, k);
                            }}});
  // Point 1 lies at a bound in the 41 columns k = 2 mod 3 and in 7 and 9.
  expect_holds_then_fails(*bound_cells_of(head("bound_cells"), {1}, 124, 43),
                          {{"a coordinate off the grid", [](small_table& t) { t.at(1, 20) += 0.001; }},
                           {"a coordinate moved to its bound", [](small_table& t) { t.set(1, 1, 0); }}});
}

}  // namespace
}  // namespace quivane::datagen
