// The facts of the 544 points of g10 to g18. Binding: the layout, the bounds, both grids,
// the off-grid points and their counts, the three rows given in full, the split into
// spread and clustered points, the stars, the group of 40 and its common values, the
// closest pair and the points shared with g1's set. Targets: the whole-table counts and
// the statistics of the parts.
#include <limits>
#include <stdexcept>
#include <tuple>

#include "datagen/base/design_ranges.h"
#include "datagen/facts/g10_set_structure.h"
#include "datagen/facts/pool_set_facts.h"
#include "datagen/properties/set_part_kinds.h"
#include "datagen/properties/set_property_kinds.h"
#include "datagen/sets/pool_g1_points.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;
const char* const own = "g10 sample points";

property_head head(const std::string& name, strength tag, const std::string& source = own) {
  return {"g10.s." + name, tag, source};
}

std::vector<int> spread_points(const g10_structure& g) { return without(range(1, g.first_late - 1), g.clustered_early); }
std::vector<int> clustered_points(const g10_structure& g) { return joined(g.clustered_early, range(g.first_late, g.points)); }
std::vector<int> off_grid_points(const g10_structure& g) {
  std::vector<int> out;
  for (const auto& p : g.off_grid) out.push_back(p.point);
  return out;
}

void add_cells(set_fact_list& f, const g10_structure& g) {
  f.push_back(thousandths_grid(head("thousandths", bind), 0.7, 4.2));
  f.push_back(column_span(head("column_span", bind)));
  std::vector<std::pair<int, int>> off;
  for (const auto& p : g.off_grid) off.emplace_back(p.point, p.off);
  f.push_back(coarse_grid(head("coarse_grid", bind), off));
  std::vector<level_count> scarce;
  for (const scarce_level& l : g.scarce)
    if (l.input == 117 || l.input == 116) scarce.push_back({l.input, l.milli, l.count});
  f.push_back(levels_held(head("every_level", bind, "g10, g21 sample points"), 1, scarce));
  f.push_back(levels_held(head("level_counts", aim), 4, {{117, 3500, 1}, {17, 1650, 3}, {107, 1850, 3}, {116, 2300, 3}}));
  f.push_back(given_point(head("row(1)", bind), 1, row_values(g.row1)));
  f.push_back(given_point(head("row(4)", bind), 4, row_values(g.row4)));
  f.push_back(given_point(head("row(544)", bind), g.points, row_values(g.row544)));
  f.push_back(decimal_census(head("decimal_census", aim), {4038, 32852, 29546, 1020}));
  f.push_back(distinct_values(head("distinct_values", aim), 724));
  f.push_back(bound_totals(head("bound_totals", aim), 8226, 2330));
}

void add_distances(set_fact_list& f, const g10_structure& g) {
  const auto spread = spread_points(g), clustered = clustered_points(g);
  f.push_back(differing_coordinates(head("differing", bind), g.pair_a, g.pair_b, g.pair_differ, 21));
  f.push_back(nearest_window(head("nearest_spread", bind), spread, {3.71, 4.46}));
  f.push_back(nearest_window(head("nearest_clustered", bind), clustered, {0.09, 2.94}));
  f.push_back(distance_floor(head("spread_to_clustered", bind), spread, clustered, 3.71));
  f.push_back(mean_unit(head("mean_spread", aim), spread, {0.495, 0.505}));
  f.push_back(mean_unit(head("mean_clustered", aim), clustered, {0.325, 0.335}));
  f.push_back(mean_unit(head("mean_off_grid", aim), off_grid_points(g), {0.355, 0.365}));
  for (const g10_star& s : g.stars) {
    star_shape shape{s.centre, s.members, s.ssss_only ? g.ssss_inputs : std::vector<int>{}, s.down, s.up,
                     {static_cast<double>(s.fewest), static_cast<double>(s.most)}, {0.51, 0.77}, 1.57};
    f.push_back(star(head("star(" + std::to_string(s.centre) + ")", bind), shape));
    // Members lie 0.56 to 1.12 from one another.
    const std::string members = "star_members(" + std::to_string(s.centre) + ")";
    f.push_back(distance_floor(head(members, aim), s.members, s.members, 0.56));
  }
  // Two spread points lie 3.78 to 5.61 apart, two clustered points 0.09 to 5.02.
  f.push_back(distance_floor(head("spread_apart", aim), spread, spread, 3.78));
  f.push_back(distance_floor(head("clustered_apart", aim), clustered, clustered, 0.09));
}

