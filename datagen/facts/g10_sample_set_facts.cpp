// The facts of the 544 points of g10 to g18. Binding: the layout, the bounds, both grids,
// the off-grid points and their counts, the three rows given in full, the split into
// spread and clustered points, the stars, the group of 40 and its common values, the
// closest pair and the points shared with g1's set. Targets: the whole-table counts and
// the statistics of the parts.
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
  }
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
  f.push_back(distance_floor(head("off_grid_tight", aim), off, off, 0.09));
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
    add_shared(f, g);
    return f;
  }();
  return facts;
}

}  // namespace quivane::datagen
