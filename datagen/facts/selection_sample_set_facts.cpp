// The facts of the four selections of the 544 points. Binding: every point is a table
// point, none twice, the stated points at their positions, the points they must hold and
// the points left out, the off-grid points and their counts, the stated values at
// positions, the levels they lack (g21), the points they share with one another, the cells
// behind the ends of the trends of g42 and g44 (g22). Target: the levels g19 holds, and the
// census, sums, bound totals and closest pair stated of the 514 points (g22).
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <tuple>

#include "datagen/base/design_ranges.h"
#include "datagen/facts/g10_set_structure.h"
#include "datagen/facts/pool_set_facts.h"
#include "datagen/facts/selection_cells.h"
#include "datagen/facts/selection_structure.h"
#include "datagen/facts/trend_end_cells.h"
#include "datagen/properties/set_property_kinds.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;

// Statements of the 514 points made by the models that hold them: cells, bounds, levels,
// the groups of equal values, the off-grid points and their distances, neighbours in the
// list, and the cells at the bounds per stretch of the list. Structure binds (grid, span,
// levels, box, columns, equal inputs, the cells stated by position, the groups at their
// positions, the overlaps); the counts, shares and distances are targets.
std::vector<int> spans(std::initializer_list<std::pair<int, int>> runs) {
  std::vector<int> out;
  for (const auto& [a, b] : runs) out = joined(out, range(a, b));
  return out;
}

// A fact of the 514 points, named under "g22.s.".
property_head g22_head(const std::string& what, strength tag, const std::string& source) {
  return {"g22.s." + what, tag, source};
}

// The nine off-grid points of the 514, by position.
const std::vector<int> g22_fine = {4, 9, 11, 13, 17, 21, 27, 48, 204};