void add_groups(set_fact_list& f, const g10_structure& g) {
  std::vector<int> group;
  for (const g10_star& s : g.stars)
    if (s.ssss_only) group = joined(joined(group, s.members), {s.centre});
  const std::vector<int> common = without(range(1, g.inputs), g.ssss_inputs);
  f.push_back(common_values(head("group40_common", bind), group, common, g.ssss_inputs));
  f.push_back(common_values(head("last_ten_common", bind), range(g.points - 9, g.points),
                            joined(common, g.last_ten_still), without(g.ssss_inputs, g.last_ten_still)));
  std::vector<input_value> special;
  for (const auto& [k, v] : g.special) special.push_back({k, v});
  f.push_back(exclusive_values(head("special_values", bind), joined(group, {g.pair_a, g.pair_b}), special));
  f.push_back(differs_exactly(head("pair_off_group", bind), g.pair_a, g.points, common, g.pair_off_common));
  f.push_back(common_values(head("pair_common", bind), {g.pair_a, g.pair_b}, common, {}));
  f.push_back(differs_exactly(head("pair_columns", bind, "g19 sample points"), g.pair_a, g.pair_b, range(1, g.inputs),
                              g.pair_columns));
  f.push_back(common_values(head("family43_common", bind, "g10, g19 sample points"),
                            joined(group, {g.pair_a, g.pair_b, g.family_extra}), without(common, g.family_off_common),
                            {}));
  const auto off = off_grid_points(g);
  f.push_back(equal_inputs(head("off_grid_equal", bind), off, g.off_grid_equal));
  std::vector<scaled_point> scaled;
  for (const auto& p : g.off_grid)
    if (p.point != 21) scaled.push_back({p.point, p.factor});
  f.push_back(scaled_inputs(head("off_grid_scaled", bind), 21, scaled, g.off_grid_scaled, 0.0011, 0.0005));
  f.push_back(on_a_line(head("off_grid_line", aim), off, 0.28));
  // Their 126 coordinates on the 0.05 grid, 86 of them at a bound.
  f.push_back(bound_cells_of(head("off_grid_bound_cells", aim), off, 126, 86));
  f.push_back(distance_floor(head("off_grid_tight", aim), off, off, 0.09));
}

// No column is a function of another: neither equal, shifted, reversed nor mirrored, nor
// determined by another value for value.
void add_columns(set_fact_list& f, const g10_structure& g) {
  f.push_back(distinct_columns(head("distinct_columns", bind)));
  std::vector<std::pair<int, int>> pairs;
  for (int a = 1; a <= g.inputs; ++a)
    for (int b = a + 1; b <= g.inputs; ++b) pairs.emplace_back(a, b);
  f.push_back(independent_columns(head("independent_columns", bind), pairs));
  // 14 (input 122) to 50 (input 116) distinct values a column, 32 (input 112) to 41 in the
  // columns from 0.7 to 2.2; 4 (input 37) to 229 (input 21) points at the lower bound, 1
  // (input 117) to 125 (input 63) at the upper.
  const std::vector<int> narrow = narrow_design_columns();
  const std::vector<int> all = range(1, g.inputs);
  const column_measure distinct = column_measure::distinct_values;
  f.push_back(column_extremes(head("column_distinct", aim), distinct, all, {122, 14}, {116, 50}));
  f.push_back(column_extremes(head("column_distinct_narrow", aim), distinct, narrow, {112, 32}, {0, 41}));
  f.push_back(column_extremes(head("column_at_lower", aim), column_measure::at_lower, all, {37, 4}, {21, 229}));
  f.push_back(column_extremes(head("column_at_upper", aim), column_measure::at_upper, all, {117, 1}, {63, 125}));
  f.push_back(modal_values(head("modal_values", aim),
                           {60, {35, 48, 63, 81, 99, 109, 110, 112, 113, 115, 119, 122, 123}, 51, {102, 104}}));
  f.push_back(no_box_points(head("no_box_points", bind)));
  f.push_back(median_differing(head("median_differing", aim), 120));
}

// Neighbours in the list: among points 1 to 315 they differ in 116 to 124 coordinates,
// among 316 to 535 in 71 to 117, and each of 536 to 544 from the one before in 26 to 46;
// two spread points differ in 110 to 124.
void add_order(set_fact_list& f, const g10_structure& g) {
  f.push_back(group_separation(head("neighbours_first_part", aim), {range(1, g.first_late - 1), true, 116, 0, 0}));
  f.push_back(group_separation(head("neighbours_second_part", aim), {range(g.first_late, 535), true, 71, 0, 0}));
  f.push_back(group_separation(head("neighbours_last_ten", aim), {range(535, g.points), true, 26, 0, 0}));
  f.push_back(group_separation(head("spread_differing", aim), {spread_points(g), false, 110, 0, 0}));
}

// The cells at the bounds of their columns, per part: 936 and 950 of the spread points'
// 37,200, 7,290 and 1,380 of the clustered points' 30,256; and four levels over the 234
// on-grid clustered points: 215 at 0.7 in input 21, 121 at 2.2 in input 63, 133 at 2.0 in
// input 37, 152 at 2.5 in input 121.
void add_parts(set_fact_list& f, const g10_structure& g) {
  const std::vector<column_bounds> bounds = design_column_bounds();
  f.push_back(cells_on_bounds(head("spread_on_bounds", aim), bounds, spread_points(g), {936, 936}, {950, 950}));
  f.push_back(
      cells_on_bounds(head("clustered_on_bounds", aim), bounds, clustered_points(g), {7290, 7290}, {1380, 1380}));
  const std::vector<int> on_grid = without(clustered_points(g), off_grid_points(g));
  f.push_back(levels_among(head("clustered_levels", aim), on_grid,
                           {{21, 700, 215}, {63, 2200, 121}, {37, 2000, 133}, {121, 2500, 152}}));
}

