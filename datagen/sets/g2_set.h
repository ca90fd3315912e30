// The xeeee set (188 points over the 96 inputs of eeee2opt): the fixed-input settings of
// each group as stated, the 46 settings of their own drawn to the stated counts; the design
// part from the given rows, the cluster near point 188 copied where it can be from the
// group of 40 of the 544-point table, further points copied from the table points that
// g1's set shares, the rest drawn column by column to each column's census, then repaired
// by swaps on a violation score. Deterministic for a fixed seed.
#pragma once

#include <cstdint>
#include <vector>

#include "datagen/facts/g2_set_structure.h"
#include "datagen/base/set_property.h"

namespace quivane::datagen {

struct g2_options {
  std::uint64_t seed = 0x6565'6565'0188'0096ull;
  long moves = 2000000;
  int table_share = 115;  // points copied from the 544-point table, at most
  int g1_share = 128;     // points copied from g1's set, at most
};

struct g2_build {
  std::vector<double> s;  // 188 x 96, column by column
  std::vector<int> copied_table;  // the 544-table point each point copies in its design part (0: none)
  std::vector<int> copied_g1;     // the g1 point each point copies (0: none)
  double score_before = 0.0, score_after = 0.0;
};

// Inputs 60 to 96 of every point, [i - 1][k - 60].
std::vector<std::vector<double>> g2_fixed_part(const g2_structure& x, std::uint64_t seed);

// TABLE is the 544-point table, G1 g1's set and G1_COPIES the table points whose design part
// a point of g1 holds, in the order they are to be tried.
g2_build build_g2_set(const point_table& table, const point_table& g1, const std::vector<int>& g1_copies,
                      const g2_options& options);

}  // namespace quivane::datagen
