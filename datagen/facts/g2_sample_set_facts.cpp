// The facts of the xeeee set, the 188 points over the 96 inputs of eeee2opt that g2 to g6
// hold. Binding: the census of every design column, the bounds' totals and their share per
// quarter, the values of every fixed column, the base and varied points and their settings,
// the cluster near point 188, the fewest differing inputs, the rows and values given.
// Target: the points shared with g1's set and with the sets over all 124 design variables,
// and the values that a grid formed in double arithmetic misses.
#include <cmath>

#include "datagen/base/design_ranges.h"
#include "datagen/facts/g10_set_structure.h"
#include "datagen/facts/g2_set_structure.h"
#include "datagen/facts/pool_set_facts.h"
#include "datagen/properties/grid_reading_properties.h"
#include "datagen/properties/set_part_kinds.h"
#include "datagen/properties/set_property_kinds.h"
#include "driver/problem_tables.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;

// Puts the prefix g2.s. before the name, so "census" becomes g2.s.census. The strength says
// whether the fact binds or is a target, and the last argument names the text it is drawn from.
property_head head(const std::string& name, strength tag, const std::string& source) {
  return {"g2.s." + name, tag, source};
}

const char* const all_parts = "g2, g4, g6 sample points";

// The design variable behind each of the first 59 inputs: element k - 1 belongs to input k. The
// numbers count from 1, so a caller takes one off again before indexing a table with them.
std::vector<int> design_vars() {
  std::vector<int> map(n_eeee);
  get_eeee2opt(map.data());
  return {map.begin(), map.begin() + 59};
}

// Numbers the values consecutively from the given input, so a list that starts at input 60 puts
// its third value at input 62.
std::vector<input_value> cells_of(int first, const std::vector<double>& values) {
  std::vector<input_value> out;
  for (std::size_t j = 0; j < values.size(); ++j) out.push_back({first + static_cast<int>(j), values[j]});
  return out;
}

// Census and bounds are filled in the same loop and so stay in input order. The loop indexes the
// 59 entries of design_vars, so x.design must not exceed 59.
void add_design(set_fact_list& f, const g2_structure& x) {
  std::vector<column_count> census;
  std::vector<column_bounds> bounds;
  const std::vector<int> vars = design_vars();
  for (int k = 1; k <= x.design; ++k) {
    const g2_design_column& c = x.columns[k - 1];
    column_count cc{c.low, c.high, c.distinct, -1, -1, {}, {c.most}, c.most_count};
    // Column 43 is the one column whose census also carries a list of missing values.
    if (k == 43) cc.missing = x.column_43_missing;
    census.push_back(cc);
    const design_range& r = design_ranges()[vars[k - 1] - 1];
    bounds.push_back({r.low, r.upp});
  }
  f.push_back(column_census(head("census", bind, "g4 sample points (Table A), g2 sample points"), census));
  const std::vector<int> all = range(1, x.points);
  // Both ends of each window are the same number, which makes the two totals exact counts over all
  // points and design inputs.
  f.push_back(cells_on_bounds(head("bound_totals", bind, all_parts), bounds, all,
                              {static_cast<double>(x.at_lower), static_cast<double>(x.at_lower)},
                              {static_cast<double>(x.at_upper), static_cast<double>(x.at_upper)}));
  // The 188 points split into four runs of 47, starting at points 1, 48, 95 and 142. The division
  // is whole, so a number of points not divisible by four would leave the last ones outside every
  // quarter.
  const int quarter = x.points / 4;
  for (int q = 0; q < 4; ++q) {
    const double cells = quarter * x.design, p = x.quarter_lower_permille[q];
    // The share is given in thousandths, already rounded, so the window holds the whole counts
    // that round to it. For a share of 200 and 47 * 59 = 2773 cells the limits 553.2 and 555.99
    // become 554 and 555.
    const window lower{std::ceil((p - 0.5) / 1000.0 * cells), std::floor((p + 0.5) / 1000.0 * cells)};
    // Only the lower bound is restricted here: the window for the upper bound runs from 0 to every
    // cell of the quarter.
    f.push_back(cells_on_bounds(head("lower_share(" + std::to_string(q * quarter + 1) + ")", bind, "g4 sample points"),
                                bounds, range(q * quarter + 1, (q + 1) * quarter), lower, {0, cells}));
  }
  // Formed as n * 0.05 or as xlow + 0.05 * m in double arithmetic, many values read back wrong.
  f.push_back(grid_rereadings(head("grid_rereadings", aim, "g4 sample points"), bounds, 0.05, {27, 4835, 987}));
  std::vector<pair_count> triples;
  std::vector<cell_value> cells;
  for (const auto& t : x.triples)
    for (std::size_t a = 0; a < t.size(); ++a) {
      // Each member of a triple also gives a stated cell, its value at the input always_apart,
      // which add_cluster uses again.
      cells.push_back({t[a].first, x.always_apart, milli_value(t[a].second)});
      // Starting b after a lists each pair of a triple once: three members give the pairs 1-2, 1-3
      // and 2-3.
      for (std::size_t b = a + 1; b < t.size(); ++b) triples.push_back({t[a].first, t[b].first, 1});
    }
  f.push_back(differing_floor(head("differing", bind, all_parts), range(1, x.design), x.min_differ, triples));
  // These values of input 1 join the list begun by the triples, so a single fact states both.
  for (const auto& [p, m] : x.first_inputs) cells.push_back({p, 1, milli_value(m)});
  f.push_back(stated_cells(head("stated_cells", bind, all_parts), cells));
  f.push_back(distinct_values(head("distinct_values", bind, "g2 sample points"), x.distinct_values));
  f.push_back(table_span(head("span", bind, "g2, g4 sample points"), x.lowest, x.highest));
  std::vector<std::pair<int, int>> pairs(x.partners.begin(), x.partners.end());
  f.push_back(independent_columns(head("partner_columns", bind, "g2, g4 sample points"), pairs));
}

