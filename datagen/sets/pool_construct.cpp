#include "datagen/sets/pool_construct.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <stdexcept>
#include <string>

#include "datagen/facts/selection_cells.h"
#include "datagen/facts/selection_structure.h"

namespace quivane::datagen {
namespace {

int milli_of(double v) {
  int m = 0;
  if (!whole_milli(v, m)) throw std::invalid_argument("value off the thousandths grid");
  return m;
}

bool is_level(int k, int m) { return (m - design_ranges()[k - 1].low_milli) % 50 == 0; }

double normal(prng& random) {
  const double u = 1.0 - random.unit(), v = random.unit();
  return std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * v);
}

bool contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

}  // namespace

void pool_cells::set(int i, int k, int m, bool lock) {
  char& l = locked[(i - 1) * d + (k - 1)];
  if (l && at(i, k) != m)
    throw std::runtime_error("point " + std::to_string(i) + " input " + std::to_string(k) + ": stated " +
                             std::to_string(at(i, k)) + " and " + std::to_string(m) + " thousandths");
  if (l) return;
  at(i, k) = m;
  l = lock;
}

int draw_near(int k, double centre, double spread, prng& random, const std::vector<scarce_level>& avoid) {
  const int levels = levels_of(k);
  const double u = std::clamp(centre + spread * normal(random), 0.0, 1.0);
  int j = static_cast<int>(std::lround(u * (levels - 1)));
  for (const scarce_level& a : avoid)
    if (a.input == k && a.milli == level_milli(k, j)) j += j > 0 ? -1 : 1;
  return level_milli(k, j);
}

void place_given_rows(pool_cells& c, const g10_structure& g) {
  for (const g10_given_cells& cells : g.given) {
    const std::vector<double> v = row_values(cells.values);
    for (std::size_t j = 0; j < v.size(); ++j) {
      const int i = cells.down ? cells.point + static_cast<int>(j) : cells.point;
      const int k = cells.down ? cells.first : cells.first + static_cast<int>(j);
      if (i > c.n || k > c.d) throw std::invalid_argument("given cells beyond the table");
      c.set(i, k, milli_of(v[j]), true);
    }
  }
}

namespace {

// The selections' stated cells as table cells: (table point, input, thousandths).
std::vector<pool_pin> selection_cells() {
  std::vector<pool_pin> out;
  for (const selection_structure& s : selection_structures()) {
    const std::vector<std::pair<int, int>> fixed = fixed_positions(s);
    const std::map<int, int> at(fixed.begin(), fixed.end());
    for (const stated_cell_group& g : selection_cell_groups(s.name)) {
      if (g.tag != strength::binding) continue;
      for (const cell_value& v : g.cells)
        if (const auto it = at.find(v.point); it != at.end()) out.push_back({it->second, v.input, milli_of(v.value)});
    }
  }
  return out;
}

}  // namespace

void place_selection_cells(pool_cells& c) {
  for (const pool_pin& p : selection_cells()) c.set(p.point, p.input, p.milli, true);
}

void check_given_rows(const pool_cells& c, const g10_structure& g) {
  auto moved = [](int i, int k) {
    return std::logic_error("given cell (" + std::to_string(i) + ", " + std::to_string(k) + ") was moved");
  };
  for (const g10_given_cells& cells : g.given) {
    const std::vector<double> v = row_values(cells.values);
    for (std::size_t j = 0; j < v.size(); ++j) {
      const int i = cells.down ? cells.point + static_cast<int>(j) : cells.point;
      const int k = cells.down ? cells.first : cells.first + static_cast<int>(j);
      if (c.at(i, k) != milli_of(v[j])) throw moved(i, k);
    }
  }
  for (const pool_pin& p : selection_cells())
    if (c.at(p.point, p.input) != p.milli) throw moved(p.point, p.input);
}

// ---- the ten off-grid points ---------------------------------------------------------------

