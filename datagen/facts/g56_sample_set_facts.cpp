// The facts of the xrrrr set, the 218 points over the 44 inputs of rrrr2opt that g56 to
// g68 hold. Binding: the census of every column (grid, range, counts, missing and most
// frequent levels), the rows and values given, the fewest differing coordinates, the
// windows of the second run and the counts of points at 0.7. Target: the 141 gathered
// points recur in the 544-point table read on rrrr2opt, and the 77 spread points do not.
#include "datagen/facts/design_ranges.h"
#include "datagen/facts/g10_set_structure.h"
#include "datagen/facts/pool_set_facts.h"
#include "datagen/facts/g56_set_structure.h"
#include "datagen/properties/set_property_kinds.h"
#include "driver/problem_tables.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;

property_head head(const std::string& name, strength tag, const std::string& source) {
  return {"g56.s." + name, tag, source};
}

std::vector<double> values_of(const std::vector<int>& milli) {
  std::vector<double> out;
  for (int m : milli) out.push_back(milli_value(m));
  return out;
}

void add_cells(set_fact_list& f, const g56_structure& x) {
  std::vector<column_count> census;
  for (int k = 1; k <= x.inputs; ++k) {
    const g56_column& c = x.columns[k - 1];
    census.push_back({x.low, x.upper_of(k), c.distinct, c.at_low, c.at_upper, c.missing, c.most, c.most_count});
  }
  f.push_back(column_census(head("census", bind, "g56, g58, g59, g60, g62, g67 sample points"), census));
  for (const auto& [p, row] : x.rows) {
    const std::string source = p == 81 ? "g59 sample points" : "g56, g57, g58, g62 sample points";
    f.push_back(given_point(head("row(" + std::to_string(p) + ")", bind, source), p, values_of(row)));
  }
  std::vector<cell_value> cells;
  for (const g56_cell& c : x.cells) cells.push_back({c.point, c.input, milli_value(c.milli)});
  std::vector<level_window> totals = {{x.low, 2000, 2000}, {x.low + 50, x.at_second_level, x.at_second_level}};
  for (int m = x.low + 100; m < x.upper; m += 50) totals.push_back({m, x.inner_levels.low, x.inner_levels.high});
  for (const auto& [m, n] : x.top_levels) totals.push_back({m, n, n});
  totals.push_back({x.upper_last, 53, 53});
  f.push_back(table_levels(head("level_totals", bind, "g68 sample points"), totals));
  f.push_back(distinct_columns(head("distinct_columns", bind, "g58, g61 sample points")));
  f.push_back(stated_cells(head("stated_cells", bind, "g57, g64, g65 sample points"), cells));
}

