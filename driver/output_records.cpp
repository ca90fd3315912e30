/*
 * Collects result records as text in the file's pending buffer and cuts a regular file's old
 * contents only when the first record is due. Each value is formatted before it is appended, so a
 * failed conversion ends the run with no part of that record collected.
 */
#include "driver/output_records.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "driver/failure_reports.h"
#include "driver/messages.h"
#include "driver/result_field.h"

namespace quivane {
namespace {

// In bytes: 27 for the field and 1 for the line feed, 28 in all.
constexpr long record_length = result_field_width + 1;

[[noreturn]] void report_system_error(const data_file& file, int line) {
  report_io_failure(line, file.unit, std::strerror(errno));
}

}  // namespace

void write_result_record(data_file& result_file, double v, int line) {
  if (result_file.access == file_access::read_only)
    report_io_failure(line, result_file.unit, messages::write_on_read_only);
  if (result_file.records_written == 0 && result_file.regular && !cut_data_file(result_file))
    report_system_error(result_file, line);

  char field[result_field_width];
  if (!format_result_field(v, field))
    report_internal_failure(line, result_file.unit, messages::broken_conversion);
  result_file.pending.append(field, result_field_width);
  result_file.pending.push_back('\n');
  ++result_file.records_written;

  if (result_file.records_written == 1 && !result_file.empty_at_open) {
    // A refusal here is not reported: the bytes stay collected and go again at the close.
    flush_data_file(result_file);
    if (result_file.regular && ::ftruncate(result_file.fd, record_length) != 0)
      report_system_error(result_file, line);
  }
}

// The result of fputs is not checked here: finish_run flushes stdout and tests its error flag.
void write_done_record() { std::fputs("done\n", stdout); }

}  // namespace quivane
