// The kinds of property that the sample sets over the 124 design variables bring, each a
// small type made by one of these functions. Points and inputs count from 1; distances are
// Euclidean over unit coordinates (each column scaled by the bounds of its variable).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "datagen/base/set_property.h"

namespace quivane::datagen {

using property_ptr = std::unique_ptr<const set_property>;

struct property_head {
  std::string name;
  strength tag = strength::binding;
  std::string source;
};

struct window {
  double low = 0.0, high = 0.0;
};

// ---- grids and values per cell (set_grid_properties.cpp) -------------------------------
// Every value finite, within [low, high] and the double nearest to a whole thousandth.
property_ptr thousandths_grid(property_head h, double low, double high);
// In every column the smallest value is xlow(k) and the largest xupp(k), bit for bit.
property_ptr column_span(property_head h);
// Every coordinate a level of the 0.05 grid, except that point P holds exactly N off it.
property_ptr coarse_grid(property_head h, std::vector<std::pair<int, int>> off_grid);
// Every level of every column held at least MIN times, except the listed (input, milli)
// levels, held exactly the stated number of times.
struct level_count {
  int input = 0, milli = 0, count = 0;
};
property_ptr levels_held(property_head h, int min, std::vector<level_count> exceptions);
// Among POINTS, input k holds level milli exactly count times, for each entry.
property_ptr levels_among(property_head h, std::vector<int> points, std::vector<level_count> levels);
// Over the whole table, level MILLI is held LOW to HIGH times, for each entry.
struct level_window {
  int milli = 0, low = 0, high = 0;
};
property_ptr table_levels(property_head h, std::vector<level_window> levels);
// Each (point, input) holds its value bit for bit.
struct cell_value {
  int point = 0, input = 0;
  double value = 0.0;
};
property_ptr stated_cells(property_head h, std::vector<cell_value> cells);
// Point P equals VALUES bit for bit.
property_ptr given_point(property_head h, int point, std::vector<double> values);
// Counts of values by their number of decimals (0, 1, 2, 3).
property_ptr decimal_census(property_head h, std::vector<int> counts);
property_ptr distinct_values(property_head h, int count);
// The sum of the values as whole thousandths over the table (POINT and INPUT 0), one
// point's row (INPUT 0) or one column (POINT 0).
property_ptr thousandths_sum(property_head h, int point, int input, long long sum);
// Values equal to the lower and the upper bound of their column, over the table.
property_ptr bound_totals(property_head h, int lower, int upper);

// ---- counts per column and per pair (set_count_properties.cpp) --------------------------
// Over COLUMNS, the per-column count runs from FEWEST.count (attained at FEWEST.input) to
// MOST.count (at MOST.input; input 0: not stated): distinct values, or values at the lower
// or the upper bound.
enum class column_measure { distinct_values, at_lower, at_upper };
struct column_count_at {
  int input = 0, count = 0;
};
property_ptr column_extremes(property_head h, column_measure m, std::vector<int> columns, column_count_at fewest,
                             column_count_at most);
// The most frequent value of a column is its lower bound in AT_LOWER columns, its upper
// bound in UPPER_INPUTS and an inner level in INSIDE; TIES are the columns where two values
// share the top count (a bound among them names the class).
struct modal_shape {
  int at_lower = 0;
  std::vector<int> upper_inputs;
  int inside = 0;
  std::vector<int> ties;
};
property_ptr modal_values(property_head h, modal_shape shape);
// No point is the corner at all lower bounds, the corner at all upper bounds or the centre.
property_ptr no_box_points(property_head h);
// Over all pairs of points, the median number of differing coordinates is MEDIAN.
property_ptr median_differing(property_head h, int median);
// Of the coordinates of POINTS, ON_GRID lie on the 0.05 grid and AT_BOUND at a bound.
property_ptr bound_cells_of(property_head h, std::vector<int> points, int on_grid, int at_bound);

// ---- distances (set_distance_properties.cpp) -------------------------------------------
// No two points equal; the pair (A, B) differs in exactly PAIR coordinates and every other
// pair in at least MIN.
property_ptr differing_coordinates(property_head h, int a, int b, int pair, int min);
// The nearest other point of each of POINTS lies within W.
property_ptr nearest_window(property_head h, std::vector<int> points, window w);
// Every point of A lies at least MIN from every point of B.
property_ptr distance_floor(property_head h, std::vector<int> a, std::vector<int> b, double min);
// Mean unit coordinate of POINTS within W.
property_ptr mean_unit(property_head h, std::vector<int> points, window w);
// A star: members differ from the centre only in INPUTS (empty: any), by multiples of 0.05
// from -DOWN to +UP steps, in a number of coordinates within COUNT; each lies within AT of
// the centre; every other point lies at least FAR from it; the centre comes after them.
struct star_shape {
  int centre = 0;
  std::vector<int> members;
  std::vector<int> inputs;
  int down = 0, up = 0;
  window count;
  window at;
  double far = 0.0;
};
property_ptr star(property_head h, star_shape shape);

// ---- groups and relations of columns (set_group_properties.cpp) -------------------------
// POINTS hold one common value in each of COMMON and do not all agree in any of VARYING.
property_ptr common_values(property_head h, std::vector<int> points, std::vector<int> common,
                           std::vector<int> varying);
// HOLDERS hold every (input, value) of CELLS; no other point holds them all.
struct input_value {
  int input = 0;
  double value = 0.0;
};
property_ptr exclusive_values(property_head h, std::vector<int> holders, std::vector<input_value> cells);
// Among the inputs OVER, point A differs from point B exactly in the inputs listed.
property_ptr differs_exactly(property_head h, int a, int b, std::vector<int> over, std::vector<int> inputs);
// Each of POINTS holds one value within each group of inputs.
property_ptr equal_inputs(property_head h, std::vector<int> points, std::vector<std::vector<int>> groups);
// In INPUTS each point equals BASE times a factor of its own to within TOL (binding part);
// the factors lie within SLACK of the stated ones.
struct scaled_point {
  int point = 0;
  double factor = 0.0;
};
property_ptr scaled_inputs(property_head h, int base, std::vector<scaled_point> points, std::vector<int> inputs,
                           double tol, double slack);
// POINTS lie within WIDTH of the line through the first and the last, in this order along it.
property_ptr on_a_line(property_head h, std::vector<int> points, double width);

// ---- selections and shared points (set_selection_properties.cpp) -----------------------
// Every point equals a point of PARENT in all coordinates, none twice; the PLACED parent
// points stand at their positions; HOLDS all among them, LACKS none; when LEFT_OUT is not
// empty, exactly those parent points are missing.
struct selection_shape {
  std::string parent;
  std::vector<std::pair<int, int>> placed;  // (position, parent point)
  std::vector<int> holds, lacks, left_out;
};
// The points at POSITIONS (first, last) are all points of PARENT among ALLOWED.
property_ptr positions_from(property_head h, std::string parent, std::pair<int, int> positions, std::vector<int> allowed);
// The selection shares COUNT points with selection OTHER.
property_ptr selection_overlap(property_head h, std::string parent, std::string other, int count);
property_ptr selection_of(property_head h, selection_shape shape);
// Of SETS (selections of PARENT): none contains another, IN_ALL points are in all of them,
// and together they use every parent point.
property_ptr selections_cover(property_head h, std::string parent, std::vector<std::string> sets, int in_all);
// Restricted to the map's inputs (entry j of INPUTS: column j of OTHER holds design
// variable INPUTS[j]), COUNT points of set OTHER equal a point of this table among
// CANDIDATES; AT_FIXED of them hold FIXED in the other columns (FIXED_COLUMNS).
struct shared_shape {
  std::string other;
  std::vector<int> inputs;
  std::vector<int> candidates;
  int count = 0;
  std::vector<int> fixed_columns;
  std::vector<double> fixed;
  int at_fixed = -1;
};
property_ptr shared_points(property_head h, shared_shape shape);

// ---- columns counted on their own range (set_column_properties.cpp) --------------------
// For sets over a map, whose column k need not be design variable k: each column's grid,
// range and counts as stated, values in whole thousandths; the census may cover only the
// first columns of the table.
struct column_count {
  int low = 0, high = 0;               // the 0.05 grid from LOW; the column spans LOW to HIGH
  int distinct = 0, at_low = 0, at_high = 0;
  std::vector<int> missing;            // levels no point takes
  std::vector<int> most;               // the most frequent levels, held MOST_COUNT times each
  int most_count = 0;
  int step = 50;                       // the grid; AT_LOW, AT_HIGH below 0 and MOST empty: not stated
};
property_ptr column_census(property_head h, std::vector<column_count> columns);
// Over POINTS, column k runs exactly from WINDOWS[k - 1].first to .second (thousandths), for
// the first WINDOWS.size() columns.
property_ptr column_windows(property_head h, std::vector<int> points, std::vector<std::pair<int, int>> windows);
// Each of POINTS holds one of VALUES in a number of coordinates within PER_POINT; when
// TOTAL is not negative, they hold them TOTAL times together.
property_ptr low_counts(property_head h, std::vector<int> points, std::vector<double> values, window per_point,
                        int total);
// Each of POINTS differs from PROFILE (one value per input, or for the first inputs) in a number of coordinates
// within W; FEWEST, when not 0, differs in fewer than any other of them.
property_ptr profile_differences(property_head h, std::vector<int> points, std::vector<double> profile, window w,
                                 int fewest);
// Distances in the coordinates themselves (no scaling), for sets whose columns share one
// range. Every point of A lies at least MIN (Euclidean) from every point of B.
property_ptr coordinate_floor(property_head h, std::vector<int> a, std::vector<int> b, double min);
// The pair (A, B) lies within W by the largest coordinate difference (SUM false) or by the
// sum of the differences (SUM true), and differs in DIFFER coordinates; every other pair
// lies farther than W.high.
struct closest_pair_shape {
  int a = 0, b = 0;
  bool sum = false;
  window w;
  int differ = 0;
};
property_ptr closest_pair(property_head h, closest_pair_shape shape);
// Any two of POINTS (with NEXT, only neighbours in the list) differ in at least DIFFER
// coordinates, by at least SUM in summed difference and at least LARGEST in one coordinate
// (0: not stated).
struct separation_shape {
  std::vector<int> points;
  bool next = false;
  int differ = 0;
  double sum = 0.0, largest = 0.0;
};
property_ptr group_separation(property_head h, separation_shape shape);
// Each of POINTS has the mean of its coordinates within W, as stated to two decimals
// (within half a hundredth).
property_ptr point_means(property_head h, std::vector<int> points, window w);
// Over POINTS, the median of each of INPUTS lies within W.
property_ptr column_medians(property_head h, std::vector<int> points, std::vector<int> inputs, window w);
// No two columns are equal, not even after shifting one of them along the 0.05 grid,
// reversing its order of points or mirroring it on the grid.
property_ptr distinct_columns(property_head h);
// WANT of POINTS equal, coordinate for coordinate, exactly one point of set OTHER read on
// INPUTS (entry k: the column of OTHER that feeds column k of this table).
property_ptr restricted_matches(property_head h, std::string other, std::vector<int> inputs, std::vector<int> points,
                                int want);

}  // namespace quivane::datagen

