// The failure reports. Their texts are fixed; callers rely on them byte for byte.
#include "driver/failure_reports.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "driver/data_file.h"

namespace quivane {
namespace {

void write_stderr(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
}

std::string locus_line(int line, int unit) {
  return "At line " + std::to_string(line) + " of file " + std::string(source_name) +
         " (unit = " + std::to_string(unit) + ", file = '" + std::string(attached_name(unit)) +
         "')\n";
}

[[noreturn]] void end_run(int status) {
  std::fflush(stderr);
  close_attached_files();
  std::_Exit(status);
}

}  // namespace

void report_io_failure(int line, int unit, std::string_view message) {
  write_stderr(locus_line(line, unit) + std::string(io_message_prefix) + std::string(message) + "\n");
  end_run(exit_io_failure);
}

void report_os_failure(std::string_view message) {
  const int error = errno;
  write_stderr("Operating system error: " + std::string(std::strerror(error)) + "\n" +
               std::string(message) + "\n");
  end_run(exit_os_failure);
}

void report_internal_failure(int line, int unit, std::string_view message) {
  write_stderr(locus_line(line, unit) + "Internal Error: " + std::string(message) + "\n");
  end_run(exit_internal_failure);
}

}  // namespace quivane