void add_g22_statements_b(set_fact_list& f) {
  const std::string by23 = "g23 sample points", by25 = "g25 sample points", by26 = "g26 sample points",
                    by27 = "g27 sample points", by28 = "g28 sample points", by30 = "g30 sample points",
                    by31 = "g31 sample points", by32 = "g32 sample points", by34 = "g34 sample points";
  const std::vector<int> all = range(1, 514), inputs = range(1, 124);
  const std::vector<int>& fine = g22_fine;
  const std::vector<int> coarse = without(all, fine);
  const std::vector<double> last = row_values(g10_set_structure().row544);  // point 514 in full

  f.push_back(thousandths_grid(g22_head("thousandths", bind, by30), 0.7, 4.2));
  f.push_back(column_span(g22_head("column_span", bind, by30)));
  // Every level of every column at least once; 3.5 in input 117 at one point only.
  f.push_back(levels_held(g22_head("every_level", bind, by23), 1, {{117, 3500, 1}}));
  f.push_back(distinct_values(g22_head("distinct_values", aim, by26), 683));
  f.push_back(no_box_points(g22_head("no_box_points", bind, by23)));
  f.push_back(distinct_columns(g22_head("distinct_columns", bind, by31)));

  // The first ten values stored, and the last eleven, all 2.1 in input 124.
  std::vector<cell_value> cells;
  const std::vector<double> stored = {2.0, 0.7, 1.5, 0.857, 1.85, 1.0, 2.2, 1.05, 0.893, 2.05};
  for (int i = 1; i <= 10; ++i) cells.push_back({i, 1, stored[static_cast<std::size_t>(i - 1)]});
  f.push_back(stated_cells(g22_head("storage_start", bind, by34), cells));
  cells.clear();
  for (int i = 504; i <= 514; ++i) cells.push_back({i, 124, 2.1});
  f.push_back(stated_cells(g22_head("storage_end", bind, by34), cells));
  // The cells stated by position, one fact per group.
  for (const stated_cell_group& g : selection_cell_groups("g22"))
    f.push_back(stated_cells(g22_head(g.name, g.tag, g.source), g.cells));
  f.push_back(bound_cells_of(g22_head("off_grid_bound_cells", aim, by26), fine, 118, 79));

  // Groups of equal values: within each off-grid point; the 40 points that hold point 514's
  // values in 65 inputs, the 43 that hold them in 58; point 313's linked values.
  const std::vector<std::vector<int>> equal = {{2, 18, 19, 20}, {7, 29},  {12, 26, 84, 105}, {16, 46, 65},
                                               {48, 73, 82},     {54, 56}, {58, 70},          {74, 75}};
  f.push_back(equal_inputs(g22_head("off_grid_equal", bind, by25), fine, equal));
  const std::vector<int> group40 = joined({281, 346, 357, 372, 387, 396, 402, 409, 414, 421, 430, 435, 440, 449, 454,
                                           458, 461, 465, 469, 474, 478, 481, 485, 489, 492, 494, 497, 499, 502},
                                          range(504, 514));
  const std::vector<int> group43 = joined(group40, {382, 425, 445});
  const std::vector<int> group44 = joined(without(group43, {281}), {340, 366});
  const std::vector<int> held65 = spans({{1, 3}, {6, 10}, {14, 15}, {17, 18}, {21, 21}, {25, 25}, {28, 30}, {33, 40},
                                         {53, 68}, {78, 78}, {92, 93}, {95, 98}, {100, 100}, {103, 103}, {108, 108},
                                         {111, 124}});
  const std::vector<int> held58 = spans({{1, 3}, {6, 10}, {14, 15}, {17, 18}, {21, 21}, {25, 25}, {28, 30}, {33, 40},
                                         {53, 53}, {55, 57}, {59, 68}, {78, 78}, {92, 93}, {95, 98}, {100, 100},
                                         {103, 103}, {108, 108}, {111, 113}, {117, 118}, {120, 122}, {124, 124}});
  auto held_cells = [&](const std::vector<int>& ks) {
    std::vector<input_value> out;
    for (int k : ks) out.push_back({k, last[static_cast<std::size_t>(k - 1)]});
    return out;
  };
  f.push_back(common_values(g22_head("group40_common", bind, by34), group40, held65, without(inputs, held65)));
  f.push_back(exclusive_values(g22_head("group40_values", bind, by34), group40, held_cells(held65)));
  f.push_back(common_values(g22_head("group43_common", bind, by31), group43, held58, without(inputs, held58)));
  f.push_back(exclusive_values(g22_head("group43_values", bind, by31), group43, held_cells(held58)));
  f.push_back(agreement_with(g22_head("group40_near", aim, by26), 514, held65, {382, 445}, {63, 63}));
  f.push_back(agreement_with(g22_head("group40_agree", aim, by26), 514, inputs, without(group40, {514}), {75, 98}));
  f.push_back(agreement_with(g22_head("group43_near", aim, by31), 514, held58, {340, 366}, {40, 40}));
  f.push_back(agreement_with(g22_head("group43_others", aim, by31), 514, held58, without(all, group43), {0, 40}));
  f.push_back(agreement_with(g22_head("group43_agree", aim, by32), 514, inputs, without(group43, {514}), {69, 124}));
  f.push_back(agreement_with(g22_head("group43_apart", aim, by32), 514, inputs, without(all, group43), {0, 54}));
  f.push_back(group_separation(g22_head("group43_differing", aim, by31), {group43, false, 12, 0.0, 0.0}));
  f.push_back(agreement_with(g22_head("group44_agree", aim, by28), 281, inputs, group44, {47, 82}));
  f.push_back(agreement_with(g22_head("group44_others", aim, by28), 281, inputs, without(range(314, 514), group44),
                             {0, 38}));
  f.push_back(exclusive_values(g22_head("point313_linked", aim, by28), {313},
                               {{12, 2.0}, {26, 2.0}, {84, 2.0}, {105, 2.0}, {16, 2.0}, {46, 2.0}, {65, 2.0},
                                {48, 1.0}, {73, 1.0}, {82, 1.0}, {58, 1.6}, {70, 1.6}, {54, 1.2}, {56, 1.2},
                                {74, 1.2}, {75, 1.2}}));

  // The two runs of the list, as points of the 544.
  f.push_back(positions_from(g22_head("first_run", bind, by31), "g10", {1, 312}, without(range(1, 315), {13, 218, 292})));
  f.push_back(positions_from(g22_head("second_run", bind, by31), "g10", {313, 514}, range(316, 544)));
  f.push_back(selection_overlap(g22_head("shared_with_g19", bind, by26), "g10", "g19", 382));
  f.push_back(selection_overlap(g22_head("shared_with_g20", bind, by26), "g10", "g20", 449));

  // Pairs and neighbours.
  f.push_back(differing_coordinates(g22_head("differing_others", aim, by30), 382, 445, 12, 21));
  f.push_back(common_columns(g22_head("pair_21_204", aim, by28), {21, 204}, inputs, 48));
  f.push_back(group_separation(g22_head("off_grid_differing", aim, by28), {without(fine, {204}), false, 108, 0.0, 0.0}));
  f.push_back(group_separation(g22_head("off_grid_differing_204", aim, by28), {without(fine, {21}), false, 108, 0.0, 0.0}));
  f.push_back(group_separation(g22_head("first_part_differing", aim, by32),
                               {without(range(1, 313), {204, 309}), false, 110, 0.0, 0.0}));
  f.push_back(agreement_with(g22_head("pair_120_309", aim, by32), 120, inputs, {309}, {21, 21}));
  f.push_back(group_separation(g22_head("neighbours_first_part", aim, by26), {range(1, 312), true, 117, 0.0, 0.0}));
  f.push_back(group_separation(g22_head("neighbours_second_part", aim, by26), {range(314, 514), true, 26, 0.0, 0.0}));

  // Distances, given to two or three decimals: in physical units (g23, g30), in unit
  // coordinates (g26, g31, g34).
  const std::vector<int> spread = without(range(1, 312), joined(fine, {2, 120, 281, 309}));
  f.push_back(coordinate_floor(g22_head("off_grid_apart", aim, by23), fine, fine, 0.135));
  f.push_back(coordinate_floor(g22_head("off_grid_to_grid", aim, by23), fine, coarse, 1.815));
  f.push_back(coordinate_floor(g22_head("grid_apart", aim, by23), coarse, coarse, 0.595));
  f.push_back(nearest_window(g22_head("off_grid_nearest", aim, by31), fine, {0.085, 0.615}));
  f.push_back(distance_floor(g22_head("off_grid_to_coarse", aim, by34), fine, coarse, 1.235));
  f.push_back(distance_floor(g22_head("coarse_apart", aim, by34), coarse, coarse, 0.4165));
  f.push_back(distance_floor(g22_head("first_part_apart", aim, by25), without(range(1, 313), fine),
                             without(range(1, 313), fine), 3.025));
  f.push_back(nearest_window(g22_head("nearest_spread", aim, by34), spread, {3.7095, 4.4635}));
  f.push_back(nearest_window(g22_head("nearest_others", aim, by34), without(all, spread), {0.0, 3.1495}));

  // Counts per column and per level.
  const column_measure distinct = column_measure::distinct_values;
  f.push_back(column_extremes(g22_head("column_distinct", aim, by30), distinct, inputs, {122, 14}, {116, 49}));
  f.push_back(column_extremes(g22_head("column_at_lower", aim, by31), column_measure::at_lower, inputs, {37, 4}, {21, 207}));
  f.push_back(column_extremes(g22_head("column_at_upper", aim, by31), column_measure::at_upper, inputs, {117, 1}, {63, 122}));
  std::vector<int> narrow;
  for (int k = 1; k <= 124; ++k)
    if (design_ranges()[static_cast<std::size_t>(k - 1)].low_milli == 700 &&
        design_ranges()[static_cast<std::size_t>(k - 1)].upp_milli == 2200)
      narrow.push_back(k);
  f.push_back(column_extremes(g22_head("column_distinct_narrow", aim, by27), distinct, narrow, {0, 32}, {0, 40}));
  f.push_back(column_extremes(g22_head("column_lower_narrow", aim, by26), column_measure::at_lower, narrow, {0, 4}, {0, 207}));
  f.push_back(column_extremes(g22_head("column_upper_narrow", aim, by26), column_measure::at_upper, narrow, {0, 4}, {0, 122}));
  // The other bound classes: distinct values, points at xlow and at xupp per column.
  struct class_counts {
    std::vector<int> columns;
    column_count_at distinct_low, distinct_high, lower_low, lower_high, upper_low, upper_high;
  };
  const std::vector<class_counts> classes = {
      {{10}, {10, 44}, {10, 44}, {10, 37}, {10, 37}, {10, 15}, {10, 15}},
      {{67, 113}, {67, 45}, {113, 45}, {0, 8}, {0, 16}, {0, 10}, {0, 67}},
      {{114, 115}, {115, 39}, {114, 40}, {0, 14}, {0, 20}, {0, 35}, {0, 54}},
      {{116, 117}, {117, 45}, {116, 49}, {0, 11}, {0, 83}, {117, 1}, {0, 9}},
      {{118, 119, 120, 121}, {120, 42}, {118, 44}, {0, 7}, {0, 144}, {0, 8}, {0, 103}},
      {{122, 123}, {122, 14}, {123, 15}, {0, 16}, {0, 68}, {0, 73}, {0, 104}},
      {{124}, {124, 29}, {124, 29}, {124, 40}, {124, 40}, {124, 40}, {124, 40}}};
  for (const class_counts& c : classes) {
    std::string of = "(";
    of += std::to_string(c.columns.front()) + ")";
    f.push_back(column_extremes(g22_head("class_distinct" + of, aim, by27), distinct, c.columns, c.distinct_low,
                                c.distinct_high));
    f.push_back(column_extremes(g22_head("class_at_lower" + of, aim, by26), column_measure::at_lower, c.columns,
                                c.lower_low, c.lower_high));
    f.push_back(column_extremes(g22_head("class_at_upper" + of, aim, by26), column_measure::at_upper, c.columns,
                                c.upper_low, c.upper_high));
  }
  f.push_back(levels_among(g22_head("column_levels", aim, by23), all, {{1, 700, 122}, {1, 750, 49}, {37, 700, 4}}));
  f.push_back(table_levels(g22_head("most_frequent_value", aim, by28), {{700, 7222, 7222}}));
  f.push_back(levels_among(g22_head("second_part_levels", aim, by23), range(313, 514), {{21, 700, 191}, {1, 700, 109}}));
  f.push_back(levels_among(g22_head("gathered_levels", aim, by28), range(314, 514),
                           {{11, 700, 181}, {17, 700, 172}, {18, 700, 170}, {18, 750, 31}, {21, 700, 190},
                            {69, 700, 174}, {85, 700, 159}, {96, 700, 154}, {67, 2200, 43}}));

  // Cells at the bounds: per point, and per stretch of the list (shares to a tenth of a
  // per cent, means to a hundredth).
  const std::vector<column_bounds> bounds = design_column_bounds();
  const window any{0.0, 124.0};
  struct point_bounds {
    int point;
    window lower, upper;
    std::string source;
  };
  const std::vector<point_bounds> at_bounds = {
      {2, {51, 51}, {3, 3}, by30},   {120, {12, 12}, any, by28}, {281, {17, 17}, {4, 4}, by31},
      {309, {10, 10}, any, by28},   {313, {9, 9}, {7, 7}, by26}, {468, {59, 59}, any, by30},
      {321, any, {16, 16}, by30},   {514, {39, 39}, any, by25}};
  for (const point_bounds& b : at_bounds)
    f.push_back(cells_on_bounds(g22_head("bound_cells(" + std::to_string(b.point) + ")", aim, b.source), bounds, {b.point},
                                b.lower, b.upper));
  auto share = [](int points, double percent) {
    const double n = points * 124.0;
    return window{std::ceil(n * (percent - 0.05) / 100.0), std::floor(n * (percent + 0.05) / 100.0)};
  };
  auto mean = [](int points, double per_point, double half) {
    return window{std::ceil(points * (per_point - half)), std::floor(points * (per_point + half))};
  };
  f.push_back(cells_on_bounds(g22_head("bounds_1_312", aim, by30), bounds, range(1, 312), share(312, 2.8), share(312, 2.6)));
  f.push_back(cells_on_bounds(g22_head("bounds_313_514", aim, by30), bounds, range(313, 514), share(202, 26.3),
                              share(202, 4.9)));
  f.push_back(cells_on_bounds(g22_head("bounds_1_313", aim, by32), bounds, range(1, 313), share(313, 2.8), share(313, 2.6)));
  f.push_back(cells_on_bounds(g22_head("bounds_314_514", aim, by32), bounds, range(314, 514), share(201, 26.3),
                              share(201, 4.9)));
  f.push_back(cells_on_bounds(g22_head("bounds_mean_1_312", aim, by27), bounds, range(1, 312), mean(312, 3.45, 0.005),
                              mean(312, 3.16, 0.005)));
  f.push_back(cells_on_bounds(g22_head("bounds_mean_314_514", aim, by27), bounds, range(314, 514), mean(201, 32.7, 0.05),
                              mean(201, 6.03, 0.005)));
  f.push_back(cells_on_bounds(g22_head("bounds_lower_region", aim, by34), bounds, joined(range(314, 514), {2, 120, 281, 309}),
                              share(205, 26.2), {0.0, 205 * 124.0}));
}

