// A small table over the 124 design variables for the property kinds of the sets, each
// cell a level of its column's 0.05 grid and checked on its own; and the check that a kind
// holds on the table as made and misses on every copy corrupted one way.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <vector>

#include "datagen/base/design_ranges.h"
#include "datagen/base/set_property.h"

namespace quivane::datagen {

template <int Points>
struct design_table {
  static constexpr int points = Points;
  static constexpr int inputs = 124;
  std::vector<double> s = std::vector<double>(static_cast<std::size_t>(points * inputs));

  void set(int i, int k, int level) { at(i, k) = milli_value(design_ranges()[k - 1].level_milli(level)); }
  double& at(int i, int k) { return s[static_cast<std::size_t>((i - 1) + (k - 1) * points)]; }
  property_result check(const set_property& p) const {
    set_tables t;
    t.self = {points, inputs, s.data()};
    return p.check(t);
  }
};

template <class Table>
struct table_fault {
  const char* what;
  std::function<void(Table&)> corrupt;
};

// P holds on BASE and misses on each of FAULTS, each applied to a copy of BASE.
template <class Table>
void expect_kind_holds_then_fails(const set_property& p, const std::vector<table_fault<Table>>& faults,
                                  const Table& base) {
  const property_result r = base.check(p);
  EXPECT_TRUE(r.held) << p.name() << " as made: " << r.detail;
  for (const table_fault<Table>& f : faults) {
    Table t = base;
    f.corrupt(t);
    const property_result c = t.check(p);
    EXPECT_FALSE(c.held) << p.name() << ", " << f.what << ": " << c.detail;
  }
}

}  // namespace quivane::datagen
