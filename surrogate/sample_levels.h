// The distinct values of each coordinate of a sample set. A coordinate takes few distinct
// values (a grid step, a handful of fixed values), so the evaluation forms one distance term
// per distinct value and input instead of one per point and input: the same pow of the same
// operands, hence the same bits.
#pragma once

#include <cstdint>
#include <vector>

namespace quivane {

// The distance terms of one table of distinct values on one thread, column by column as
// the last inputs gave them. Every model over the table reads a column's terms while the
// column's input and the exponent are those they were formed for, and forms them again
// otherwise.
struct distance_cache {
  int d;                  // columns
  int* valid;             // 0 until terms are formed with the exponent p
  double* p;              // the exponent they were formed with
  double* x;              // d values: the input each column was formed for
  unsigned char* formed;  // d flags: the column holds the terms of x
  double* term;           // one per distinct value
};

// Fixed storage of one distance cache; zero-initialised, so it needs no construction.
template <int D, int L>
struct distance_cache_storage {
  int valid;
  double p;
  double x[D];
  unsigned char formed[D];
  double term[L];
  distance_cache view() { return {D, &valid, &p, x, formed, term}; }
};

// The state of the columns of a table whose terms lie in another table's cache (TERM, a
// term space that holds the table's own values after the other's).
template <int D>
struct distance_state_storage {
  int valid;
  double p;
  double x[D];
  unsigned char formed[D];
  distance_cache view(double* term) { return {D, &valid, &p, x, formed, term}; }
};

// A table in another table's term space: a set on an input map takes most inputs from the
// design values whose columns the 544 points' table holds, and most of its values are values
// of those columns. Such a value's level is the position of the same value in that column,
// whose term is the one it needs at the same input; the set's other values follow the
// source's in the term space, and only their terms are its own to form.
struct sample_levels;
struct term_sharing {
  const sample_levels* source;  // the table whose term space it is (with a distance cache)
  const int* column;            // d: the source's column whose values input k shares; -1: none
};

// Built-in form: `value` holds the distinct values of column 1, then of column 2, ...,
// column k's from start[k-1] up to start[k]; `level[(r-1)*d + (k-1)]` is the position in
// `value` of coordinate k of the table's row r, bit for bit. A set that is an ordered
// selection of another table's points shares that table's values and levels: `rows[i-1]`
// is the row of its point i there (nullptr: point i is row i). `cache` gives the calling
// thread's distance cache of the table (nullptr: each model forms its own terms). `shared`,
// where set, places the table in its source's term space: `value` and the cache's terms are
// the source's, column k's own values lie from start[k-1] up to start[k] after the source's,
// and a level may name a value of the source's column shared->column[k-1].
struct sample_levels {
  const int* start;             // d + 1 positions, start[0] = 0 where nothing is shared
  const double* value;
  const std::uint16_t* level;   // rows x d, row by row
  const int* rows = nullptr;
  distance_cache (*cache)() = nullptr;
  const term_sharing* shared = nullptr;
};

// The distance terms pow(|xin(k) - v|, p) of every distinct value v of LEVELS (d columns),
// from the calling thread's cache of the table, which has one: a column's terms are formed
// again only when its input or P differ bit for bit from those it holds; for a shared table
// the source's columns it shares are formed at its inputs as well.
const double* cached_distance_terms(const sample_levels& levels, const double* xin, int d, double p);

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

// Owning form of a table in SOURCE's term space, as the generator and the tests build it
// from a sample set stored column by column: input k shares the values of SOURCE's column
// COLUMN[k] (-1: none) that it holds bit for bit, and its other values are placed in input
// order from position BASE on. An input none of whose values is shared, or whose column an
// earlier input shares, keeps no column: one call forms a source column at one input only.
struct shared_level_table {
  std::vector<int> start;            // d + 1 positions, start[0] = BASE
  std::vector<double> value;         // its own values: value[l - BASE] is the one at position l
  std::vector<std::uint16_t> level;  // rows x d, positions in the term space
  std::vector<int> column;           // d
};

// Throws std::length_error when the term space does not fit 16-bit positions.
shared_level_table build_shared_levels(const double* s, int n, int d, const sample_level_table& source,
                                       const std::vector<int>& column, int base);

// The row of each of the N points of S (column by column, n x d) in TABLE (rows x d, column
// by column), bit for bit; empty when a point is no row of it.
std::vector<int> rows_in_table(const double* s, int n, const double* table, int rows, int d);

}  // namespace quivane
