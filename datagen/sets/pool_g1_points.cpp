/*
 * Picks the rows of g1's table whose design values the pool takes over, treating rows with equal
 * design values as one part. choose_g1_shares reads the map through g1_map, builds the in-bounds
 * parts, measures how near each lies to its closest neighbour, then takes pinned parts, shared
 * parts and single ones. Two running needs, one for rows at the fixed values and one for the rest,
 * fall with each part taken; it throws unless both end at zero.
 */
#include "datagen/sets/pool_g1_points.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "datagen/base/design_ranges.h"
#include "driver/problem_tables.h"

namespace quivane::datagen {
namespace {

}  // namespace

g1_shares g1_map() {
  std::vector<int> map(n_uuuu);
  get_uuuu2opt(map.data());
  std::vector<double> aaaa(n_design);
  get_aaaa(aaaa.data());
  g1_shares s;
  for (int j = 0; j < n_uuuu; ++j) {
    if (map[j] > 0) {
      s.design_inputs.push_back(map[j]);
    } else {
      // An entry that is not positive gives the place of its value in aaaa, counted from 1 and
      // negated: -3 reads aaaa[2].
      s.fixed_columns.push_back(j + 1);
      s.fixed.push_back(aaaa[-map[j] - 1]);
    }
  }
  return s;
}

namespace {

// Every g1 design part inside the bounds, with its points, in g1's point order.
std::vector<g1_design_part> parts_of(const point_table& g1, const g1_shares& s) {
  std::map<std::vector<int>, std::size_t> index;
  std::vector<g1_design_part> parts;
  for (int i = 1; i <= g1.points; ++i) {
    std::vector<int> m(s.design_inputs.size());
    bool inside = true;
    for (std::size_t j = 0; j < m.size(); ++j) {
      const design_range& r = design_ranges()[s.design_inputs[j] - 1];
      // INSIDE stands last so that whole_milli still fills m[j] after an earlier column has
      // failed. Reading input j from column j + 1 relies on the map listing its design inputs
      // before its fixed values.
      inside = whole_milli(g1.at(i, static_cast<int>(j) + 1), m[j]) && m[j] >= r.low_milli && m[j] <= r.upp_milli && inside;
    }
    bool at = true;
    for (std::size_t j = 0; j < s.fixed.size(); ++j) at = at && g1.at(i, s.fixed_columns[j]) == s.fixed[j];
    auto [it, fresh] = index.emplace(m, parts.size());
    if (fresh) parts.push_back({{}, m, 0, 0.0});
    parts[it->second].g1_points.push_back(i);
    parts[it->second].at_fixed += at;
    if (!inside) parts[it->second].nearest = -1.0;  // marks a part outside the bounds
  }
  // Dropped only now, because INDEX holds positions in PARTS that an earlier erase would shift.
  std::erase_if(parts, [](const g1_design_part& p) { return p.nearest < 0.0; });
  return parts;
}

double part_gap(const g1_design_part& a, const g1_design_part& b, const std::vector<int>& inputs) {
  double sum = 0.0;
  for (std::size_t j = 0; j < inputs.size(); ++j) {
    const design_range& r = design_ranges()[inputs[j] - 1];
    const double u = (a.milli[j] - b.milli[j]) / static_cast<double>(r.upp_milli - r.low_milli);
    sum += u * u;
  }
  return std::sqrt(sum);
}

void measure_nearest(std::vector<g1_design_part>& parts, const std::vector<int>& inputs) {
  for (auto& a : parts) {
    a.nearest = 1e9;
    for (const auto& b : parts)
      if (&a != &b) a.nearest = std::min(a.nearest, part_gap(a, b, inputs));
  }
}

}  // namespace

g1_shares choose_g1_shares(const point_table& g1, int count, int at_fixed,
                           const std::vector<std::pair<int, int>>& pins, std::vector<level_budget> budgets) {
  g1_shares s = g1_map();
  // Whether part P fits the budgets of scarce levels; takes its share of them when it does.
  auto fits = [&](const g1_design_part& p) {
    // All budgets are checked before one is charged, so a refused part uses up nothing. The passes
    // below test fits last for the same reason.
    for (const level_budget& b : budgets)
      for (std::size_t j = 0; j < s.design_inputs.size(); ++j)
        if (s.design_inputs[j] == b.input && p.milli[j] == b.milli && b.count <= 0) return false;
    for (level_budget& b : budgets)
      for (std::size_t j = 0; j < s.design_inputs.size(); ++j)
        if (s.design_inputs[j] == b.input && p.milli[j] == b.milli) --b.count;
    return true;
  };
  std::vector<g1_design_part> parts = parts_of(g1, s);
  measure_nearest(parts, s.design_inputs);
  std::stable_sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) { return a.nearest < b.nearest; });
  int want_fixed = at_fixed, want_other = count - at_fixed;
  for (auto& p : parts)
    for (const auto& [slot, point] : pins)
      if (p.g1_points == std::vector<int>{point}) {
        // The part has one g1 point, so it lowers just one of the two needs; a nonzero slot keeps
        // it out of the next passes.
        p.slot = slot;
        if (!fits(p)) throw std::runtime_error("a pinned g1 point holds a scarce level");
        --(p.at_fixed ? want_fixed : want_other);
        s.parts.push_back(p);
      }
  // Parts shared by several g1 points first, then single points, each while it fits; parts
  // farther than LONELY from every other part would need a neighbour of their own.
  const double lonely = 3.1;
  for (int pass = 0; pass < 2; ++pass)
    for (const auto& p : parts) {
      const int size = static_cast<int>(p.g1_points.size());
      if ((size > 1) != (pass == 0) || p.slot != 0 || p.nearest > lonely) continue;
      // A part is taken whole or not at all: three points with two at the fixed values need two
      // places there and one among the others.
      if (p.at_fixed > want_fixed || size - p.at_fixed > want_other || !fits(p)) continue;
      want_fixed -= p.at_fixed;
      want_other -= size - p.at_fixed;
      s.parts.push_back(p);
    }
  // Points at the fixed values that no part inside the bounds offers are made up by others.
  want_other += want_fixed;
  want_fixed = 0;
  // With two fixed places unfilled, WANT_OTHER has risen by two. Only parts with no point at the
  // fixed values qualify here, and the LONELY limit no longer applies.
  for (int pass = 0; pass < 2 && want_other > 0; ++pass)
    for (const auto& p : parts) {
      const int size = static_cast<int>(p.g1_points.size());
      const bool taken = std::any_of(s.parts.begin(), s.parts.end(), [&](const auto& q) { return q.g1_points == p.g1_points; });
      if ((size > 1) != (pass == 0) || taken || p.at_fixed > 0 || size > want_other || !fits(p)) continue;
      want_other -= size;
      s.parts.push_back(p);
    }
  if (want_fixed != 0 || want_other != 0)
    throw std::runtime_error("g1's set has too few single in-bounds points to share " + std::to_string(count) +
                             ": short of " + std::to_string(want_fixed) + " at the fixed values and " +
                             std::to_string(want_other) + " others");
  return s;
}

}  // namespace quivane::datagen
