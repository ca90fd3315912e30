// See fixed_value_draw.h. Tied rows (one variable over several rows) move as one unit
// and need a value with room for all of them.
#include "datagen/sets/fixed_value_draw.h"

#include <algorithm>
#include <numeric>

namespace quivane::datagen {
namespace {

// Rows whose free fixed-value cells move together.
struct unit {
  std::vector<int> vars;  // one free variable per column, -1 where the cell is locked
  int rows = 1;
  int degree = 0;         // free cells to place off the fixed value
  count_band band;        // of free deviations
};

struct column_room {
  std::vector<int> room;  // per non-fixed code, cells still to hold it
  int cells = 0;          // sum of room
};

std::vector<column_room> free_room(const set_layout& l) {
  std::vector<column_room> out(l.d);
  for (int k = 0; k < l.d; ++k) {
    const column_codes& c = l.columns[k];
    if (c.kind != column_kind::fixed_value) continue;
    out[k].room.assign(c.values.size(), 0);
    for (size_t code = 0; code < c.values.size(); ++code)
      if (static_cast<int>(code) != c.fixed) out[k].room[code] = std::max(0, c.target[code]);
  }
  for (const auto& v : l.vars) {
    if (!v.locked || l.columns[v.column].kind != column_kind::fixed_value) continue;
    if (v.code != l.columns[v.column].fixed) out[v.column].room[v.code] -= static_cast<int>(v.rows.size());
  }
  for (auto& c : out) {
    for (int& r : c.room) r = std::max(0, r);
    c.cells = std::accumulate(c.room.begin(), c.room.end(), 0);
  }
  return out;
}

std::vector<unit> free_units(const set_layout& l) {
  std::vector<unit> units;
  std::vector<char> seen(l.n, 0);
  for (int i = 0; i < l.n; ++i) {
    if (seen[i] || l.at_fixed[i]) continue;
    unit u;
    int locked_off = 0, free = 0;
    for (int k = 0; k < l.d; ++k) {
      if (l.columns[k].kind != column_kind::fixed_value) continue;
      const int v = l.var_of[i + k * l.n];
      const variable& var = l.vars[v];
      if (var.locked) {
        locked_off += var.code != l.columns[k].fixed;
        u.vars.push_back(-1);
        continue;
      }
      u.vars.push_back(v);
      u.rows = static_cast<int>(var.rows.size());
      ++free;
      for (int r : var.rows) seen[r] = 1;
    }
    if (free == 0) continue;
    const count_band& want = l.deviations[i];
    u.band = {std::clamp(want.low - locked_off, 0, free), std::clamp(want.high - locked_off, 0, free)};
    u.degree = u.band.low;
    units.push_back(std::move(u));
  }
  return units;
}

// Raises degrees within their bands, at random, towards the free cells the columns need.
void fit_degrees(std::vector<unit>& units, int needed, prng& random) {
  int placed = 0;
  for (const auto& u : units) placed += u.degree * u.rows;
  std::vector<int> open;
  for (size_t m = 0; m < units.size(); ++m)
    if (units[m].band.high > units[m].degree) open.push_back(static_cast<int>(m));
  while (placed < needed && !open.empty()) {
    const int pick = random.below(static_cast<int>(open.size()));
    unit& u = units[open[pick]];
    if (placed + u.rows > needed) {
      open.erase(open.begin() + pick);
      continue;
    }
    placed += u.rows;
    if (++u.degree == u.band.high) open.erase(open.begin() + pick);
  }
}

// The code with the most room that has room for ROWS cells, -1 if none.
int roomiest(const column_room& c, int rows) {
  int best = -1;
  for (size_t code = 0; code < c.room.size(); ++code)
    if (c.room[code] >= rows && (best < 0 || c.room[code] > c.room[best])) best = static_cast<int>(code);
  return best;
}

void set_var(const set_layout& l, std::vector<int>& codes, int v, int code) {
  for (int row : l.vars[v].rows) codes[row + l.vars[v].column * l.n] = code;
}

// From the first element up: its own sequence of draws, unlike `shuffle`.
template <class T>
void shuffle_forward(std::vector<T>& v, prng& random) {
  for (size_t a = 0; a + 1 < v.size(); ++a)
    std::swap(v[a], v[a + random.below(static_cast<int>(v.size() - a))]);
}

// Largest first: tied units, then the highest degrees, each into the columns with the most
// cells left. Marks a single cell that must deviate -1 and gives a tied unit its value.
void place_deviations(const set_layout& l, const std::vector<int>& fixed_columns,
                      const std::vector<unit>& units, std::vector<column_room>& room,
                      std::vector<int>& codes, prng& random) {
  std::vector<int> order(units.size());
  std::iota(order.begin(), order.end(), 0);
  shuffle_forward(order, random);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    if (units[a].rows != units[b].rows) return units[a].rows > units[b].rows;
    return units[a].degree > units[b].degree;
  });
  std::vector<int> cells(l.d, 0);
  for (int k : fixed_columns) cells[k] = room[k].cells;
  for (int m : order) {
    const unit& u = units[m];
    std::vector<int> choice;
    for (size_t c = 0; c < fixed_columns.size(); ++c) {
      if (u.vars[c] < 0) continue;
      set_var(l, codes, u.vars[c], l.columns[fixed_columns[c]].fixed);
      if (u.rows == 1 || roomiest(room[fixed_columns[c]], u.rows) >= 0)
        choice.push_back(static_cast<int>(c));
    }
    shuffle_forward(choice, random);
    std::stable_sort(choice.begin(), choice.end(),
                     [&](int a, int b) { return cells[fixed_columns[a]] > cells[fixed_columns[b]]; });
    for (size_t c = 0; c < choice.size() && static_cast<int>(c) < u.degree; ++c) {
      const int k = fixed_columns[choice[c]];
      const int code = u.rows > 1 ? roomiest(room[k], u.rows) : -1;
      if (code >= 0) room[k].room[code] -= u.rows;
      set_var(l, codes, u.vars[choice[c]], code);
      cells[k] -= u.rows;
    }
  }
}

// Each column deals what is left of its values to its cells marked -1; a shortfall takes
// some other value than the fixed one.
void deal_values(const set_layout& l, const std::vector<int>& fixed_columns,
                 const std::vector<column_room>& room, std::vector<int>& codes, prng& random) {
  for (int k : fixed_columns) {
    std::vector<int> bag;
    for (size_t code = 0; code < room[k].room.size(); ++code)
      bag.insert(bag.end(), std::max(0, room[k].room[code]), static_cast<int>(code));
    shuffle_forward(bag, random);
    const int other = l.columns[k].fixed == 0 ? 1 : 0;
    for (int i = 0; i < l.n; ++i) {
      int& code = codes[i + k * l.n];
      if (code >= 0) continue;
      code = bag.empty() ? other : bag.back();
      if (!bag.empty()) bag.pop_back();
    }
  }
}

}  // namespace

void draw_fixed_value(const set_layout& l, std::vector<int>& codes, prng& random) {
  std::vector<column_room> room = free_room(l);
  std::vector<unit> units = free_units(l);
  std::vector<int> fixed_columns;
  int needed = 0;
  for (int k = 0; k < l.d; ++k)
    if (l.columns[k].kind == column_kind::fixed_value) {
      fixed_columns.push_back(k);
      needed += room[k].cells;
    }
  fit_degrees(units, needed, random);
  place_deviations(l, fixed_columns, units, room, codes, random);
  deal_values(l, fixed_columns, room, codes, random);
}

}  // namespace quivane::datagen
