// The facts of the 544 points of g10 to g18. Binding: the layout, the bounds, both grids,
// the off-grid points and their counts, the three rows given in full, the split into
// spread and clustered points, the stars, the group of 40 and its common values, the
// closest pair and the points shared with g1's set. Targets: the whole-table counts and
// the statistics of the parts.
#include "datagen/facts/design_ranges.h"
#include "datagen/facts/g10_set_structure.h"
#include "datagen/facts/pool_set_facts.h"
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
  std::vector<int> narrow;
  for (int k = 1; k <= g.inputs; ++k)
    if (design_ranges()[k - 1].low_milli == 700 && design_ranges()[k - 1].upp_milli == 2200) narrow.push_back(k);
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
  std::vector<column_bounds> bounds;
  for (const design_range& r : design_ranges()) bounds.push_back({r.low, r.upp});
  f.push_back(cells_on_bounds(head("spread_on_bounds", aim), bounds, spread_points(g), {936, 936}, {950, 950}));
  f.push_back(
      cells_on_bounds(head("clustered_on_bounds", aim), bounds, clustered_points(g), {7290, 7290}, {1380, 1380}));
  const std::vector<int> on_grid = without(clustered_points(g), off_grid_points(g));
  f.push_back(levels_among(head("clustered_levels", aim), on_grid,
                           {{21, 700, 215}, {63, 2200, 121}, {37, 2000, 133}, {121, 2500, 152}}));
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
    add_model_statements(f, g);
    add_shared(f, g);
    return f;
  }();
  return facts;
}

}  // namespace quivane::datagen