// The 514 points as the models of the set describe them beside the structure above: the
// cell grid, the column bounds and levels, the stated cells, the rows that hold the last
// row's values, and the counts, bound cells and distances of the parts. What is structure
// binds, the statistics are targets.
void add_g22_statements_c(set_fact_list& f) {
  const g10_structure& g = g10_set_structure();
  const std::string all_models = "models of the 514 points";
  const std::vector<int> all = range(1, 514), inputs = range(1, 124);
  const std::vector<int>& fine = g22_fine;
  const std::vector<int> grid = without(all, fine);
  const std::vector<int> spread = without(range(1, 312), joined(fine, {2, 120, 281, 309}));
  const std::vector<int> low_rows = joined({2, 120, 281, 309}, range(314, 514));
  std::vector<double> xlow, xupp;
  for (const design_range& r : design_ranges()) {
    xlow.push_back(r.low);
    xupp.push_back(r.upp);
  }
  const std::vector<column_bounds> bounds = design_column_bounds();
  const std::vector<int> narrow = narrow_design_columns();

  // Cells, bounds and levels.
  f.push_back(levels_held(g22_head("level_counts", aim, "g40 sample points"), 3, {{117, 3500, 1}}));
  const column_measure distinct = column_measure::distinct_values;
  for (const auto& [k, n] : std::vector<std::pair<int, int>>{{10, 44},  {67, 45},  {113, 45}, {114, 40}, {115, 39},
                                                             {116, 49}, {117, 45}, {118, 44}, {119, 44}, {120, 42},
                                                             {121, 43}, {122, 14}, {123, 15}, {124, 29}})
    f.push_back(column_extremes(g22_head("column_distinct(" + std::to_string(k) + ")", aim, "g40, g42 sample points"),
                                distinct, {k}, {k, n}, {k, n}));
  f.push_back(column_extremes(g22_head("column_at_lower_narrow", aim, "g42, g43 sample points"), column_measure::at_lower,
                              narrow, {0, 4}, {21, 207}));
  f.push_back(column_extremes(g22_head("column_at_upper_narrow", aim, "g42, g43 sample points"), column_measure::at_upper,
                              narrow, {0, 4}, {63, 122}));
  // The points at each bound of the columns outside 0.7 to 2.2: (input, at xlow, at xupp).
  std::vector<level_count> wide;
  for (const auto& [k, at_low, at_upp] :
       std::vector<std::tuple<int, int, int>>{{10, 37, 15},  {67, 8, 10},   {113, 16, 67}, {114, 14, 35}, {115, 20, 54},
                                              {116, 11, 9},  {117, 83, 1},  {118, 20, 16}, {119, 7, 103}, {120, 7, 18},
                                              {121, 144, 8}, {122, 16, 104}, {123, 68, 73}, {124, 40, 40}}) {
    wide.push_back({k, design_ranges()[k - 1].low_milli, at_low});
    wide.push_back({k, design_ranges()[k - 1].upp_milli, at_upp});
  }
  f.push_back(levels_among(g22_head("wide_column_bounds", aim, "g42 sample points"), all, wide));
  f.push_back(table_levels(g22_head("frequent_levels", aim, "g43 sample points"), {{700, 7222, 7222}, {750, 3398, 3398}}));
  f.push_back(bound_cells_of(g22_head("fine_grid_cells", aim, "g41, g53 sample points"), fine, 118, 79));

  // The rows and cells stated. Rows 1, 4 and 514 in full; the other cells that the table
  // keeps bind, the rest are targets.
  f.push_back(given_point(g22_head("row(1)", bind, all_models), 1, row_values(g.row1)));
  f.push_back(given_point(g22_head("row(4)", bind, all_models), 4, row_values(g.row4)));
  f.push_back(given_point(g22_head("row(514)", bind, all_models), 514, row_values(g.row544)));
  // Row 313, the design at which g42 gives its limit: multiples of 0.1 but two.
  const std::vector<double> reference = row_values(
      "0.8 0.8 0.8 1.2 0.8 0.7 1.2 2.2 2.2 2.4 1.2 2.0 2.0 1.0 1.0 2.0 0.7 0.8 0.7 0.8 0.7 0.7 2.0 1.0 1.0 2.0 2.0 1.2 "
      "1.2 1.6 2.0 1.2 1.8 1.2 1.2 1.2 2.0 1.6 1.6 0.7 1.4 1.4 1.0 1.4 1.2 2.0 1.0 1.0 1.0 1.0 1.0 0.7 1.2 1.2 1.5 1.2 "
      "2.0 1.6 2.0 1.6 1.5 2.2 2.2 1.8 2.0 1.8 2.5 1.2 1.2 1.6 1.2 0.7 1.0 1.2 1.2 1.2 1.5 0.8 1.8 1.5 1.8 1.0 1.7 2.0 "
      "1.5 1.2 1.45 1.2 1.2 0.7 0.9 1.2 1.5 1.6 1.2 0.75 1.2 1.6 1.4 1.8 2.1 1.8 1.5 1.8 2.0 2.0 2.0 1.5 1.0 2.0 2.0 "
      "2.0 2.5 2.5 2.5 3.0 2.0 4.0 4.0 3.5 4.0 1.8 1.8 2.2");
  f.push_back(given_point(g22_head("row(313)", bind, "g42 sample points"), 313, reference));
  std::vector<double> tenths;
  for (int m = 700; m <= 4200; m += 100) tenths.push_back(milli_value(m));
  const std::string tenth_sources = "g42, g43, g52 sample points";
  f.push_back(count_spread(g22_head("tenths(313)", bind, tenth_sources), tenths, 124, {313}, {122, 122}, {1, 1}));
  f.push_back(count_spread(g22_head("tenths_elsewhere", aim, tenth_sources), tenths, 124, without(all, {313}), {97, 124},
                           {0, 0}));
  f.push_back(equal_inputs(g22_head("reference_groups", bind, "g43 sample points"), {313},
                           {{7, 29}, {12, 26, 84, 105}, {16, 46, 65}, {48, 73, 82}, {54, 56}, {58, 70}, {74, 75}}));
  f.push_back(mean_unit(g22_head("mean(313)", bind, "g43 sample points"), {313}, {0.4945, 0.4955}));

  // The rows that hold row 514's values.
  const std::vector<int> singles = {14, 15, 17, 18, 21, 25, 78, 92, 93, 95, 96, 97, 98, 100, 103, 108};
  const std::vector<int> cols65 =
      joined(joined(joined(range(1, 3), range(6, 10)), joined(range(28, 30), range(33, 40))),
             joined(joined(range(53, 68), range(111, 124)), singles));
  const std::vector<int> cols58 = without(cols65, {54, 58, 114, 115, 116, 119, 123});
  const std::vector<int> family43 = joined({281, 346, 357, 372, 382, 387, 396, 402, 409, 414, 421, 425, 430, 435, 440,
                                            445, 449, 454, 458, 461, 465, 469, 474, 478, 481, 485, 489, 492, 494, 497,
                                            499, 502},
                                           range(504, 514));
  const std::vector<int> family40 = without(family43, {382, 425, 445});
  const std::vector<double> last = row_values(g.row544);
  auto cells_of_last = [&](const std::vector<int>& cols) {
    std::vector<input_value> out;
    for (int k : cols) out.push_back({k, last[static_cast<std::size_t>(k - 1)]});
    return out;
  };
  const std::string family_sources = "g37, g41, g43, g52 sample points";
  f.push_back(common_values(g22_head("last_eleven_common", bind, family_sources), range(504, 514), cols65,
                            without(inputs, cols65)));
  f.push_back(exclusive_values(g22_head("holders_of_last_65", bind, family_sources), family40, cells_of_last(cols65)));
  f.push_back(common_values(g22_head("family43_common", bind, "g41, g53 sample points"), family43, cols58,
                            without(inputs, cols58)));
  f.push_back(exclusive_values(g22_head("holders_of_last_58", bind, "g41, g53 sample points"), family43,
                               cells_of_last(cols58)));
  f.push_back(agreement_with(g22_head("outside_family_agree", aim, "g41 sample points"), 514, cols65,
                             without(all, family43), {0, 43}));
  f.push_back(group_separation(g22_head("family40_apart", aim, "g52 sample points"), {family40, false, 26, 0.0, 0.0}));
  const std::vector<int> half_with_last = without(family43, {514});
  f.push_back(agreement_with(g22_head("half_with_last", aim, "g55 sample points"), 514, inputs, half_with_last, {62, 124}));
  f.push_back(agreement_with(g22_head("rest_with_last", aim, "g55 sample points"), 514, inputs, without(all, family43),
                             {0, 61}));
  f.push_back(common_columns(g22_head("last_ten_agree", aim, "g42 sample points"), range(505, 514), inputs, 68));

  // The later rows: columns 18 and 120 kept from one bound, and the columns that stay at
  // their lower bound to the end of the table.
  std::vector<level_count> clear;
  for (int m = 800; m <= 2200; m += 50) clear.push_back({18, m, 0});
  for (int m = 2500; m < 3450; m += 50) clear.push_back({120, m, 0});
  f.push_back(levels_among(g22_head("late_clear_of_bounds", aim, "g40 sample points"), range(314, 514), clear));
  for (const auto& [k, from] :
       std::vector<std::pair<int, int>>{{21, 391}, {17, 407}, {18, 407}, {96, 442}, {15, 443}, {1, 492}, {29, 497}}) {
    const int low = design_ranges()[k - 1].low_milli;
    const std::string name = "lower_to_end(" + std::to_string(k) + ")";
    f.push_back(levels_among(g22_head(name, aim, "g43 sample points"), range(from, 514), {{k, low, 514 - from + 1}}));
  }

  // Coordinates at a bound, per row (as coordinates that differ from the bound profile).
  auto per_row = [&](const std::string& name, const std::vector<int>& rows, bool lower, window at, int most,
                     const std::string& source) {
    f.push_back(profile_differences(g22_head(name, aim, source), rows, lower ? xlow : xupp, {124 - at.high, 124 - at.low},
                                    most));
  };
  per_row("lower_329_514", range(329, 514), true, {14, 59}, 0, "g37 sample points");
  per_row("lower_314_328", range(314, 328), true, {7, 52}, 0, "g37 sample points");
  per_row("lower_early_grid", without(without(range(1, 313), fine), {2, 120, 281}), true, {0, 10}, 0,
          "g37 sample points");
  per_row("lower(2)", {2}, true, {51, 51}, 0, "g37, g41, g42, g53 sample points");
  per_row("lower(120)", {120}, true, {12, 12}, 0, "g37 sample points");
  per_row("lower(281)", {281}, true, {17, 17}, 0, "g37, g41 sample points");
  per_row("lower_first_316", without(range(1, 316), {2, 281}), true, {0, 13}, 0, "g41 sample points");
  per_row("lower_from_317", range(317, 514), true, {9, 59}, 0, "g41, g53 sample points");
  per_row("lower_spread", spread, true, {0, 9}, 0, "g42, g43 sample points");
  per_row("upper_spread", spread, false, {0, 9}, 0, "g42, g43 sample points");
  per_row("lower_low_rows", low_rows, true, {7, 59}, 0, "g42, g43 sample points");
  per_row("upper_low_rows", low_rows, false, {0, 16}, 0, "g42, g43 sample points");
  per_row("lower_505_514", range(505, 514), true, {25, 42}, 0, "g42 sample points");
  per_row("lower_most", all, true, {0, 59}, 468, "g40, g41, g43 sample points");
  per_row("upper_most", all, false, {0, 16}, 321, "g40, g41, g43 sample points");
  // The fine rows: (row, at xlow, at xupp).
  for (const auto& [i, at_low, at_upp] :
       std::vector<std::tuple<int, int, int>>{{4, 0, 5},   {9, 5, 1},   {11, 2, 5},  {13, 6, 1},  {17, 1, 5},
                                              {21, 10, 0}, {27, 7, 2},  {48, 10, 4}, {204, 11, 4}}) {
    const double lo = at_low, up = at_upp;
    f.push_back(cells_on_bounds(g22_head("bounds(" + std::to_string(i) + ")", aim, "g42, g50 sample points"), bounds, {i},
                                {lo, lo}, {up, up}));
  }
  // Shares of the cells at a bound, stated in percent to one or two places: the windows
  // are the counts that round to them.
  f.push_back(cells_on_bounds(g22_head("first_316_on_bounds", aim, "g53 sample points"), bounds, range(1, 316),
                              {1115, 1118}, {998, 1001}));
  f.push_back(cells_on_bounds(g22_head("last_198_on_bounds", aim, "g53 sample points"), bounds, range(317, 514),
                              {6519, 6543}, {0, 198 * 124}));
  f.push_back(cells_on_bounds(g22_head("low_rows_on_bounds", aim, "g43 sample points"), bounds, low_rows, {6648, 6672},
                              {1208, 1232}));
  f.push_back(cells_on_bounds(g22_head("late_on_bounds", aim, "g52 sample points"), bounds, range(314, 514), {6543, 6567},
                              {1209, 1233}));
  f.push_back(cells_on_bounds(g22_head("lower_314_338", aim, "g43 sample points"), bounds, range(314, 338), {532, 533},
                              {0, 25 * 124}));
  f.push_back(cells_on_bounds(g22_head("lower_464_488", aim, "g43 sample points"), bounds, range(464, 488), {1049, 1051},
                              {0, 25 * 124}));

  // Distances over unit coordinates, and agreements of the fine rows.
  f.push_back(nearest_window(g22_head("nearest_spread_wide", aim, "g42, g52 sample points"), spread, {3.71, 4.47}));
  f.push_back(nearest_window(g22_head("nearest_outside_spread", aim, "g42, g50 sample points"), without(all, spread),
                             {0.0, 3.15}));
  f.push_back(nearest_window(g22_head("nearest_special", aim, "g42, g52 sample points"),
                             joined(fine, {2, 120, 281, 309, 313}), {0.0, 2.02}));
  f.push_back(nearest_window(g22_head("nearest_late", aim, "g52 sample points"), range(314, 514), {0.41, 3.15}));
  f.push_back(nearest_window(g22_head("closest_pair", aim, "g41, g52 sample points"), {11, 48}, {0.085, 0.095}));
  f.push_back(distance_floor(g22_head("closest_floor", aim, "g41, g52 sample points"), all, all, 0.085));
  f.push_back(distance_floor(g22_head("fine_apart_from_rest", aim, "g50 sample points"), fine, without(all, fine), 1.24));
  f.push_back(distance_floor(g22_head("grid_apart_unit", aim, "g52 sample points"), grid, grid, 0.42));
  f.push_back(mean_unit(g22_head("mean_late", aim, "g52 sample points"), range(314, 514), {0.315, 0.325}));
  // Mean coordinate differences: two grid rows more than 0.5 apart, two fine rows at least 0.01.
  f.push_back(group_separation(g22_head("grid_mean_apart", aim, "g37 sample points"), {grid, false, 0, 62.0, 0.0}));
  f.push_back(group_separation(g22_head("fine_mean_apart", aim, "g37 sample points"), {fine, false, 0, 1.24, 0.0}));
  f.push_back(common_columns(g22_head("agree(21,204)", aim, "g40 sample points"), {21, 204}, inputs, 48));
  f.push_back(common_columns(g22_head("agree(48,204)", aim, "g40 sample points"), {48, 204}, inputs, 16));
  f.push_back(differs_exactly(g22_head("pair_columns", aim, "g41 sample points"), 382, 445, inputs, g.pair_columns));
}

