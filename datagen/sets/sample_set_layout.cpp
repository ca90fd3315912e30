// Placing the facts of a sample set on integer-coded cells: codes per column, ties,
// locks, and the choice of the points that hold every fixed value.
#include "datagen/sets/sample_set_layout.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <string>

namespace quivane::datagen {
namespace {

[[noreturn]] void fail(const std::string& what) { throw std::invalid_argument(what); }

column_codes design_fed_codes(const column_facts& f) {
  column_codes c;
  c.kind = column_kind::design_fed;
  const long first = std::lround(f.range_low * f.grid);
  const long last = std::lround(f.range_high * f.grid);
  for (long g = first; g <= last; ++g)
    c.values.push_back(static_cast<double>(g) / static_cast<double>(f.grid));
  c.free_low = code_of(c, std::max(f.range_low, f.bound_low));
  c.free_high = code_of(c, std::min(f.range_high, f.bound_high));
  for (int code = 0; code < static_cast<int>(c.values.size()); ++code) {
    if (c.values[code] == f.bound_low) c.lower = code;
    if (c.values[code] == f.bound_high) c.upper = code;
  }
  return c;
}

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
  int root(int x) {
    while (parent[x] != x) x = parent[x] = parent[parent[x]];
    return x;
  }
  void join(int a, int b) { parent[root(a)] = root(b); }
};

void tie_cells(const sample_set_facts& f, union_find& cells) {
  const int n = f.points;
  for (const auto& g : f.groups)
    for (int k = 1; k <= f.inputs; ++k) {
      if (contains(g.columns, k)) continue;
      for (int p : g.points) cells.join((p - 1) + (k - 1) * n, (g.points[0] - 1) + (k - 1) * n);
    }
}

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

void lock(set_layout& l, int point, int column, double value) {
  variable& v = l.vars[l.var_of[(point - 1) + (column - 1) * l.n]];
  const int code = code_of(l.columns[column - 1], value);
  if (v.locked && v.code != code)
    fail("cell (" + std::to_string(point) + "," + std::to_string(column) + ") locked twice");
  v.locked = true;
  v.code = code;
}

void lock_stated_cells(const sample_set_facts& f, set_layout& l) {
  for (const auto& r : fixed_rows(f))
    for (int k = 1; k <= f.inputs; ++k) lock(l, r.point, k, r.values[k - 1]);
  for (const auto& g : f.groups)
    for (size_t m = 0; m < g.values.size(); ++m)
      for (size_t c = 0; c < g.columns.size(); ++c) lock(l, g.points[m], g.columns[c], g.values[m][c]);
  for (const auto& c : f.outside_bounds.cells) lock(l, c.point, c.column, c.value);
}

// Whether POINT is in a group that frees only fixed-value columns.
bool shares_design_fed(const sample_set_facts& f, int point) {
  for (const auto& g : f.groups) {
    const bool only_fixed = std::all_of(g.columns.begin(), g.columns.end(), [&](int k) {
      return f.columns[k - 1].kind == column_kind::fixed_value;
    });
    if (only_fixed && contains(g.points, point)) return true;
  }
  return false;
}

// A point can hold every fixed value unless the facts keep it off them (stated so, before
// the first or after the last stated, or sharing its design-fed cells with others, since
// then only the fixed values set it apart) or a locked cell does.
bool may_be_at_fixed(const sample_set_facts& f, const set_layout& l, int i) {
  const fixed_value_facts& fx = f.fixed;
  const int point = i + 1;
  if (contains(fx.known_at, point)) return true;
  if (contains(fx.known_off, point)) return false;
  if (fx.first_at > 0 && point < fx.first_at) return false;
  if (!fx.last_at.empty() && point > fx.last_at.front() && !contains(fx.last_at, point))
    return false;
  if (shares_design_fed(f, point)) return false;
  for (int k = 0; k < l.d; ++k) {
    const variable& v = l.vars[l.var_of[i + k * l.n]];
    if (l.columns[k].kind == column_kind::fixed_value && v.locked && v.code != l.columns[k].fixed)
      return false;
  }
  return true;
}

// Row I and the rows its fixed-value cells are tied to, rising: they go to the fixed values
// together.
std::vector<int> fixed_tied_rows(const set_layout& l, int i) {
  std::vector<int> rows{i};
  for (int k = 0; k < l.d; ++k)
    if (l.columns[k].kind == column_kind::fixed_value)
      for (int r : l.vars[l.var_of[i + k * l.n]].rows)
        if (!contains(rows, r)) rows.push_back(r);
  std::sort(rows.begin(), rows.end());
  return rows;
}

// Puts `count` rows of [first, last) at the fixed values: the stated ones with the rows tied
// to them, then tied units drawn at random.
void pick_at_fixed(const sample_set_facts& f, set_layout& l, int first, int last, int count,
                   prng& random) {
  std::vector<std::vector<int>> pool;
  std::vector<char> seen(l.n, 0);
  for (int i = first; i < last; ++i) {
    if (seen[i]) continue;
    const std::vector<int> rows = fixed_tied_rows(l, i);
    bool fits = true, stated = false;
    for (int r : rows) {
      seen[r] = 1;
      fits = fits && r >= first && r < last && may_be_at_fixed(f, l, r);
      stated = stated || contains(f.fixed.known_at, r + 1);
    }
    if (stated && !fits) fail("point " + std::to_string(i + 1) + " cannot hold the fixed values");
    if (!fits) continue;
    if (!stated) {
      pool.push_back(rows);
      continue;
    }
    for (int r : rows) l.at_fixed[r] = 1;
    count -= static_cast<int>(rows.size());
  }
  for (size_t m = 0; m < pool.size() && count > 0; ++m) {
    std::swap(pool[m], pool[m + random.below(static_cast<int>(pool.size() - m))]);
    if (static_cast<int>(pool[m].size()) > count) continue;
    for (int r : pool[m]) l.at_fixed[r] = 1;
    count -= static_cast<int>(pool[m].size());
  }
  if (count != 0)
    fail("cannot place the points at the fixed values in rows " + std::to_string(first + 1) +
         " to " + std::to_string(last));
}

void place_at_fixed(const sample_set_facts& f, set_layout& l, prng& random) {
  const fixed_value_facts& fx = f.fixed;
  l.at_fixed.assign(l.n, 0);
  l.has_fixed_facts = fx.at_fixed >= 0;
  if (!l.has_fixed_facts) return;
  if (fx.split_after > 0) {
    const int before = fx.split_after - fx.off_before;
    const int after = (l.n - fx.split_after) - fx.off_after;
    if (before + after != fx.at_fixed) fail("split counts disagree with the fixed-value count");
    pick_at_fixed(f, l, 0, fx.split_after, before, random);
    pick_at_fixed(f, l, fx.split_after, l.n, after, random);
  } else {
    pick_at_fixed(f, l, 0, l.n, fx.at_fixed, random);
  }
  for (int i = 0; i < l.n; ++i) {
    if (!l.at_fixed[i]) continue;
    for (int k = 0; k < l.d; ++k)
      if (l.columns[k].kind == column_kind::fixed_value)
        lock(l, i + 1, k + 1, l.columns[k].values[l.columns[k].fixed]);
  }
}

// The rows tied to row I's free fixed-value cells, I among them; null where all are locked.
const std::vector<int>* fixed_unit(const set_layout& l, int i) {
  for (int k = 0; k < l.d; ++k) {
    const variable& v = l.vars[l.var_of[i + k * l.n]];
    if (l.columns[k].kind == column_kind::fixed_value && !v.locked) return &v.rows;
  }
  return nullptr;
}

int locked_deviations(const set_layout& l, int i) {
  int dev = 0;
  for (int k = 0; k < l.d; ++k)
    if (l.columns[k].kind == column_kind::fixed_value)
      dev += l.vars[l.var_of[i + k * l.n]].code != l.columns[k].fixed;
  return dev;
}

int band_of(const std::vector<deviation_band>& hist, int dev) {
  for (size_t b = 0; b < hist.size(); ++b)
    if (hist[b].deviations.holds(dev)) return static_cast<int>(b);
  return -1;
}

// Rows whose fixed-value cells are all locked fill their own band of the histogram; the
// others are dealt the bands that remain. Tied rows and rows that share their design-fed
// cells come first and take the band with the most deviations that has room, since only
// their fixed values set them apart; the rest take bands at random, by room.
void deal_deviation_bands(const sample_set_facts& f, set_layout& l, prng& random) {
  const auto& hist = f.fixed.histogram;
  std::vector<int> room;
  for (const auto& b : hist) room.push_back(b.points);
  l.deviations.assign(l.n, count_band{0, 0});
  std::vector<int> first, rest;
  for (int i = 0; i < l.n; ++i) {
    if (l.at_fixed[i]) continue;
    const std::vector<int>* unit = fixed_unit(l, i);
    if (unit == nullptr) {
      const int dev = locked_deviations(l, i);
      l.deviations[i] = {dev, dev};
      if (const int b = band_of(hist, dev); b >= 0) --room[b];
      continue;
    }
    if (unit->front() != i) continue;
    (unit->size() > 1 || shares_design_fed(f, i + 1) ? first : rest).push_back(i);
  }
  std::stable_sort(first.begin(), first.end(), [&](int a, int b) {
    return fixed_unit(l, a)->size() > fixed_unit(l, b)->size();
  });
  for (size_t m = 0; m + 1 < rest.size(); ++m)
    std::swap(rest[m], rest[m + random.below(static_cast<int>(rest.size() - m))]);
  const auto deal = [&](int i, bool widest) {
    const std::vector<int>& rows = *fixed_unit(l, i);
    const int need = static_cast<int>(rows.size());
    int pick = -1, slots = 0;
    for (size_t b = 0; b < hist.size(); ++b)
      if (room[b] >= need) slots += room[b];
    int slot = slots > 0 ? random.below(slots) : 0;
    for (size_t b = 0; b < hist.size(); ++b) {
      if (room[b] < need) continue;
      if (widest ? pick < 0 || hist[b].deviations.high > hist[pick].deviations.high
                 : (slot -= room[b]) < 0 && pick < 0)
        pick = static_cast<int>(b);
    }
    if (pick < 0) fail("the deviation histogram has no room for point " + std::to_string(i + 1));
    room[pick] -= need;
    for (int r : rows) l.deviations[r] = hist[pick].deviations;
  };
  for (int i : first) deal(i, true);
  for (int i : rest) deal(i, false);
}

}  // namespace

int code_of(const column_codes& c, double v) {
  const int size = static_cast<int>(c.values.size());
  if (c.kind == column_kind::design_fed && size > 0) {
    const double step = c.values.size() > 1 ? c.values[1] - c.values[0] : 1.0;
    const long code = std::lround((v - c.values[0]) / step);
    if (code >= 0 && code < size && c.values[code] == v) return static_cast<int>(code);
  } else {
    for (int code = 0; code < size; ++code)
      if (c.values[code] == v) return code;
  }
  fail("value " + std::to_string(v) + " not held by its column");
}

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
  if (l.has_fixed_facts) deal_deviation_bands(f, l, random);
  return l;
}

}  // namespace quivane::datagen
