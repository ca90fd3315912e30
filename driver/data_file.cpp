// The data files and their attachment to numbers. Opening tries read-write, then read-only,
// then write-only access, creating a missing file each time; the first success fixes what
// the file may be used for.
#include "driver/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>

#include "driver/failure_reports.h"
#include "driver/messages.h"

namespace quivane {
namespace {

// One slot per number; a slot with fd >= 0 is attached.
data_file slots[2];

data_file& slot_of(int unit) { return slots[unit == input_unit ? 0 : 1]; }

int open_with(std::string_view name, int flags) {
  const std::string path(name);
  return ::open(path.c_str(), flags | O_CREAT | O_CLOEXEC, 0666);
}

// A data file must not take the place of a closed standard stream, or a report meant for
// standard error would land in it.
int above_standard_streams(int fd) {
  if (fd > STDERR_FILENO) return fd;
  const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  if (moved < 0) return fd;
  ::close(fd);
  return moved;
}

std::string open_failure_message(int error, std::string_view name) {
  std::string message;
  const auto quoted = [&](messages::around_name text) {
    message.append(text.before).append("'").append(name).append("'").append(text.after);
    return message;
  };
  switch (error) {
    case EISDIR: return quoted(messages::is_directory);
    case EACCES: return quoted(messages::permission_denied);
    case ENOENT: return quoted(messages::does_not_exist);
    default: return std::strerror(error);
  }
}

}  // namespace

data_file& open_data_file(std::string_view name, int unit, int line) {
  file_access access = file_access::read_write;
  int fd = open_with(name, O_RDWR);
  if (fd < 0 && (errno == EACCES || errno == EROFS)) {
    access = file_access::read_only;
    fd = open_with(name, O_RDONLY);
    if (fd < 0 && errno == EACCES) {
      access = file_access::write_only;
      fd = open_with(name, O_WRONLY);
    }
  }
  if (fd < 0) report_io_failure(line, unit, open_failure_message(errno, name));
  fd = above_standard_streams(fd);

  struct stat info {};
  const bool known = ::fstat(fd, &info) == 0;
  data_file& file = slot_of(unit);
  file = data_file{};
  file.fd = fd;
  file.unit = unit;
  file.name = std::string(name);
  file.access = access;
  file.regular = known && S_ISREG(info.st_mode);
  file.empty_at_open = known && info.st_size == 0;
  return file;
}

// ext4 marks a file cut to zero as one being replaced and, when the file is closed, starts
// writing its new bytes out at once; the next run's cut then waits for that write, run
// after run. A second handle of the file, released right after the cut, while the file
// holds nothing to write, takes the mark away, and the bytes go out with the system's other
// writes. It is opened for reading only, so that a watcher of closes after writing sees only
// the run's own; where it cannot be opened the cut is made all the same.
bool cut_data_file(const data_file& file) {
  char path[32] = "/proc/self/fd/";
  const std::size_t prefix = std::strlen(path);
  *std::to_chars(path + prefix, path + sizeof path - 1, file.fd).ptr = '\0';
  const int other = ::open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  const bool cut = ::ftruncate(file.fd, 0) == 0;
  const int error = errno;
  if (other >= 0) ::close(other);
  errno = error;
  return cut;
}

bool flush_data_file(data_file& file) {
  std::size_t done = 0;
  bool ok = true;
  while (done < file.pending.size()) {
    const ssize_t n = ::write(file.fd, file.pending.data() + done, file.pending.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      ok = false;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  const int error = errno;
  file.pending.erase(0, done);
  errno = error;
  return ok;
}

void close_data_file(data_file& file, int line) {
  if (!flush_data_file(file)) report_io_failure(line, file.unit, std::strerror(errno));
  const int fd = file.fd;
  file.fd = -1;
  if (::close(fd) != 0 && errno != EINTR) {
    // The name stays attached for the report: a delayed write error surfaces here.
    const int error = errno;
    report_io_failure(line, file.unit, std::strerror(error));
  }
  file = data_file{};
}

void release_data_file(data_file& file) {
  ::close(file.fd);
  file = data_file{};
}

std::string_view attached_name(int unit) {
  const data_file& file = slot_of(unit);
  return file.fd >= 0 || !file.name.empty() ? std::string_view(file.name) : std::string_view();
}

void close_attached_files() {
  for (data_file& file : slots) {
    if (file.fd < 0) continue;
    flush_data_file(file);
    ::close(file.fd);
    file = data_file{};
  }
}

}  // namespace quivane