property_head head_of(const selection_structure& s, const std::string& what, strength tag) {
  return {s.name + ".s." + what, tag, s.source};
}

std::vector<column_bounds> design_bounds() {
  std::vector<column_bounds> out;
  for (const design_range& r : design_ranges()) out.push_back({r.low, r.upp});
  return out;
}

// The bounds of every column in thousandths, but that column 117 ends at 3.45.
std::vector<std::pair<int, int>> windows_without_3500() {
  std::vector<std::pair<int, int>> out;
  for (const design_range& r : design_ranges()) out.emplace_back(r.low_milli, r.upp_milli);
  out[116].second = 3450;
  return out;
}

// The row of table point POINT as given in full.
std::vector<double> given_row(int point) {
  for (const g10_given_cells& c : g10_set_structure().given)
    if (c.point == point && c.first == 1 && !c.down) return row_values(c.values);
  throw std::logic_error("no row of point " + std::to_string(point));
}

// g19: points 1 and 2 in full, the columns and their bounds, the two blocks and what their
// points share, the family at its positions and the last eleven.
void add_g19(set_fact_list& f, const selection_structure& s) {
  const g10_structure& g = g10_set_structure();
  const std::vector<int> all = range(1, g.inputs);
  f.push_back(given_point(head_of(s, "point(1)", bind), 1, given_row(16)));
  f.push_back(given_point(head_of(s, "point(2)", bind), 2, given_row(312)));
  f.push_back(column_windows(head_of(s, "column_windows", bind), range(1, s.size), windows_without_3500()));
  f.push_back(column_extremes(head_of(s, "column_at_lower", aim), column_measure::at_lower, all, {35, 1}, {21, 220}));
  f.push_back(column_extremes(head_of(s, "crowded_at_lower", aim), column_measure::at_lower, {11, 17, 18, 21, 69},
                              {0, 195}, {21, 220}));
  f.push_back(column_extremes(head_of(s, "crowded_at_upper", aim), column_measure::at_upper, {35, 63, 119}, {0, 103},
                              {63, 122}));
  f.push_back(column_extremes(head_of(s, "column_distinct", aim), column_measure::distinct_values, all, {122, 14},
                              {116, 49}));
  f.push_back(differing_coordinates(head_of(s, "differing", aim), 265, 348, 12, 13));
  // Block 1: 2.9 % and 2.6 % of the cells at a bound, point 2 at 49 lower bounds; 15
  // coordinates at most shared with an earlier point but 180 with 19, 6 with the one before.
  const auto bounds = design_bounds();
  const std::vector<int> first = range(1, 186), second = range(187, s.size);
  f.push_back(cells_on_bounds(head_of(s, "spread_on_bounds", aim), bounds, first, {658, 680}, {589, 611}));
  f.push_back(cells_on_bounds(head_of(s, "at_lower(2)", aim), bounds, {2}, {49, 49}, {0, 124}));
  f.push_back(group_separation(head_of(s, "spread_sharing", aim), {without(first, {180}), false, 109, 0.0, 0.0}));
  f.push_back(group_separation(head_of(s, "spread_sharing_180", aim), {without(first, {19}), false, 109, 0.0, 0.0}));
  f.push_back(group_separation(head_of(s, "spread_neighbours", aim), {first, true, 118, 0.0, 0.0}));
  // Block 2: 25.1 % and 4.7 % at a bound, 1.25 or more from point 2 (the others of block 1
  // 2.65 or more), neighbours up to 401 share at most 53 coordinates.
  f.push_back(cells_on_bounds(head_of(s, "gathered_on_bounds", aim), bounds, second, {6989, 7016}, {1298, 1325}));
  f.push_back(distance_floor(head_of(s, "gathered_from_2", aim), {2}, second, 1.245));
  f.push_back(distance_floor(head_of(s, "spread_from_2", aim), {2}, without(first, {2}), 2.645));
  f.push_back(group_separation(head_of(s, "gathered_neighbours", aim), {range(187, 401), true, 71, 0.0, 0.0}));
  // The family: the 58 values of point 411 at the stated positions and nowhere else; 63 or
  // more coordinates in common with point 401, no other point more than 47.
  const std::vector<int> common = without(all, g.ssss_inputs);
  const std::vector<double> last = row_values(g.row544);
  std::vector<input_value> values58;
  for (int k : without(common, g.family_off_common)) values58.push_back({k, last[static_cast<std::size_t>(k - 1)]});
  f.push_back(exclusive_values(head_of(s, "family", bind), s.family_positions, values58));
  f.push_back(agreement_with(head_of(s, "family_near_401", aim), 401, all, s.family_positions, {63, 124}));
  f.push_back(agreement_with(head_of(s, "others_from_401", aim), 401, all, without(range(1, s.size), s.family_positions),
                             {0, 47}));
  // The last eleven hold one value in 65 columns and vary in the 59 others, 26 to 47 apart.
  f.push_back(common_values(head_of(s, "last_eleven", bind), range(401, s.size), common, g.ssss_inputs));
  f.push_back(group_separation(head_of(s, "last_eleven_apart", aim), {range(401, s.size), true, 26, 0.0, 0.0}));
}

