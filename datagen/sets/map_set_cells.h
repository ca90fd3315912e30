// The design part of a set over an input map as the builders of the xeeee and xssss sets
// work on it: every cell a whole number of hundredths, the cells the facts fix locked, and
// each point's swap class. Then the local search both sets share: swaps of two cells of one
// column between points of one class, kept when a violation score over pairs of points and
// over each point's agreement with a reference row does not rise. Points and columns count
// from 1.
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "datagen/sets/prng.h"

namespace quivane::datagen {

struct map_cells {
  int n = 0, d = 0;
  std::vector<int> value;     // (i - 1) * d + (k - 1), hundredths; 0 while free
  std::vector<char> locked;
  std::vector<int> swap_class;  // [i - 1]; 0: never swapped

  map_cells(int points, int columns)
      : n(points), d(columns), value(static_cast<std::size_t>(points) * columns, 0),
        locked(value.size(), 0), swap_class(points, 1) {}
  int& at(int i, int k) { return value[(i - 1) * d + (k - 1)]; }
  int at(int i, int k) const { return value[(i - 1) * d + (k - 1)]; }
  bool is_locked(int i, int k) const { return locked[(i - 1) * d + (k - 1)] != 0; }
  bool is_free(int i, int k) const { return !is_locked(i, k) && at(i, k) == 0; }
  // Sets and locks a cell; a locked cell asked for another value is a contradiction
  // between two statements (std::runtime_error).
  void lock(int i, int k, int v);
};

// The number of points of column K holding V.
int count_in(const map_cells& c, int k, int v);

// Each point of POINTS agrees with REF (one value per column, -1: not compared) in a number
// of columns within [LOW, HIGH].
struct agreement_rule {
  std::vector<int> ref;
  std::vector<int> points;
  int low = 0, high = 0;
};

// The cells of POINTS that hold their column's REF value (-1: not counted) number LOW to HIGH.
struct count_rule {
  std::vector<int> ref;
  std::vector<int> points;
  int low = 0, high = 0;
};

// Of POINTS, those whose count of cells holding their column's REF value lies within
// [COUNT_LOW, COUNT_HIGH] number LOW to HIGH (a median, or how many points hold none).
struct spread_rule {
  std::vector<int> ref;
  std::vector<int> points;
  int count_low = 0, count_high = 0;
  int low = 0, high = 0;
};

struct search_rules {
  int min_differ = 1;                           // every pair differs in this many columns or more
  std::vector<std::tuple<int, int, int>> exact;  // (a, b, differ): pairs with a stated count instead
  std::vector<int> offset;                       // n * n: differences the pair has outside the design part
  std::vector<agreement_rule> agree;
  std::vector<count_rule> counts;
  std::vector<spread_rule> spreads;
  std::vector<std::vector<int>> frozen;          // [k - 1]: values a swap never moves between points
};

// Swaps within classes; returns the violation score before and after.
std::pair<double, double> repair_map_cells(map_cells& c, const search_rules& rules, long moves, prng& random);

// Puts value V into COUNT free cells of column K, at the points ELIGIBLE admits with the
// largest NEED first (ties at random), lowering their need; returns how many it placed.
template <class Eligible>
int place_by_need(map_cells& c, int k, int v, int count, std::vector<int>& need, Eligible eligible, prng& random);

}  // namespace quivane::datagen

#include <algorithm>

namespace quivane::datagen {

template <class Eligible>
int place_by_need(map_cells& c, int k, int v, int count, std::vector<int>& need, Eligible eligible, prng& random) {
  std::vector<std::tuple<int, int, int>> order;
  for (int i = 1; i <= c.n; ++i)
    if (c.is_free(i, k) && eligible(i)) order.emplace_back(-need[i - 1], random.below(1 << 30), i);
  std::sort(order.begin(), order.end());
  int placed = 0;
  for (const auto& [minus_need, tie, i] : order) {
    if (placed == count) break;
    c.at(i, k) = v;
    --need[i - 1];
    ++placed;
  }
  return placed;
}

}  // namespace quivane::datagen
