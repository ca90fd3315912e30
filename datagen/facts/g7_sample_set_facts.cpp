// The facts of the xssss set, the 812 points over the 84 inputs of ssss2opt that g7 to g9
// hold. Binding: the census of every design column, the values of every fixed column, the
// settings of the fixed part and their order along the points (the run-time one as the
// driver feeds it), the ranges of each group, the counts of 0.7 and 2.2 per point and per
// hundred points, the pairs that differ in one to six inputs, the rows and values given.
// Target: the points shared with the sets of g2 to g6, of g10 to g18 and of g56 to g68, the
// correlations of the design columns, the rise of 0.7 along the points with its one dip,
// the closest pairs by their largest coordinate difference, the largest count of one level
// and the stretch of points where the eight inputs depart together.
#include <cmath>

#include "datagen/base/design_ranges.h"
#include "datagen/facts/g10_set_structure.h"
#include "datagen/facts/g56_set_structure.h"
#include "datagen/facts/g7_set_structure.h"
#include "datagen/facts/pool_set_facts.h"
#include "datagen/properties/set_part_kinds.h"
#include "datagen/properties/set_property_kinds.h"
#include "driver/problem_tables.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;

// Puts the set's prefix on a fact's name, so "census" becomes "g7.s.census". SOURCE names the
// descriptions the fact was read from.
property_head head(const std::string& name, strength tag, const std::string& source) {
  return {"g7.s." + name, tag, source};
}

const char* const all_parts = "g7, g8, g9 sample points";

// The structure keeps design values as whole hundredths, and the step to thousandths is exact in
// integers: 145 becomes 1450 before it is turned into a double.
double value_of(int hundredths) { return milli_value(hundredths * 10); }

// A setting is a choice of all 25 fixed values. It is stored as its departures from the run-time
// one, so the function copies that and overwrites the inputs listed. The key is the input's
// number: 61 lands on element 1. A key outside 60..84 would write past the vector, and the 60 has
// to stay equal to x.design + 1.
std::vector<double> setting(const g7_structure& x, const g7_setting& s) {
  std::vector<double> out = x.fed;
  for (const auto& [k, v] : s.off) out[k - 60] = v;
  return out;
}

