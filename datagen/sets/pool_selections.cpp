#include "datagen/sets/pool_selections.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "datagen/facts/g10_set_structure.h"
#include "datagen/facts/selection_cells.h"
#include "datagen/facts/selection_structure.h"
#include "datagen/sets/prng.h"

namespace quivane::datagen {
namespace {

using point_set = std::set<int>;

const selection_structure& structure(const std::string& name) {
  for (const auto& s : selection_structures())
    if (s.name == name) return s;
  throw std::logic_error("no selection " + name);
}

// The table points a selection must hold: those placed and those it keeps.
point_set kept(const selection_structure& s) {
  point_set out(s.keeps.begin(), s.keeps.end());
  for (const auto& [pos, p] : s.placed) out.insert(p);
  return out;
}

bool may_leave(const selection_structure& s, int p) {
  if (kept(s).count(p)) return false;
  return s.may_leave.empty() || std::count(s.may_leave.begin(), s.may_leave.end(), p);
}

// Takes up to N points of POOL into OUT (and out of POOL), in the order of POOL.
void take(std::vector<int>& pool, point_set& out, int n, const std::vector<const point_set*>& into = {}) {
  for (auto it = pool.begin(); it != pool.end() && n > 0;) {
    out.insert(*it);
    for (const point_set* s : into) const_cast<point_set*>(s)->insert(*it);
    it = pool.erase(it);
    --n;
  }
  if (n > 0) throw std::runtime_error("too few points to leave out");
}

struct left_out_sets {
  point_set l19, l20, l21, l22;
};

// The counts: g19 leaves out 133 (125 spread, 8 clustered), g20 65, g21 99, g22 the 30
// stated; g21 shares 357 with g19 and 397 with g20 and holds all that g22 leaves out; 321
// points lie in all four. So 45 are left out of g19 and g21, 17 of g20 and g21, and of
// g19 and g20 42 less those g22 leaves out of g19 too.
left_out_sets choose_left_out(const point_table& t, prng& random) {
  const g10_structure& g = g10_set_structure();
  const selection_structure &s19 = structure("g19"), &s20 = structure("g20"), &s21 = structure("g21"),
                            &s22 = structure("g22");
  left_out_sets l;
  l.l22 = point_set(s22.left_out.begin(), s22.left_out.end());
  const std::vector<int> spread = without(range(1, g.first_late - 1), g.clustered_early);
  auto is_spread = [&](int p) { return std::count(spread.begin(), spread.end(), p) > 0; };
  // Every holder of a level g19 lacks is left out of g19.
  for (const auto& [k, m] : s19.lacks_levels)
    for (int i = 1; i <= t.points; ++i)
      if (static_cast<int>(t.at(i, k) * 1000.0 + 0.5) == m) l.l19.insert(i);
  for (int p : l.l19)
    if (!may_leave(s19, p)) throw std::runtime_error("point " + std::to_string(p) + " holds a level g19 lacks");
  for (const auto& [k, m] : s21.lacks_levels)
    for (int i = 1; i <= t.points; ++i)
      if (static_cast<int>(t.at(i, k) * 1000.0 + 0.5) == m) l.l21.insert(i);
  // Left out of g19 and g21: the lacking holders g21 may leave, then spread points.
  std::vector<int> both;
  for (int p : spread)
    if (may_leave(s19, p) && may_leave(s21, p) && !l.l22.count(p) && !l.l21.count(p) && !l.l19.count(p)) both.push_back(p);
  shuffle(both, random);
  for (int p : l.l21)
    if (!may_leave(s19, p)) throw std::runtime_error("point " + std::to_string(p) + " lacked by g21 is kept by g19");
  for (int p : l.l21) l.l19.insert(p);
  const int in19and21 = static_cast<int>(l.l21.size());
  if (in19and21 > 45) throw std::runtime_error("more than 45 points left out of g19 and g21");
  take(both, l.l19, 45 - in19and21, {&l.l21});
  // g19 and g22 share 382 points: one point that g22 leaves out is left out of g19 too.
  const auto out_of_both = [&] {
    return std::count_if(l.l19.begin(), l.l19.end(), [&](int p) { return l.l22.count(p) > 0; });
  };
  for (int p : s22.left_out) {
    if (out_of_both() > 0) break;
    if (is_spread(p) && may_leave(s19, p)) l.l19.insert(p);
  }
  // Left out of g19 and g20 (not g21), then of g20 and g21 (not g19), then of one only.
  const int y = static_cast<int>(out_of_both());
  std::vector<int> pool19_20;
  for (int p : spread)
    if (!l.l19.count(p) && !l.l21.count(p) && !l.l22.count(p) && may_leave(s19, p) && may_leave(s20, p))
      pool19_20.push_back(p);
  shuffle(pool19_20, random);
  take(pool19_20, l.l19, 42 - y, {&l.l20});
  std::vector<int> b_and_c;
  for (int p : spread)
    if (!l.l19.count(p) && !l.l21.count(p) && !l.l20.count(p) && !l.l22.count(p) && may_leave(s20, p) && may_leave(s21, p))
      b_and_c.push_back(p);
  shuffle(b_and_c, random);
  take(b_and_c, l.l20, 17, {&l.l21});
  // Each of the rest left out of one selection only: g19 up to 125 spread and 8 clustered
  // points, g20 up to 65, g21 up to 99.
  auto free_point = [&](int p) { return !l.l19.count(p) && !l.l20.count(p) && !l.l21.count(p) && !l.l22.count(p); };
  const int spread19 = static_cast<int>(std::count_if(l.l19.begin(), l.l19.end(), is_spread));
  const int clustered19 = static_cast<int>(l.l19.size()) - spread19;
  std::vector<int> only19s, only19c, only20, only21;
  for (int p = 1; p <= t.points; ++p) {
    if (!free_point(p)) continue;
    const bool on_grid = std::none_of(g.off_grid.begin(), g.off_grid.end(), [&](const auto& o) { return o.point == p; });
    if (may_leave(s19, p) && is_spread(p)) only19s.push_back(p);
    if (may_leave(s19, p) && !is_spread(p) && on_grid && p != 312) only19c.push_back(p);
  }
  shuffle(only19s, random);
  shuffle(only19c, random);
  take(only19s, l.l19, 125 - spread19);
  take(only19c, l.l19, 8 - clustered19);
  for (int p = 1; p <= t.points; ++p)
    if (free_point(p) && may_leave(s20, p)) only20.push_back(p);
  shuffle(only20, random);
  take(only20, l.l20, 65 - static_cast<int>(l.l20.size()));
  for (int p = 1; p <= t.points; ++p)
    if (free_point(p) && may_leave(s21, p)) only21.push_back(p);
  shuffle(only21, random);
  take(only21, l.l21, 99 - static_cast<int>(l.l21.size()));
  return l;
}

// The order of a selection: its placed points at their positions, points with the stated
// values where those are, then the rest of its points in a shuffled order, each block of
// positions filled from the points that belong to it (BLOCK: the last position of each
// block and the table points it draws from).
std::vector<int> order_of(const point_table& t, const selection_structure& s, const point_set& left_out,
                          const std::vector<std::pair<int, point_set>>& blocks, prng& random) {
  std::vector<int> order(s.size + 1, 0);
  point_set used;
  for (const auto& [pos, p] : fixed_positions(s)) {
    order[pos] = p;
    used.insert(p);
  }
  std::vector<int> rest;
  for (int p = 1; p <= t.points; ++p)
    if (!left_out.count(p) && !used.count(p)) rest.push_back(p);
  shuffle(rest, random);
  // The stated values, and the cells stated at positions the structure leaves open.
  std::vector<position_value> values = s.values;
  for (const stated_cell_group& g : selection_cell_groups(s.name)) {
    if (g.tag != strength::binding) continue;
    for (const cell_value& c : g.cells)
      if (order[c.point] == 0) values.push_back({c.point, c.input, c.value});
  }
  // STEP on each block: its first and last positions and its members.
  const auto each_block = [&](const auto& step) {
    int first = 1;
    for (const auto& [last, members] : blocks) {
      step(first, last, members);
      first = last + 1;
    }
  };
  // The holders of stated values first, in every block, then the rest of each block.
  each_block([&](int first, int last, const point_set& members) {
    for (const position_value& v : values) {
      if (v.position < first || v.position > last || order[v.position] != 0) continue;
      const auto it =
          std::find_if(rest.begin(), rest.end(), [&](int p) { return members.count(p) && t.at(p, v.input) == v.value; });
      if (it == rest.end()) continue;  // the facts report the miss
      order[v.position] = *it;
      rest.erase(it);
    }
  });
  each_block([&](int first, int last, const point_set& members) {
    for (int pos = first; pos <= last; ++pos) {
      if (order[pos] != 0) continue;
      const auto it = std::find_if(rest.begin(), rest.end(), [&](int p) { return members.count(p) > 0; });
      if (it == rest.end()) throw std::runtime_error(s.name + ": no point for position " + std::to_string(pos));
      order[pos] = *it;
      rest.erase(it);
    }
  });
  if (!rest.empty()) throw std::runtime_error(s.name + ": points left over");
  return std::vector<int>(order.begin() + 1, order.end());
}

point_set all_points(int n) {
  point_set out;
  for (int p = 1; p <= n; ++p) out.insert(p);
  return out;
}

}  // namespace

std::vector<selection_order> make_selections(const point_table& table, std::uint64_t seed) {
  prng random(seed);
  const g10_structure& g = g10_set_structure();
  const left_out_sets l = choose_left_out(table, random);
  const std::vector<int> spread = without(range(1, g.first_late - 1), g.clustered_early);
  point_set early(spread.begin(), spread.end());
  for (const auto& o : g.off_grid) early.insert(o.point);
  early.insert(312);
  point_set late = all_points(table.points);
  for (int p : early) late.erase(p);
  point_set from_316;
  for (int p = 316; p <= table.points; ++p) from_316.insert(p);
  std::vector<selection_order> out;
  out.push_back({"g19", order_of(table, structure("g19"), l.l19, {{186, early}, {411, late}}, random)});
  out.push_back({"g20", order_of(table, structure("g20"), l.l20, {{479, all_points(table.points)}}, random)});
  point_set first21 = all_points(315);
  out.push_back({"g21", order_of(table, structure("g21"), l.l21, {{216, first21}, {445, from_316}}, random)});
  // g22's spread part holds clustered points at positions 2, 120, 281 and 309 only.
  point_set spread_and_fine(spread.begin(), spread.end());
  for (const auto& o : g.off_grid) spread_and_fine.insert(o.point);
  point_set clustered22 = all_points(table.points);
  for (int p : spread_and_fine) clustered22.erase(p);
  // Its first 312 positions hold points of 1 to 315, the rest points from 316 on.
  point_set clustered_early22, clustered_late22;
  for (int p : clustered22) (p < 316 ? clustered_early22 : clustered_late22).insert(p);
  out.push_back({"g22", order_of(table, structure("g22"), l.l22,
                                 {{119, spread_and_fine},
                                  {120, clustered_early22},
                                  {280, spread_and_fine},
                                  {281, clustered_early22},
                                  {308, spread_and_fine},
                                  {309, clustered_early22},
                                  {312, spread_and_fine},
                                  {514, clustered_late22}},
                                 random)});
  return out;
}

std::vector<double> selection_table(const point_table& table, const std::vector<int>& order) {
  const int n = static_cast<int>(order.size());
  std::vector<double> s(static_cast<std::size_t>(n) * table.inputs);
  for (int k = 1; k <= table.inputs; ++k)
    for (int i = 0; i < n; ++i) s[i + static_cast<std::size_t>(k - 1) * n] = table.at(order[i], k);
  return s;
}

}  // namespace quivane::datagen
