#include "driver/result_field.h"

namespace quivane {

bool format_result_field(double, char (&field)[result_field_width]) {
  for (char& c : field) c = '?';
  return true;
}

}  // namespace quivane
