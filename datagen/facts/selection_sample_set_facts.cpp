// The facts of the four selections of the 544 points. Binding: every point is a table
// point, none twice, the stated points at their positions, the points they must hold and
// the points left out, the off-grid points and their counts, the stated values at
// positions, the levels they lack (g21), the points they share with one another, the cells
// behind the ends of the trends of g42 and g44 (g22). Target: the levels g19 holds, and the
// census, sums, bound totals and closest pair stated of the 514 points (g22).
#include <algorithm>
#include <stdexcept>

#include "datagen/facts/g10_set_structure.h"
#include "datagen/facts/pool_set_facts.h"
#include "datagen/facts/selection_structure.h"
#include "datagen/facts/trend_end_cells.h"
#include "datagen/properties/set_property_kinds.h"

namespace quivane::datagen {
namespace {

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