void add_design(set_fact_list& f, const g7_structure& x) {
  std::vector<column_count> census;
  // The census works in thousandths and the structure in hundredths, hence the factor 10 on levels
  // and steps; the counts are passed as they are. A most frequent level of 0 means that none is
  // stated, and the list is left empty.
  for (const g7_design_column& c : x.columns) {
    std::vector<int> empty;
    for (int v : c.empty) empty.push_back(v * 10);
    std::vector<int> most;
    if (c.most != 0) most.push_back(c.most * 10);
    census.push_back({x.low * 10, x.high * 10, c.distinct, c.at_low, c.at_high, empty, most, c.most_count, c.step * 10});
  }
  f.push_back(column_census(head("census", bind, "g8 sample points, g9 sample points"), census));
  // The third number is the count of inputs in which a pair differs. The numbers match the exact
  // lists further down: input 15 alone for 1, inputs 3 and 31 for 2, inputs 60, 68 and 72 for 3,
  // and six fixed inputs for 6.
  std::vector<pair_count> pairs;
  for (const auto& [a, b] : x.one_apart) pairs.push_back({a, b, 1});
  pairs.push_back({282, 356, 3});
  pairs.push_back({287, 376, 6});
  pairs.push_back({x.near_a, x.near_b, 2});
  f.push_back(differing_floor(head("differing", bind, all_parts), range(1, x.inputs), 2, pairs));
  // Over the design inputs alone the two pairs differ in 0 places, because the inputs that part
  // them are all numbered 60 or above. They are exceptions to a floor of 1.
  f.push_back(differing_floor(head("same_design", bind, "g8, g9 sample points"), range(1, x.design), 1,
                              {{282, 356, 0}, {287, 376, 0}}));
  for (const auto& [a, b] : x.one_apart)
    f.push_back(differs_exactly(head("one_apart(" + std::to_string(a) + "," + std::to_string(b) + ")", bind, all_parts),
                                a, b, range(1, x.inputs), {15}));
  f.push_back(differs_exactly(head("two_apart", bind, all_parts), x.near_a, x.near_b, range(1, x.inputs), {3, 31}));
  f.push_back(differs_exactly(head("same_design(282,356)", bind, all_parts), 282, 356, range(1, x.inputs), {60, 68, 72}));
  f.push_back(differs_exactly(head("same_design(287,376)", bind, all_parts), 287, 376, range(1, x.inputs),
                              {63, 66, 68, 73, 76, 82}));
  // Gives both sides of the two pairs at the nine places where they differ, 3 for the first and 6
  // for the second, so that the values are fixed and not just the fact of a difference.
  f.push_back(stated_cells(head("same_design_cells", bind, "g9 sample points"),
                           {{282, 60, 0.529695378}, {356, 60, 0.723048449}, {282, 68, 0.510049917},
                            {356, 68, 0.529695378}, {282, 72, 0.723048449}, {356, 72, 1.110428158},
                            {287, 63, 1.110428158}, {376, 63, 1.211460968}, {287, 66, 1.110428158},
                            {376, 66, 1.211460968}, {287, 76, 1.110428158}, {376, 76, 1.211460968},
                            {287, 68, 0.510049917}, {376, 68, 0.529695378}, {287, 73, 0.510049917},
                            {376, 73, 0.529695378}, {287, 82, 0.513833828}, {376, 82, 0.723048449}}));
  // By the largest coordinate difference the three pairs among 319, 328 and 338 lie one step
  // of the 0.05 grid apart and every other pair farther.
  const std::vector<int> near_three = {319, 328, 338};
  // Compares the three points among themselves, in all pairs.
  pair_shape steps{near_three, near_three, pair_metric::largest, pair_mode::all, {}, {0, 0}, {0, 0}};
  steps.want.range = {0.05, 0.05};
  steps.want.attained = true;
  // Steps of the grid are not exact in doubles: 0.85 - 0.8 comes out as 0.04999999999999993, so a
  // range of exactly 0.05 needs some slack.
  steps.want.tol = 1e-9;
  f.push_back(pair_distances(head("largest_closest", aim, "g8 sample points"), steps));
  // The first list leaves the three points out but the second has the whole set, so a pair of one
  // of the three with an outside point is covered too.
  pair_shape rest{without(range(1, x.points), near_three), range(1, x.points), pair_metric::largest, pair_mode::nearest,
                  {}, {0, 0}, {0, 0}};
  // The margin of 1e-6 is far above rounding error and far below the next grid step, so a distance
  // of 0.05 fails and one of 0.1 passes. There is no upper limit.
  rest.want.range = {0.05 + 1e-6, HUGE_VAL};
  f.push_back(pair_distances(head("largest_others", aim, "g8 sample points"), rest));
  f.push_back(common_columns(head("triple_agree", bind, "g9 sample points"), x.triple_a, range(1, x.design),
                             x.triple_a_agree));
  // The grid step is 50 thousandths. Points 31 and 233 are the exceptions; the values 0.71, 1.48
  // and 2.12 stated for them further down are not multiples of 0.05.
  f.push_back(off_grid_points(head("grid", bind, all_parts), x.design, 50, {{31, 38}, {233, 26}}));
  f.push_back(rounded_rows_absent(head("rounded_rows", bind, "g9 sample points"), {31, 233}, x.design, 50));
  // For 0.7 only a number of columns is stated and the list stays empty. For 2.2 the columns are
  // named, and their number is taken from the list so that the two cannot disagree.
  f.push_back(most_frequent_at(head("most_low", bind, "g8, g9 sample points"), x.design, 0.7, x.most_low_columns, {}));
  f.push_back(most_frequent_at(head("most_high", bind, "g9 sample points"), x.design, 2.2,
                               static_cast<int>(x.most_at_high.size()), x.most_at_high));
  // Collects single cells as point, input, value. The first two loops convert from hundredths; the
  // cells after them are written as plain values.
  std::vector<cell_value> cells;
  for (const auto& [p, v] : x.first_inputs) cells.push_back({p, 1, value_of(v)});
  for (const auto& [p, v] : x.fifteen) cells.push_back({p, 15, value_of(v)});
  // The cells behind the pair that differs in two inputs: one step of 0.05 in input 3 and one in
  // input 31, both downwards from near_a to near_b.
  cells.push_back({x.near_a, 3, 0.85});
  cells.push_back({x.near_b, 3, 0.8});
  cells.push_back({x.near_a, 31, 1.05});
  cells.push_back({x.near_b, 31, 1.0});
  // A closing run of one column at 0.7, from a given point through the last.
  for (int i = x.column_28_from; i <= x.points; ++i) cells.push_back({i, x.column_28, 0.7});
  f.push_back(stated_cells(head("stated_cells", bind, all_parts), cells));
  f.push_back(exclusive_values(head("only_31_input_1", bind, "g7 sample points"), {31}, {{1, 0.71}}));
  f.push_back(exclusive_values(head("only_31_input_15", bind, "g7 sample points"), {31}, {{15, 1.48}}));
  f.push_back(exclusive_values(head("only_233_input_59", bind, "g7 sample points"), {233}, {{59, 2.12}}));
  // This value is the last one in row 1 as g7_group_row gives it.
  f.push_back(exclusive_values(head("only_1_input_84", bind, all_parts), {1}, {{84, 0.363694208}}));
  // No level of a design column is held by more than 606 points (0.7 in column 3).
  column_stat_shape top{range(1, x.points), range(1, x.design), column_stat::modal_count, {}};
  // The lower side is open, since only the top of the counts is stated.
  top.want.range = {-HUGE_VAL, 606};
  top.want.attained = true;
  f.push_back(column_statistics(head("level_count_top", aim, "g9 sample points"), top));
  f.push_back(distinct_values(head("distinct_values", bind, "g9 sample points"), 99));
  // The lower end is a fixed value, input 78 of point 1, and not the 0.7 at which the design range
  // starts.
  f.push_back(table_span(head("span", bind, "g9 sample points"), 0.34309981, 2.2));
  f.push_back(independent_columns(head("partner_columns", bind, "g7 sample points"), x.partners));
}

