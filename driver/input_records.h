// Reading one design value from "input.txt": the line rules, the accepted number forms,
// the empty item and the read failures.
#pragma once

#include <string>
#include <string_view>

#include "driver/data_file.h"

namespace quivane {

// The bytes of an open file, consumed front to back in blocks of 8192; or, for tests,
// the bytes of a string.
class input_cursor {
 public:
  explicit input_cursor(const data_file& file);
  explicit input_cursor(std::string_view bytes);
  // (implementation details belong to the reader)
 private:
  const data_file* file_ = nullptr;
  std::string bytes_;
  std::size_t pos_ = 0;
};

enum class item_kind { value, empty, failure };

struct design_item {
  item_kind kind = item_kind::failure;
  double value = 0.0;
  std::string message;   // for item_kind::failure: the message line's text
};

// One read: takes one item and consumes the rest of its line.
design_item scan_design_item(input_cursor& in);

// One read into X, reported at LINE of file UNIT on failure. An empty item leaves a
// quiet NaN in X.
void read_design_value(input_cursor& in, double& x, int line);

}  // namespace quivane