namespace {

// The inputs of the off-grid points taken as units: each group of equal inputs and each
// other input alone.
std::vector<std::vector<int>> input_units(const g10_structure& g, int d) {
  std::vector<std::vector<int>> units = g.off_grid_equal;
  for (int k = 1; k <= d; ++k) {
    bool grouped = false;
    for (const auto& u : g.off_grid_equal) grouped = grouped || contains(u, k);
    if (!grouped) units.push_back({k});
  }
  return units;
}

// Off the 0.05 grid: one thousandth towards EXACT (or inwards) when M lands on a level.
int off_level(int k, int m, double exact) {
  if (!is_level(k, m)) return m;
  const design_range& r = design_ranges()[k - 1];
  int step = exact * 1000.0 >= m ? 1 : -1;
  if (m + step > r.upp_milli || m + step < r.low_milli) step = -step;
  return m + step;
}

// Which units of a point hold on-grid values: the ON inputs nearest to a bound, never a
// scaled one, whole units only. A unit with a stated value (FIXED, thousandths, or -1) is on
// the grid as its value is.
std::vector<char> on_grid_units(const std::vector<std::vector<int>>& units, const std::vector<double>& value,
                                const std::vector<int>& fixed, const g10_structure& g, int on) {
  std::vector<char> chosen(units.size(), 0);
  for (std::size_t u = 0; u < units.size(); ++u) {
    if (fixed[u] < 0 || !is_level(units[u][0], fixed[u])) continue;
    chosen[u] = 1;
    on -= static_cast<int>(units[u].size());
  }
  std::vector<int> order(units.size());
  std::iota(order.begin(), order.end(), 0);
  auto to_bound = [&](int u) {
    const design_range& r = design_ranges()[units[u][0] - 1];
    return std::min(std::fabs(value[u] - r.low), std::fabs(value[u] - r.upp)) / (r.upp - r.low);
  };
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return to_bound(a) < to_bound(b); });
  for (int u : order) {
    if (fixed[u] >= 0) continue;
    const int size = static_cast<int>(units[u].size());
    // Input 1 holds the stated values of column 1, off the grid at the off-grid points.
    if (contains(g.off_grid_scaled, units[u][0]) || units[u][0] == 1 || size > on) continue;
    chosen[u] = 1;
    on -= size;
  }
  if (on != 0) throw std::runtime_error("cannot meet an off-grid point's count of on-grid inputs");
  return chosen;
}

}  // namespace

void place_off_grid(pool_cells& c, const g10_structure& g, prng& random) {
  const auto units = input_units(g, c.d);
  const double base_factor = 0.888, t_unit = 1.0 - 0.807;  // point 4's factor; 53's step from 21
  const double t4 = (1.0 - base_factor) / t_unit;
  // The direction from point 21 to point 53, per unit of inputs, in physical units.
  std::vector<double> dir(units.size());
  double scaled_len2 = 0.0;
  for (std::size_t u = 0; u < units.size(); ++u) {
    const int k = units[u][0];
    const design_range& r = design_ranges()[k - 1];
    if (contains(g.off_grid_scaled, k)) {
      dir[u] = -t_unit * (c.at(4, k) / 1000.0) / base_factor;
      scaled_len2 += static_cast<double>(units[u].size()) * std::pow(dir[u] / (r.upp - r.low), 2);
    }
  }
  std::vector<int> free_units;
  for (std::size_t u = 0; u < units.size(); ++u)
    if (!contains(g.off_grid_scaled, units[u][0])) free_units.push_back(static_cast<int>(u));
  shuffle(free_units, random);
  const double rest = std::sqrt(std::max(0.0, 1.66 * 1.66 - scaled_len2) / (c.d - 24.0));
  int decreasing = 89 - 24;
  for (int u : free_units) {
    const design_range& r = design_ranges()[units[u][0] - 1];
    const double size = rest * (0.6 + 0.8 * random.unit()) * (r.upp - r.low);
    const int n = static_cast<int>(units[u].size());
    dir[u] = decreasing >= n ? -size : size;
    if (decreasing >= n) decreasing -= n;
  }
  for (const auto& p : g.off_grid) {
    if (p.point == 4) continue;
    const double t = (1.0 - p.factor) / t_unit;
    const double noise = (p.point == 11 || p.point == 53) ? 0.017 : 0.03;
    std::vector<double> value(units.size());
    for (std::size_t u = 0; u < units.size(); ++u) {
      const int k = units[u][0];
      const design_range& r = design_ranges()[k - 1];
      const bool scaled = contains(g.off_grid_scaled, k);
      const double p4 = c.at(4, k) / 1000.0;
      double v = scaled ? p.factor * std::round(p4 / base_factor * 1000.0) / 1000.0
                        : p4 + (t - t4) * dir[u] + noise * (2.0 * random.unit() - 1.0);
      value[u] = std::clamp(v, r.low, r.upp);
    }
    // A unit with a stated cell takes that value whole.
    std::vector<int> fixed(units.size(), -1);
    for (std::size_t u = 0; u < units.size(); ++u)
      for (int kk : units[u]) {
        if (!c.is_locked(p.point, kk)) continue;
        if (fixed[u] >= 0 && fixed[u] != c.at(p.point, kk))
          throw std::runtime_error("point " + std::to_string(p.point) + ": unequal stated values in a group of equal inputs");
        fixed[u] = c.at(p.point, kk);
      }
    const std::vector<char> on = on_grid_units(units, value, fixed, g, c.d - p.off);
    for (std::size_t u = 0; u < units.size(); ++u) {
      const int k = units[u][0];
      const design_range& r = design_ranges()[k - 1];
      int m = static_cast<int>(std::lround(value[u] * 1000.0));
      if (fixed[u] >= 0) {
        m = fixed[u];
      } else if (on[u]) {
        const double to_low = (value[u] - r.low) / (r.upp - r.low);
        m = to_low < 0.08 ? r.low_milli : to_low > 0.92 ? r.upp_milli
                                                         : r.low_milli + 50 * static_cast<int>(std::lround((m - r.low_milli) / 50.0));
      } else {
        m = off_level(k, m, value[u]);
      }
      for (int kk : units[u]) c.set(p.point, kk, m, true);
    }
  }
  for (const auto& p : g.off_grid) c.role[p.point - 1] = pool_role::off_grid;
}

