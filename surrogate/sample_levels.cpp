#include "surrogate/sample_levels.h"

#include <bit>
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

}  // namespace quivane