// ---- sets with fixed-input columns over a map (set_map_properties.cpp) --------------------
namespace quivane::datagen {

struct tally {
  double value = 0.0;
  int count = 0;
};
// Column FIRST + j holds exactly the values of COLUMNS[j], each at its count, and no other.
property_ptr column_tallies(property_head h, int first, std::vector<std::vector<tally>> columns);
// Over columns FIRST to LAST, each of GROUPS holds one setting of its own and every other
// point a setting that no other point holds.
property_ptr settings(property_head h, int first, int last, std::vector<std::vector<int>> groups);
// Over POINTS and the first COLUMNS.size() columns, the cells equal to their column's low
// and high bound number within LOWER and UPPER.
struct column_bounds {
  double low = 0.0, high = 0.0;
};
property_ptr cells_on_bounds(property_head h, std::vector<column_bounds> columns, std::vector<int> points,
                             window lower, window upper);
// Every pair of points differs in at least MIN of COLUMNS, except the STATED pairs, which
// differ in exactly their count.
struct pair_count {
  int a = 0, b = 0, differ = 0;
};
property_ptr differing_floor(property_head h, std::vector<int> columns, int min, std::vector<pair_count> stated);
// Each of POINTS agrees with point REF in a number of COLUMNS within W.
property_ptr agreement_with(property_head h, int ref, std::vector<int> columns, std::vector<int> points, window w);
// In no pair (a, b) does column a determine column b or column b column a.
property_ptr independent_columns(property_head h, std::vector<std::pair<int, int>> pairs);
// WANT of POINTS have a point of set OTHER that holds, for every (a, b) of COLUMNS, in its
// column b the value of their column a. With OF_OTHER, POINTS are points of OTHER and the
// partners points of this table, in its columns a.
property_ptr partners(property_head h, std::string other, std::vector<std::pair<int, int>> columns,
                      std::vector<int> points, int want, bool of_other = false);
// The smallest value of the table is LOW and the largest HIGH.
property_ptr table_span(property_head h, double low, double high);

}  // namespace quivane::datagen