// ---- spread points -------------------------------------------------------------------------

void place_spread(pool_cells& c, const g10_structure& g, const std::vector<int>& held_elsewhere, prng& random) {
  std::vector<int> spread;
  for (int i = 2; i < g.first_late; ++i)
    if (!contains(g.clustered_early, i)) spread.push_back(i);
  c.role[0] = pool_role::spread;
  for (int i : spread) c.role[i - 1] = pool_role::spread;
  const int n = static_cast<int>(spread.size()) + 1;  // with point 1
  for (int k = 1; k <= c.d; ++k) {
    const int levels = levels_of(k);
    // Bound levels hold about three quarters of an inner level's count.
    const double inner = n / (levels - 2 + 2 * 0.765);
    auto scarce_count = [&](int m) {
      for (std::size_t e = 0; e < g.scarce.size(); ++e)
        if (g.scarce[e].input == k && g.scarce[e].milli == m) return g.scarce[e].count - held_elsewhere[e];
      return -1;
    };
    std::vector<int> pool;
    for (int j = 0; j < levels; ++j) {
      const int scarce = scarce_count(level_milli(k, j));
      const double want = scarce >= 0 ? scarce : (j == 0 || j == levels - 1) ? 0.765 * inner : inner;
      pool.insert(pool.end(), static_cast<std::size_t>(want), level_milli(k, j));
    }
    while (static_cast<int>(pool.size()) < n) {
      const int m = level_milli(k, 1 + random.below(levels - 2));
      if (scarce_count(m) < 0) pool.push_back(m);
    }
    std::vector<int> open;
    for (int i : joined(spread, {1})) {
      if (!c.is_locked(i, k)) {
        open.push_back(i);
        continue;
      }
      const auto it = std::find(pool.begin(), pool.end(), c.at(i, k));
      pool.erase(it == pool.end() ? pool.begin() + random.below(static_cast<int>(pool.size())) : it);
    }
    shuffle(pool, random);
    for (std::size_t j = 0; j < open.size(); ++j) c.set(open[j], k, pool[j], false);
  }
}

// ---- clustered points ----------------------------------------------------------------------

cluster_place place_of_cluster(const g1_shares& g1, prng& random) {
  cluster_place place;
  place.centre.assign(124, 0.0);
  for (int k = 1; k <= 124; ++k) {
    const auto it = std::find(g1.design_inputs.begin(), g1.design_inputs.end(), k);
    if (it != g1.design_inputs.end()) {
      std::vector<double> u;
      for (const auto& p : g1.parts) u.push_back(unit_of(k, p.milli[it - g1.design_inputs.begin()]));
      std::nth_element(u.begin(), u.begin() + u.size() / 2, u.end());
      place.centre[k - 1] = u[u.size() / 2];
      continue;
    }
    // Lower bound in about a fifth of the columns, mostly the lower part of the range.
    const double r = random.unit();
    place.centre[k - 1] = r < 0.3 ? -0.15 : r < 0.55 ? 0.25 * random.unit() : r < 0.9 ? 0.25 + 0.5 * random.unit()
                                                                                     : 0.75 + 0.25 * random.unit();
  }
  return place;
}

