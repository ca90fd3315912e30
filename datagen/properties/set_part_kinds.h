// Property kinds of the statistics of a part of a table whose column k is design variable
// k: per-column and per-point statistics over a group of points, classes of columns,
// distances between groups, correlations of columns over a group, level totals, the
// points that hold a set of cells together and the direction from one point to another.
#pragma once

#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "datagen/properties/set_property_kinds.h"

namespace quivane::datagen {

// What is stated of a list of values: every value within RANGE (each end widened by TOL);
// with ATTAINED the smallest and the largest value also equal the finite ends of RANGE,
// within TOL; the median, the mean and the (population) standard deviation within their
// windows, where stated.
struct value_summary {
  window range{-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
  bool attained = false;
  double tol = 0.0;
  std::optional<window> median, mean, sd;
};

// A statistic of one column over a group of points. Unit values are (v - xlow) / (xupp -
// xlow). LEVEL_COUNTS, INNER_LEVELS and BOUND_LEVELS give one value per level of the 0.05
// grid (all levels, those strictly inside, the two bounds): the number of points holding
// it. INNER_DISPERSION is the variance of the inner level counts over their mean. HALF_COVER
// is the fewest values that hold half of the points, HALF_WIDTH the narrowest unit window
// that does.
enum class column_stat {
  distinct,
  off_grid_distinct,
  modal_count,
  half_cover,
  half_width,
  mean_unit,
  median_unit,
  max_unit,
  level_counts,
  inner_levels,
  bound_levels,
  inner_dispersion,
};

// Over POINTS, the values of STAT in COLUMNS, pooled, meet WANT.
struct column_stat_shape {
  std::vector<int> points;
  std::vector<int> columns;
  column_stat stat = column_stat::distinct;
  value_summary want;
};
property_ptr column_statistics(property_head h, column_stat_shape shape);

// Each column goes to the first class whose window holds its STAT over POINTS (a statistic
// with one value per column). A class holds COUNT columns (below 0: not stated), the listed
// INPUTS among them.
struct column_class {
  window w;
  int count = -1;
  std::vector<int> inputs;
};
property_ptr column_classes(property_head h, std::vector<int> points, column_stat stat,
                            std::vector<column_class> classes);

// A statistic of one point over the 124 columns: coordinates at the lower bound, at the
// upper bound, at either, or equal to those of point REF.
enum class point_stat { at_lower, at_upper, at_bound, agreement };
struct point_stat_shape {
  std::vector<int> points;
  point_stat stat = point_stat::at_lower;
  int ref = 0;
  value_summary want;
};
property_ptr point_statistics(property_head h, point_stat_shape shape);

// Distances between points: Euclidean over unit coordinates, the summed or the largest
// coordinate difference in the variables' own units, or the number of differing
// coordinates. ALL: every pair of a point of A and another point of B, each pair once;
// NEAREST: for each point of A its nearest other point of B; NEXT: neighbours in the list A.
enum class pair_metric { unit, summed, largest, differing };
enum class pair_mode { all, nearest, next };
struct pair_shape {
  std::vector<int> a, b;
  pair_metric metric = pair_metric::unit;
  pair_mode mode = pair_mode::all;
  value_summary want;
  std::pair<int, int> closest{0, 0}, farthest{0, 0};  // the pairs at the extremes (0: not stated)
};
property_ptr pair_distances(property_head h, pair_shape shape);

// Over POINTS, the correlation coefficients of every two of COLUMNS meet WANT; LOWEST and
// HIGHEST name the pairs of columns at the extremes (0: not stated).
struct part_correlation_shape {
  std::vector<int> points;
  std::vector<int> columns;
  value_summary want;
  std::pair<int, int> lowest{0, 0}, highest{0, 0};
};
property_ptr part_correlations(property_head h, part_correlation_shape shape);

// Over POINTS and COLUMNS (all of one number of levels), the points at grid level j summed
// over the columns lie within W for every j from FIRST to LAST.
struct level_sum {
  int first = 0, last = 0;
  window w;
};
property_ptr level_sums(property_head h, std::vector<int> points, std::vector<int> columns,
                        std::vector<level_sum> sums);

// COUNT of POINTS hold every (input, value) of CELLS.
property_ptr joint_holders(property_head h, std::vector<int> points, std::vector<input_value> cells, int count);

// From point FROM to point TO, DECREASE coordinates decrease.
property_ptr coordinates_moving(property_head h, int from, int to, int decrease);

}  // namespace quivane::datagen
