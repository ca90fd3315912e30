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

term_sharing_table build_term_sharing(const sample_level_table& table, const sample_level_table& source,
                                      const std::vector<int>& column) {
  const int d = static_cast<int>(table.start.size()) - 1;
  term_sharing_table sharing{std::vector<int>(static_cast<std::size_t>(d), -1),
                             std::vector<std::uint16_t>(table.value.size(), no_shared_level)};
  for (int k = 0; k < d; ++k) {
    const int j = column[k];
    if (j < 0) continue;
    std::unordered_map<std::uint64_t, std::uint16_t> at;
    if (source.start[j + 1] > no_shared_level) throw std::length_error("too many source values for 16-bit levels");
    for (int m = source.start[j]; m < source.start[j + 1]; ++m)
      at.try_emplace(std::bit_cast<std::uint64_t>(source.value[m]), static_cast<std::uint16_t>(m));
    for (int l = table.start[k]; l < table.start[k + 1]; ++l)
      if (const auto found = at.find(std::bit_cast<std::uint64_t>(table.value[l])); found != at.end()) {
        sharing.level[l] = found->second;
        sharing.column[k] = j;
      }
  }
  return sharing;
}

namespace {

bool same_bits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// CACHE as it is for the exponent P: every column formed again when the exponent differs.
distance_cache cache_for(const sample_levels& levels, double p) {
  const distance_cache cache = levels.cache();
  if (*cache.valid == 0 || !same_bits(*cache.p, p)) {
    std::memset(cache.formed, 0, static_cast<std::size_t>(cache.d));
    *cache.p = p;
    *cache.valid = 1;
  }
  return cache;
}

const double* column_terms(const sample_levels& levels, int k, double x, double p);

// Column K of LEVELS at input X into CACHE: each shared value's term from the source
// table's column, every other value's own pow.
void form_column(const sample_levels& levels, const distance_cache& cache, int k, double x, double p) {
  const term_sharing* shared = levels.shared;
  const int source_column = shared != nullptr ? shared->column[k] : -1;
  const double* source = source_column >= 0 ? column_terms(*shared->source, source_column, x, p) : nullptr;
  for (int l = levels.start[k]; l < levels.start[k + 1]; ++l) {
    const std::uint16_t at = source != nullptr ? shared->level[l] : no_shared_level;
    cache.term[l] = at != no_shared_level ? source[at] : std::pow(std::fabs(x - levels.value[l]), p);
  }
  cache.x[k] = x;
  cache.formed[k] = 1;
}

// The terms of LEVELS' cache, with column K formed at input X.
const double* column_terms(const sample_levels& levels, int k, double x, double p) {
  const distance_cache cache = cache_for(levels, p);
  if (cache.formed[k] == 0 || !same_bits(cache.x[k], x)) form_column(levels, cache, k, x, p);
  return cache.term;
}

}  // namespace

const double* cached_distance_terms(const sample_levels& levels, const double* xin, int d, double p) {
  const distance_cache cache = cache_for(levels, p);
  for (int k = 0; k < d; ++k)
    if (cache.formed[k] == 0 || !same_bits(cache.x[k], xin[k])) form_column(levels, cache, k, xin[k], p);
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