// The values at 0.7 and at 2.2: per point, per hundred points, their medians.
void add_bounds(set_fact_list& f, const g7_structure& x) {
  const std::vector<int> all = range(1, x.points);
  const std::vector<double> low = {0.7}, high = {2.2};
  // The points with no value at 0.7 are pinned to a count of zero. The last argument of these
  // calls is a total over the points, and -1 stands where none is stated.
  f.push_back(low_counts(head("no_low", bind, "g8 sample points"), x.no_low, low, {0, 0}, -1));
  f.push_back(low_counts(head("most_low", bind, "g8 sample points"), {x.most_low_point}, low,
                         {static_cast<double>(x.most_low), static_cast<double>(x.most_low)}, -1));
  // What is left after the points with none and the one with the most: at least 1 and less than
  // the peak. Their total is the overall one less the peak, as the points with none add nothing.
  // With a total of 100 and a peak of 10, say, the others would share 90 in portions of 1 to 9.
  f.push_back(low_counts(head("low_per_point", bind, "g8 sample points"),
                         without(without(all, x.no_low), {x.most_low_point}), low, {1, x.most_low - 1.0}, x.at_low_total - x.most_low));
  f.push_back(low_counts(head("most_high", bind, "g8 sample points"), {x.most_high_point}, high,
                         {static_cast<double>(x.most_high), static_cast<double>(x.most_high)}, -1));
  // The lower limit is 0 here, unlike for 0.7, because the points without a 2.2 have not been
  // taken out of the list.
  f.push_back(low_counts(head("high_per_point", bind, "g8 sample points"), without(all, {x.most_high_point}), high,
                         {0, x.most_high - 1.0}, x.at_high_total - x.most_high));
  f.push_back(low_counts(head("bounds_per_point", bind, "g8 sample points"), all, {0.7, 2.2}, {0, static_cast<double>(x.bound_cap)}, -1));
  // Half of 812 is 406. The division is between integers, which loses nothing while the number of
  // points is even.
  const double half = x.points / 2;
  // A median over 812 points lies between the 406th and 407th counts in order, so it takes two
  // facts to fix it. At most 405 points may fall below the median, which keeps the 406th from
  // being smaller.
  f.push_back(count_spread(head("low_median_below", bind, "g8 sample points"), low, x.design, all,
                           {0, x.low_median - 1.0}, {0, half - 1}));
  // The other half: at least 407 points are at or below the median, so the 407th is not larger.
  // With both facts the two middle counts equal low_median.
  f.push_back(count_spread(head("low_median_above", bind, "g8 sample points"), low, x.design, all,
                           {0, static_cast<double>(x.low_median)}, {half + 1, static_cast<double>(x.points)}));
  // The same pair of conditions for the values at 2.2.
  f.push_back(count_spread(head("high_median_below", bind, "g8 sample points"), high, x.design, all,
                           {0, x.high_median - 1.0}, {0, half - 1}));
  f.push_back(count_spread(head("high_median_above", bind, "g8 sample points"), high, x.design, all,
                           {0, static_cast<double>(x.high_median)}, {half + 1, static_cast<double>(x.points)}));
  // A count of zero at 2.2 is asked of exactly no_high_points points, hence the equal ends of both
  // ranges.
  f.push_back(count_spread(head("no_high", bind, "g8 sample points"), high, x.design, all, {0, 0},
                           {static_cast<double>(x.no_high_points), static_cast<double>(x.no_high_points)}));
  std::vector<column_bounds> bounds(x.design, {0.7, 2.2});
  // A block of a hundred points has 5900 design cells. As an upper limit this leaves the count at
  // that bound open, for facts that speak of one bound only.
  const double cells = 100.0 * x.design;
  // Eight blocks of 100 reach point 800, so the last twelve points take no part in the trend.
  f.push_back(block_trend(head("low_rising", aim, "g8 sample points"), 0.7, x.design, 100, 8, 1));
  f.push_back(cells_on_bounds(head("first_hundred", bind, "g8, g9 sample points"), bounds, range(1, 100),
                              {static_cast<double>(x.first_hundred_low), static_cast<double>(x.first_hundred_low)}, {0, cells}));
  f.push_back(cells_on_bounds(head("eighth_hundred", bind, "g8 sample points"), bounds, range(701, 800),
                              {static_cast<double>(x.eighth_hundred_low), static_cast<double>(x.eighth_hundred_low)}, {0, cells}));
  // Unlike the fact before it, this one runs on to the last point and takes in the twelve after
  // 800.
  f.push_back(cells_on_bounds(head("last_rows", bind, "g9 sample points"), bounds, range(701, x.points),
                              {static_cast<double>(x.last_low.first), static_cast<double>(x.last_low.second)}, {0, cells}));
  // The blocks start at points 1, 101 and so on to 701. Here the values at 0.7 are left open and
  // those at 2.2 confined to one range common to the eight.
  for (int b = 0; b < 8; ++b)
    f.push_back(cells_on_bounds(head("hundred_high(" + std::to_string(100 * b + 1) + ")", bind, "g8 sample points"),
                                bounds, range(100 * b + 1, 100 * b + 100), {0, cells},
                                {static_cast<double>(x.hundred_high.first), static_cast<double>(x.hundred_high.second)}));
}

