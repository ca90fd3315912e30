#include "surrogate/sample_levels.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <unordered_map>

namespace quivane {

sample_level_table build_sample_levels(const double* s, int n, int d) {
  sample_level_table table;
  table.level.resize(static_cast<std::size_t>(n) * static_cast<std::size_t>(d));
  table.start.push_back(0);
  for (int k = 0; k < d; ++k) {
    std::unordered_map<std::uint64_t, std::size_t> seen;
    for (int i = 0; i < n; ++i) {
      const double v = s[i + static_cast<std::size_t>(k) * n];
      const auto [at, added] = seen.try_emplace(std::bit_cast<std::uint64_t>(v), table.value.size());
      if (added) table.value.push_back(v);
      if (at->second > std::numeric_limits<std::uint16_t>::max())
        throw std::length_error("too many distinct sample values for 16-bit levels");
      table.level[static_cast<std::size_t>(i) * d + k] = static_cast<std::uint16_t>(at->second);
    }
    table.start.push_back(static_cast<int>(table.value.size()));
  }
  return table;
}

const double* cached_distance_terms(const sample_levels& levels, const double* xin, int d, double p) {
  const distance_cache cache = levels.cache();
  if (*cache.valid == 0 || std::bit_cast<std::uint64_t>(*cache.p) != std::bit_cast<std::uint64_t>(p) ||
      std::memcmp(cache.x, xin, sizeof(double) * static_cast<std::size_t>(d)) != 0) {
    for (int k = 0; k < d; ++k)
      for (int l = levels.start[k]; l < levels.start[k + 1]; ++l)
        cache.term[l] = std::pow(std::fabs(xin[k] - levels.value[l]), p);
    std::memcpy(cache.x, xin, sizeof(double) * static_cast<std::size_t>(d));
    *cache.p = p;
    *cache.valid = 1;
  }
  return cache.term;
}

namespace {

// The bit patterns of one row of a table stored column by column.
std::vector<std::uint64_t> row_bits(const double* s, int n, int d, int i) {
  std::vector<std::uint64_t> row(static_cast<std::size_t>(d));
  for (int k = 0; k < d; ++k) row[k] = std::bit_cast<std::uint64_t>(s[i + static_cast<std::size_t>(k) * n]);
  return row;
}

struct row_hash {
  std::size_t operator()(const std::vector<std::uint64_t>& row) const {
    std::uint64_t h = 14695981039346656037ull;
    for (std::uint64_t v : row) h = (h ^ v) * 1099511628211ull;
    return static_cast<std::size_t>(h);
  }
};

}  // namespace

std::vector<int> rows_in_table(const double* s, int n, const double* table, int rows, int d) {
  std::unordered_map<std::vector<std::uint64_t>, int, row_hash> row_of;
  for (int r = 0; r < rows; ++r) row_of.try_emplace(row_bits(table, rows, d, r), r);
  std::vector<int> found(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const auto at = row_of.find(row_bits(s, n, d, i));
    if (at == row_of.end()) return {};
    found[i] = at->second;
  }
  return found;
}

}  // namespace quivane
