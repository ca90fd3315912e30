// Fuzz target for the reader: any bytes, read as the program reads "input.txt" (124 reads
// or until one fails), must give values, empty items or one of the known failures, and
// must never read past the input or crash. Built with clang's libFuzzer:
//   cmake --preset fuzz && cmake --build --preset fuzz
//   build/fuzz/tests/fuzz/input_records_fuzz -max_total_time=60
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "driver/input_records.h"
#include "driver/messages.h"

namespace {

bool known_failure(std::string_view m) {
  using namespace quivane::messages;
  return m == end_of_file || m == bad_real || m == zero_repeat || m == repeat_overflow || m == conversion_error;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quivane::input_cursor in(std::string_view(reinterpret_cast<const char*>(data), size));
  for (int read = 0; read < 124; ++read) {
    const quivane::design_item item = quivane::scan_design_item(in);
    if (item.kind != quivane::item_kind::failure) continue;
    if (!known_failure(item.message)) std::abort();
    break;
  }
  return 0;
}