// A stated figure to two decimals, or a stated end of a range to two decimals.
window near2(double v) { return {v - 0.005, v + 0.005}; }
value_summary from(double low, double high, double tol = 0.0) { return {{low, high}, true, tol, {}, {}, {}}; }
value_summary within(double low, double high) { return {{low, high}, false, 0.0, {}, {}, {}}; }
constexpr double none = std::numeric_limits<double>::infinity();

std::vector<int> columns_of_levels(int levels) {
  std::vector<int> out;
  for (int k = 1; k <= 124; ++k)
    if (design_ranges()[k - 1].levels() == levels) out.push_back(k);
  return out;
}

// Per column, over the parts: the values off the 0.05 grid (1 to 10 a column); every level
// among the spread points alone (binding), 3 to 18 points at an inner level of a column of
// 31 levels (mean 9.83) and 3 to 12 at a bound level (mean 7.52), the inner counts' variance
// 0.57 of their mean, the bound levels' totals 843 and 841 against 1,009 to 1,227 for an
// inner level, and column means 0.47 to 0.53; over the 234 on-grid clustered points, 4 to
// 34 distinct values a column (median 21), 19 to 215 at the most frequent (median 63), and
// the classes of their column medians and means.
void add_part_columns(set_fact_list& f, const g10_structure& g) {
  const std::vector<int> all = range(1, g.inputs), spread = spread_points(g);
  const std::vector<int> on_grid = without(clustered_points(g), off_grid_points(g)), c31 = columns_of_levels(31);
  f.push_back(column_statistics(head("column_off_grid", aim), {range(1, g.points), all, column_stat::off_grid_distinct,
                                                               from(1, 10)}));
  f.push_back(
      column_statistics(head("spread_every_level", bind), {spread, all, column_stat::level_counts, within(1, none)}));
  value_summary inner = from(3, 18), bounds = from(3, 12);
  inner.mean = window{9.825, 9.835};
  bounds.mean = window{7.515, 7.525};
  f.push_back(column_statistics(head("spread_inner_levels", aim), {spread, c31, column_stat::inner_levels, inner}));
  f.push_back(column_statistics(head("spread_bound_levels", aim), {spread, c31, column_stat::bound_levels, bounds}));
  value_summary dispersion;
  dispersion.mean = near2(0.57);
  f.push_back(
      column_statistics(head("spread_dispersion", aim), {spread, c31, column_stat::inner_dispersion, dispersion}));
  f.push_back(level_sums(head("spread_level_sums", aim), spread, c31,
                         {{0, 0, {843, 843}}, {30, 30, {841, 841}}, {1, 29, {1009, 1227}}}));
  f.push_back(column_statistics(head("spread_column_means", aim),
                                {spread, all, column_stat::mean_unit, from(0.47, 0.53, 0.005)}));
  value_summary distinct = from(4, 34), modal = from(19, 215);
  distinct.median = window{21, 21};
  modal.median = window{63, 63};
  f.push_back(column_statistics(head("clustered_distinct", aim), {on_grid, all, column_stat::distinct, distinct}));
  f.push_back(column_statistics(head("clustered_modal", aim), {on_grid, all, column_stat::modal_count, modal}));
  // Classes by the first window that holds a column's median: 0, 1, at most 0.25, at least
  // 0.75, and between.
  f.push_back(column_classes(head("clustered_medians", aim), on_grid, column_stat::median_unit,
                             {{{0, 0}, 22, {}}, {{1, 1}, 1, {63}}, {{0, 0.25}, 40, {}}, {{0.75, 1}, 11, {}},
                              {{0.25, 0.75}, 50, {}}}));
  f.push_back(column_classes(head("clustered_means", aim), on_grid, column_stat::mean_unit,
                             {{{0.9, 1}, 4, {35, 63, 112, 119}}, {{0, 0.5}, 90, {}}}));
  f.push_back(column_classes(head("clustered_low_columns", aim), on_grid, column_stat::max_unit,
                             {{{0, 0.1}, -1, {17, 18, 21}}}));
  value_summary fifth;
  fifth.median = window{0, 0.2};
  f.push_back(column_statistics(head("clustered_half_width", aim), {on_grid, all, column_stat::half_width, fifth}));
  std::vector<input_value> together;
  for (int k : {11, 15, 17, 18, 21, 69, 96}) together.push_back({k, 0.7});
  f.push_back(joint_holders(head("clustered_together", aim), clustered_points(g), together, 106));
  // Correlations of columns: between -0.25 and 0.25 (mean 0) over the spread points; over
  // the 234 a standard deviation of 0.22, up to 0.82 (inputs 101, 104) and down to -0.83
  // (103, 104).
  value_summary spread_r = within(-0.25, 0.25);
  spread_r.mean = near2(0.0);
  f.push_back(part_correlations(head("spread_correlations", aim), {spread, all, spread_r, {0, 0}, {0, 0}}));
  value_summary clustered_r = from(-0.83, 0.82, 0.005);
  clustered_r.sd = near2(0.22);
  f.push_back(
      part_correlations(head("clustered_correlations", aim), {on_grid, all, clustered_r, {103, 104}, {101, 104}}));
}

