// The facts of the xrrrr set, the 218 points over the 44 inputs of rrrr2opt that g56 to
// g68 hold. Binding: the census of every column (grid, range, counts, missing and most
// frequent levels), the rows and values given, the fewest differing coordinates, the
// windows of the second run, the counts of points at 0.7 and at the column ends, the ends
// reached by points 1 to 80 and the cells of the closing runs. Target: the level counts of
// the first run, the ends of the spread points, the modal values and block means of the
// second run, the runs' lengths, distances in the coordinates, and the 141 gathered points
// recurring in the 544-point table read on rrrr2opt, the 77 spread points not.
#include <cmath>
#include <limits>
#include <tuple>

#include "datagen/base/design_ranges.h"
#include "datagen/facts/g10_set_structure.h"
#include "datagen/facts/pool_set_facts.h"
#include "datagen/facts/g56_set_structure.h"
#include "datagen/properties/set_profile_properties.h"
#include "datagen/properties/set_part_kinds.h"
#include "datagen/properties/set_property_kinds.h"
#include "driver/problem_tables.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;

// Puts the set's prefix before the name, so "census" becomes "g56.s.census". Statements made in a
// loop carry a number in their name, as in "row(81)", which keeps them apart.
property_head head(const std::string& name, strength tag, const std::string& source) {
  return {"g56.s." + name, tag, source};
}

std::vector<double> values_of(const std::vector<int>& milli) {
  std::vector<double> out;
  for (int m : milli) out.push_back(milli_value(m));
  return out;
}

// Adds what is said of the table cell by cell: the census of the columns, the rows given in full,
// the totals of the levels and single stated values. Levels are held as integer thousandths and
// become doubles through milli_value, so equal levels give equal doubles.
void add_cells(set_fact_list& f, const g56_structure& x) {
  std::vector<column_count> census;
  for (int k = 1; k <= x.inputs; ++k) {
    const g56_column& c = x.columns[k - 1];
    // Column numbers start at 1 and the vector at 0, hence k - 1. The upper end is asked for by
    // column because the last column ends at a level of its own, upper_last.
    census.push_back({x.low, x.upper_of(k), c.distinct, c.at_low, c.at_upper, c.missing, c.most, c.most_count});
  }
  f.push_back(column_census(head("census", bind, "g56, g58, g59, g60, g62, g67 sample points"), census));
  for (const auto& [p, row] : x.rows) {
    const std::string source = p == 81 ? "g59 sample points" : "g56, g57, g58, g62 sample points";
    f.push_back(given_point(head("row(" + std::to_string(p) + ")", bind, source), p, values_of(row)));
  }
  std::vector<cell_value> cells;
  for (const g56_cell& c : x.cells) cells.push_back({c.point, c.input, milli_value(c.milli)});
  // Entries are a level and the least and greatest number of cells at it; equal numbers state an
  // exact count. The lowest level holds 2000 of the 218 * 44 = 9592 cells, about 21 percent.
  std::vector<level_window> totals = {{x.low, 2000, 2000}, {x.low + 50, x.at_second_level, x.at_second_level}};
  // Inner levels go up in steps of 50 thousandths and share one range of counts. The loop starts
  // two steps above the lowest level, since the first two have exact counts of their own, and
  // stops before upper.
  for (int m = x.low + 100; m < x.upper; m += 50) totals.push_back({m, x.inner_levels.low, x.inner_levels.high});
  for (const auto& [m, n] : x.top_levels) totals.push_back({m, n, n});
  totals.push_back({x.upper_last, 53, 53});
  f.push_back(table_levels(head("level_totals", bind, "g68 sample points"), totals));
  f.push_back(distinct_columns(head("distinct_columns", bind, "g58, g61 sample points")));
  f.push_back(stated_cells(head("stated_cells", bind, "g57, g64, g65 sample points"), cells));
}