namespace quivane::datagen {

// Of POINTS, the number that agree with point REF in exactly a COLUMNS is, for each
// (a, points) of WANT, as stated; no point agrees in a number not listed.
property_ptr agreement_histogram(property_head h, int ref, std::vector<int> columns, std::vector<int> points,
                                 std::vector<std::pair<int, int>> want);

}  // namespace quivane::datagen

// ---- settings of the fixed-input columns (set_setting_properties.cpp) ------------------
namespace quivane::datagen {

// COUNT points hold VALUES in the columns from FIRST; the first of them is FIRST_POINT and
// the last LAST_POINT (0: not stated).
property_ptr setting_holders(property_head h, int first, std::vector<double> values, int count, int first_point,
                             int last_point);
// Over columns FIRST to LAST the groups of points of one setting have exactly these SIZES.
property_ptr setting_sizes(property_head h, int first, int last, std::vector<int> sizes);
// Among ROWS, the points of the FED setting, of a setting others share too, and of a
// setting of their own number as stated.
property_ptr setting_stretch(property_head h, int first, int last, std::pair<int, int> rows, std::vector<double> fed,
                             int run_time, int shared, int own);
// Two neighbouring points share a setting other than FED exactly at the stated PAIRS; before
// point BEFORE, the longest run of the FED setting is LONGEST, and no other run is as long.
property_ptr setting_runs(property_head h, int first, int last, std::vector<double> fed,
                          std::vector<std::pair<int, int>> pairs, std::pair<int, int> longest, int before);
// The columns of TOGETHER depart from their FED value at the same COUNT points; no other two
// columns from FIRST depart at the same points.
property_ptr departing_together(property_head h, int first, std::vector<double> fed, std::vector<int> together,
                                int count);
// Each point of a setting of its own, but EXCEPT, departs from FED in a number of columns
// within WITH when it departs in the columns of TOGETHER, else within WITHOUT_TOGETHER.
property_ptr single_departures(property_head h, int first, std::vector<double> fed, std::vector<int> together,
                               std::vector<int> except, window with, window without_together);
// The points that hold VALUES from column FIRST run in design column k exactly from
// WINDOWS[k - 1].first to .second (thousandths).
property_ptr setting_windows(property_head h, int first, std::vector<double> values,
                             std::vector<std::pair<int, int>> windows);
// The points that hold VALUES from column FIRST: in each of the first COLUMNS columns their
// values span a width within WIDTH, and never both LOW and HIGH.
property_ptr setting_widths(property_head h, int first, std::vector<double> values, int columns, window width,
                            double low, double high);
// POINTS agree in exactly COUNT of COLUMNS.
property_ptr common_columns(property_head h, std::vector<int> points, std::vector<int> columns, int count);
// At every point but EXCEPT where COLUMN departs from DEPARTS_FROM, column K holds one of ALLOWED.
property_ptr held_where(property_head h, int column, double departs_from, std::vector<int> except, int k,
                        std::vector<double> allowed);
// Of POINTS, those holding VALUES in a number of the first COLUMNS columns within COUNT
// number within HOLDING.
property_ptr count_spread(property_head h, std::vector<double> values, int columns, std::vector<int> points,
                          window count, window holding);
// Over the first COLUMNS columns every value is a whole multiple of STEP thousandths, but
// that each listed point holds exactly its number of values off it.
property_ptr off_grid_points(property_head h, int columns, int step, std::vector<std::pair<int, int>> off);
// The most frequent value of COUNT of the first COLUMNS columns is VALUE, the LISTED among them.
property_ptr most_frequent_at(property_head h, int columns, double value, int count, std::vector<int> listed);

}  // namespace quivane::datagen

namespace quivane::datagen {

// Rounding the first COLUMNS values of each of POINTS to the nearest multiple of STEP
// thousandths gives no row of the table.
property_ptr rounded_rows_absent(property_head h, std::vector<int> points, int columns, int step);

}  // namespace quivane::datagen

namespace quivane::datagen {

// Over the first COLUMNS columns, the correlation of two columns across the points is
// largest, HIGH, for columns HIGH_A and HIGH_B, smallest, LOW, for LOW_A and LOW_B, and its
// mean magnitude over all pairs is MEAN_ABS, each within TOLERANCE.
struct correlation_shape {
  int high_a = 0, high_b = 0, low_a = 0, low_b = 0;
  double high = 0.0, low = 0.0, mean_abs = 0.0, tolerance = 0.005;
};
property_ptr column_correlations(property_head h, int columns, correlation_shape shape);

}  // namespace quivane::datagen

namespace quivane::datagen {

// The count of VALUE over the first COLUMNS columns, per block of BLOCK points for the first
// BLOCKS blocks, falls from one block to the next DIPS times.
property_ptr block_trend(property_head h, double value, int columns, int block, int blocks, int dips);

}  // namespace quivane::datagen
