// The byte source of the design reader: the bytes of an open file, taken front to back in
// blocks of 8192 and never re-read; or, for tests, the bytes of a string. It looks at most
// one byte ahead, so a read never asks the system for bytes beyond the line it ends on.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "driver/data_file.h"

namespace quivane {

class input_cursor {
 public:
  static constexpr std::size_t block_size = 8192;
  // What peek() gives when no byte can be had.
  static constexpr int end = -1;

  explicit input_cursor(const data_file& file);
  explicit input_cursor(std::string_view bytes);

  // False for a file opened for writing only: no read statement may use it.
  bool readable() const;
  // The next byte (0 to 255) without taking it, or `end`.
  int peek();
  // Takes the byte that peek() gave; only after a peek() that did not give `end`.
  void advance() { ++pos_; }
  // Why peek() gave `end`: "End of file", or the system's text for a failed read.
  std::string_view end_message() const;

 private:
  bool refill();

  const data_file* file_ = nullptr;
  std::string block_;
  std::size_t pos_ = 0;
  std::size_t size_ = 0;
  bool exhausted_ = false;   // the system has reported the end; it is not asked again
  std::string fault_;        // strerror text of the read that failed last, if any
};

}  // namespace quivane