// g20: its columns and bounds, the census of its values and the cells at a lower bound by
// blocks of points.
void add_g20(set_fact_list& f, const selection_structure& s) {
  f.push_back(column_span(head_of(s, "column_span", bind)));
  f.push_back(distinct_values(head_of(s, "distinct_values", aim), 724));
  f.push_back(bound_totals(head_of(s, "bound_totals", aim), 8003, 2153));
  // 2.8 %, 9.1 % and 27.8 % of the values at their lower bound.
  const auto bounds = design_bounds();
  f.push_back(cells_on_bounds(head_of(s, "lower_share(1)", aim), bounds, range(1, 200), {682, 706}, {0, 24800}));
  f.push_back(cells_on_bounds(head_of(s, "lower_share(201)", aim), bounds, range(201, 300), {1123, 1134}, {0, 12400}));
  f.push_back(cells_on_bounds(head_of(s, "lower_share(301)", aim), bounds, range(301, s.size), {6160, 6181},
                              {0, 22196}));
}

// g21: its columns and bounds, its census, the coordinate 12 of the fine points and the one
// grid point that holds its multiples.
void add_g21(set_fact_list& f, const selection_structure& s) {
  f.push_back(column_windows(head_of(s, "column_windows", bind), range(1, s.size), windows_without_3500()));
  f.push_back(distinct_values(head_of(s, "distinct_values", aim), 724));
  f.push_back(column_extremes(head_of(s, "column_distinct", aim), column_measure::distinct_values, range(1, 124),
                              {0, 14}, {0, 50}));
  f.push_back(levels_among(head_of(s, "lower_in_column(1)", aim), range(1, s.size), {{1, 700, 134}}));
  for (const stated_cell_group& g : selection_cell_groups(s.name))
    f.push_back(stated_cells(head_of(s, g.name, g.tag), g.cells));
  // Coordinate 12 at 2.0 and its multiples 0.5 to 2 in the 26 other inputs.
  const std::vector<std::pair<double, std::vector<int>>> multiples = {
      {0.5, {48, 73, 82}}, {0.6, {11, 45, 54, 56, 74, 75}}, {0.75, {77}}, {0.8, {58, 60, 70}}, {0.9, {33, 81}},
      {1.0, {12, 13, 16, 23, 26, 46, 65, 84, 105}}, {1.05, {101}}, {1.1, {62}}, {2.0, {121}}};
  std::vector<input_value> at_2;
  for (const auto& [m, inputs] : multiples)
    for (int k : inputs) at_2.push_back({k, milli_value(static_cast<int>(std::lround(m * 2000.0)))});
  f.push_back(exclusive_values(head_of(s, "multiples_only_228", aim), {228}, at_2));
}