// Adds what is said of the points as groups: the first run (1 to 80), the second run (from
// first_late on), and the gathered and spread points, which divide the table differently. Point 2
// is left out of several first-run statements and joined to the second run in others, because it
// behaves like the later points.
void add_structure(set_fact_list& f, const g56_structure& x) {
  f.push_back(differing_coordinates(head("differing", bind, "g57, g58, g62, g64, g67 sample points"), x.pair_a,
                                    x.pair_b, x.pair_differ, x.pair_differ));
  const std::vector<int> late = range(x.first_late, x.points);
  // One window for each column, in column order, so that position k - 1 belongs to column k.
  std::vector<std::pair<int, int>> windows;
  for (const g56_column& c : x.columns) windows.emplace_back(c.gathered_low, c.gathered_high);
  f.push_back(column_windows(head("second_run_windows", bind, "g56, g58, g61 sample points"), late, windows));
  const std::vector<double> low = {milli_value(x.low)};
  f.push_back(low_counts(head("first_run_low", bind, "g58, g59, g61, g65 sample points"), without(range(1, 80), {2}),
                         low, {0, 4}, 101));
  // The totals tie in with the level count in add_cells: 101 cells at the lowest level in the
  // first run without point 2 and 1881 in the second run make 1982, which leaves 18 of the 2000
  // for point 2.
  f.push_back(low_counts(head("second_run_low", bind, "g58, g59, g61, g68 sample points"), late, low, {5, 20}, 1881));
  for (std::size_t b = 0; b < x.block_low.size(); ++b) {
    // Blocks are 20 points long and the last may be shorter, which is why its end is cut to the
    // number of points. With a second run starting at 81, b = 6 gives 201 to 220, cut to 218.
    const int first = x.first_late + 20 * static_cast<int>(b);
    f.push_back(low_counts(head("block_low(" + std::to_string(first) + ")", bind, "g58, g62 sample points"),
                           range(first, std::min(first + 19, x.points)), low, {5, 20}, x.block_low[b]));
  }
  // The final -1 stands where no total over the points is stated; the range for a single point is
  // then the whole statement.
  f.push_back(low_counts(head("late_low", bind, "g58 sample points"), range(192, x.points), low, {15, 20}, -1));
  const std::vector<int> twenty = x.twenty_low;
  // This statement and the next work as a pair: the listed points have exactly 20 cells at the
  // lowest level and the others at most 19. Together they fix both the maximum and the points that
  // reach it, so a change to the list affects both.
  f.push_back(low_counts(head("twenty_low", bind, "g62, g67 sample points"), twenty, low, {20, 20}, -1));
  f.push_back(low_counts(head("under_twenty_low", bind, "g62, g67 sample points"), without(range(1, x.points), twenty),
                         low, {0, 19}, -1));
  const std::vector<double> lowest_two = {milli_value(x.low), milli_value(x.low + 50)};
  f.push_back(low_counts(head("gathered_lowest_two", bind, "g64 sample points"), x.gathered, lowest_two,
                         {static_cast<double>(x.gathered_lowest_two.low), static_cast<double>(x.gathered_lowest_two.high)}, -1));
  f.push_back(low_counts(head("spread_lowest_two", bind, "g64 sample points"), x.spread, lowest_two,
                         {0, static_cast<double>(x.spread_lowest_two)}, -1));
  // The profile takes the most frequent level of each column. Where levels tie, the first one
  // stored is used, so the order within most matters, and the list must not be empty.
  std::vector<double> profile;
  for (const g56_column& c : x.columns) profile.push_back(milli_value(c.most.front()));
  // A point has 44 coordinates, so an upper limit of 44 restricts nothing: the statement is a
  // lower bound on how many coordinates differ from the profile. The second group below is bounded
  // on both sides.
  f.push_back(profile_differences(head("first_group_profile", bind, "g66 sample points"), without(range(1, 80), {2}),
                                  profile, {static_cast<double>(x.first_profile), 44}, 0));
  f.push_back(profile_differences(head("second_group_profile", bind, "g66 sample points"), joined({2}, late), profile,
                                  {static_cast<double>(x.second_profile.low), static_cast<double>(x.second_profile.high)},
                                  x.points));
  // Converts a range of thousandths to doubles. The single means further down pass the same figure
  // for both ends, which makes a window of zero width.
  auto mean_window = [](window_milli m) { return window{milli_value(m.low), milli_value(m.high)}; };
  f.push_back(point_means(head("second_run_means", bind, "g58 sample points"), late, mean_window(x.gathered_mean)));
  f.push_back(point_means(head("spread_means", bind, "g58 sample points"), x.spread, mean_window(x.spread_mean)));
  for (const auto& [p, mean] : x.means)
    f.push_back(point_means(head("mean(" + std::to_string(p) + ")", bind, "g58 sample points"), {p},
                            mean_window({mean, mean})));
  f.push_back(column_medians(head("gathered_medians", bind, "g61 sample points"), x.gathered, x.high_lying,
                             {1.75, 2.4}));
  // Flattens the per-column lists into entries of column, level and count, for one statement over
  // the second run.
  std::vector<level_count> late_levels;
  for (int k = 1; k <= x.inputs; ++k)
    for (const auto& [m, n] : x.columns[k - 1].late) late_levels.push_back({k, m, n});
  f.push_back(levels_among(head("second_run_levels", bind, "g59, g60, g67 sample points"), late, late_levels));
  f.push_back(coordinate_floor(head("gathered_to_spread", bind, "g60 sample points"), x.gathered, x.spread, 3.4));
  const separation& apart = x.spread_apart;
  f.push_back(group_separation(head("spread_apart", bind, "g67, g68 sample points"),
                               {x.spread, false, apart.differ, milli_value(apart.sum), milli_value(apart.largest)}));
  // The two figures of 0.0 ask nothing, since sums and maxima of absolute differences cannot be
  // negative; the count of differing coordinates is what this states.
  f.push_back(group_separation(head("first_run_neighbours", bind, "g67 sample points"),
                               {range(1, 80), true, x.first_run_next, 0.0, 0.0}));
  // Points 99 and 135 differ in 22 coordinates, by at most 0.1 in each. The Euclidean figure in
  // add_runs for the same pair agrees with this and has to be changed with it.
  f.push_back(closest_pair(head("closest_every_coordinate", bind, "g58, g59, g62, g67 sample points"),
                           {99, 135, false, {0.0, 0.1}, 22}));
  f.push_back(closest_pair(head("closest_in_sum", bind, "g58, g65, g67, g68 sample points"),
                           {113, 156, true, {1.2, 1.2}, 17}));
}