// Per point, over the parts: spread points 0 to 9 at xlow and 0 to 9 at xupp; clustered 0 to
// 59 (median 28) at xlow and 0 to 16 (median 6) at xupp; along the list 16.4 at xlow per
// point on average over points 316 to 338, about 40 over 454 to 522 and 36.6 over 523 to 544.
void add_part_points(set_fact_list& f, const g10_structure& g) {
  const std::vector<int> spread = spread_points(g), clustered = clustered_points(g);
  f.push_back(point_statistics(head("spread_at_lower", aim), {spread, point_stat::at_lower, 0, from(0, 9)}));
  f.push_back(point_statistics(head("spread_at_upper", aim), {spread, point_stat::at_upper, 0, from(0, 9)}));
  value_summary low = from(0, 59), upp = from(0, 16);
  low.median = window{28, 28};
  upp.median = window{6, 6};
  f.push_back(point_statistics(head("clustered_at_lower", aim), {clustered, point_stat::at_lower, 0, low}));
  f.push_back(point_statistics(head("clustered_at_upper", aim), {clustered, point_stat::at_upper, 0, upp}));
  const std::pair<std::pair<int, int>, window> along[] = {
      {{316, 338}, {16.35, 16.45}}, {{454, 522}, {39.5, 40.5}}, {{523, 544}, {36.55, 36.65}}};
  for (const auto& [points, mean] : along) {
    value_summary s;
    s.mean = mean;
    f.push_back(point_statistics(head("at_lower_along(" + std::to_string(points.first) + ")", aim),
                                 {range(points.first, points.second), point_stat::at_lower, 0, s}));
  }
}

// Distances: two spread points 3.78 to 5.61 apart (median 4.73), two clustered points 0.09
// to 5.02 (median 3.30), a spread and a clustered point 3.71 to 6.46 (median 5.29), members
// of a star 0.56 to 1.12; neighbours in the list differ in 116 to 124 coordinates (points 1
// to 315), 71 to 117 (316 to 535), 26 to 46 (536 to 544), two spread points in 110 to 124.
// The off-grid points lie 0.09 to 1.66 apart, 21 and 53 farthest; the nearest other point,
// 334, lies 1.24 from point 24; from point 21 to point 53, 89 coordinates decrease.
void add_part_distances(set_fact_list& f, const g10_structure& g) {
  const std::vector<int> spread = spread_points(g), clustered = clustered_points(g), off = off_grid_points(g);
  auto windowed = [](double low, double high, double median) {
    value_summary s = from(low, high, 0.005);
    s.median = near2(median);
    return s;
  };
  f.push_back(pair_distances(head("spread_window", aim), {spread, spread, pair_metric::unit, pair_mode::all,
                                                          windowed(3.78, 5.61, 4.73), {0, 0}, {0, 0}}));
  f.push_back(pair_distances(head("clustered_window", aim), {clustered, clustered, pair_metric::unit, pair_mode::all,
                                                             windowed(0.09, 5.02, 3.30), {0, 0}, {0, 0}}));
  f.push_back(pair_distances(head("spread_to_clustered_window", aim), {spread, clustered, pair_metric::unit,
                                                                       pair_mode::all, windowed(3.71, 6.46, 5.29),
                                                                       {0, 0}, {0, 0}}));
  for (const g10_star& s : g.stars)
    f.push_back(pair_distances(head("star_members_window(" + std::to_string(s.centre) + ")", aim),
                               {s.members, s.members, pair_metric::unit, pair_mode::all,
                                {{0.56, 1.12}, false, 0.005, {}, {}, {}}, {0, 0}, {0, 0}}));
  const std::pair<std::vector<int>, value_summary> neighbours[] = {
      {range(1, g.first_late - 1), from(116, 124)}, {range(g.first_late, 535), from(71, 117)},
      {range(535, g.points), from(26, 46)}};
  for (const auto& [points, want] : neighbours)
    f.push_back(pair_distances(head("neighbours_window(" + std::to_string(points.front()) + ")", aim),
                               {points, {}, pair_metric::differing, pair_mode::next, want, {0, 0}, {0, 0}}));
  f.push_back(pair_distances(head("spread_differing_window", aim),
                             {spread, spread, pair_metric::differing, pair_mode::all, from(110, 124), {0, 0}, {0, 0}}));
  f.push_back(pair_distances(head("off_grid_window", aim),
                             {off, off, pair_metric::unit, pair_mode::all, from(0.09, 1.66, 0.005), {0, 0}, {21, 53}}));
  f.push_back(pair_distances(head("off_grid_nearest_other", aim),
                             {off, without(range(1, g.points), off), pair_metric::unit, pair_mode::all,
                              from(1.24, none, 0.005), {24, 334}, {0, 0}}));
  f.push_back(coordinates_moving(head("off_grid_direction", aim), 21, 53, 89));
}

