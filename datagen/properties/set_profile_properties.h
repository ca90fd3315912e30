// Property kinds for sets over a map whose columns carry bounds of their own (the xrrrr set):
// per-point counts of coordinates at a column end, the most frequent value of each column
// over a group, the columns where a group crowds at an end, the runs that close a column,
// distances in the coordinates themselves, deviations from a group's median profile, the
// mean of a block of cells and the nearer of two mean profiles.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "datagen/properties/set_property_kinds.h"

namespace quivane::datagen {

enum class column_end { lower, upper, either };

// Each of POINTS has a number of coordinates at END of their column (COLUMNS: the bounds of
// every column) within PER_POINT; their mean and median within their windows where stated;
// MOST, when not empty, are exactly the points with the largest count.
struct end_count_shape {
  std::vector<column_bounds> columns;
  std::vector<int> points;
  column_end end = column_end::lower;
  window per_point;
  std::optional<window> mean, median;
  std::vector<int> most;
};
property_ptr end_counts(property_head h, end_count_shape shape);

// Over POINTS, the most frequent value of each column is its low in AT_LOWER columns, its
// high in the columns UPPER_INPUTS and an inner value in INSIDE columns (a tie that holds a
// bound goes to that bound); the count of the most frequent value lies within TOP where stated.
struct modal_class_shape {
  std::vector<column_bounds> columns;
  std::vector<int> points;
  int at_lower = 0;
  std::vector<int> upper_inputs;
  int inside = 0;
  std::optional<window> top;
};
property_ptr modal_classes(property_head h, modal_class_shape shape);

// The columns where more than FRACTION of POINTS (at least, with AT_LEAST) sit at END are
// exactly INPUTS.
struct crowded_shape {
  std::vector<column_bounds> columns;
  std::vector<int> points;
  column_end end = column_end::lower;
  double fraction = 0.5;
  bool at_least = false;
  std::vector<int> inputs;
};
property_ptr crowded_columns(property_head h, crowded_shape shape);

// Each of INPUTS ends in a run of VALUE whose length lies within LENGTH; each (input, point)
// of STARTS is where the run of that input begins.
struct closing_run_shape {
  std::vector<int> inputs;
  double value = 0.0;
  window length;
  std::vector<std::pair<int, int>> starts;
};
property_ptr closing_runs(property_head h, closing_run_shape shape);

// Distances in the coordinates themselves, Euclidean or summed: every pair of a point of A
// and another point of B (each pair once), or for each point of A its nearest other point of
// B. Every distance within W (widened by TOL); with ATTAINED the extremes equal the finite
// ends of W, within TOL; CLOSEST and FARTHEST name the pairs at the extremes (0: not stated).
struct coordinate_pair_shape {
  std::vector<int> a, b;
  bool summed = false;
  bool nearest = false;
  window w;
  bool attained = false;
  double tol = 0.0;
  std::pair<int, int> closest{0, 0}, farthest{0, 0};
};
property_ptr coordinate_pairs(property_head h, coordinate_pair_shape shape);

// With m(k) the median of column k over REF, each of POINTS has the mean over the columns of
// |s(i,k) - m(k)| within W.
property_ptr median_profile_deviation(property_head h, std::vector<int> ref, std::vector<int> points, window w);

// The mean of the values of POINTS in COLUMNS within W.
property_ptr cell_mean(property_head h, std::vector<int> points, std::vector<int> columns, window w);

// Each of POINTS lies nearer (Euclidean) to the mean profile of NEAR than to that of FAR.
property_ptr nearer_profile(property_head h, std::vector<int> points, std::vector<int> near, std::vector<int> far);

}  // namespace quivane::datagen
