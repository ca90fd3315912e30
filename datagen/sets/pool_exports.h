// What the pool hands to the sets that later issues build over other inputs: for g1's set
// and for the xeeee (g2 to g6), xssss (g7 to g9) and xrrrr (g56 to g68) sets, the points
// of the 544-point table they must share, restricted to the design variables they take.
// Every exported point is an on-grid clustered point of the table; together they use 216
// of the 234. Computed from the committed tables, so a later generator gets the same lists.
#pragma once

#include <string>
#include <vector>

#include "datagen/base/set_property.h"

namespace quivane::datagen {

struct pool_export {
  std::string set;              // "g1", "xeeee", "xssss", "xrrrr"
  std::vector<int> inputs;      // the design variables of the set's map, in map order
  std::vector<int> points;      // table points, distinct in those inputs
  int shared = 0;               // points of the set that must equal one of them
  int at_fixed = -1;            // of those, points whose other inputs hold the fixed values
};

// TABLE is the 544-point table and G1 g1's set (253 x 91).
std::vector<pool_export> pool_exports(const point_table& table, const point_table& g1);

}  // namespace quivane::datagen
