#include "datagen/sets/pool_exports.h"

#include <algorithm>
#include <map>
#include <set>

#include "datagen/facts/g10_set_structure.h"
#include "datagen/properties/set_measures.h"
#include "driver/problem_tables.h"

namespace quivane::datagen {
namespace {

std::vector<int> design_inputs_of(const std::vector<int>& map) {
  std::vector<int> out;
  for (int j : map)
    if (j > 0) out.push_back(j);
  return out;
}

// Table points whose restriction to INPUTS equals a row of g1's design part.
std::vector<int> g1_copies(const point_table& table, const point_table& g1, const std::vector<int>& inputs) {
  std::vector<int> columns(inputs.size());
  for (std::size_t j = 0; j < inputs.size(); ++j) columns[j] = static_cast<int>(j) + 1;
  std::set<std::vector<std::uint64_t>> parts;
  for (int i = 1; i <= g1.points; ++i) parts.insert(row_bits(g1, i, columns));
  std::vector<int> out;
  for (int i = 1; i <= table.points; ++i)
    if (parts.count(row_bits(table, i, inputs))) out.push_back(i);
  return out;
}

// Up to COUNT points of ORDER, distinct in INPUTS.
std::vector<int> distinct_in(const point_table& table, const std::vector<int>& order, const std::vector<int>& inputs,
                             int count) {
  std::set<std::vector<std::uint64_t>> seen;
  std::vector<int> out;
  for (int p : order)
    if (static_cast<int>(out.size()) < count && seen.insert(row_bits(table, p, inputs)).second) out.push_back(p);
  return out;
}

}  // namespace

std::vector<pool_export> pool_exports(const point_table& table, const point_table& g1) {
  const g10_structure& g = g10_set_structure();
  std::vector<int> uuuu(n_uuuu), eeee(n_eeee), ssss(n_ssss_inputs), rrrr(n_rrrr);
  get_uuuu2opt(uuuu.data());
  get_eeee2opt(eeee.data());
  get_ssss2opt(ssss.data());
  get_rrrr2opt(rrrr.data());
  const std::vector<int> g1_inputs = design_inputs_of(uuuu);
  const std::vector<int> copies = g1_copies(table, g1, g1_inputs);
  // The on-grid clustered points: the family of 43 first, then the others that copy no g1
  // point (the star around 406 last), then the g1 copies. The last 18 of the star around
  // 406 are shared with no set.
  std::vector<int> clustered = joined(g.clustered_early, range(g.first_late, g.points));
  for (const auto& o : g.off_grid) clustered = without(clustered, {o.point});
  std::vector<int> family = {g.pair_a, g.pair_b, g.family_extra}, star406;
  for (const auto& s : g.stars) {
    if (s.ssss_only) family = joined(joined(family, s.members), {s.centre});
    else star406 = joined(s.members, {s.centre});
  }
  const std::vector<int> others = without(without(without(clustered, family), copies), star406);
  std::vector<int> unused(star406.end() - 18, star406.end());
  std::vector<int> order = family;
  for (const auto& part : {others, without(star406, unused), copies}) order.insert(order.end(), part.begin(), part.end());
  std::vector<pool_export> out;
  out.push_back({"g1", g1_inputs, copies, 162, 155});
  out.push_back({"xeeee", design_inputs_of(eeee), std::vector<int>(copies.begin(), copies.begin() + std::min<std::size_t>(115, copies.size())), 115, 107});
  out.push_back({"xssss", design_inputs_of(ssss), distinct_in(table, order, design_inputs_of(ssss), 213), 213, 198});
  out.push_back({"xrrrr", rrrr, distinct_in(table, order, rrrr, 141), 141, -1});
  return out;
}

}  // namespace quivane::datagen
