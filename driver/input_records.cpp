// The grammar of one design value: blank lines, the empty item, the repeat prefix, the
// number and special-value forms, and the conversion of the normalised text by strtod.
// Bytes are taken one at a time with one byte of look-ahead; the text of the value is the
// only thing held, and it grows as needed.
#include "driver/input_records.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <new>
#include <string_view>

#include "driver/failure_reports.h"
#include "driver/messages.h"

namespace quivane {
namespace {

// The messages of a read besides the cursor's own.
using messages::bad_real;
using messages::conversion_error;
using messages::repeat_overflow;
using messages::zero_repeat;
using messages::read_on_write_only;

constexpr std::uint32_t repeat_limit = 200000000;
constexpr int end = input_cursor::end;

// A CR is a blank: before a LF it changes nothing, so CR LF ends a line as LF does, and a
// lone CR separates like a blank.
bool is_blank(int c) { return c == ' ' || c == '\t' || c == '\r'; }
bool is_separator(int c) { return is_blank(c) || c == ',' || c == '/' || c == '\n'; }
bool is_digit(int c) { return c >= '0' && c <= '9'; }
bool is_sign(int c) { return c == '+' || c == '-'; }
bool is_exponent_letter(int c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }
int lower(int c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

design_item failure(std::string_view message) {
  return {item_kind::failure, 0.0, std::string(message)};
}

// One read. Each step takes the byte that decides it as C, peeked but not yet taken.
class item_scanner {
 public:
  explicit item_scanner(input_cursor& in) : in_(in) {}

  design_item scan();

 private:
  design_item blank_lines();
  design_item item(int c);
  design_item value(int c);
  design_item mantissa(int c, bool digits);
  design_item exponent_digits(int c);
  design_item special(int c);
  design_item convert(int c);
  design_item finish(design_item done);
  design_item bad() { return finish(failure(bad_real)); }
  design_item ended() const { return failure(in_.end_message()); }

  // Takes the peeked byte and keeps it in the value's text; gives the next byte.
  int keep(int c) {
    text_.push_back(static_cast<char>(c));
    return skip();
  }
  int skip() {
    in_.advance();
    return in_.peek();
  }

  input_cursor& in_;
  std::string text_;   // the normalised text handed to strtod
};

design_item item_scanner::scan() {
  if (!in_.readable()) return failure(read_on_write_only);
  int c = in_.peek();
  while (is_blank(c)) c = skip();
  if (c == end) return ended();
  if (c == '\n') {
    in_.advance();
    return blank_lines();
  }
  // A comma or a slash here gives an empty item, and the rest of its line goes with it.
  if (c == ',' || c == '/') return finish({item_kind::empty, 0.0, {}});
  return item(c);
}

// After a blank line a comma separates nothing: it and the blanks after it are passed over,
// and at a line end the skipping goes on.
design_item item_scanner::blank_lines() {
  for (;;) {
    int c = in_.peek();
    while (is_blank(c) || c == '\n') c = skip();
    if (c == end) return ended();
    if (c == '/') return finish({item_kind::empty, 0.0, {}});
    if (c != ',') return item(c);
    c = skip();
    while (is_blank(c)) c = skip();
    if (c == '\n') continue;
    if (c == end) return ended();
    if (c == ',' || c == '/') return finish({item_kind::empty, 0.0, {}});
    return item(c);
  }
}

// Leading digits are a repeat count when an asterisk follows them, else the mantissa's start.
// The count saturates just above the limit, so any number of digits is safe.
design_item item_scanner::item(int c) {
  if (!is_digit(c)) return value(c);
  std::uint32_t count = 0;
  for (; is_digit(c); c = keep(c)) {
    if (count <= repeat_limit) count = count * 10 + static_cast<std::uint32_t>(c - '0');
  }
  if (c != '*') return mantissa(c, true);
  in_.advance();
  if (count == 0) return failure(zero_repeat);
  if (count > repeat_limit) return failure(repeat_overflow);
  // The read takes one value; the repetitions go with the rest of the line.
  text_.clear();
  c = in_.peek();
  if (is_separator(c)) return finish({item_kind::empty, 0.0, {}});
  return value(c);
}

design_item item_scanner::value(int c) {
  if (is_sign(c)) c = keep(c);
  if (lower(c) == 'i' || lower(c) == 'n') return special(c);
  if (is_digit(c) || c == '.') return mantissa(c, false);
  return bad();
}

// A mantissa needs a digit: a lone point (".", "-.", ".e5") is refused, not read as zero.
design_item item_scanner::mantissa(int c, bool digits) {
  bool point = false;
  for (;; c = keep(c)) {
    if (is_digit(c)) {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return bad();
  if (is_exponent_letter(c)) {
    text_.push_back('e');
    c = skip();
    if (is_sign(c)) return exponent_digits(keep(c));
    text_.push_back('+');
    return exponent_digits(c);
  }
  // A sign straight after the mantissa starts an exponent without a letter: 1.5-3 is 1.5e-3.
  if (is_sign(c)) {
    text_.push_back('e');
    return exponent_digits(keep(c));
  }
  return convert(c);
}

design_item item_scanner::exponent_digits(int c) {
  if (!is_digit(c)) return bad();
  while (is_digit(c)) c = keep(c);
  return convert(c);
}

// "inf", "infinity" or "nan" in any case, handed on as "inf" or "nan" after the sign.
design_item item_scanner::special(int c) {
  const std::string_view word = lower(c) == 'i' ? "infinity" : "nan";
  std::size_t matched = 0;
  while (matched < word.size() && lower(c) == word[matched]) {
    ++matched;
    c = skip();
  }
  if (matched != word.size() && !(word == "infinity" && matched == 3)) return bad();
  text_.append(word.substr(0, 3));
  return convert(c);
}

// Conversion precedes the consumption of the rest of the line, so its failure does too.
design_item item_scanner::convert(int c) {
  if (!is_separator(c)) return bad();
  errno = 0;
  const double x = std::strtod(text_.c_str(), nullptr);
  if (errno == EINVAL) return failure(conversion_error);
  return finish({item_kind::value, x, {}});
}

// The rest of the line is consumed unexamined, through its LF; a file that ends first turns
// any outcome into "End of file".
design_item item_scanner::finish(design_item done) {
  for (int c = in_.peek(); c != end; c = in_.peek()) {
    in_.advance();
    if (c == '\n') return done;
  }
  return ended();
}

}  // namespace

design_item scan_design_item(input_cursor& in) {
  try {
    return item_scanner(in).scan();
  } catch (const std::bad_alloc&) {
    report_out_of_memory();
  }
}

void read_design_value(input_cursor& in, double& x, int line) {
  const design_item item = scan_design_item(in);
  if (item.kind == item_kind::failure) report_io_failure(line, input_unit, item.message);
  // An empty item supplies no value; NaN carries that through the evaluation.
  x = item.kind == item_kind::value ? item.value : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace quivane