void add_structure(set_fact_list& f, const g56_structure& x) {
  f.push_back(differing_coordinates(head("differing", bind, "g57, g58, g62, g64, g67 sample points"), x.pair_a,
                                    x.pair_b, x.pair_differ, x.pair_differ));
  const std::vector<int> late = range(x.first_late, x.points);
  std::vector<std::pair<int, int>> windows;
  for (const g56_column& c : x.columns) windows.emplace_back(c.gathered_low, c.gathered_high);
  f.push_back(column_windows(head("second_run_windows", bind, "g56, g58, g61 sample points"), late, windows));
  const std::vector<double> low = {milli_value(x.low)};
  f.push_back(low_counts(head("first_run_low", bind, "g58, g59, g61, g65 sample points"), without(range(1, 80), {2}),
                         low, {0, 4}, 101));
  f.push_back(low_counts(head("second_run_low", bind, "g58, g59, g61, g68 sample points"), late, low, {5, 20}, 1881));
  for (std::size_t b = 0; b < x.block_low.size(); ++b) {
    const int first = x.first_late + 20 * static_cast<int>(b);
    f.push_back(low_counts(head("block_low(" + std::to_string(first) + ")", bind, "g58, g62 sample points"),
                           range(first, std::min(first + 19, x.points)), low, {5, 20}, x.block_low[b]));
  }
  f.push_back(low_counts(head("late_low", bind, "g58 sample points"), range(192, x.points), low, {15, 20}, -1));
  const std::vector<int> twenty = x.twenty_low;
  f.push_back(low_counts(head("twenty_low", bind, "g62, g67 sample points"), twenty, low, {20, 20}, -1));
  f.push_back(low_counts(head("under_twenty_low", bind, "g62, g67 sample points"), without(range(1, x.points), twenty),
                         low, {0, 19}, -1));
  const std::vector<double> lowest_two = {milli_value(x.low), milli_value(x.low + 50)};
  f.push_back(low_counts(head("gathered_lowest_two", bind, "g64 sample points"), x.gathered, lowest_two,
                         {static_cast<double>(x.gathered_lowest_two.low), static_cast<double>(x.gathered_lowest_two.high)}, -1));
  f.push_back(low_counts(head("spread_lowest_two", bind, "g64 sample points"), x.spread, lowest_two,
                         {0, static_cast<double>(x.spread_lowest_two)}, -1));
  std::vector<double> profile;
  for (const g56_column& c : x.columns) profile.push_back(milli_value(c.most.front()));
  f.push_back(profile_differences(head("first_group_profile", bind, "g66 sample points"), without(range(1, 80), {2}),
                                  profile, {static_cast<double>(x.first_profile), 44}, 0));
  f.push_back(profile_differences(head("second_group_profile", bind, "g66 sample points"), joined({2}, late), profile,
                                  {static_cast<double>(x.second_profile.low), static_cast<double>(x.second_profile.high)},
                                  x.points));
  auto mean_window = [](window_milli m) { return window{milli_value(m.low), milli_value(m.high)}; };
  f.push_back(point_means(head("second_run_means", bind, "g58 sample points"), late, mean_window(x.gathered_mean)));
  f.push_back(point_means(head("spread_means", bind, "g58 sample points"), x.spread, mean_window(x.spread_mean)));
  for (const auto& [p, mean] : x.means)
    f.push_back(point_means(head("mean(" + std::to_string(p) + ")", bind, "g58 sample points"), {p},
                            mean_window({mean, mean})));
  f.push_back(column_medians(head("gathered_medians", bind, "g61 sample points"), x.gathered, x.high_lying,
                             {1.75, 2.4}));
  std::vector<level_count> late_levels;
  for (int k = 1; k <= x.inputs; ++k)
    for (const auto& [m, n] : x.columns[k - 1].late) late_levels.push_back({k, m, n});
  f.push_back(levels_among(head("second_run_levels", bind, "g59, g60, g67 sample points"), late, late_levels));
  f.push_back(coordinate_floor(head("gathered_to_spread", bind, "g60 sample points"), x.gathered, x.spread, 3.4));
  const separation& apart = x.spread_apart;
  f.push_back(group_separation(head("spread_apart", bind, "g67, g68 sample points"),
                               {x.spread, false, apart.differ, milli_value(apart.sum), milli_value(apart.largest)}));
  f.push_back(group_separation(head("first_run_neighbours", bind, "g67 sample points"),
                               {range(1, 80), true, x.first_run_next, 0.0, 0.0}));
  f.push_back(closest_pair(head("closest_every_coordinate", bind, "g58, g59, g62, g67 sample points"),
                           {99, 135, false, {0.0, 0.1}, 22}));
  f.push_back(closest_pair(head("closest_in_sum", bind, "g58, g65, g67, g68 sample points"),
                           {113, 156, true, {1.2, 1.2}, 17}));
}

// Read on the design variables of rrrr2opt, the gathered points are points of the
// 544-point table and the spread points are not.
void add_shared(set_fact_list& f, const g56_structure& x) {
  std::vector<int> map(n_rrrr);
  get_rrrr2opt(map.data());
  f.push_back(restricted_matches(head("shared_g10", aim, "g58, g64, g65, g66 sample points"), "g10", map,
                                 x.gathered, static_cast<int>(x.gathered.size())));
  f.push_back(restricted_matches(head("spread_not_in_g10", aim, "g58, g64, g66 sample points"), "g10", map,
                                 x.spread, 0));
}

}  // namespace

const set_fact_list& g56_sample_set_facts() {
  static const set_fact_list facts = [] {
    const g56_structure& x = g56_set_structure();
    set_fact_list f;
    add_cells(f, x);
    add_structure(f, x);
    add_shared(f, x);
    return f;
  }();
  return facts;
}

}  // namespace quivane::datagen
