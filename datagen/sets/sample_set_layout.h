// The sample set as the builder works on it: every cell an integer code into the values
// its column may hold, the cells that the facts tie together (point groups, derived rows)
// merged into one variable, and the cells that the facts fix locked. Also chooses which
// points hold every fixed value, and in how many fixed-value cells each other point
// differs from them.
#pragma once

#include <vector>

#include "datagen/sets/prng.h"
#include "datagen/base/sample_set_facts.h"

namespace quivane::datagen {

struct column_codes {
  column_kind kind = column_kind::design_fed;
  std::vector<double> values;  // the value of each code
  int free_low = 0;            // the codes a free variable may take
  int free_high = -1;
  int lower = -1;              // code of the variable's bounds, -1 where not held
  int upper = -1;
  int fixed = -1;              // fixed-value columns: code of the fixed value
  std::vector<int> target;     // fixed-value columns: stated count per code, -1 unstated
};

// Cells of one column that always hold the same code.
struct variable {
  int column = 0;  // from 0
  std::vector<int> rows;  // from 0
  bool locked = false;
  int code = -1;
};

struct set_layout {
  int n = 0;
  int d = 0;
  std::vector<column_codes> columns;
  std::vector<variable> vars;
  std::vector<int> var_of;     // cell i + k * n -> its variable
  std::vector<char> at_fixed;  // per row: holds every fixed value
  std::vector<count_band> deviations;  // per row: fixed-value cells off the fixed value
  bool has_fixed_facts = false;
};

// Throws std::invalid_argument where the facts contradict themselves (a locked cell with
// two values, a value outside its column, too few candidates for the fixed-value points).
set_layout make_layout(const sample_set_facts& facts, prng& random);

// The code of V in column C; throws std::invalid_argument when C cannot hold V.
int code_of(const column_codes& c, double v);

}  // namespace quivane::datagen