namespace {

void draw_point(pool_cells& c, int i, const cluster_place& place, double spread, prng& random,
                const std::vector<int>& only) {
  for (int k = 1; k <= c.d; ++k)
    if (only.empty() || contains(only, k)) c.draw(i, k, draw_near(k, place.centre[k - 1], spread, random, place.avoid));
}

bool any_locked(const pool_cells& c, int i) {
  for (int k = 1; k <= c.d; ++k)
    if (c.is_locked(i, k)) return true;
  return false;
}

void lock_point(pool_cells& c, int i) {
  for (int k = 1; k <= c.d; ++k) c.locked[(i - 1) * c.d + k - 1] = 1;
}

// The cells of point I that draw_point drew (ONLY, or every input), the given ones not.
void mark_drawn(pool_cells& c, int i, const std::vector<int>& only) {
  for (int k = 1; k <= c.d; ++k)
    if ((only.empty() || contains(only, k)) && !c.is_locked(i, k)) c.drawn[(i - 1) * c.d + k - 1] = 1;
}

double unit_gap(const pool_cells& c, int a, int b) {
  double sum = 0.0;
  for (int k = 1; k <= c.d; ++k) {
    const double d = unit_of(k, c.at(a, k)) - unit_of(k, c.at(b, k));
    sum += d * d;
  }
  return std::sqrt(sum);
}

// Member M of the star around CENTRE: the centre moved by whole steps in COUNT of INPUTS,
// the steps then grown or shrunk until M lies within [0.55, 0.73] of the centre.
// Stated cells of M keep their values (those off the centre's count among the COUNT) and
// are never chosen; the inputs in MUST always are.
void draw_member(pool_cells& c, int m, int centre, const std::vector<int>& inputs, int count, int down, int up,
                 prng& random, const std::vector<int>& must) {
  std::vector<int> chosen;
  for (int k : inputs)
    if (!c.is_locked(m, k) && !contains(must, k)) chosen.push_back(k);
  for (int k = 1; k <= c.d; ++k) {
    if (c.is_locked(m, k)) {
      count -= c.at(m, k) != c.at(centre, k);
      continue;
    }
    c.set(m, k, c.at(centre, k), true);
  }
  shuffle(chosen, random);
  chosen.resize(static_cast<std::size_t>(std::clamp(count - static_cast<int>(must.size()), 0, static_cast<int>(chosen.size()))));
  chosen.insert(chosen.begin(), must.begin(), must.end());
  std::vector<int> steps(chosen.size());
  for (std::size_t j = 0; j < chosen.size(); ++j) {
    const int k = chosen[j];
    const design_range& r = design_ranges()[k - 1];
    int s = 1 + random.below(random.below(3) == 0 ? 3 : 2);
    if (random.below(2) == 0) s = -s;
    s = std::clamp(s, -down, up);
    if (c.at(centre, k) + 50 * s > r.upp_milli || c.at(centre, k) + 50 * s < r.low_milli) s = -s;
    if (c.at(centre, k) + 50 * s > r.upp_milli || c.at(centre, k) + 50 * s < r.low_milli) s = s > 0 ? 1 : -1;
    if (c.at(centre, k) + 50 * s > r.upp_milli) s = -1;
    if (c.at(centre, k) + 50 * s < r.low_milli) s = 1;
    steps[j] = s;
  }
  for (int round = 0; round < 400; ++round) {
    for (std::size_t j = 0; j < chosen.size(); ++j) c.at(m, chosen[j]) = c.at(centre, chosen[j]) + 50 * steps[j];
    const double dist = unit_gap(c, m, centre);
    if (dist >= 0.55 && dist <= 0.73) return;
    const int j = random.below(static_cast<int>(chosen.size()));
    const int k = chosen[j];
    const design_range& r = design_ranges()[k - 1];
    const int grown = steps[j] + (steps[j] > 0 ? 1 : -1), shrunk = steps[j] - (steps[j] > 0 ? 1 : -1);
    const int next = dist > 0.73 ? (shrunk == 0 ? steps[j] : shrunk) : grown;
    const int v = c.at(centre, k) + 50 * next;
    if (next >= -down && next <= up && v >= r.low_milli && v <= r.upp_milli) steps[j] = next;
  }
  throw std::runtime_error("cannot place star member " + std::to_string(m));
}

}  // namespace

