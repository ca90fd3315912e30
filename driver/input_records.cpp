#include "driver/input_records.h"

#include <cmath>

#include "driver/failure_reports.h"

namespace quivane {

input_cursor::input_cursor(const data_file& file) : file_(&file) {}
input_cursor::input_cursor(std::string_view bytes) : bytes_(bytes) {}

design_item scan_design_item(input_cursor&) { return {item_kind::failure, 0.0, "End of file"}; }

void read_design_value(input_cursor& in, double& x, int line) {
  design_item item = scan_design_item(in);
  if (item.kind == item_kind::failure) report_io_failure(line, input_unit, item.message);
  x = item.kind == item_kind::value ? item.value : std::nan("");
}

}  // namespace quivane
