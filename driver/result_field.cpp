// The result field: the system's 23-digit scientific conversion of the magnitude, rounded half
// up to 16 decimals by character work on its digits, laid out right-aligned in 27 characters.
#include "driver/result_field.h"

#include <cmath>
#include <cstdio>

namespace quivane {
namespace {

constexpr std::size_t point_at = 2;
constexpr std::size_t exponent_mark_at = 25;
constexpr std::size_t exponent_at = exponent_mark_at + 1;
constexpr int max_integer_digits = result_field_width - 1 - result_decimals;
// Far beyond any double's exponent; keeps the place arithmetic below from overflowing.
constexpr int exponent_limit = 9999;
constexpr std::string_view overflow_text = "***************************";

struct scientific {
  char digits[result_significant_digits];
  int exponent;
};

void fill_right_aligned(std::string_view text, char (&field)[result_field_width]) {
  const std::size_t blanks = result_field_width - text.size();
  for (std::size_t i = 0; i < blanks; ++i) field[i] = ' ';
  for (std::size_t i = 0; i < text.size(); ++i) field[blanks + i] = text[i];
}

int read_exponent(std::string_view conversion) {
  std::size_t at = exponent_at;
  const bool minus = at < conversion.size() && conversion[at] == '-';
  if (at < conversion.size() && (conversion[at] == '-' || conversion[at] == '+')) ++at;
  int exponent = 0;
  for (; at < conversion.size() && conversion[at] >= '0' && conversion[at] <= '9'; ++at)
    if (exponent < exponent_limit) exponent = exponent * 10 + (conversion[at] - '0');
  return minus ? -exponent : exponent;
}

scientific read_scientific(std::string_view conversion) {
  scientific s{};
  s.digits[0] = conversion[1];
  for (int k = 1; k < result_significant_digits; ++k) s.digits[k] = conversion[point_at + k];
  s.exponent = read_exponent(conversion);
  return s;
}

// Lays out the digits of places 10^top down to 10^-16 after a leading '0' that takes a carry,
// rounds half up on the digit of the 17th place, and returns the digit count with that slot.
int round_to_decimals(const scientific& s, int top, char* fixed) {
  const int count = top + 1 + result_decimals;
  fixed[0] = '0';
  for (int i = 0; i < count; ++i) {
    const int k = s.exponent - (top - i);  // index in s.digits of place 10^(top - i)
    fixed[1 + i] = k >= 0 && k < result_significant_digits ? s.digits[k] : '0';
  }
  const int deciding = s.exponent + result_decimals + 1;
  if (deciding >= 0 && deciding < result_significant_digits && s.digits[deciding] >= '5') {
    int i = count;
    for (; fixed[i] == '9'; --i) fixed[i] = '0';
    ++fixed[i];
  }
  return count + 1;
}

}  // namespace

bool build_result_field(std::string_view conversion, bool negative,
                        char (&field)[result_field_width]) {
  if (conversion.size() <= exponent_mark_at || conversion[point_at] != '.' ||
      conversion[exponent_mark_at] != 'e')
    return false;
  const scientific s = read_scientific(conversion);
  // At 10^10 and above no sign fits, and the place buffer below stays small.
  if (s.exponent >= max_integer_digits) {
    fill_right_aligned(overflow_text, field);
    return true;
  }

  char fixed[1 + max_integer_digits + result_decimals];
  const int top = s.exponent > 0 ? s.exponent : 0;
  const int length = round_to_decimals(s, top, fixed);
  const int integer_end = length - result_decimals;
  int start = 0;
  while (start < integer_end - 1 && fixed[start] == '0') ++start;
  const int integer_digits = integer_end - start;
  if (integer_digits + (negative ? 1 : 0) > max_integer_digits) {
    fill_right_aligned(overflow_text, field);
    return true;
  }

  char text[result_field_width];
  std::size_t n = 0;
  if (negative) text[n++] = '-';
  for (int i = start; i < integer_end; ++i) text[n++] = fixed[i];
  text[n++] = '.';
  for (int i = integer_end; i < length; ++i) text[n++] = fixed[i];
  fill_right_aligned(std::string_view(text, n), field);
  return true;
}

bool format_result_field(double v, char (&field)[result_field_width]) {
  if (std::isnan(v)) {
    fill_right_aligned(std::string_view("NaN"), field);
    return true;
  }
  if (std::isinf(v)) {
    fill_right_aligned(std::string_view(v < 0 ? "-Infinity" : "+Infinity"), field);
    return true;
  }
  char conversion[32];
  const int written = std::snprintf(conversion, sizeof conversion, "%+-#31.*e",
                                    result_significant_digits - 1, std::fabs(v));
  if (written < 0) return false;
  return build_result_field(std::string_view(conversion), std::signbit(v), field);
}

}  // namespace quivane