void place_stars(pool_cells& c, const g10_structure& g, const cluster_place& place, prng& random) {
  const std::vector<int> still = g.last_ten_still;
  std::vector<int> ssss_moving = without(g.ssss_inputs, still);
  for (const g10_star& s : g.stars) {
    c.role[s.centre - 1] = pool_role::star_centre;
    if (s.centre == c.n) {
    } else if (!s.ssss_only) {
      draw_point(c, s.centre, place, place.spread, random, {});
      mark_drawn(c, s.centre, {});
      lock_point(c, s.centre);
    } else {
      // The inputs in which a member has a stated cell keep the last point's value.
      std::vector<int> moving;
      for (int k : ssss_moving)
        if (std::none_of(s.members.begin(), s.members.end(), [&](int m) { return c.is_locked(m, k); }))
          moving.push_back(k);
      for (int k = 1; k <= c.d; ++k) c.draw(s.centre, k, c.at(c.n, k));
      draw_point(c, s.centre, place, 0.3, random, moving);
      mark_drawn(c, s.centre, moving);
      lock_point(c, s.centre);
    }
    const std::vector<int> all = range(1, c.d);
    // The member just before the last ten in the selections' order: the last eleven vary in
    // every input of ssss2opt, so it leaves the inputs that the last ten share.
    int eleventh = 0;
    for (const g10_star& t : g.stars)
      for (int m : joined(t.members, {t.centre}))
        if (t.ssss_only && m < c.n - 9) eleventh = std::max(eleventh, m);
    for (int m : s.members) {
      c.role[m - 1] = pool_role::star_member;
      c.star_of[m - 1] = s.centre;
      const bool last_ten = m > c.n - 10;
      const std::vector<int>& inputs = !s.ssss_only ? all : last_ten ? ssss_moving : g.ssss_inputs;
      const int count = s.fewest + random.below(s.most - s.fewest + 1);
      draw_member(c, m, s.centre, inputs, count, s.down, s.up, random, m == eleventh ? still : std::vector<int>{});
    }
  }
}

void place_pair(pool_cells& c, const g10_structure& g, const cluster_place& place, prng& random) {
  const int a = g.pair_a, b = g.pair_b;
  for (int k = 1; k <= c.d; ++k) c.set(a, k, c.at(c.n, k), false);
  draw_point(c, a, place, 0.3, random, g.ssss_inputs);
  for (int k : g.pair_off_common)
    while (c.at(a, k) == c.at(c.n, k)) c.at(a, k) = level_milli(k, random.below(levels_of(k)));
  for (int k = 1; k <= c.d; ++k) c.set(b, k, c.at(a, k), false);
  for (int k : g.pair_columns) c.at(b, k) += c.at(a, k) + 100 <= design_ranges()[k - 1].upp_milli ? 100 : -100;
  lock_point(c, a);
  lock_point(c, b);
  c.role[a - 1] = c.role[b - 1] = pool_role::pair;
  // The third point of the family beside the group of 40: the group's values in the inputs
  // outside ssss2opt but seven, where it holds levels of its own.
  const int f = g.family_extra;
  for (int k = 1; k <= c.d; ++k) c.set(f, k, c.at(c.n, k), false);
  draw_point(c, f, place, 0.3, random, g.ssss_inputs);
  for (int k : g.family_off_common)
    while (c.at(f, k) == c.at(c.n, k)) c.at(f, k) = level_milli(k, random.below(levels_of(k)));
  for (const scarce_level& s : g.scarce)
    if (c.at(f, s.input) == s.milli) c.at(f, s.input) = level_milli(s.input, 0);
  lock_point(c, f);
  c.role[f - 1] = pool_role::pair;
}

std::vector<int> place_g1_copies(pool_cells& c, const g1_shares& g1, const std::vector<int>& slots,
                                 const cluster_place& place, prng& random) {
  std::vector<int> order;
  for (std::size_t p = 0; p < g1.parts.size(); ++p)
    if (g1.parts[p].slot == 0) order.push_back(static_cast<int>(p));
  if (order.size() > slots.size()) throw std::runtime_error("fewer clustered slots than shared g1 points");
  // Parts with fewer coordinates at the lower bound come first along the list.
  auto lows = [&](int p) {
    int n = 0;
    for (std::size_t j = 0; j < g1.design_inputs.size(); ++j)
      n += g1.parts[p].milli[j] == design_ranges()[g1.design_inputs[j] - 1].low_milli;
    return n;
  };
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return lows(a) < lows(b); });
  // Spread the free slots evenly among the copies.
  const std::size_t spare = slots.size() - order.size();
  std::vector<int> copy_slots;
  for (std::size_t j = 0; j < slots.size(); ++j)
    if (spare == 0 || (j * spare) / slots.size() == ((j + 1) * spare) / slots.size()) copy_slots.push_back(slots[j]);
  copy_slots.resize(order.size());
  std::vector<int> used(g1.parts.size());
  for (std::size_t p = 0; p < g1.parts.size(); ++p) used[p] = g1.parts[p].slot;
  for (std::size_t j = 0; j < order.size(); ++j) used[order[j]] = copy_slots[j];
  for (std::size_t p = 0; p < g1.parts.size(); ++p) {
    const int i = used[p];
    for (std::size_t q = 0; q < g1.design_inputs.size(); ++q) c.set(i, g1.design_inputs[q], g1.parts[p].milli[q], true);
    draw_point(c, i, place, place.spread, random, {});
    c.role[i - 1] = pool_role::g1_copy;
  }
  return used;
}