// Stated by g11 of its rows: the largest coordinate difference between two fine rows is
// 0.036 (rows 11, 53) to 0.657 (rows 21, 53), a fine and a coarse row differ by at least
// 0.588 in some coordinate; the 300 coarse rows among 1 to 310 use every level of every
// column; rows 1 to 310 but 2, 121, 218 and the fine rows have mean unit coordinate 0.50,
// and 2.8 % of the coordinates of rows 1 to 310 sit at xlow; rows 311 to 544 have mean
// 0.33 and 24.7 % at xlow; rows 311 to 543 share 33 coordinates with row 544 on average,
// rows 1 to 310 share 4. By g15: each spread point holds every level of a column of range
// 1.5 3 to 18 times and at most 9 coordinates at either bound; each concentrated point has
// another concentrated or fine-grid point within a summed distance of 29; in every column
// one to eight values hold half of the concentrated points; every point has a coordinate
// at a bound.
void add_model_part_statements(set_fact_list& f, const g10_structure& g) {
  const char* const g11 = "g11 sample points";
  const char* const g15 = "g15 sample points";
  const std::vector<int> off = off_grid_points(g), coarse = without(range(1, g.points), off);
  f.push_back(pair_distances(head("fine_rows_largest", aim, g11), {off, off, pair_metric::largest, pair_mode::all,
                                                                   from(0.036, 0.657, 0.0005), {11, 53}, {21, 53}}));
  f.push_back(pair_distances(head("fine_to_coarse_largest", aim, g11),
                             {off, coarse, pair_metric::largest, pair_mode::all,
                              {{0.588, none}, false, 0.0005, {}, {}, {}}, {0, 0}, {0, 0}}));
  // The 300 coarse rows among 1 to 310 use every level of every column.
  f.push_back(column_statistics(head("first_coarse_every_level", bind, g11),
                                {without(range(1, 310), off), range(1, g.inputs), column_stat::level_counts,
                                 within(1, none)}));
  f.push_back(mean_unit(head("mean_first_rows", aim, g11), without(range(1, 310), joined({2, 121, 218}, off)),
                        near2(0.50)));
  f.push_back(mean_unit(head("mean_last_rows", aim, g11), range(311, g.points), near2(0.33)));
  const std::vector<column_bounds> bounds = design_column_bounds();
  // 2.8 % and 24.7 % to a tenth of a per cent.
  const double first = 310.0 * g.inputs, last = (g.points - 310.0) * g.inputs;
  f.push_back(cells_on_bounds(head("first_rows_at_lower", aim, g11), bounds, range(1, 310),
                              {0.0275 * first, 0.0285 * first}, {0, first}));
  f.push_back(cells_on_bounds(head("last_rows_at_lower", aim, g11), bounds, range(311, g.points),
                              {0.2465 * last, 0.2475 * last}, {0, last}));
  value_summary late, early;
  late.mean = window{32.5, 33.5};
  early.mean = window{3.5, 4.5};
  f.push_back(point_statistics(head("late_share_last", aim, g11), {range(311, g.points - 1), point_stat::agreement,
                                                                   g.points, late}));
  f.push_back(point_statistics(head("early_share_last", aim, g11), {range(1, 310), point_stat::agreement, g.points,
                                                                    early}));
  const std::vector<int> spread = spread_points(g), concentrated = without(clustered_points(g), off);
  std::vector<int> r15;
  for (int k = 1; k <= g.inputs; ++k)
    if (design_ranges()[k - 1].upp_milli - design_ranges()[k - 1].low_milli == 1500) r15.push_back(k);
  f.push_back(
      column_statistics(head("spread_levels_wide", aim, g15), {spread, r15, column_stat::level_counts, from(3, 18)}));
  f.push_back(
      point_statistics(head("spread_at_lower_most", aim, g15), {spread, point_stat::at_lower, 0, within(0, 9)}));
  f.push_back(
      point_statistics(head("spread_at_upper_most", aim, g15), {spread, point_stat::at_upper, 0, within(0, 9)}));
  f.push_back(pair_distances(head("concentrated_nearest", aim, g15),
                             {concentrated, joined(concentrated, off), pair_metric::summed, pair_mode::nearest,
                              {{0, 29}, false, 0.0005, {}, {}, {}}, {0, 0}, {0, 0}}));
  f.push_back(column_statistics(head("concentrated_half", aim, g15),
                                {concentrated, range(1, g.inputs), column_stat::half_cover, within(1, 8)}));
  f.push_back(point_statistics(head("every_point_at_bound", bind, g15),
                               {range(1, g.points), point_stat::at_bound, 0, within(1, g.inputs)}));
}

