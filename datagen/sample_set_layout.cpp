// Placing the facts of a sample set on integer-coded cells: codes per column, ties,
// locks, and the choice of the points that hold every fixed value.
#include "datagen/sample_set_layout.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <string>

namespace quivane::datagen {
namespace {

// Declared noreturn, so code_of can end in a call to it without returning a value.
[[noreturn]] void fail(const std::string& what) { throw std::invalid_argument(what); }

bool contains(const std::vector<int>& list, int v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

// Codes count grid steps up from range_low. With grid 20 and a range of 0.1 to 0.3, g runs from 2
// to 6, so code 0 is 0.1 and code 4 is 0.3.
column_codes design_fed_codes(const column_facts& f) {
  column_codes c;
  c.kind = column_kind::design_fed;
  const long first = std::lround(f.range_low * f.grid);
  const long last = std::lround(f.range_high * f.grid);
  // Each value comes from one division, not from adding steps up, so no rounding error builds up
  // and the exact comparisons here and in code_of can hold.
  for (long g = first; g <= last; ++g)
    c.values.push_back(static_cast<double>(g) / static_cast<double>(f.grid));
  // The range may reach past the bounds, so the free codes are cut to where the two overlap. Both
  // ends must be grid values, or code_of throws.
  c.free_low = code_of(c, std::max(f.range_low, f.bound_low));
  c.free_high = code_of(c, std::min(f.range_high, f.bound_high));
  // A bound that is not itself a grid value in the range leaves its code at the default.
  for (int code = 0; code < static_cast<int>(c.values.size()); ++code) {
    if (c.values[code] == f.bound_low) c.lower = code;
    if (c.values[code] == f.bound_high) c.upper = code;
  }
  return c;
}

// Codes follow the order of the stated values, and target runs parallel to them. The fixed value
// must be among them, or code_of throws.
column_codes fixed_value_codes(const column_facts& f) {
  column_codes c;
  c.kind = column_kind::fixed_value;
  for (const auto& e : f.values) {
    c.values.push_back(e.value);
    c.target.push_back(e.count);
  }
  c.free_low = 0;
  c.free_high = static_cast<int>(c.values.size()) - 1;
  c.fixed = code_of(c, f.fixed);
  return c;
}

struct union_find {
  std::vector<int> parent;
  explicit union_find(int size) : parent(size) { std::iota(parent.begin(), parent.end(), 0); }
  // Halves the path while climbing, pointing each visited cell at its grandparent, which keeps
  // later lookups short.
  int root(int x) {
    while (parent[x] != x) x = parent[x] = parent[parent[x]];
    return x;
  }
  void join(int a, int b) { parent[root(a)] = root(b); }
};

// A group's points share one value in each column the group does not list. Cells are numbered
// column by column: with 10 points, point 3 in input 2 is 2 + 10 = 12. Joins stay within a column,
// and groups that overlap there merge.
void tie_cells(const sample_set_facts& f, union_find& cells) {
  const int n = f.points;
  for (const auto& g : f.groups)
    for (int k = 1; k <= f.inputs; ++k) {
      if (contains(g.columns, k)) continue;
      for (int p : g.points) cells.join((p - 1) + (k - 1) * n, (g.points[0] - 1) + (k - 1) * n);
    }
}

// Turns each set of tied cells into one variable, numbered as first met going down the columns,
// with its 0-based rows ascending. All ties must be joined before this runs.
void make_variables(set_layout& l, union_find& cells) {
  std::vector<int> var_of_root(l.n * l.d, -1);
  l.var_of.assign(l.n * l.d, -1);
  for (int k = 0; k < l.d; ++k)
    for (int i = 0; i < l.n; ++i) {
      const int r = cells.root(i + k * l.n);
      if (var_of_root[r] < 0) {
        var_of_root[r] = static_cast<int>(l.vars.size());
        l.vars.push_back({k, {}, false, -1});
      }
      l.vars[var_of_root[r]].rows.push_back(i);
      l.var_of[i + k * l.n] = var_of_root[r];
    }
}

// Point and column are 1-based. The lock falls on the whole variable, so it also fixes every cell
// tied to this one. Locking again with the same code is harmless; a different code throws.
void lock(set_layout& l, int point, int column, double value) {
  variable& v = l.vars[l.var_of[(point - 1) + (column - 1) * l.n]];
  const int code = code_of(l.columns[column - 1], value);
  if (v.locked && v.code != code)
    fail("cell (" + std::to_string(point) + "," + std::to_string(column) + ") locked twice");
  v.locked = true;
  v.code = code;
}

// In a group, values[m][c] belongs to points[m] and columns[c]; a group without values locks
// nothing here.
void lock_stated_cells(const sample_set_facts& f, set_layout& l) {
  for (const auto& r : fixed_rows(f))
    for (int k = 1; k <= f.inputs; ++k) lock(l, r.point, k, r.values[k - 1]);
  for (const auto& g : f.groups)
    for (size_t m = 0; m < g.values.size(); ++m)
      for (size_t c = 0; c < g.columns.size(); ++c) lock(l, g.points[m], g.columns[c], g.values[m][c]);
  for (const auto& c : f.outside_bounds.cells) lock(l, c.point, c.column, c.value);
}

// A point can hold every fixed value only if nothing fixes it off them and its fixed-value
// cells are its own; points that share their design-fed cells with others are kept off,
// since the fixed values are all that can set them apart.
bool may_be_at_fixed(const sample_set_facts& f, const set_layout& l, int i) {
  const fixed_value_facts& fx = f.fixed;
  const int point = i + 1;
  // Comes first, so a point stated to be at the fixed values skips every later test.
  if (contains(fx.known_at, point)) return true;
  if (contains(fx.known_off, point)) return false;
  if (fx.first_at > 0 && point < fx.first_at) return false;
  // With last_at holding 90 and 95, points up to 90 pass, and beyond 90 only 95 does.
  if (!fx.last_at.empty() && point > fx.last_at.front() && !contains(fx.last_at, point))
    return false;
  for (const auto& g : f.groups) {
    // The group's listed columns are those left untied. If all of them are fixed-value columns,
    // its points agree in every design-fed cell.
    const bool shares_design = std::all_of(g.columns.begin(), g.columns.end(), [&](int k) {
      return f.columns[k - 1].kind == column_kind::fixed_value;
    });
    if (shares_design && contains(g.points, point)) return false;
  }
  for (int k = 0; k < l.d; ++k) {
    if (l.columns[k].kind != column_kind::fixed_value) continue;
    const variable& v = l.vars[l.var_of[i + k * l.n]];
    // Locking a tied cell would pull the other rows to the fixed value as well.
    if (v.rows.size() > 1) return false;
    if (v.locked && v.code != l.columns[k].fixed) return false;
  }
  return true;
}

// Picks `count` rows of [first, last) for the fixed values: the stated ones, then at random.
void pick_at_fixed(const sample_set_facts& f, set_layout& l, int first, int last, int count,
                   prng& random) {
  // Rows are 0-based here, while the facts name points from 1. Stated points use up part of the
  // count, and only the remainder is drawn from the pool.
  std::vector<int> pool;
  for (int i = first; i < last; ++i) {
    if (!may_be_at_fixed(f, l, i)) continue;
    if (contains(f.fixed.known_at, i + 1)) l.at_fixed[i] = 1, --count;
    else pool.push_back(i);
  }
  if (count < 0 || count > static_cast<int>(pool.size()))
    fail("cannot place the points at the fixed values in rows " + std::to_string(first + 1) +
         " to " + std::to_string(last));
  // A partial shuffle: each step swaps a random remaining row into position m, so no row is picked
  // twice.
  for (int m = 0; m < count; ++m) {
    const int pick = m + random.below(static_cast<int>(pool.size()) - m);
    std::swap(pool[m], pool[pick]);
    l.at_fixed[pool[m]] = 1;
  }
}

// A negative at_fixed means no count is stated, and then no point is marked or locked.
void place_at_fixed(const sample_set_facts& f, set_layout& l, prng& random) {
  const fixed_value_facts& fx = f.fixed;
  l.at_fixed.assign(l.n, 0);
  l.has_fixed_facts = fx.at_fixed >= 0;
  if (!l.has_fixed_facts) return;
  if (fx.split_after > 0) {
    // With 100 points, a split after 60, 10 off before it and 5 off after it, 50 and 35 points are
    // placed, so at_fixed must be 85.
    const int before = fx.split_after - fx.off_before;
    const int after = (l.n - fx.split_after) - fx.off_after;
    if (before + after != fx.at_fixed) fail("split counts disagree with the fixed-value count");
    pick_at_fixed(f, l, 0, fx.split_after, before, random);
    pick_at_fixed(f, l, fx.split_after, l.n, after, random);
  } else {
    pick_at_fixed(f, l, 0, l.n, fx.at_fixed, random);
  }
  // Locks are set only once all picks are made. A stated point skips the checks in
  // may_be_at_fixed, so a conflicting earlier lock surfaces here as an exception.
  for (int i = 0; i < l.n; ++i) {
    if (!l.at_fixed[i]) continue;
    for (int k = 0; k < l.d; ++k)
      if (l.columns[k].kind == column_kind::fixed_value)
        lock(l, i + 1, k + 1, l.columns[k].values[l.columns[k].fixed]);
  }
}

}  // namespace

// A design-fed code is computed from the step, then confirmed by exact comparison, so a value
// slightly off the grid throws instead of snapping to its neighbour. Other columns are searched in
// order.
int code_of(const column_codes& c, double v) {
  const int size = static_cast<int>(c.values.size());
  if (c.kind == column_kind::design_fed && size > 0) {
    // A single-value column has no second value to take a step from, so 1.0 stands in.
    const double step = c.values.size() > 1 ? c.values[1] - c.values[0] : 1.0;
    const long code = std::lround((v - c.values[0]) / step);
    if (code >= 0 && code < size && c.values[code] == v) return static_cast<int>(code);
  } else {
    for (int code = 0; code < size; ++code)
      if (c.values[code] == v) return code;
  }
  fail("value " + std::to_string(v) + " not held by its column");
}

// The order matters: locks need the column codes and the finished variables, and the random picks
// must see the stated locks to avoid points held off the fixed values.
set_layout make_layout(const sample_set_facts& f, prng& random) {
  set_layout l;
  l.n = f.points;
  l.d = f.inputs;
  for (const auto& c : f.columns)
    l.columns.push_back(c.kind == column_kind::design_fed ? design_fed_codes(c)
                                                          : fixed_value_codes(c));
  union_find cells(l.n * l.d);
  tie_cells(f, cells);
  make_variables(l, cells);
  lock_stated_cells(f, l);
  place_at_fixed(f, l, random);
  return l;
}

}  // namespace quivane::datagen