set_fact_list facts_of(const selection_structure& s) {
  const g10_structure& g = g10_set_structure();
  const std::string prefix = s.name + ".s.";
  auto head = [&](const std::string& what, strength tag, const std::string& source = "") {
    return property_head{prefix + what, tag, source.empty() ? s.source : source};
  };
  set_fact_list f;
  std::vector<int> holds = s.keeps;
  for (const auto& o : g.off_grid)
    if (std::find(s.left_out.begin(), s.left_out.end(), o.point) == s.left_out.end()) holds.push_back(o.point);
  f.push_back(selection_of(head("selection", strength::binding), {"g10", s.placed, holds, s.left_out, s.left_out}));
  // The off-grid points at their positions, with the table's counts.
  std::vector<std::pair<int, int>> off;
  for (const auto& [pos, p] : s.placed)
    for (const auto& o : g.off_grid)
      if (o.point == p) off.emplace_back(pos, o.off);
  std::sort(off.begin(), off.end());
  f.push_back(coarse_grid(head("coarse_grid", strength::binding), off));
  std::vector<cell_value> cells;
  for (const position_value& v : s.values) cells.push_back({v.position, v.input, v.value});
  if (!cells.empty()) f.push_back(stated_cells(head("stated_cells", strength::binding), cells));
  if (!s.lacks_levels.empty()) {
    std::vector<level_count> lacks;
    for (const auto& [k, m] : s.lacks_levels) lacks.push_back({k, m, 0});
    const strength tag = s.name == "g21" ? strength::binding : strength::target;
    f.push_back(levels_held(head("levels", tag), 1, lacks));
  }
  for (const auto& part : s.parts)
    f.push_back(positions_from(head(part.name, strength::binding), "g10", {part.first, part.last}, part.points));
  for (const auto& [other, count] : s.shares)
    f.push_back(selection_overlap(head("shared_with_" + other, strength::binding), "g10", other, count));
  if (s.name == "g19") add_g19(f, s);
  if (s.name == "g20") add_g20(f, s);
  if (s.name == "g21") add_g21(f, s);
  if (s.name == "g22") {
    f.push_back(selections_cover(head("cover", strength::binding), "g10", {"g19", "g20", "g21", "self"}, 321));
    f.push_back(g22_trend_end_statement());
    // The census and the sums of thousandths stated of the 514 points: the rows given
    // in full bind; the whole-table figures are targets the search does not reach yet.
    f.push_back(thousandths_sum(head("sum(1)", strength::binding), 1, 0, 196350));
    f.push_back(thousandths_sum(head("sum(4)", strength::binding), 4, 0, 169114));
    f.push_back(thousandths_sum(head("sum(514)", strength::binding), 514, 0, 160700));
    f.push_back(thousandths_sum(head("sum_column(1)", strength::target), 0, 1, 600358));
    f.push_back(thousandths_sum(head("sum_column(124)", strength::target), 0, 124, 1034971));
    f.push_back(thousandths_sum(head("sum_table", strength::target), 0, 0, 92034854));
    f.push_back(decimal_census(head("decimal_census", strength::target), {3802, 30975, 28049, 910}));
    // Stated of the 514 points by the models of the set, as targets like the 544 table's own
    // bound totals: the coordinates at their bounds and the pair that differs the least.
    const std::string models = "models of the 514 points";
    f.push_back(bound_totals(head("bound_totals", strength::target, models), 7652, 2206));
    f.push_back(differing_coordinates(head("differing", strength::target, models), 382, 445, 12, 12));
    add_g22_statements_b(f);
    add_g22_statements_c(f);
  }
  return f;
}

const set_fact_list& facts_named(const std::string& name) {
  static const std::vector<set_fact_list> all = [] {
    std::vector<set_fact_list> out;
    for (const auto& s : selection_structures()) out.push_back(facts_of(s));
    return out;
  }();
  for (std::size_t j = 0; j < selection_structures().size(); ++j)
    if (selection_structures()[j].name == name) return all[j];
  throw std::logic_error("no selection " + name);
}

}  // namespace

const set_fact_list& g19_sample_set_facts() { return facts_named("g19"); }
const set_fact_list& g20_sample_set_facts() { return facts_named("g20"); }
const set_fact_list& g21_sample_set_facts() { return facts_named("g21"); }
const set_fact_list& g22_sample_set_facts() { return facts_named("g22"); }

}  // namespace quivane::datagen
