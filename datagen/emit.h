// Writing generated data as C++ source: doubles as the shortest decimal that reads back as
// the same double, under a banner that names the generator and the facts it was made from.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "surrogate/sample_levels.h"

namespace quivane::datagen {

// Shortest round-trip decimal of V; always has a point or an exponent ("2.0", "1e-05").
std::string shortest_decimal(double v);

// "const double NAME[COUNT] = {...};" with a few values per line.
std::string double_array(std::string_view name, const double* values, int count);

// "const TYPE NAME[COUNT] = {...};" for integers (TYPE "int", "std::uint16_t", ...).
template <typename T>
std::string integer_array(std::string_view type, std::string_view name, const T* values, int count);

// The distinct-value table of a sample set of D inputs, as arrays NAME_start, NAME_value,
// NAME_level, the thread's distance cache of the table (NAME_cache) and the
// `sample_levels` NAME that points at them. Its cache holds a term for every value, also
// for those that `value` holds beyond the table's own (the values of tables in its term
// space).
std::string levels_source(std::string_view name, const sample_level_table& table, int d);

// The `sample_levels` NAME of a set of D inputs in the term space of the table whose levels
// are SOURCE (as levels_source wrote them from SOURCE_TABLE): arrays NAME_start, NAME_level
// and NAME_source_column, the `term_sharing` NAME_sharing and the state of its columns on
// the thread (NAME_cache, whose terms are the source's).
std::string shared_levels_source(std::string_view name, const shared_level_table& table, int d,
                                 std::string_view source, const sample_level_table& source_table);

// The `sample_levels` NAME of a set whose points are rows ROWS (0-based) of the table whose
// levels are PARENT (as levels_source wrote them from PARENT_TABLE): it shares the parent's
// arrays and distance cache and adds NAME_rows.
std::string selection_levels_source(std::string_view name, std::string_view parent,
                                    const sample_level_table& parent_table, const std::vector<int>& rows);

// FNV-1a 64 of the text, for the banner's record of the facts a file was made from.
std::uint64_t facts_hash(std::string_view text);

// The banner every generated file opens with.
std::string banner(std::string_view what, std::uint64_t facts);

// Writes TEXT to PATH, replacing it; throws std::runtime_error on failure.
void write_file(const std::string& path, const std::string& text);

}  // namespace quivane::datagen