// The settings of the fixed part: the groups, where they stand, what departs together.
void add_settings(set_fact_list& f, const g7_structure& x) {
  // The first fixed input, 60. The settings below are vectors whose element 0 belongs to it.
  const int first = x.design + 1;
  // The three numbers are how many points hold the setting, and the first and last of them. The
  // four calls for the 76, 53, 31 and 30 points read the same way.
  f.push_back(setting_holders(head("run_time", bind, all_parts), first, x.fed, 532, 2, x.points));
  // The run-time setting read from the driver's own tables, aaaa(j) for j = -ssss2opt(k).
  std::vector<int> ssss(n_ssss_inputs);
  std::vector<double> aaaa(n_design);
  get_ssss2opt(ssss.data());
  get_aaaa(aaaa.data());
  std::vector<double> driver_fed;
  // For a fixed input the driver's table holds a negative number -j, with j counted from 1, so -7
  // would lead to aaaa[6]. The entries for inputs 60 to 84 must all be negative; a positive one
  // would turn into a huge index in the cast.
  for (int k = first; k <= x.inputs; ++k) driver_fed.push_back(aaaa[static_cast<std::size_t>(-ssss[k - 1] - 1)]);
  // Repeats the run-time fact with the driver's values in place of the structure's copy, so a copy
  // that drifted from the driver would show up as two facts that cannot both hold.
  f.push_back(setting_holders(head("run_time_driver", bind, "g9 sample points"), first, driver_fed, 532, 2, x.points));
  f.push_back(setting_holders(head("setting_76", bind, all_parts), first, setting(x, x.set76), 76, 31, 338));
  f.push_back(setting_holders(head("setting_53", bind, all_parts), first, setting(x, x.set53), 53, 52, 525));
  f.push_back(setting_holders(head("setting_31", bind, all_parts), first, setting(x, x.set31), 31, 4, 282));
  f.push_back(setting_holders(head("setting_30", bind, all_parts), first, setting(x, x.set30), 30, 10, 366));
  // The lambda is called on the spot and spells the setting out as input and value for all 25
  // fixed inputs, so the fact concerns the full combination and not one telling value.
  f.push_back(exclusive_values(head("setting_115", bind, all_parts), x.triple_a, [&] {
    std::vector<input_value> c;
    const std::vector<double> v = setting(x, x.set_a);
    for (int k = first; k <= x.inputs; ++k) c.push_back({k, v[k - first]});
    return c;
  }()));
  f.push_back(exclusive_values(head("setting_320", bind, all_parts), x.triple_b, [&] {
    std::vector<input_value> c;
    const std::vector<double> v = setting(x, x.set_b);
    for (int k = first; k <= x.inputs; ++k) c.push_back({k, v[k - first]});
    return c;
  }()));
  // The sizes of the groups of points that share a setting, largest first.
  std::vector<int> sizes = {532, 76, 53, 31, 30, 3, 3};
  // These 84 are settings held by one point, not the 84 inputs. With them the sizes cover the set:
  // 532 + 76 + 53 + 31 + 30 + 3 + 3 = 728, and 728 + 84 = 812.
  sizes.insert(sizes.end(), 84, 1);
  f.push_back(setting_sizes(head("sizes", bind, all_parts), first, x.inputs, sizes));
  // The last three numbers split a stretch into points on the run-time setting, on another shared
  // setting and on one of their own: 9 + 15 + 62 = 86. Over the four stretches they have to agree
  // with the sizes above: 9 + 101 + 135 + 287 = 532, 15 + 167 + 14 = 196 and 62 + 22 = 84.
  f.push_back(setting_stretch(head("stretch(1)", bind, "g8 sample points"), first, x.inputs, {1, 86}, x.fed, 9, 15, 62));
  f.push_back(setting_stretch(head("stretch(87)", bind, "g8 sample points"), first, x.inputs, {87, 376}, x.fed, 101, 167, 22));
  f.push_back(setting_stretch(head("stretch(377)", bind, "g8 sample points"), first, x.inputs, {377, 525}, x.fed, 135, 14, 0));
  // All 287 points from 526 on hold the run-time setting.
  f.push_back(setting_stretch(head("stretch(526)", bind, "g8 sample points"), first, x.inputs, {526, x.points}, x.fed, 287, 0, 0));
  // The 14 points of rows 377 to 525 off the run-time setting hold the 53 points' setting.
  std::vector<input_value> cells53;
  const std::vector<double> v53 = setting(x, x.set53);
  for (int k = first; k <= x.inputs; ++k) cells53.push_back({k, v53[static_cast<std::size_t>(k - first)]});
  // The list has 14 points, the number the third stretch gives for shared settings, and it ends at
  // 525, the last holder stated for this setting.
  f.push_back(joint_holders(head("stretch_53(377)", bind, "g8, g7 sample points"),
                            {382, 392, 396, 400, 403, 408, 412, 420, 427, 453, 460, 468, 520, 525}, cells53, 14));
  // The eight inputs that depart together do so, point 1 aside, only between points 3 and 338.
  f.push_back(joint_holders(head("eight_within(3,338)", aim, "g7 sample points"),
                            without(without(range(1, x.points), range(3, 338)), {1}), {{61, 0.371808311}}, 0));
  // Point 376 has the run-time setting with inputs 63 and 66 changed, and holds it alone. The two
  // values agree with the cells stated for it in the design facts.
  f.push_back(setting_holders(head("last_single", bind, "g8 sample points"), first, [&] {
    std::vector<double> v = x.fed;
    v[63 - first] = v[66 - first] = 1.211460968;
    return v;
  }(), 1, 376, 376));
  // The run from 469 to 519 fits between points 468 and 520, which hold the setting of 53, and the
  // last one starts where the fourth stretch does.
  f.push_back(setting_runs(head("runs", bind, "g9 sample points"), first, x.inputs, x.fed, {{223, 224}, {316, 317}},
                           {469, 519}, 526));
  f.push_back(departing_together(head("eight_together", bind, "g7, g8, g9 sample points"), first, x.fed, x.eight, 133));
  f.push_back(single_departures(head("single_departures", bind, "g9 sample points"), first, x.fed, x.eight, {1},
                                {static_cast<double>(x.eight_apart.first), static_cast<double>(x.eight_apart.second)},
                                {static_cast<double>(x.other_apart.first), static_cast<double>(x.other_apart.second)}));
  // Input 61 serves as the mark for the eight inputs: its run-time value, element 1 of the fed
  // part, is the condition, and point 1 is set aside.
  for (const auto& [k, levels] : x.eight_pairs)
    f.push_back(held_where(head("eight_levels(" + std::to_string(k) + ")", bind, "g7 sample points"), 61, x.fed[61 - first],
                           {1}, k, levels));
  // The design columns of each group.
  std::vector<std::pair<int, int>> rt(x.design, {700, 2200}), g76(x.design, {700, 2200});
  // Columns start at the full range of 700 to 2200 thousandths, and those listed are narrowed.
  // Column k is element k - 1.
  for (const auto& [k, w] : x.run_time_ranges) rt[k - 1] = {w.first * 10, w.second * 10};
  // Only the upper end is replaced for the 76 points; the lower one stays at 0.7.
  for (const auto& [k, m] : x.maxima76) g76[k - 1].second = m * 10;
  f.push_back(setting_windows(head("run_time_ranges", bind, "g9 sample points"), first, x.fed, rt));
  f.push_back(setting_windows(head("ranges_76", bind, "g9 sample points"), first, setting(x, x.set76), g76));
  // Widths are kept in hundredths too, so a column spanning the full range would have 150, or 1.5.
  // The next two groups have an upper limit only, with the lower one at 0.
  f.push_back(setting_widths(head("widths_53", bind, "g9 sample points"), first, setting(x, x.set53), x.design,
                             {x.width53.first / 100.0, x.width53.second / 100.0}, 0.7, 2.2));
  f.push_back(setting_widths(head("widths_31", bind, "g9 sample points"), first, setting(x, x.set31), x.design,
                             {0, x.width31 / 100.0}, 0.7, 2.2));
  f.push_back(setting_widths(head("widths_30", bind, "g9 sample points"), first, setting(x, x.set30), x.design,
                             {0, x.width30 / 100.0}, 0.7, 2.2));
}

