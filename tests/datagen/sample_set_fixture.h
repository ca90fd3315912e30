// A sample set small enough to reason about by hand, and facts that it meets in full:
// shared by the tests of the checks and of the builder.
#pragma once

#include <vector>

#include "datagen/base/sample_set_facts.h"

namespace quivane::datagen {

// Six points, five inputs: columns 1, 2, 5 design-fed, 3 and 4 fixed-value. Point 1 is
// given, point 6 is point 1 with three cells changed, points 2 and 3 differ in column 1 only.
inline sample_set_facts fixture_facts() {
  sample_set_facts f;
  f.name = "t";
  f.points = 6;
  f.inputs = 5;
  column_facts c1;
  c1.source = 1;
  c1.bound_low = c1.range_low = 0.7;
  c1.bound_high = c1.range_high = 2.2;
  c1.distinct = {3, 3};
  c1.max_unused_steps = 28;
  c1.mode = mode_place::lower_bound;
  c1.mode_count = {2, 3};
  column_facts c2;
  c2.source = 2;
  c2.bound_low = c2.range_low = 1.5;
  c2.bound_high = 3.0;
  c2.range_high = 3.05;
  c2.range_attained = false;
  c2.mode = mode_place::inside;
  column_facts c3;
  c3.kind = column_kind::fixed_value;
  c3.source = -1;
  c3.fixed = 0.5;
  c3.values = {{0.5, 4}, {0.6, 2}};
  column_facts c4;
  c4.kind = column_kind::fixed_value;
  c4.source = -2;
  c4.fixed = 0.8;
  c4.values = {{0.8, 5}, {0.9, 1}};
  column_facts c5;
  c5.source = 3;
  c5.bound_low = c5.range_low = 0.7;
  c5.bound_high = c5.range_high = 2.2;
  c5.range_attained = false;
  f.columns = {c1, c2, c3, c4, c5};
  f.given = {{1, "0.7 2.0 0.6 0.9 1.0"}};
  f.derived = {{6, 1, {{6, 3, 0.5}, {6, 4, 0.8}, {6, 5, 2.0}}}};
  f.groups = {{"one_apart", strength::target, {2, 3}, {1}, {{0.7}, {1.0}}}};
  f.outside_bounds.cells = {{5, 2, 3.05}};
  f.bounds = {strength::target, 3, 1};
  f.fixed.at_fixed = 4;
  f.fixed.known_at = {2};
  f.fixed.first_at = 2;
  f.fixed.last_at = {6};
  f.fixed.known_off = {1};
  f.fixed.histogram = {{{1, 1}, 1}, {{2, 2}, 1}};
  f.fixed.split_after = 3;
  f.fixed.off_before = 1;
  f.fixed.off_after = 1;
  f.distances = {strength::target, 1, 2, {}, {}};
  f.unique.columns = {1, 2, 5};
  f.balls = {{strength::target, 1, {1, 2, 5}, 1.2, 1.5, {1, 2, 3, 6}, {1}}};
  f.extremes = {strength::target, 0.5, 3.05};
  return f;
}

// Rows of the set that meets the fixture's facts, point by point.
inline constexpr double fixture_rows[6][5] = {
    {0.7, 2.0, 0.6, 0.9, 1.0},   // given
    {0.7, 2.5, 0.5, 0.8, 1.0},   // at the fixed values
    {1.0, 2.5, 0.5, 0.8, 1.0},   // point 2 but for column 1
    {2.2, 2.5, 0.5, 0.8, 1.5},   // at the fixed values
    {1.0, 3.05, 0.6, 0.8, 1.5},  // one deviation; 3.05 above its bound, as listed
    {0.7, 2.0, 0.5, 0.8, 2.0},   // derived from point 1
};

inline std::vector<double> fixture_set() {
  std::vector<double> s(30);
  for (int i = 0; i < 6; ++i)
    for (int k = 0; k < 5; ++k) s[i + k * 6] = fixture_rows[i][k];
  return s;
}

}  // namespace quivane::datagen
