// Opening, buffering and closing of the two data files, each attached to a fixed number
// that the failure reports show. The opening falls back from read-write to read-only to
// write-only access, and the access it got decides which statements may use the file.
#pragma once

#include <string>
#include <string_view>

namespace quivane {

enum class file_access { read_write, read_only, write_only };

inline constexpr int input_unit = 7;
inline constexpr int output_unit = 8;

struct data_file {
  int fd = -1;
  int unit = 0;
  std::string name;             // empty until the opening has succeeded
  file_access access = file_access::read_write;
  bool regular = false;         // a regular file, which may be cut; pipes and devices are not
  bool empty_at_open = false;
  std::string pending;          // bytes collected but not yet handed to the system
  long records_written = 0;
};

// Opens NAME as file UNIT (statement LINE) or ends the run with the I/O failure report.
// The returned file stays attached until close_data_file.
data_file& open_data_file(std::string_view name, int unit, int line);

// Cuts FILE to length zero; false, with errno set, when the system refuses.
bool cut_data_file(const data_file& file);

// Hands the collected bytes to the system. Returns false, with errno set, when the system
// does not take them all; what it did take is dropped from `pending`.
bool flush_data_file(data_file& file);

// Flushes and releases the file (statement LINE); a failure to hand over the collected
// bytes ends the run with the I/O failure report at that line.
void close_data_file(data_file& file, int line);

// The name attached to UNIT, or "" when no file is attached to it.
std::string_view attached_name(int unit);

// Releases the file without reporting anything (a file that was only read).
void release_data_file(data_file& file);

// On the way out of a failed run: flush (ignoring failures) and release every attached file.
void close_attached_files();

}  // namespace quivane