// A row in the structure holds only the design inputs, as integers for milli_value; the fixed
// inputs are appended after them to complete the point.
void add_rows(set_fact_list& f, const g2_structure& x) {
  for (const auto& [p, row] : x.rows) {
    std::vector<double> values;
    for (int m : row) values.push_back(milli_value(m));
    // Point 1 takes the far setting and every other row the fed values. A row added for a point
    // with another setting needs its own case here.
    const std::vector<double>& fixed = p == 1 ? x.far_values : x.fed;
    values.insert(values.end(), fixed.begin(), fixed.end());
    f.push_back(given_point(head("row(" + std::to_string(p) + ")", bind, all_parts), p, values));
  }
}

void add_fixed(set_fact_list& f, const g2_structure& x) {
  std::vector<std::vector<tally>> tallies;
  for (const auto& col : x.fixed) {
    std::vector<tally> t;
    for (const g2_value_count& v : col) t.push_back({v.value, v.count});
    tallies.push_back(t);
  }
  // The lists of fixed values begin at this input, so input n sits at index n - first in each of
  // them.
  const int first = x.design + 1;
  f.push_back(column_tallies(head("fixed_values", bind, "g4 sample points (Tables B, C), g2, g6 sample points"), first,
                             tallies));
  f.push_back(exclusive_values(head("base_points", bind, all_parts), x.base, cells_of(first, x.fed)));
  std::vector<double> off = x.fed;
  // With first at 60 these are elements 35 and 36, the last two of the 37 fixed inputs. The change
  // is made on a copy, as x.fed is needed unchanged elsewhere.
  off[95 - first] = off[96 - first] = 0.806790788;
  f.push_back(exclusive_values(head("setting_95_96", bind, all_parts), x.varied_95_96, cells_of(first, off)));
  f.push_back(exclusive_values(head("far_setting", bind, all_parts), x.far_setting, cells_of(first, x.far_values)));
  // The far setting with two inputs replaced, 62 and 68, at indices 2 and 8.
  std::vector<double> apart = x.far_values;
  apart[62 - first] = 1.135132644;
  apart[68 - first] = 0.489292537;
  f.push_back(exclusive_values(head("setting(26)", bind, "g2, g4 sample points"), {x.far_setting_apart},
                               cells_of(first, apart)));
  f.push_back(exclusive_values(head("shared_setting", bind, all_parts), x.shared_setting,
                               cells_of(first, x.shared_values)));
  // The points of far_setting_apart and own_settings are in none of these four groups; other facts
  // here cover them.
  f.push_back(settings(head("settings", bind, all_parts), first, x.inputs,
                       {x.base, x.varied_95_96, x.far_setting, x.shared_setting}));
  const std::vector<int> seventy_two = joined(x.shared_setting, x.own_settings);
  f.push_back(common_values(head("common_72", bind, "g2, g4 sample points"), seventy_two, x.common_72, x.loose_19));
  // The window asks for two or three distinct values in each of the loose columns over these
  // points.
  f.push_back(column_statistics(head("loose_19_values", bind, "g2 sample points"),
                                {seventy_two, x.loose_19, column_stat::distinct, {{2, 3}, false, 0.0, {}, {}, {}}}));
  // The inputs where the 26 leave the fed value: none of the 72 holds it there.
  const std::vector<int> departing = {60, 61, 62, 64, 65, 66, 69, 70, 71, 72, 73, 74, 75, 76,
                                      78, 80, 81, 82, 83, 84, 85, 88, 90, 91, 92, 93, 95, 96};
  f.push_back(agreement_with(head("pattern_off_fed", bind, "g2, g4 sample points"), x.centre, departing, seventy_two,
                             {0, 0}));
  std::vector<int> fixed_columns = range(first, x.inputs);
  std::vector<std::pair<int, int>> histogram;
  // The structure counts inputs off the fed value, while the fact counts agreements with the
  // centre. Of 37 fixed inputs, 28 off the fed value become 9 that agree.
  for (const auto& [off_fed, n] : x.off_fed_histogram) histogram.emplace_back(x.inputs - x.design - off_fed, n);
  f.push_back(agreement_histogram(head("off_fed", bind, "g2 sample points"), x.centre, fixed_columns, x.varied, histogram));
  const int n19 = static_cast<int>(x.loose_19.size());
  // Differences become agreements, so the ends of the range swap: with 19 loose inputs, 3 to 7
  // differing would mean 12 to 16 agreeing. The first point of shared_setting stands for its
  // group, which must not be empty.
  f.push_back(agreement_with(head("own_apart", bind, "g2 sample points"), x.shared_setting.front(), x.loose_19,
                             x.own_settings,
                             {static_cast<double>(n19 - x.own_apart.second), static_cast<double>(n19 - x.own_apart.first)}));
}