// Joins the stored design part of a row to the fixed part its point holds, giving the 84 values of
// a complete point.
void add_rows(set_fact_list& f, const g7_structure& x) {
  for (const auto& [p, row] : x.rows) {
    std::vector<double> values;
    for (int v : row) values.push_back(value_of(v));
    // Point 1 has a fixed part of its own, 31 and 233 hold the setting of the 76 points, and the
    // other stored rows the run-time one. A row added for a point with a different setting needs a
    // case here, or it gets the wrong fixed values.
    const std::vector<double> fixed = p == 1 ? x.row1_fixed : (p == 31 || p == 233 ? setting(x, x.set76) : x.fed);
    values.insert(values.end(), fixed.begin(), fixed.end());
    const std::string source = p == 31 || p == 233 ? "g9 sample points" : all_parts;
    f.push_back(given_point(head("row(" + std::to_string(p) + ")", bind, source), p, values));
  }
}

// The entries of x.fixed have to follow the inputs in order, since only the first column, 60, is
// passed along with them.
void add_fixed(set_fact_list& f, const g7_structure& x) {
  std::vector<std::vector<tally>> tallies;
  for (const auto& col : x.fixed) {
    std::vector<tally> t;
    for (const g7_value_count& v : col) t.push_back({v.value, v.count});
    tallies.push_back(t);
  }
  f.push_back(column_tallies(head("fixed_values", bind, all_parts), x.design + 1, tallies));
}

