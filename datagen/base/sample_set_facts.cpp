// Helpers over the facts of a sample set that both the builder and the checks need: the
// rows the facts fix in full, and which pairs of points the distance and uniqueness
// statements leave out.
#include "datagen/base/sample_set_facts.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace quivane::datagen {
namespace {

bool in_one_group(const point_group& g, int a, int b) {
  return contains(g.points, a) && contains(g.points, b);
}

}  // namespace

std::vector<double> given_values(const given_row& row, int count) {
  std::vector<double> values;
  const char* p = row.decimals.c_str();
  while (true) {
    while (*p == ' ') ++p;
    if (*p == '\0') break;
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(p, &end);
    // A number must end at a space or at the end of the text, so "12;7" is refused at the
    // semicolon rather than read as 12. The errno test refuses decimals outside double's range.
    if (end == p || errno != 0 || (*end != ' ' && *end != '\0'))
      throw std::invalid_argument("given row " + std::to_string(row.point) + ": bad decimal");
    values.push_back(v);
    p = end;
  }
  if (static_cast<int>(values.size()) != count)
    throw std::invalid_argument("given row " + std::to_string(row.point) + ": " +
                                std::to_string(values.size()) + " values");
  return values;
}

std::vector<fixed_row> fixed_rows(const sample_set_facts& f) {
  std::vector<fixed_row> rows;
  for (const auto& g : f.given) rows.push_back({g.point, given_values(g, f.inputs)});
  for (const auto& d : f.derived) {
    // The search also covers derived rows already added, so a derived row may build on an earlier
    // derived one but not on a later one.
    auto from = std::find_if(rows.begin(), rows.end(),
                             [&](const fixed_row& r) { return r.point == d.from; });
    if (from == rows.end())
      throw std::invalid_argument("derived row " + std::to_string(d.point) + ": no base row");
    // The values are copied before the push_back below, which may reallocate `rows` and invalidate
    // `from`.
    fixed_row r{d.point, from->values};
    for (const auto& c : d.changes) r.values[c.column - 1] = c.value;
    rows.push_back(std::move(r));
  }
  return rows;
}

bool exempt_from_min_apart(const sample_set_facts& f, int a, int b) {
  if (contains(f.distances.cluster, a) && contains(f.distances.cluster, b)) return true;
  // Two points in a group that frees 3 columns differ in at most 3, so they cannot meet a minimum
  // of 4. A group that frees 4 gives no exemption.
  for (const auto& g : f.groups)
    if (static_cast<int>(g.columns.size()) < f.distances.min_apart && in_one_group(g, a, b))
      return true;
  return false;
}

bool may_share_unique_columns(const sample_set_facts& f, int a, int b) {
  for (const auto& g : f.groups) {
    if (!in_one_group(g, a, b)) continue;
    // One shared group that frees none of the unique columns is enough; a group that frees even
    // one is passed over and the search goes on.
    const bool frees_one = std::any_of(f.unique.columns.begin(), f.unique.columns.end(),
                                       [&](int k) { return contains(g.columns, k); });
    if (!frees_one) return true;
  }
  return false;
}

}  // namespace quivane::datagen