// Levels and ends of the first run, the bounds of the two groups, the points counted at a
// column end, the runs that close columns and distances in the coordinates themselves.
value_summary within(double low, double high) { return {{low, high}, false, 0.0, {}, {}, {}}; }

// Gathers mostly targets, with binding statements where a source settles the matter. The bounds
// built first are used by the end counts, the shares and the crowded columns, so they must exist
// before those statements are made.
void add_runs(set_fact_list& f, const g56_structure& x) {
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<int> first = range(1, 80), late = range(x.first_late, x.points);
  // Several sources describe the first run with point 2 and others without it, so both lists are
  // needed and statements of the same kind appear for each.
  const std::vector<int> first_but_2 = without(first, {2});
  // The last column is kept apart because it has 36 levels in the first run, where the other 43
  // have 28 to 31.
  const std::vector<int> columns_43 = range(1, x.inputs - 1);
  std::vector<column_bounds> bounds;
  std::vector<std::pair<int, int>> full;
  for (int k = 1; k <= x.inputs; ++k) {
    bounds.push_back({milli_value(x.low), milli_value(x.upper_of(k))});
    full.emplace_back(x.low, x.upper_of(k));
  }
  const char* const first_run = "g56, g57, g58, g61, g62, g67 sample points";
  f.push_back(column_windows(head("first_run_ends", bind, first_run), first, full));
  f.push_back(column_statistics(head("first_run_levels", aim, first_run),
                                {first, columns_43, column_stat::distinct, within(28, 31)}));
  f.push_back(column_statistics(head("first_run_levels(44)", aim, first_run),
                                {first, {x.inputs}, column_stat::distinct, within(36, 36)}));
  f.push_back(column_statistics(head("first_run_level_repeats", aim, "g56, g62, g67, g68 sample points"),
                                {first, range(1, x.inputs), column_stat::modal_count, within(0, 7)}));
  f.push_back(column_windows(head("first_but_2_ends", aim, "g59 sample points"), first_but_2, full));
  f.push_back(column_statistics(head("first_but_2_levels", aim, "g59 sample points"),
                                {first_but_2, columns_43, column_stat::distinct, within(28, 31)}));
  f.push_back(column_statistics(head("first_but_2_levels(44)", aim, "g59 sample points"),
                                {first_but_2, {x.inputs}, column_stat::distinct, within(36, 36)}));
  // Over all 44 columns at once the range has to run from 28 to 36, joining the 28 to 31 of the
  // first 43 columns with the 36 of the last.
  f.push_back(column_statistics(head("first_but_2_level_span", aim, "g66 sample points"),
                                {first_but_2, range(1, x.inputs), column_stat::distinct, within(28, 36)}));
  f.push_back(column_statistics(head("first_but_2_level_repeats", aim, "g66 sample points"),
                                {first_but_2, range(1, x.inputs), column_stat::modal_count, within(0, 7)}));
  f.push_back(column_windows(head("spread_ends", aim, "g60, g64 sample points"), x.spread, full));
  // The first window is the number of matching cells in a point, the second the number of points
  // that fall in it: exactly 23 points have no cell at the lowest level.
  f.push_back(count_spread(head("first_run_none_low", aim, "g58 sample points"), {milli_value(x.low)}, x.inputs,
                           first_but_2, {0, 0}, {23, 23}));
  // Columns 1 to 6 of the spread points reach 1.45 somewhere; those of the gathered points never do.
  std::vector<double> from_145;
  // Steps in integer thousandths and converts at the end. Adding 0.05 repeatedly in doubles would
  // drift away from the values that milli_value gives for the table.
  for (int m = 1450; m <= x.upper; m += 50) from_145.push_back(milli_value(m));
  // A range of 1 to 6 over six columns for 77 points means that each spread point has at least one
  // such cell. The next statement asks for zero such cells in each of the 141 gathered points, so
  // the two groups are told apart by these columns alone.
  f.push_back(count_spread(head("spread_first_columns", bind, "g60 sample points"), from_145, 6, x.spread, {1, 6},
                           {77, 77}));
  f.push_back(count_spread(head("gathered_first_columns", bind, "g60 sample points"), from_145, 6, x.gathered,
                           {0, 0}, {141, 141}));
  std::vector<level_count> above_095;
  // A count of zero at each level from 1.0 upwards is how an upper limit is stated here: in
  // columns 1, 4, 5, 6 and 16 the gathered points stay at 0.95 or below on the grid.
  for (int k : {1, 4, 5, 6, 16})
    for (int m = 1000; m <= x.upper; m += 50) above_095.push_back({k, m, 0});
  f.push_back(levels_among(head("gathered_low_columns", bind, "g60 sample points"), x.gathered, above_095));
  // Uses the same column windows as second_run_windows in add_structure, now with point 2
  // included, so point 2 has to keep within the range of the later points in each column.
  f.push_back(column_windows(head("second_run_windows_with_2", bind, "g59 sample points"), joined({2}, late),
                             [&x] {
                               std::vector<std::pair<int, int>> w;
                               for (const g56_column& c : x.columns) w.emplace_back(c.gathered_low, c.gathered_high);
                               return w;
                             }()));
  const std::vector<double> low = {milli_value(x.low)};
  f.push_back(low_counts(head("gathered_low", bind, "g60 sample points"), x.gathered, low, {1, 20}, -1));
  // Shares are turned into numbers of cells. The 141 gathered points have 6204 cells, and 30.5 to
  // 31.5 percent of them is about 1892 to 1954. The last window, 0 to infinity, leaves the other
  // end of the columns open.
  f.push_back(cells_on_bounds(head("gathered_low_share", aim, "g60 sample points"), bounds, x.gathered,
                              {0.305 * 141 * 44, 0.315 * 141 * 44}, {0, inf}));
  // For the 77 spread points the limit is 3 percent of 3388 cells, that is at most 101.
  f.push_back(cells_on_bounds(head("spread_low_share", aim, "g60 sample points"), bounds, x.spread,
                              {0, 0.03 * 77 * 44}, {0, inf}));
  f.push_back(low_counts(head("low_from_171", bind, "g67 sample points"), range(171, x.points), low, {10, 20}, -1));

  // Points counted at an end of their column.
  auto ends = [&](std::vector<int> points, column_end e, window per_point) {
    // The fields for mean, median and named points keep their defaults here. Statements that need
    // one set it on the returned object, as most_upper, the low means and late_median do.
    end_count_shape s;
    s.columns = bounds;
    s.points = std::move(points);
    s.end = e;
    s.per_point = per_point;
    return s;
  };
  f.push_back(end_counts(head("first_run_ends_per_point", bind, "g63 sample points"),
                         ends(first_but_2, column_end::either, {0, 6})));
  f.push_back(end_counts(head("upper_per_point", bind, "g62, g67 sample points"),
                         ends(range(1, x.points), column_end::upper, {0, 5})));
  // Repeats the 0 to 5 range of the statement above and adds the two points that hold the highest
  // count. They are kept separate because the range is binding and the choice of points is a
  // target.
  end_count_shape most_upper = ends(range(1, x.points), column_end::upper, {0, 5});
  most_upper.most = {137, 157};
  f.push_back(end_counts(head("most_upper", aim, "g67 sample points"), most_upper));
  // The limit of 23 is tighter than the separate limits imply: up to 20 cells at the lower end and
  // 5 at the upper would allow 25.
  f.push_back(end_counts(head("bounds_per_point", bind, "g68 sample points"),
                         ends(range(1, x.points), column_end::either, {0, 23})));
  // A mean quoted to one decimal becomes a window of 0.05 on either side. For points 81 to 103,
  // 9.35 to 9.45 over 23 points allows a total of 216 or 217 cells. The vector type is written out
  // because nested braces give a range-for nothing to deduce from.
  for (const auto& [a, b, mean, source] :
       std::vector<std::tuple<int, int, double, const char*>>{{81, 103, 9.4, "g59 sample points"},
                                                              {196, 218, 17.6, "g59 sample points"},
                                                              {81, 90, 8.3, "g67 sample points"},
                                                              {211, 218, 18.5, "g67 sample points"}}) {
    end_count_shape s = ends(range(a, b), column_end::lower, {5, 20});
    s.mean = window{mean - 0.05, mean + 0.05};
    f.push_back(end_counts(head("low_mean(" + std::to_string(a) + "-" + std::to_string(b) + ")", aim, source), s));
  }
  // Equal ends make the median exactly 15, within the same 5 to 20 range for a point that the
  // means use.
  end_count_shape late_median = ends(late, column_end::lower, {5, 20});
  late_median.median = window{15, 15};
  f.push_back(end_counts(head("second_run_low_median", aim, "g68 sample points"), late_median));

  // The most frequent values of the second run, and the columns where it crowds at an end.
  f.push_back(modal_classes(head("second_run_modal", aim, "g58, g68 sample points"),
                            {bounds, late, 24, {24, 33, 40, 41, 43, 44}, 14, window{10, 133}}));
  // Used by the two statements that follow, which come from different sources and differ in their
  // flag, so an edit to this list changes both.
  const std::vector<int> half_low = {1, 2, 3, 4, 5, 6, 8, 15, 16, 23, 28, 29, 32, 36, 38};
  f.push_back(crowded_columns(head("second_run_half_low", aim, "g59 sample points"),
                              {bounds, late, column_end::lower, 0.5, false, half_low}));
  f.push_back(crowded_columns(head("second_run_half_low_at_least", aim, "g63 sample points"),
                              {bounds, late, column_end::lower, 0.5, true, half_low}));
  f.push_back(crowded_columns(head("second_run_third_upper", aim, "g59 sample points"),
                              {bounds, late, column_end::upper, 1.0 / 3.0, true, {24, 43, 44}}));
  // Gives the exact number of levels that a column takes in the second run. The low counts, 3 or
  // 4, belong to columns that crowd near the lower end; columns 9 to 11 take 23 to 28.
  for (const auto& [k, n, source] : std::vector<std::tuple<int, int, const char*>>{
           {1, 4, "g59 sample points"}, {4, 4, "g59 sample points"}, {6, 3, "g59 sample points"},
           {16, 3, "g59 sample points"}, {9, 25, "g67 sample points"}, {10, 23, "g67 sample points"},
           {11, 28, "g67 sample points"}})
    f.push_back(column_statistics(head("second_run_distinct(" + std::to_string(k) + ")", aim, source),
                                  {late, {k}, column_stat::distinct, within(static_cast<double>(n), static_cast<double>(n))}));

  // Columns closing in runs at 0.7.
  f.push_back(closing_runs(head("closing_runs", aim, "g61 sample points"),
                           {{1, 2, 3, 4, 5, 6, 15, 16, 32}, milli_value(x.low), {27, 92}, {{16, 127}, {6, 162}}}));
  // Pairs of column and first point of its closing run. A start fixes the length: column 16 from
  // point 127 runs for 218 - 127 + 1 = 92 points, the upper figure of the statement above. The
  // range 1 to 218 leaves the length open here.
  f.push_back(closing_runs(head("closing_run_starts", aim, "g66 sample points"),
                           {{16, 6, 2, 32}, milli_value(x.low), {1, 218}, {{16, 127}, {6, 162}, {2, 165}, {32, 188}}}));
  // Spells the four runs out as single cells, 92 + 57 + 54 + 31 = 234 of them. The cells are
  // binding while the runs as such are targets, so the starts here and in closing_run_starts must
  // stay equal.
  std::vector<cell_value> closing;
  for (const auto& [k, p] : std::vector<std::pair<int, int>>{{16, 127}, {6, 162}, {2, 165}, {32, 188}})
    for (int i = p; i <= x.points; ++i) closing.push_back({i, k, milli_value(x.low)});
  f.push_back(stated_cells(head("closing_cells", bind, "g61, g66 sample points"), closing));
  // Points 64 and 78 belong to the first run by number but lie near the second, so their first
  // column is held at the lowest level and their last at its upper end: four cells in all.
  std::vector<cell_value> near_second;
  for (int p : {64, 78}) {
    near_second.push_back({p, 1, milli_value(x.low)});
    near_second.push_back({p, x.inputs, milli_value(x.upper_last)});
  }
  f.push_back(stated_cells(head("near_second_run_cells", bind, "g67 sample points"), near_second));
  // The middle of each column is taken in integer thousandths, where an odd sum would lose half a
  // unit. Asking for 1 to 44 differing coordinates then says that no point of the table is this
  // centre.
  std::vector<double> centre;
  for (int k = 1; k <= x.inputs; ++k) centre.push_back(milli_value((x.low + x.upper_of(k)) / 2));
  f.push_back(profile_differences(head("not_centre", bind, "g60, g68 sample points"), range(1, x.points), centre,
                                  {1, 44}, 0));

  // Distances in the coordinates themselves.
  const std::vector<int> all = range(1, x.points);
  auto pairs = [](std::vector<int> a, std::vector<int> b, bool summed, bool nearest, window w, bool attained,
                  std::pair<int, int> closest, std::pair<int, int> farthest) {
    // The tolerance of 0.005 is half a unit of the second decimal, as the distances are quoted.
    // Points are numbered from 1, so a pair {0, 0} names no pair.
    coordinate_pair_shape s;
    s.a = std::move(a);
    s.b = std::move(b);
    s.summed = summed;
    s.nearest = nearest;
    s.w = w;
    s.attained = attained;
    s.tol = 0.005;
    s.closest = closest;
    s.farthest = farthest;
    return s;
  };
  // The bound matches closest_every_coordinate: on a grid of 0.05, 22 differing coordinates of at
  // most 0.1 can be 18 of one step and 4 of two. The squares then add to 18 + 4 * 4 = 34 steps
  // squared, and the distance is 0.05 * sqrt(34), about 0.29.
  f.push_back(coordinate_pairs(head("euclidean_closest", aim, "g59, g62, g67 sample points"),
                               pairs(all, all, false, false, {0.05 * std::sqrt(34.0), inf}, true, {99, 135}, {0, 0})));
  f.push_back(coordinate_pairs(head("euclidean_farthest", aim, "g59 sample points"),
                               pairs(all, all, false, false, {-inf, 6.27}, true, {0, 0}, {30, 167})));
  f.push_back(coordinate_pairs(head("point_2_to_second_run", aim, "g59 sample points"),
                               pairs({2}, late, false, false, {1.84, 3.86}, true, {2, 210}, {0, 0})));
  // Point 2 is taken out because its distance to itself is zero, and 64, 78 and 46 because they
  // lie closer, at 2.13 to 3.82 as the next statement says. The rest of the first run is at least
  // as far as the farthest point of the second, 3.86.
  f.push_back(coordinate_pairs(head("point_2_to_first_run", aim, "g59 sample points"),
                               pairs({2}, without(first, {2, 64, 78, 46}), false, false, {3.86, inf}, false, {0, 0},
                                     {0, 0})));
  f.push_back(coordinate_pairs(head("point_2_to_64_78_46", aim, "g59 sample points"),
                               pairs({2}, {64, 78, 46}, false, false, {2.13, 3.82}, true, {2, 64}, {2, 46})));
  // Sums of absolute differences, with equal ends to state a single figure; the tolerance set in
  // pairs gives it room. The named pair is the point and its nearest neighbour.
  for (const auto& [p, q, d] : std::vector<std::tuple<int, int, double>>{{2, 210, 7.15}, {64, 89, 6.15}, {78, 89, 8.05}})
    f.push_back(coordinate_pairs(head("nearest_in_sum(" + std::to_string(p) + ")", aim, "g67 sample points"),
                                 pairs({p}, all, true, true, {d, d}, true, {p, q}, {0, 0})));
  // The 98 points from 121 on are compared with four profiles. The window for the spread points
  // starts at 0.425, above the 0.345 at which the widest of the other three ends, so the ranges
  // keep the tail nearer to the later groups.
  const std::vector<int> tail = range(121, x.points);
  const char* const g63 = "g63 sample points";
  f.push_back(median_profile_deviation(head("tail_profile(spread)", aim, g63), tail, x.spread, {0.425, 0.765}));
  f.push_back(median_profile_deviation(head("tail_profile(2,64,78)", aim, g63), tail, {2, 64, 78}, {0.175, 0.255}));
  f.push_back(median_profile_deviation(head("tail_profile(81-120)", aim, g63), tail, range(81, 120), {0.075, 0.345}));
  f.push_back(median_profile_deviation(head("tail_profile(201-218)", aim, g63), tail, range(201, x.points),
                                       {0.075, 0.135}));
  // Means over the first 43 columns, 1.46 for the spread points and 1.12 for the second run, each
  // give or take 0.005. The last column is left out because its range differs.
  f.push_back(cell_mean(head("spread_cell_mean", aim, "g67 sample points"), x.spread, columns_43, {1.455, 1.465}));
  f.push_back(cell_mean(head("second_run_cell_mean", aim, "g67 sample points"), late, columns_43, {1.115, 1.125}));
  f.push_back(nearer_profile(head("near_second_run_profile", aim, "g68 sample points"), {2, 64, 78}, late, x.spread));
}