// Points shared with the other sets, read on the design variables (and fixed inputs) both take.
void add_shared(set_fact_list& f, const g7_structure& x) {
  // The input maps are read from the driver, so the columns matched between two sets follow its
  // tables.
  std::vector<int> ssss(n_ssss_inputs), eeee(n_eeee), uuuu(n_uuuu), rrrr(n_rrrr);
  get_ssss2opt(ssss.data());
  get_eeee2opt(eeee.data());
  get_uuuu2opt(uuuu.data());
  get_rrrr2opt(rrrr.data());
  auto shared = [](const std::vector<int>& other, bool fixed) { return ssss_shared_columns(other, fixed); };
  // Columns shared as design variables come first, then those shared as fixed inputs.
  auto both = [&](const std::vector<int>& other) {
    std::vector<std::pair<int, int>> out = shared(other, false), fixed = shared(other, true);
    out.insert(out.end(), fixed.begin(), fixed.end());
    return out;
  };
  const char* const source = "g2 sample points";
  f.push_back(partners(head("shared_g2", aim, source), "g2", both(eeee), range(1, 188), 122, true));
  f.push_back(partners(head("shared_g1_point_1", aim, "g1, g7 sample points"), "g1", both(uuuu), {1}, 1, true));
  // The g10 set is matched through the table itself: input k goes with the design variable whose
  // number the driver's map gives. The loop stops at the last design input, as the entries after
  // it are negative.
  std::vector<std::pair<int, int>> to_table;
  for (int k = 1; k <= x.design; ++k) to_table.emplace_back(k, ssss[k - 1]);
  f.push_back(partners(head("shared_g10", aim, "g10 sample points"), "g10", to_table, range(1, x.points), 213));
  f.push_back(column_correlations(head("correlations", aim, "g9 sample points"), x.design,
                                  {32, 43, 37, 38, 0.65, -0.57, 0.155, 0.005}));
  // Only design variables are compared here; the fixed inputs are left out, unlike for g2 and g1.
  f.push_back(partners(head("shared_g56", aim, "g68 sample points"), "g56", shared(rrrr, false),
                       g56_set_structure().gathered, 139, true));
}

}  // namespace

const set_fact_list& g7_sample_set_facts() {
  // The lambda runs once, on the first call. The helpers only append to f and read x, so their
  // order decides the order of the facts and nothing else.
  static const set_fact_list facts = [] {
    const g7_structure& x = g7_set_structure();
    set_fact_list f;
    add_design(f, x);
    add_rows(f, x);
    add_fixed(f, x);
    add_bounds(f, x);
    add_settings(f, x);
    add_shared(f, x);
    return f;
  }();
  return facts;
}

}  // namespace quivane::datagen
