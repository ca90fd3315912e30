// The design reader's byte source: one block of the file at a time, fetched when the
// reader looks past the block's last byte.
#include "driver/input_cursor.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

#include "driver/failure_reports.h"
#include "driver/messages.h"

namespace quivane {

input_cursor::input_cursor(const data_file& file) : file_(&file) {
  // An empty regular file is at its end from the opening on, whatever is appended later.
  exhausted_ = file.regular && file.empty_at_open;
  try {
    block_.resize(block_size);
  } catch (const std::bad_alloc&) {
    report_out_of_memory();
  }
}

input_cursor::input_cursor(std::string_view bytes)
    : block_(bytes), size_(bytes.size()), exhausted_(true) {}

bool input_cursor::readable() const {
  return file_ == nullptr || file_->access != file_access::write_only;
}

int input_cursor::peek() {
  if (pos_ == size_ && !refill()) return end;
  return static_cast<unsigned char>(block_[pos_]);
}

std::string_view input_cursor::end_message() const {
  return fault_.empty() ? messages::end_of_file : std::string_view(fault_);
}

bool input_cursor::refill() {
  if (exhausted_) return false;
  ssize_t n;
  do {
    n = ::read(file_->fd, block_.data(), block_size);
  } while (n < 0 && errno == EINTR);
  if (n < 0) {
    fault_ = std::strerror(errno);
    return false;
  }
  fault_.clear();
  if (n == 0) {
    exhausted_ = true;
    return false;
  }
  pos_ = 0;
  size_ = static_cast<std::size_t>(n);
  return true;
}

}  // namespace quivane
