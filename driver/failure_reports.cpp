// The failure reports. Their texts are fixed; callers rely on them byte for byte.
#include "driver/failure_reports.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "driver/data_file.h"
#include "driver/messages.h"

namespace quivane {
namespace {

// The reports write fixed pieces straight to standard error: they must not allocate, since
// one of them reports exhausted memory.
void put(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); }

void put_locus_line(int line, int unit) {
  const std::string_view name = attached_name(unit);
  std::fprintf(stderr, "At line %d of file %.*s (unit = %d, file = '%.*s')\n", line,
               static_cast<int>(source_name.size()), source_name.data(), unit, static_cast<int>(name.size()),
               name.data());
}

[[noreturn]] void end_run(int status) {
  std::fflush(stderr);
  close_attached_files();
  std::_Exit(status);
}

}  // namespace

void report_io_failure(int line, int unit, std::string_view message) {
  put_locus_line(line, unit);
  put(io_message_prefix);
  put(message);
  put("\n");
  end_run(exit_io_failure);
}

void report_os_failure(std::string_view message) {
  const int error = errno;
  put("Operating system error: ");
  put(std::strerror(error));
  put("\n");
  put(message);
  put("\n");
  end_run(exit_os_failure);
}

void report_out_of_memory() {
  errno = ENOMEM;
  report_os_failure(messages::memory);
}

void report_internal_failure(int line, int unit, std::string_view message) {
  put_locus_line(line, unit);
  put("Internal Error: ");
  put(message);
  put("\n");
  end_run(exit_internal_failure);
}

}  // namespace quivane