// Read on the design variables of rrrr2opt, the gathered points are points of the
// 544-point table and the spread points are not.
void add_shared(set_fact_list& f, const g56_structure& x) {
  // The vector gets its full size first, because get_rrrr2opt writes through the bare pointer and
  // cannot enlarge it.
  std::vector<int> map(n_rrrr);
  get_rrrr2opt(map.data());
  // The expected number of matches is the size of the gathered list, so each of its points must
  // recur; the statement after it expects 0 for the spread points. The two lists must therefore
  // not share a point.
  f.push_back(restricted_matches(head("shared_g10", aim, "g58, g64, g65, g66 sample points"), "g10", map,
                                 x.gathered, static_cast<int>(x.gathered.size())));
  f.push_back(restricted_matches(head("spread_not_in_g10", aim, "g58, g64, g66 sample points"), "g10", map,
                                 x.spread, 0));
}

}  // namespace

// The four steps append to one list, so their order is the order of the facts. The list is built
// at the first call and shared afterwards.
const set_fact_list& g56_sample_set_facts() {
  static const set_fact_list facts = [] {
    const g56_structure& x = g56_set_structure();
    set_fact_list f;
    add_cells(f, x);
    add_structure(f, x);
    add_runs(f, x);
    add_shared(f, x);
    return f;
  }();
  return facts;
}

}  // namespace quivane::datagen
