// The distinct values of each coordinate of a sample set. A coordinate takes few distinct
// values (a grid step, a handful of fixed values), so the evaluation forms one distance term
// per distinct value and input instead of one per point and input: the same pow of the same
// operands, hence the same bits.
#pragma once

#include <cstdint>
#include <vector>

namespace quivane {

// Built-in form: `value` holds the distinct values of column 1, then of column 2, ...,
// column k's from start[k-1] up to start[k]; `level[(i-1)*d + (k-1)]` is the position in
// `value` of s(i,k), bit for bit.
struct sample_levels {
  const int* start;             // d + 1 positions, start[0] = 0
  const double* value;
  const std::uint16_t* level;   // N x d, point by point
};

// Owning form, as the generator and the tests build it from a sample set stored column by
// column (s[(i-1) + (k-1)*n]). Values are told apart by their bit patterns.
struct sample_level_table {
  std::vector<int> start;
  std::vector<double> value;
  std::vector<std::uint16_t> level;
  sample_levels view() const { return {start.data(), value.data(), level.data()}; }
};

// Throws std::length_error when the distinct values do not fit 16-bit positions.
sample_level_table build_sample_levels(const double* s, int n, int d);

}  // namespace quivane