namespace {

double gap_over(const pool_cells& c, int a, int b, const std::vector<int>& inputs) {
  double sum = 0.0;
  for (int k : inputs) {
    const double d = unit_of(k, c.at(a, k)) - unit_of(k, c.at(b, k));
    sum += d * d;
  }
  return std::sqrt(sum);
}

}  // namespace

// Each free slot becomes a hub for a few lonely clustered points (whose nearest other
// point lies beyond the clustered window): their mean on the levels in the design inputs
// of g1's map, and one shared draw in the other inputs, which the lonely points take too.
void place_free_clustered(pool_cells& c, const std::vector<int>& slots, const std::vector<int>& clustered,
                          const std::vector<int>& design_inputs, const cluster_place& place, prng& random) {
  std::vector<int> placed = clustered;
  for (int i : slots) {
    c.role[i - 1] = pool_role::clustered;
    draw_point(c, i, place, place.spread, random, {});
  }
  auto nearest = [&](int a) {
    double best = 1e9;
    for (int b : placed)
      if (a != b) best = std::min(best, unit_gap(c, a, b));
    return best;
  };
  const std::vector<int> others = without(range(1, c.d), design_inputs);
  for (int i : slots) {
    if (any_locked(c, i)) continue;
    std::vector<int> lonely;
    for (int a : placed)
      if (nearest(a) > 2.7) lonely.push_back(a);
    if (lonely.empty()) break;
    // A lonely point whose cells are all stated gets a close variant of its own.
    const auto fixed = std::find_if(lonely.begin(), lonely.end(), [&](int a) {
      for (int k = 1; k <= c.d; ++k)
        if (!c.is_locked(a, k)) return false;
      return true;
    });
    if (fixed != lonely.end()) {
      std::vector<int> moved = range(1, c.d);
      shuffle(moved, random);
      moved.resize(24);
      for (int k = 1; k <= c.d; ++k) c.draw(i, k, c.at(*fixed, k));
      for (int k : moved) {
        const design_range& r = design_ranges()[k - 1];
        c.draw(i, k, c.at(*fixed, k) + (c.at(*fixed, k) + 50 <= r.upp_milli ? 50 : -50));
      }
      placed.push_back(i);
      continue;
    }
    // The lonely point with the most lonely neighbours within 5.2, and up to five of them;
    // a point beyond 3.0 with none takes the midpoint towards its nearest point first.
    std::vector<int> group;
    int blend = 0;  // how many of the group take the hub's other inputs
    for (int a : lonely) {
      std::vector<int> near = {a};
      for (int b : lonely)
        if (b != a && near.size() < 6 && gap_over(c, a, b, design_inputs) < 5.2) near.push_back(b);
      if (near.size() == 1 && nearest(a) > 3.0) {
        int b = -1;
        for (int x : placed)
          if (x != a && (b < 0 || gap_over(c, a, x, design_inputs) < gap_over(c, a, b, design_inputs))) b = x;
        group = {a, b};
        blend = 1;
        break;
      }
      if (near.size() > group.size()) group = near, blend = static_cast<int>(near.size());
    }
    for (int k : design_inputs) {
      int sum = 0;
      for (int a : group) sum += (c.at(a, k) - design_ranges()[k - 1].low_milli) / 50;
      int j = static_cast<int>(std::lround(sum / static_cast<double>(group.size())));
      for (const scarce_level& a : place.avoid)
        if (a.input == k && a.milli == level_milli(k, j)) j += j > 0 ? -1 : 1;
      c.draw(i, k, level_milli(k, j));
    }
    for (int k : others)
      for (int j = 0; j < blend; ++j) c.draw(group[j], k, c.at(i, k));
    placed.push_back(i);
  }
}

}  // namespace quivane::datagen
