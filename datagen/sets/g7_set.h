// The xssss set (812 points over the 84 inputs of ssss2opt): where each setting of the
// fixed part stands along the points and the settings of their own, drawn to the stated
// counts; the design part from the given rows, the tied points that differ in one or two
// inputs, points copied from the sets of g56 to g68 and of g2 to g6 in the design variables
// both take, each column's census and each point's count of values at 0.7 and 2.2, drawn within
// the ranges of its group and repaired by swaps on a violation score. Deterministic for a
// fixed seed.
#pragma once

#include <cstdint>
#include <vector>

#include "datagen/facts/g7_set_structure.h"
#include "datagen/base/set_property.h"

namespace quivane::datagen {

enum class g7_group { run_time, g76, g53, g31, g30, triple_a, triple_b, single };

struct g7_layout {
  std::vector<g7_group> group;                // [i - 1]
  std::vector<char> eight;                    // [i - 1]: a single that departs in the eight inputs
  std::vector<std::vector<double>> fixed;     // [i - 1][k - 60]
};

struct g7_options {
  std::uint64_t seed = 0x7373'7373'0812'0084ull;
  long moves = 3000000;
  int g56_share = 139;  // gathered points of the set of g56 to g68 copied, at most
  int g2_share = 122;   // xeeee points copied, at most
};

struct g7_build {
  std::vector<double> s;  // 812 x 84, column by column
  int copied_g56 = 0, copied_g2 = 0;
  double score_before = 0.0, score_after = 0.0;
};

g7_layout g7_fixed_part(const g7_structure& x, std::uint64_t seed);

// G56 and G2 are the sets of g56 to g68 and of g2 to g6 as this run made them.
g7_build build_g7_set(const point_table& g56, const point_table& g2, const g7_options& options);

}  // namespace quivane::datagen
