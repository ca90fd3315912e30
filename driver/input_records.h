// Reading one design value from "input.txt": the line rules, the accepted number forms,
// the empty item and the read failures.
#pragma once

#include <string>

#include "driver/input_cursor.h"

namespace quivane {

enum class item_kind { value, empty, failure };

struct design_item {
  item_kind kind = item_kind::failure;
  double value = 0.0;
  std::string message;   // for item_kind::failure: the message line's text
};

// One read: skips blank lines, takes one item and consumes the rest of its line. It never
// ends the run, except through the operating-system report when memory runs out.
design_item scan_design_item(input_cursor& in);

// One read into X, reported at LINE of file 7 on failure. An empty item leaves a quiet NaN
// in X.
void read_design_value(input_cursor& in, double& x, int line);

}  // namespace quivane
