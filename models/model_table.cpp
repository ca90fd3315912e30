#include "models/model_table.h"

#include <algorithm>
#include <vector>

// The bounds of the entries' section, set by the linker.
extern "C" const quivane::model_info __start_quivane_models[];
extern "C" const quivane::model_info __stop_quivane_models[];

namespace quivane {

std::span<const model_info> computed_models() {
  static const std::vector<model_info> table = [] {
    std::vector<model_info> entries(__start_quivane_models, __stop_quivane_models);
    std::sort(entries.begin(), entries.end(), [](const model_info& a, const model_info& b) { return a.number < b.number; });
    return entries;
  }();
  return table;
}

}  // namespace quivane