// What the models of the set state of it beside g10. Of g11: rows 1 to 310 share at most 28
// coordinates with row 544; 42 rows hold its values in the same 63 columns and vary in the
// other 61; two coarse rows differ by at least 0.15 in some coordinate. Of g15: two spread
// points differ by more than 48 in summed difference; columns 21, 17 and 18 hold 229, 204
// and 203 points at 0.7.
void add_model_statements(set_fact_list& f, const g10_structure& g) {
  f.push_back(agreement_with(head("agree_with_last", aim, "g11 sample points"), g.points, range(1, g.inputs),
                             range(1, 310), {0, 28}));
  const std::vector<int> rows42 = {311, 364, 386, 401, 411, 418, 424, 430, 438, 444, 449, 459, 464, 470,
                                   474, 478, 482, 487, 489, 494, 498, 502, 506, 509, 513, 517, 521, 523,
                                   525, 528, 531, 533, 535, 536, 537, 538, 539, 540, 541, 542, 543, 544};
  const std::vector<int> held = {1,  2,  3,  6,  7,  8,  9,  10,  14,  15,  17,  18,  21,  25,  28,  29,
                                 30, 33, 34, 35, 36, 37, 38, 39,  40,  53,  54,  55,  56,  57,  58,  59,
                                 60, 61, 62, 63, 64, 65, 66, 67,  68,  78,  92,  93,  95,  96,  97,  98,
                                 100, 103, 108, 111, 112, 113, 116, 117, 118, 119, 120, 121, 122, 123, 124};
  f.push_back(common_values(head("rows_holding_last", bind, "g11 sample points"), rows42, held,
                            without(range(1, g.inputs), held)));
  f.push_back(group_separation(head("coarse_apart", aim, "g11 sample points"),
                               {without(range(1, g.points), off_grid_points(g)), false, 0, 0.0, 0.15}));
  f.push_back(group_separation(head("spread_summed_apart", aim, "g15 sample points"),
                               {spread_points(g), false, 0, 48.0, 0.0}));
  f.push_back(levels_among(head("lower_bound_columns", aim, "g15 sample points"), range(1, g.points),
                           {{21, 700, 229}, {17, 700, 204}, {18, 700, 203}}));
}

