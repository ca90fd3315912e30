// The 544-point table as the pool builder works on it: every cell a whole number of
// thousandths, the cells that the facts fix locked, and each point's role. Points and
// inputs count from 1.
#pragma once

#include <vector>

#include "datagen/base/design_ranges.h"

namespace quivane::datagen {

enum class pool_role { spread, off_grid, g1_copy, clustered, star_member, star_centre, pair };

struct pool_cells {
  int n = 0, d = 0;
  std::vector<int> milli;     // (i - 1) * d + (k - 1)
  std::vector<char> locked;
  std::vector<pool_role> role;  // [i - 1]
  std::vector<int> star_of;     // [i - 1]: centre of the point's star, 0 for none
  std::vector<char> drawn;      // cells a star centre drew before it was locked

  pool_cells(int points, int inputs)
      : n(points), d(inputs), milli(static_cast<std::size_t>(points) * inputs, 0),
        locked(milli.size(), 0), role(points, pool_role::clustered), star_of(points, 0),
        drawn(milli.size(), 0) {}
  int& at(int i, int k) { return milli[(i - 1) * d + (k - 1)]; }
  int at(int i, int k) const { return milli[(i - 1) * d + (k - 1)]; }
  bool is_locked(int i, int k) const { return locked[(i - 1) * d + (k - 1)] != 0; }
  // Sets a cell; a locked cell keeps its value and lock, and a different value for it is a
  // contradiction between two statements (std::runtime_error).
  void set(int i, int k, int m, bool lock);
  // Sets a cell unless it is locked.
  void draw(int i, int k, int m) {
    if (!is_locked(i, k)) at(i, k) = m;
  }
  pool_role of(int i) const { return role[i - 1]; }
};

// A cell of the table that a statement brings to a level.
struct pool_pin {
  int point = 0, input = 0, milli = 0;
};

// Level J of variable K, as thousandths; the level nearest to a unit coordinate.
inline int level_milli(int k, int j) { return design_ranges()[k - 1].level_milli(j); }
inline int levels_of(int k) { return design_ranges()[k - 1].levels(); }
inline double unit_of(int k, int m) {
  const design_range& r = design_ranges()[k - 1];
  return static_cast<double>(m - r.low_milli) / (r.upp_milli - r.low_milli);
}

}  // namespace quivane::datagen