void add_cluster(set_fact_list& f, const g2_structure& x) {
  const std::vector<int> members = joined(x.cluster, {x.centre});
  // The design inputs are split in two: those in cluster_varying, and the rest, on which the
  // cluster and its centre agree.
  const std::vector<int> common = without(range(1, x.design), x.cluster_varying);
  f.push_back(common_values(head("cluster", bind, "g2 sample points"), members, common, x.cluster_varying));
  const int n14 = static_cast<int>(x.cluster_varying.size());
  // The ends swap here as well, since the largest number of differences gives the smallest number
  // of agreements.
  f.push_back(agreement_with(head("cluster_apart", bind, "g2 sample points"), x.centre, x.cluster_varying, x.cluster,
                             {static_cast<double>(n14 - x.cluster_apart.second),
                              static_cast<double>(n14 - x.cluster_apart.first)}));
  // A window of zero to zero: no cluster point may hold the centre's value at this input.
  f.push_back(agreement_with(head("cluster_apart_16", bind, "g2 sample points"), x.centre, {x.always_apart}, x.cluster,
                             {0, 0}));
  const std::vector<int> near = joined(members, x.near_cluster);
  f.push_back(common_values(head("near_cluster", bind, "g4 sample points"), near,
                            without(range(1, x.design), x.near_varying), x.near_varying));
  const double d = x.design;
  // The upper end has to be all design inputs, because the centre is itself in the near list and
  // agrees with itself everywhere.
  f.push_back(agreement_with(head("near_agree", bind, "g4 sample points"), x.centre, range(1, x.design), near,
                             {static_cast<double>(x.near_agree), d}));
  f.push_back(agreement_with(head("runner_up", bind, "g4 sample points"), x.centre, range(1, x.design),
                             {x.runner_up}, {static_cast<double>(x.runner_up_agree), static_cast<double>(x.runner_up_agree)}));
  // The near points and the runner-up are taken out first, as both have facts of their own; the
  // remaining points may agree with the centre in at most others_agree inputs.
  f.push_back(agreement_with(head("far_from_centre", bind, "g4 sample points"), x.centre, range(1, x.design),
                             without(without(range(1, x.points), near), {x.runner_up}),
                             {0, static_cast<double>(x.others_agree)}));
  std::vector<double> most;
  for (const g2_design_column& c : x.columns) most.push_back(milli_value(c.most));
  // The window counts differences from the profile of most frequent values, so a limit on matches
  // is subtracted from the number of design inputs: 40 matches would mean at least 19 differences.
  f.push_back(profile_differences(head("centre_most", bind, "g4 sample points"), range(1, x.points), most,
                                  {d - x.centre_most, d}, x.centre));
}

