/*
 * Numbers the distinct values of each column of a sample set and forms one pow term per number.
 * The builders and the evaluation meet in that number: a level written here is an index into the
 * terms that cached_distance_terms returns. Equality is by bit pattern throughout, so 0.0 and -0.0
 * are two values. The exponent is checked before a column, since a new exponent clears the flags
 * that the column check reads.
 */
#include "surrogate/sample_levels.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <unordered_map>

namespace quivane {

// Positions run on from column to column in order of first appearance. Columns {2, 3, 2} and {3,
// 3, 3} give value {2, 3, 3}, start {0, 2, 3} and level rows (0, 2), (1, 2), (0, 2).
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

shared_level_table build_shared_levels(const double* s, int n, int d, const sample_level_table& source,
                                       const std::vector<int>& column, int base) {
  const sample_level_table own = build_sample_levels(s, n, d);
  shared_level_table table{{base}, {}, std::vector<std::uint16_t>(own.level.size()),
                           std::vector<int>(static_cast<std::size_t>(d), -1)};
  std::vector<bool> taken(source.start.size(), false);
  for (int k = 0; k < d; ++k) {
    const int j = column[k];
    std::unordered_map<std::uint64_t, int> in_source;
    // A source column's cache holds the terms of one input at a time, so the first input that
    // finds a value there takes the column; for later ones the map stays empty and their values
    // are all placed as their own.
    if (j >= 0 && !taken[j])
      for (int m = source.start[j]; m < source.start[j + 1]; ++m)
        in_source.try_emplace(std::bit_cast<std::uint64_t>(source.value[m]), m);
    // The position of each of the column's values in the term space.
    std::vector<int> at(static_cast<std::size_t>(own.start[k + 1] - own.start[k]));
    for (int l = own.start[k]; l < own.start[k + 1]; ++l) {
      const auto found = in_source.find(std::bit_cast<std::uint64_t>(own.value[l]));
      if (found != in_source.end()) {
        at[l - own.start[k]] = found->second;
        table.column[k] = j;
        continue;
      }
      // With base 10, no own values yet and source values 1.0 and 2.0 at positions 4 and 5, a
      // column of 2.0 and 7.0 gets positions 5 and 10.
      at[l - own.start[k]] = base + static_cast<int>(table.value.size());
      table.value.push_back(own.value[l]);
    }
    if (table.column[k] >= 0) taken[j] = true;
    table.start.push_back(base + static_cast<int>(table.value.size()));
    for (int i = 0; i < n; ++i) {
      const std::size_t cell = static_cast<std::size_t>(i) * d + k;
      const int position = at[own.level[cell] - own.start[k]];
      if (position > std::numeric_limits<std::uint16_t>::max())
        throw std::length_error("too many values in the term space for 16-bit levels");
      table.level[cell] = static_cast<std::uint16_t>(position);
    }
  }
  return table;
}

namespace {

bool same_bits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// CACHE as it is for the exponent P: every column formed again when the exponent differs.
distance_cache cache_for(const sample_levels& levels, double p) {
  const distance_cache cache = levels.cache();
  if (*cache.valid == 0 || !same_bits(*cache.p, p)) {
    // Old terms stay in place; the cleared flag makes ensure_column form a column again when it is
    // next asked for.
    std::memset(cache.formed, 0, static_cast<std::size_t>(cache.d));
    *cache.p = p;
    *cache.valid = 1;
  }
  return cache;
}

// Column K of LEVELS at input X into CACHE: the pow of each of its own values.
void form_column(const sample_levels& levels, const distance_cache& cache, int k, double x, double p) {
  for (int l = levels.start[k]; l < levels.start[k + 1]; ++l) cache.term[l] = std::pow(std::fabs(x - levels.value[l]), p);
  cache.x[k] = x;
  cache.formed[k] = 1;
}

// Column K of LEVELS at input X, formed unless CACHE holds it; for a shared table the
// source's column of its shared values too.
void ensure_column(const sample_levels& levels, const distance_cache& cache, int k, double x, double p) {
  // The source is checked even when this table's own column is current: another model may have
  // formed the source column at a different input in the meantime.
  if (levels.shared != nullptr && levels.shared->column[k] >= 0) {
    const sample_levels& source = *levels.shared->source;
    const int j = levels.shared->column[k];
    ensure_column(source, cache_for(source, p), j, x, p);
  }
  if (cache.formed[k] == 0 || !same_bits(cache.x[k], x)) form_column(levels, cache, k, x, p);
}

}  // namespace

const double* cached_distance_terms(const sample_levels& levels, const double* xin, int d, double p) {
  const distance_cache cache = cache_for(levels, p);
  for (int k = 0; k < d; ++k) ensure_column(levels, cache, k, xin[k], p);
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
    // The product wraps modulo 2^64; rows that collide are still told apart, as the map compares
    // whole rows.
    for (std::uint64_t v : row) h = (h ^ v) * 1099511628211ull;
    return static_cast<std::size_t>(h);
  }
};

}  // namespace

std::vector<int> rows_in_table(const double* s, int n, const double* table, int rows, int d) {
  std::unordered_map<std::vector<std::uint64_t>, int, row_hash> row_of;
  // try_emplace keeps the first entry, so of equal table rows the lowest number is found.
  for (int r = 0; r < rows; ++r) row_of.try_emplace(row_bits(table, rows, d, r), r);
  std::vector<int> found(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const auto at = row_of.find(row_bits(s, n, d, i));
    // One unmatched point discards the whole result; an n of 0 also returns an empty vector.
    if (at == row_of.end()) return {};
    found[i] = at->second;
  }
  return found;
}

}  // namespace quivane