// What g12 to g18 state of the set beside g10 and g11: the cells given by position, the
// family of 43 and the points it leaves out, the shares of cells at a bound and the mean
// coordinates of the parts, the pairs that share most, and the distances of the fine points.
void add_other_models(set_fact_list& f, const g10_structure& g) {
  const std::vector<int> all = range(1, g.inputs), fine = off_grid_points(g);
  auto given = [&](int point, int first) -> const g10_given_cells& {
    for (const g10_given_cells& c : g.given)
      if (c.point == point && c.first == first) return c;
    throw std::logic_error("no given cells of point " + std::to_string(point));
  };
  auto cells = [&](const g10_given_cells& c) {
    std::vector<cell_value> out;
    const std::vector<double> v = row_values(c.values);
    for (std::size_t j = 0; j < v.size(); ++j) {
      const int step = static_cast<int>(j);
      out.push_back({c.down ? c.point + step : c.point, c.down ? c.first : c.first + step, v[j]});
    }
    return out;
  };
  f.push_back(stated_cells(head("column(1)_start", bind, "g13, g16, g17 sample points"), cells(given(1, 1))));
  std::vector<cell_value> row2 = cells(given(2, 1));
  for (const cell_value& c : cells(given(2, 124))) row2.push_back(c);
  f.push_back(stated_cells(head("row(2)_start", bind, "g14, g16 sample points"), row2));
  f.push_back(stated_cells(head("row(3)_start", bind, "g16 sample points"), cells(given(3, 1))));
  f.push_back(given_point(head("row(316)", bind, "g17 sample points"), 316, row_values(given(316, 1).values)));
  f.push_back(stated_cells(head("cell(23,117)", bind, "g21 sample points"), cells(given(23, 117))));

  // The family of 43: the 58 values they share, held by no other point (g18); the 40 and
  // 453 in five more inputs (g17); each of the 66 others varies among them (g16).
  std::vector<int> family;
  for (const g10_star& s : g.stars)
    if (s.ssss_only) family = joined(joined(family, s.members), {s.centre});
  family = joined(family, {g.pair_a, g.pair_b, g.family_extra});
  const std::vector<int> common = without(all, g.ssss_inputs);
  const std::vector<int> shared58 = without(common, g.family_off_common);
  const std::vector<input_value> values58 = {
      {1, 0.7},    {2, 0.75},  {3, 0.85},  {6, 0.85},  {7, 1.8},   {8, 1.25},  {9, 2.15},  {10, 1.9},  {14, 0.75},
      {15, 0.7},   {17, 0.7},  {18, 0.7},  {21, 0.7},  {25, 0.75}, {28, 0.95}, {29, 0.7},  {30, 1.75}, {33, 1.15},
      {34, 1.6},   {35, 2.15}, {36, 1.95}, {37, 1.5},  {38, 1.45}, {39, 1.05}, {40, 0.7},  {53, 1.4},  {55, 1.05},
      {56, 0.8},   {57, 1.2},  {59, 1.3},  {60, 1.4},  {61, 1.5},  {62, 2.0},  {63, 2.2},  {64, 1.4},  {65, 1.05},
      {66, 1.85},  {67, 2.05}, {68, 0.9},  {78, 1.15}, {92, 1.45}, {93, 1.1},  {95, 1.05}, {96, 0.7},  {97, 1.1},
      {98, 1.0},   {100, 1.3}, {103, 0.95}, {108, 1.0}, {111, 1.5}, {112, 2.05}, {113, 1.85}, {117, 2.2}, {118, 3.1},
      {120, 3.8},  {121, 2.5}, {122, 1.8}, {124, 2.1}};
  f.push_back(exclusive_values(head("family43_values", bind, "g18 sample points"), family, values58));
  f.push_back(agreement_with(head("family43_apart", aim, "g16, g17 sample points"), g.points, shared58,
                             without(range(1, g.points), family), {0, 40}));
  f.push_back(common_values(head("family43_varying", aim, "g16 sample points"), family, shared58,
                            without(all, shared58)));
  const std::vector<int> but_453 = {54, 58, 116, 119, 123};
  f.push_back(common_values(head("family_but_453", aim, "g17 sample points"), without(family, {g.family_extra}),
                            but_453, {}));
  f.push_back(differs_exactly(head("453_off_family", aim, "g17 sample points"), g.family_extra, g.points, common,
                              g.family_off_common));

  // Cells at a bound and mean unit coordinates of the parts, as stated to the last digit.
  const std::vector<column_bounds> bounds = design_column_bounds();
  const std::vector<int> grid_early = without(range(1, 310), fine);
  const std::vector<int> spread313 = joined(range(1, 310), range(313, 315));
  const std::vector<int> grid313 = without(spread313, fine);
  const std::vector<int> late = range(311, g.points);
  const std::vector<int> crowded = joined({311, 312}, range(316, g.points));
  // 3.4 at the lower bound a point (g14, g18) and 2.7 % (g16); 3.2 at the upper (g18), 2.6 % (g16).
  f.push_back(cells_on_bounds(head("early_grid_on_bounds", aim, "g14, g16, g18 sample points"), bounds, grid_early,
                              {1005, 1023}, {949, 975}));
  f.push_back(cells_on_bounds(head("spread313_on_bounds", aim, "g17 sample points"), bounds, grid313, {996, 1033},
                              {959, 995}));
  // 30.6 and 5.8 a point (g14, g18); 25.2 % and 4.7 % of 317 on (g16); 25.0 % and 4.7 % (g17).
  f.push_back(cells_on_bounds(head("late_on_bounds", aim, "g14, g18 sample points"), bounds, late, {7149, 7172},
                              {1346, 1368}));
  f.push_back(cells_on_bounds(head("from_317_on_bounds", aim, "g16 sample points"), bounds, range(317, g.points),
                              {7111, 7138}, {1315, 1342}));
  f.push_back(cells_on_bounds(head("crowded_on_bounds", aim, "g17 sample points"), bounds, crowded, {7147, 7175},
                              {1332, 1360}));
  f.push_back(cells_on_bounds(head("most_at_lower(497)", aim, "g16, g17, g18 sample points"), bounds, {497}, {59, 59},
                              {0, 124}));
  f.push_back(cells_on_bounds(head("most_at_upper(378)", aim, "g16, g17 sample points"), bounds, {378}, {0, 124},
                              {16, 16}));
  f.push_back(bound_cells_of(head("bound_cells(21)", aim, "g16 sample points"), {21}, 30, 7));
  f.push_back(mean_unit(head("mean_early_grid", aim, "g18 sample points"), grid_early, {0.495, 0.505}));
  f.push_back(mean_unit(head("mean_spread313", aim, "g17 sample points"), grid313, {0.495, 0.505}));
  f.push_back(mean_unit(head("mean_late", aim, "g18 sample points"), late, {1.0 / 3 - 0.005, 1.0 / 3 + 0.005}));
  f.push_back(mean_unit(head("mean_crowded", aim, "g17 sample points"), crowded, {0.325, 0.335}));

  // Shared coordinates: rows 1 to 310 share at most 14 with one another but 24 and 207, which
  // share 48 (g12), the spread part at most 16 (g17); 2, 121 and 218 share 55, 39 and 36 with
  // 501, 337 and 355 (g17); grid points of 1 to 310 lie a mean difference of 0.39 apart but
  // 121 and 218 (g16).
  f.push_back(group_separation(head("early_sharing", aim, "g12 sample points"),
                               {without(range(1, 310), {207}), false, 110, 0.0, 0.0}));
  f.push_back(group_separation(head("early_sharing_207", aim, "g12 sample points"),
                               {without(range(1, 310), {24}), false, 110, 0.0, 0.0}));
  f.push_back(group_separation(head("spread313_sharing", aim, "g17 sample points"),
                               {without(spread313, {207}), false, 108, 0.0, 0.0}));
  f.push_back(group_separation(head("spread313_sharing_207", aim, "g17 sample points"),
                               {without(spread313, {24}), false, 108, 0.0, 0.0}));
  f.push_back(common_columns(head("shared(24,207)", aim, "g12, g17, g19 sample points"), {24, 207}, all, 48));
  for (const auto& [a, b, n] : std::vector<std::tuple<int, int, int>>{{2, 501, 55}, {121, 337, 39}, {218, 355, 36}})
    f.push_back(common_columns(head("shared(" + std::to_string(a) + "," + std::to_string(b) + ")", aim,
                                    "g17 sample points"),
                               {a, b}, all, n));
  f.push_back(group_separation(head("early_grid_mean_apart", aim, "g16 sample points"),
                               {without(grid_early, {121, 218}), false, 0, 0.385 * g.inputs, 0.0}));
  f.push_back(levels_among(head("grid_level_extremes", aim, "g17 sample points"), without(range(1, g.points), fine),
                           {{117, 3500, 1}, {21, 700, 227}}));

  // Distances: over the coordinates themselves the fine points lie 0.14 or more apart and
  // 1.82 or more from every grid point, two grid points 0.48 or more (g16, g17); over unit
  // coordinates 207, 11, 24, 53, 17, 13 and 37 are the points within 0.26 of another, and
  // two points that are not fine lie 0.39 or more apart (g18).
  const std::vector<int> grid = without(range(1, g.points), fine);
  f.push_back(coordinate_floor(head("fine_apart", aim, "g16, g17 sample points"), fine, fine, 0.135));
  f.push_back(coordinate_floor(head("fine_to_grid", aim, "g16, g17 sample points"), fine, grid, 1.815));
  f.push_back(coordinate_floor(head("grid_apart", aim, "g17 sample points"), grid, grid, 0.475));
  const std::vector<int> closest7 = {11, 13, 17, 24, 37, 53, 207};
  f.push_back(nearest_window(head("nearest_seven", aim, "g18 sample points"), closest7, {0.0, 0.26}));
  f.push_back(nearest_window(head("nearest_others", aim, "g18 sample points"), without(range(1, g.points), closest7),
                             {0.26, 100.0}));
  f.push_back(distance_floor(head("grid_unit_apart", aim, "g18 sample points"), grid, grid, 0.385));

  // Distinct values of the columns outside 0.7 to 2.2 (g16).
  const std::vector<std::pair<std::vector<int>, int>> distinct = {
      {{10, 117, 118, 119}, 45}, {{67, 113}, 46}, {{114}, 41}, {{115}, 40}, {{116}, 50},
      {{120}, 43},               {{121}, 44},     {{122}, 14}, {{123}, 16}, {{124}, 30}};
  for (const auto& [columns, n] : distinct) {
    std::string name;
    for (int k : columns) {
      if (!name.empty()) name += ',';
      name += std::to_string(k);
    }
    f.push_back(column_extremes(head("column_distinct(" + name + ")", aim, "g16 sample points"),
                                column_measure::distinct_values, columns, {columns.front(), n}, {columns.back(), n}));
  }
}

