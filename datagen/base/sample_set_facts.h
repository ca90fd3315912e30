// The facts of one sample set as a typed table: sizes, the kind and value facts of every
// column, the rows given in full, the groups of points that agree in all but named
// columns, and the structure of the distances between points. Every statement carries its
// strength; the builder constructs from these facts and check_sample_set walks them.
//
// Points and columns are numbered from 1, as the facts state them.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "datagen/base/property.h"

namespace quivane::datagen {

// Whether V is one of the numbers in LIST (points, columns).
inline bool contains(const std::vector<int>& list, int v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

// The inclusive band [low, high]; a stated exact number has low == high.
struct count_band {
  int low = 0;
  int high = -1;  // high < low: nothing stated
  bool stated() const { return high >= low; }
  bool holds(int n) const { return n >= low && n <= high; }
  int miss(int n) const { return n < low ? low - n : (n > high ? n - high : 0); }
};

enum class column_kind { design_fed, fixed_value };

// Where the most frequent value of a design-fed column lies.
enum class mode_place { unstated, lower_bound, upper_bound, inside };

// A value of a fixed-value column and the number of points that hold it (-1: not stated).
struct value_count {
  double value = 0.0;
  int count = -1;
};

struct column_facts {
  column_kind kind = column_kind::design_fed;
  int source = 0;  // entry of the input map: +j design variable j, -j fixed value aaaa(j)

  // Design-fed columns. Binding: every value is k / grid for a whole k, within the range.
  int grid = 20;  // grid points per unit
  double range_low = 0.0, range_high = 0.0;
  double bound_low = 0.0, bound_high = 0.0;  // of the feeding variable
  // Targets: both ends of the range held, the number of distinct values, the grid steps
  // left unused between the smallest and the largest value, the place and count of the mode.
  bool range_attained = true;
  count_band distinct;
  int max_unused_steps = -1;  // -1: not stated
  mode_place mode = mode_place::unstated;
  count_band mode_count;

  // Fixed-value columns. Binding: every value is one of `values`; target: their counts.
  // `fixed` is the value the input takes in every evaluation; it is one of `values`.
  double fixed = 0.0;
  std::vector<value_count> values;
};

// A point stated in full: d decimals in column order, read with strtod.
struct given_row {
  int point = 0;
  std::string decimals;
};

struct cell {
  int point = 0;
  int column = 0;
  double value = 0.0;
};

// A point equal to another except in the cells listed.
struct derived_row {
  int point = 0;
  int from = 0;
  std::vector<cell> changes;
};

// Points that agree in every column outside `columns`. When `values` is not empty it holds,
// per point in order, the point's values in `columns`.
struct point_group {
  std::string name;
  strength tag = strength::target;
  std::vector<int> points;
  std::vector<int> columns;
  std::vector<std::vector<double>> values;
};

// Design-fed values that lie outside the bounds of their variable: exactly these cells.
struct outside_bounds_facts {
  strength tag = strength::target;
  std::vector<cell> cells;
};

// How many design-fed values lie on the bounds of their variable, over all columns.
struct bound_totals {
  strength tag = strength::target;
  int on_lower = -1;
  int on_upper = -1;
};

// Points whose fixed-value coordinates differ from the fixed values in a band of counts.
struct deviation_band {
  count_band deviations;
  int points = 0;
};

struct fixed_value_facts {
  int at_fixed = -1;            // binding: points holding every fixed value, bit for bit
  std::vector<int> known_at;    // points stated to be at the fixed values
  int first_at = 0;             // target: the lowest such point (0: not stated)
  std::vector<int> last_at;     // target: the highest such points, rising
  std::vector<int> known_off;   // points stated to differ from the fixed values
  std::vector<deviation_band> histogram;  // target, over the points that differ
  int split_after = 0;          // target: of the points that differ, `off_before` lie in
  int off_before = -1;          //   1..split_after and `off_after` beyond it
  int off_after = -1;
};

// Hamming distances between points: `pairs_one_apart` pairs differ in one coordinate;
// pairs within `cluster` differ in a number within `cluster_band`; pairs within a point
// group whose free columns are fewer than `min_apart` differ only there; every other pair
// differs in at least `min_apart` coordinates.
struct distance_facts {
  strength tag = strength::target;
  int pairs_one_apart = -1;
  int min_apart = 0;
  std::vector<int> cluster;
  count_band cluster_band;
};

// Points differ from every other point in `columns`, except within the point groups that
// leave all of `columns` shared.
struct uniqueness_facts {
  strength tag = strength::target;
  std::vector<int> columns;
};

// An L1 ball around `centre` over `columns`: members lie below `inside`, with the points
// listed in `at_zero` at distance 0; all other points lie above `outside`.
struct ball_facts {
  strength tag = strength::target;
  int centre = 0;
  std::vector<int> columns;
  double inside = 0.0;
  double outside = 0.0;
  std::vector<int> members;
  std::vector<int> at_zero;
};

// Smallest and largest element of the whole set.
struct extremes_facts {
  strength tag = strength::target;
  double smallest = 0.0;
  double largest = 0.0;
};

struct sample_set_facts {
  std::string name;  // prefix of every property name, e.g. "g1.s"
  int points = 0;
  int inputs = 0;
  int significant_digits = 10;  // binding: each element the double nearest such a decimal
  std::vector<column_facts> columns;  // one per input, in column order
  std::vector<given_row> given;
  std::vector<derived_row> derived;
  std::vector<point_group> groups;
  outside_bounds_facts outside_bounds;
  bound_totals bounds;
  fixed_value_facts fixed;
  distance_facts distances;
  uniqueness_facts unique;
  std::vector<ball_facts> balls;
  extremes_facts extremes;
};

// The facts of the sample set of constraint model g1.
const sample_set_facts& g1_sample_set_facts();

// The canonical text of the facts, one statement a line, for the banner's hash.
std::string facts_text(const sample_set_facts& f);

// The values of a given row, each the double strtod gives for its decimal; throws
// std::invalid_argument when the text does not hold exactly `count` decimals.
std::vector<double> given_values(const given_row& row, int count);

// The full rows of the set that the facts fix: given rows, then derived ones, as
// (point, values) in that order.
struct fixed_row {
  int point = 0;
  std::vector<double> values;
};
std::vector<fixed_row> fixed_rows(const sample_set_facts& f);

// Whether points a and b are exempt from the minimum Hamming distance: both in the
// cluster, or both in a point group that frees fewer columns than the minimum.
bool exempt_from_min_apart(const sample_set_facts& f, int a, int b);

// Whether points a and b may share every column of the uniqueness facts: both in a point
// group that leaves all those columns shared.
bool may_share_unique_columns(const sample_set_facts& f, int a, int b);

}  // namespace quivane::datagen
