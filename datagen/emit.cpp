#include "datagen/emit.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace quivane::datagen {

std::string shortest_decimal(double v) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, v).ptr;
  std::string s(text, end);
  if (s.find_first_of(".eni") == std::string::npos) s += ".0";
  return s;
}

std::string double_array(std::string_view name, const double* values, int count) {
  std::string out = "const double " + std::string(name) + "[" + std::to_string(count) + "] = {\n";
  constexpr int per_line = 6;
  for (int i = 0; i < count; ++i) {
    out += i % per_line == 0 ? "    " : " ";
    out += shortest_decimal(values[i]) + ",";
    if (i % per_line == per_line - 1 || i == count - 1) out += "\n";
  }
  return out + "};\n";
}

template <typename T>
std::string integer_array(std::string_view type, std::string_view name, const T* values, int count) {
  std::string out = "const " + std::string(type) + " " + std::string(name) + "[" +
                    std::to_string(count) + "] = {\n";
  constexpr int per_line = 16;
  for (int i = 0; i < count; ++i) {
    out += i % per_line == 0 ? "    " : " ";
    out += std::to_string(values[i]) + ",";
    if (i % per_line == per_line - 1 || i == count - 1) out += "\n";
  }
  return out + "};\n";
}

template std::string integer_array<int>(std::string_view, std::string_view, const int*, int);
template std::string integer_array<std::uint16_t>(std::string_view, std::string_view,
                                                  const std::uint16_t*, int);

namespace {

// The declarations that give a table's level arrays and cache external linkage, so that
// the sets selected from it or placed in its term space can share them.
std::string level_declarations(const std::string& base, const sample_level_table& table) {
  return "extern const int " + base + "_start[" + std::to_string(table.start.size()) + "];\n" +
         "extern const double " + base + "_value[" + std::to_string(table.value.size()) + "];\n" +
         "extern const std::uint16_t " + base + "_level[" + std::to_string(table.level.size()) + "];\n" +
         "distance_cache " + base + "_cache();\n";
}

}  // namespace

std::string levels_source(std::string_view name, const sample_level_table& table, int d) {
  const std::string base(name);
  const std::string count = std::to_string(table.value.size());
  return level_declarations(base, table) + "\n" +
         integer_array("int", base + "_start", table.start.data(), static_cast<int>(table.start.size())) +
         double_array(base + "_value", table.value.data(), static_cast<int>(table.value.size())) +
         integer_array("std::uint16_t", base + "_level", table.level.data(),
                       static_cast<int>(table.level.size())) +
         "\nnamespace {\nthread_local distance_cache_storage<" + std::to_string(d) + ", " + count + "> " + base +
         "_terms;\n}  // namespace\n\ndistance_cache " + base + "_cache() { return " + base +
         "_terms.view(); }\n\nconst sample_levels " + base + " = {" + base + "_start, " + base + "_value, " + base +
         "_level, nullptr, " + base + "_cache};\n";
}

std::string shared_levels_source(std::string_view name, const shared_level_table& table, int d,
                                 std::string_view source, const sample_level_table& source_table) {
  const std::string base(name), from(source);
  return level_declarations(from, source_table) + "extern const sample_levels " + from + ";\n\n" +
         integer_array("int", base + "_start", table.start.data(), static_cast<int>(table.start.size())) +
         integer_array("std::uint16_t", base + "_level", table.level.data(), static_cast<int>(table.level.size())) +
         integer_array("int", base + "_source_column", table.column.data(), static_cast<int>(table.column.size())) +
         "const term_sharing " + base + "_sharing = {&" + from + ", " + base + "_source_column};\n" +
         "\nnamespace {\nthread_local distance_state_storage<" + std::to_string(d) + "> " + base +
         "_state;\n}  // namespace\n\ndistance_cache " + base + "_cache() { return " + base + "_state.view(" + from +
         "_cache().term); }\n\nconst sample_levels " + base + " = {" + base + "_start, " + from + "_value, " + base +
         "_level, nullptr, " + base + "_cache, &" + base + "_sharing};\n";
}

std::string selection_levels_source(std::string_view name, std::string_view parent,
                                    const sample_level_table& parent_table, const std::vector<int>& rows) {
  const std::string base(name), from(parent);
  return level_declarations(from, parent_table) + "\n" +
         integer_array("int", base + "_rows", rows.data(), static_cast<int>(rows.size())) + "\nconst sample_levels " +
         base + " = {" + from + "_start, " + from + "_value, " + from + "_level, " + base + "_rows, " + from +
         "_cache};\n";
}

std::uint64_t facts_hash(std::string_view text) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

std::string banner(std::string_view what, std::uint64_t facts) {
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(facts));
  return "// " + std::string(what) + "\n// Generated by quivane_datagen from facts " + hex +
         ". Do not edit: run the generator.\n";
}

void write_file(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace quivane::datagen