// Restricted to g1's 59 design inputs, 162 g1 points equal on-grid clustered points, 155
// of them at the fixed values of g1's other inputs.
void add_shared(set_fact_list& f, const g10_structure& g) {
  const g1_shares map = g1_map();
  const std::vector<int> on_grid = without(clustered_points(g), off_grid_points(g));
  f.push_back(shared_points(head("shared_g1", bind, "g10, g1 sample points"),
                            {"g1", map.design_inputs, on_grid, 162, map.fixed_columns, map.fixed, -1}));
  // Four of g1's 157 points at the fixed values hold 2.25 in input 9, above its bound 2.2,
  // so at most 153 of them can be shared: a target while g1's set stays as committed.
  f.push_back(shared_points(head("shared_g1_at_fixed", aim, "g10, g1 sample points"),
                            {"g1", map.design_inputs, on_grid, 162, map.fixed_columns, map.fixed, 155}));
}

}  // namespace

std::vector<column_bounds> design_column_bounds() {
  std::vector<column_bounds> out;
  for (const design_range& r : design_ranges()) out.push_back({r.low, r.upp});
  return out;
}

std::vector<int> narrow_design_columns() {
  std::vector<int> out;
  for (int k = 1; k <= static_cast<int>(design_ranges().size()); ++k)
    if (design_ranges()[k - 1].low_milli == 700 && design_ranges()[k - 1].upp_milli == 2200) out.push_back(k);
  return out;
}

const set_fact_list& g10_sample_set_facts() {
  static const set_fact_list facts = [] {
    const g10_structure& g = g10_set_structure();
    set_fact_list f;
    add_cells(f, g);
    add_distances(f, g);
    add_groups(f, g);
    add_columns(f, g);
    add_order(f, g);
    add_parts(f, g);
    add_part_columns(f, g);
    add_part_points(f, g);
    add_part_distances(f, g);
    add_model_part_statements(f, g);
    add_model_statements(f, g);
    add_other_models(f, g);
    add_shared(f, g);
    return f;
  }();
  return facts;
}

}  // namespace quivane::datagen