// Points shared with the other sets, read on the design variables (and fixed inputs) both take.
void add_shared(set_fact_list& f, const g2_structure& x) {
  const std::vector<int> vars = design_vars();
  const std::vector<int> all = range(1, x.points);
  std::vector<std::pair<int, int>> to_table, to_g1;
  // Two pairings of the same inputs: by design variable number for the sets over all variables,
  // and input to input for g1.
  for (int k = 1; k <= x.design; ++k) {
    to_table.emplace_back(k, vars[k - 1]);
    to_g1.emplace_back(k, k);
  }
  const char* const source = "g2 sample points";
  f.push_back(partners(head("shared_g1", aim, source), "g1", to_g1, all, 128));
  std::vector<int> eeee(n_eeee), uuuu(n_uuuu);
  get_eeee2opt(eeee.data());
  get_uuuu2opt(uuuu.data());
  std::vector<std::pair<int, int>> with_fixed = to_g1;
  // Extends the g1 pairing to the fixed inputs by looking for the same design variable among g1's
  // inputs from 60 on. An input without a counterpart adds no pair and is left out of the
  // comparison.
  for (int k = x.design + 1; k <= x.inputs; ++k)
    for (int m = 60; m <= n_uuuu; ++m)
      if (uuuu[m - 1] == eeee[k - 1]) with_fixed.emplace_back(k, m);
  // The count stays at 128 with the fixed inputs included, so the points shared on the design
  // inputs are expected to match on these too.
  f.push_back(partners(head("shared_g1_fixed", aim, source), "g1", with_fixed, all, 128));
  for (const auto& [set, n] : std::vector<std::pair<std::string, int>>{{"g10", 115}, {"g19", 114}, {"g20", 115}, {"g21", 115}, {"g22", 108}})
    f.push_back(partners(head("shared_" + set, aim, source), set, to_table, all, n));
}

}  // namespace

// The list is built on the first call and kept, so the returned reference stays valid for later
// callers. Each step only appends, and their order is the order of the facts.
const set_fact_list& g2_sample_set_facts() {
  static const set_fact_list facts = [] {
    const g2_structure& x = g2_set_structure();
    set_fact_list f;
    add_design(f, x);
    add_rows(f, x);
    add_fixed(f, x);
    add_cluster(f, x);
    add_shared(f, x);
    return f;
  }();
  return facts;
}

}  // namespace quivane::datagen
