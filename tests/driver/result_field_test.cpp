// The result field: the documented edge cases, random doubles against an exact decimal
// reference that never calls the system's conversion, and the layout check on the conversion.
#include "driver/result_field.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace quivane {
namespace {

__extension__ typedef unsigned __int128 u128;

std::string field_of(double v) {
  char field[result_field_width];
  EXPECT_TRUE(format_result_field(v, field)) << v;
  return std::string(field, result_field_width);
}

std::string blanks_then(int blanks, const std::string& text) {
  return std::string(static_cast<std::size_t>(blanks), ' ') + text;
}

const std::string asterisks(result_field_width, '*');

// ---- exact reference -------------------------------------------------------------------

// Decimal digits, least significant first.
using digit_array = std::vector<std::uint8_t>;

void multiply(digit_array& digits, std::uint64_t factor) {
  std::uint64_t carry = 0;
  for (auto& d : digits) {
    const std::uint64_t t = d * factor + carry;
    d = static_cast<std::uint8_t>(t % 10);
    carry = t / 10;
  }
  for (; carry != 0; carry /= 10) digits.push_back(static_cast<std::uint8_t>(carry % 10));
}

// |v| exactly, as digits times 10^-scale.
struct exact_decimal {
  digit_array digits;
  int scale = 0;
};

exact_decimal expand(double v) {
  const auto bits = std::bit_cast<std::uint64_t>(v);
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
  int e = -1074;
  if (biased != 0) {
    mantissa |= std::uint64_t{1} << 52;
    e = biased - 1075;
  }
  exact_decimal x;
  for (; mantissa != 0; mantissa /= 10)
    x.digits.push_back(static_cast<std::uint8_t>(mantissa % 10));
  // m * 2^e = m * 5^-e / 10^-e when e < 0; powers taken in chunks that keep t in 64 bits.
  for (int left = e; left > 0; left -= 30)
    multiply(x.digits, std::uint64_t{1} << std::min(left, 30));
  for (int left = -e; left > 0; left -= 13) {
    std::uint64_t p = 1;
    for (int i = 0; i < std::min(left, 13); ++i) p *= 5;
    multiply(x.digits, p);
  }
  x.scale = e < 0 ? -e : 0;
  return x;
}

// |v| = d * 10^(x - 22) with d of 23 digits (0 for zero), rounded half to even.
struct scientific_23 {
  u128 d = 0;
  int x = 0;
};

scientific_23 round_to_23_digits(const exact_decimal& e) {
  digit_array digits = e.digits;
  while (!digits.empty() && digits.back() == 0) digits.pop_back();
  if (digits.empty()) return {};
  const int n = static_cast<int>(digits.size());
  scientific_23 s;
  s.x = n - 1 - e.scale;
  const int cut = n > 23 ? n - 23 : 0;
  for (int i = n - 1; i >= cut; --i) s.d = s.d * 10 + digits[static_cast<std::size_t>(i)];
  for (int i = n; i < 23; ++i) s.d *= 10;
  if (cut > 0) {
    const int first = digits[static_cast<std::size_t>(cut - 1)];
    bool rest = false;
    for (int i = 0; i < cut - 1; ++i) rest = rest || digits[static_cast<std::size_t>(i)] != 0;
    if (first > 5 || (first == 5 && (rest || (s.d & 1) != 0))) ++s.d;
  }
  u128 ten_23 = 1;
  for (int i = 0; i < 23; ++i) ten_23 *= 10;
  if (s.d == ten_23) {
    s.d /= 10;
    ++s.x;
  }
  return s;
}

std::string to_decimal(u128 n) {
  std::string text;
  do {
    text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
    n /= 10;
  } while (n != 0);
  return text;
}

std::string reference_field(double v) {
  const scientific_23 s = round_to_23_digits(expand(v));
  if (s.x >= 10) return asterisks;
  // r = s * 10^16 rounded half up, as an integer: d * 10^(x - 6).
  u128 r = s.d;
  if (s.x >= 6) {
    for (int i = 6; i < s.x; ++i) r *= 10;
  } else if (6 - s.x <= 30) {
    u128 p = 1;
    for (int i = s.x; i < 6; ++i) p *= 10;
    r = s.d / p + (2 * (s.d % p) >= p ? 1 : 0);
  } else {
    r = 0;
  }
  std::string digits = to_decimal(r);
  if (digits.size() < 17) digits.insert(0, 17 - digits.size(), '0');
  std::string text;
  if (std::signbit(v)) text += '-';
  text.append(digits, 0, digits.size() - 16);
  text += '.';
  text.append(digits, digits.size() - 16);
  if (text.size() > result_field_width) return asterisks;
  return blanks_then(result_field_width - static_cast<int>(text.size()), text);
}

// ---- tests -----------------------------------------------------------------------------

static_assert(0.5000076293945312 == 0x1.0001p-1);

struct edge_case {
  double value;
  std::string field;
};

TEST(ResultField, DocumentedEdgeCases) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const edge_case cases[] = {
      {0.5, blanks_then(9, "0.5000000000000000")},
      {2.0 / 3.0, blanks_then(9, "0.6666666666666666")},
      {123.456, blanks_then(7, "123.4560000000000031")},
      {0.0, blanks_then(9, "0.0000000000000000")},
      {-0.0, blanks_then(8, "-0.0000000000000000")},
      {-1e-20, blanks_then(8, "-0.0000000000000000")},
      {1e-17, blanks_then(9, "0.0000000000000000")},
      {5e-17, blanks_then(9, "0.0000000000000000")},
      {1e-16, blanks_then(9, "0.0000000000000001")},
      {0.99999999999999999, blanks_then(9, "1.0000000000000000")},
      {0.9999999999999999, blanks_then(9, "0.9999999999999999")},
      // A tie in the 23 digits goes up, not to even.
      {0x1.0001p-1, blanks_then(9, "0.5000076293945313")},
      // Rounding the exact value directly would end in ...261934.
      {123456.70000000003, blanks_then(4, "123456.7000000000261935")},
      // The carry runs through every digit.
      {9.999999999999e-06, blanks_then(9, "0.0000100000000000")},
      {12345678.12345679, blanks_then(2, "12345678.1234567891806360")},
      // Places after the 23rd digit are zeros.
      {9999999999.999998, "9999999999.9999980926514000"},
      {1e10, asterisks},
      {-999999999.99, "-999999999.9900000095367400"},
      {-999999999.9999999, "-999999999.9999998807907100"},
      {-1e9, asterisks},
      {-3.25, blanks_then(8, "-3.2500000000000000")},
      {nan, blanks_then(24, "NaN")},
      {-nan, blanks_then(24, "NaN")},
      {std::bit_cast<double>(std::uint64_t{0xfff0000000000001}), blanks_then(24, "NaN")},
      {inf, blanks_then(18, "+Infinity")},
      {-inf, blanks_then(18, "-Infinity")},
  };
  for (const auto& c : cases) EXPECT_EQ(field_of(c.value), c.field) << std::hexfloat << c.value;
}

TEST(ResultField, ExtremeMagnitudes) {
  const edge_case cases[] = {
      {std::numeric_limits<double>::max(), asterisks},
      {-std::numeric_limits<double>::max(), asterisks},
      {std::numeric_limits<double>::denorm_min(), blanks_then(9, "0.0000000000000000")},
      {-std::numeric_limits<double>::denorm_min(), blanks_then(8, "-0.0000000000000000")},
      // The last value below 10^10 still rounds to ten integer digits.
      {std::nextafter(1e10, 0.0), "9999999999.9999980926514000"},
      {std::nextafter(-1e9, 0.0), "-999999999.9999998807907100"},
  };
  for (const auto& c : cases) EXPECT_EQ(field_of(c.value), c.field) << std::hexfloat << c.value;
}

TEST(ResultField, ReferenceAgreesOnDocumentedCases) {
  // The reference is only worth its comparisons if it gets the worked examples right.
  EXPECT_EQ(reference_field(123456.70000000003), blanks_then(4, "123456.7000000000261935"));
  EXPECT_EQ(reference_field(0x1.0001p-1), blanks_then(9, "0.5000076293945313"));
  EXPECT_EQ(reference_field(9999999999.999998), "9999999999.9999980926514000");
  EXPECT_EQ(reference_field(-1e-20), blanks_then(8, "-0.0000000000000000"));
  EXPECT_EQ(reference_field(-1e9), asterisks);
}

void expect_matches_reference(const std::vector<double>& values) {
  int failures = 0;
  for (double v : values) {
    const std::string expected = reference_field(v);
    const std::string got = field_of(v);
    if (got != expected && ++failures <= 10)
      ADD_FAILURE() << std::hexfloat << v << "\n  got      '" << got << "'\n  expected '"
                    << expected << "'";
  }
  EXPECT_EQ(failures, 0) << "of " << values.size();
}

double with_random_sign(double v, std::mt19937_64& rng) { return (rng() & 1) ? -v : v; }

TEST(ResultField, RandomMagnitudesMatchExactReference) {
  std::mt19937_64 rng(20240611);
  std::uniform_real_distribution<double> decade(-20.0, 10.0);
  std::vector<double> values;
  for (int i = 0; i < 40000; ++i)
    values.push_back(with_random_sign(std::pow(10.0, decade(rng)), rng));
  expect_matches_reference(values);
}

TEST(ResultField, RandomBitPatternsMatchExactReference) {
  std::mt19937_64 rng(7);
  std::vector<double> values;
  while (values.size() < 3000) {
    const double v = std::bit_cast<double>(rng());
    if (std::isfinite(v)) values.push_back(v);
  }
  expect_matches_reference(values);
}

TEST(ResultField, TiesAtTheSeventeenthPlaceMatchExactReference) {
  // Odd multiples of 2^-17 end exactly in a 5 at the 17th place; below 2^5 they keep all
  // their digits in the 23, above that the 23-digit rounding moves them off the tie. Their
  // neighbours sit just either side.
  std::mt19937_64 rng(17);
  std::vector<double> values;
  for (int bits = 1; bits <= 50; ++bits) {
    for (int i = 0; i < 200; ++i) {
      const std::uint64_t j = (rng() >> (64 - bits)) | 1;
      const double v = with_random_sign(std::ldexp(static_cast<double>(j), -17), rng);
      values.push_back(v);
      values.push_back(std::nextafter(v, 0.0));
      values.push_back(std::nextafter(v, 2 * v));
    }
  }
  expect_matches_reference(values);
}

TEST(ResultField, TiesAtTheTwentyFourthDigitMatchExactReference) {
  // With x+1 integer digits, odd multiples of 2^-(23-x) have exactly 24 significant digits
  // ending in 5: the 23-digit form rounds them half to even. From x = 7 on, the digit that
  // rounding decides is one the field shows.
  std::mt19937_64 rng(23);
  std::vector<double> values;
  double low = 1.0;
  for (int x = 0; x <= 9; ++x, low *= 10) {
    const double step = std::ldexp(1.0, x - 23);
    std::uniform_int_distribution<std::uint64_t> pick(
        static_cast<std::uint64_t>(low / step), static_cast<std::uint64_t>(10 * low / step) - 1);
    for (int i = 0; i < 1000; ++i)
      values.push_back(with_random_sign(static_cast<double>(pick(rng) | 1) * step, rng));
  }
  expect_matches_reference(values);
}

TEST(ResultField, OverflowBoundsMatchExactReference) {
  std::vector<double> values;
  for (double bound : {1e10, -1e10, 1e9, -1e9}) {
    double v = bound;
    for (int i = 0; i < 200; ++i) v = std::nextafter(v, 0.0);
    for (int i = 0; i < 400; ++i, v = std::nextafter(v, 2 * bound)) values.push_back(v);
  }
  expect_matches_reference(values);
}

// ---- the layout of the conversion --------------------------------------------------------

std::string padded(std::string text) {
  text.resize(31, ' ');
  return text;
}

TEST(ResultField, BuildsFromConversionText) {
  char field[result_field_width];
  ASSERT_TRUE(build_result_field(padded("+1.2345600000000000306954e+02"), false, field));
  EXPECT_EQ(std::string(field, result_field_width), blanks_then(7, "123.4560000000000031"));
  ASSERT_TRUE(build_result_field(padded("+0.0000000000000000000000e+00"), true, field));
  EXPECT_EQ(std::string(field, result_field_width), blanks_then(8, "-0.0000000000000000"));
  ASSERT_TRUE(build_result_field(padded("+2.2250738585072013830903e-308"), false, field));
  EXPECT_EQ(std::string(field, result_field_width), blanks_then(9, "0.0000000000000000"));
  ASSERT_TRUE(build_result_field(padded("+1.7976931348623157081452e+308"), true, field));
  EXPECT_EQ(std::string(field, result_field_width), asterisks);
}

TEST(ResultField, RejectsConversionWithoutItsLayout) {
  const std::string broken[] = {
      padded("+12.345600000000000306954e+02"),   // point one place late
      padded("+1,2345600000000000306954e+02"),   // a comma for the point
      padded("+1.234560000000000030695e+02"),    // one digit short: "e" early
      padded("+1.23456000000000003069540e+02"),  // one digit more: "e" late
      padded("+1.2345600000000000306954E+02"),   // capital "E"
      padded("1.2345600000000000306954e+02"),    // no sign: everything one place early
      "+1.2345600000000000306954",               // cut before the "e"
      "",
  };
  for (const auto& text : broken) {
    char field[result_field_width];
    EXPECT_FALSE(build_result_field(text, false, field)) << "'" << text << "'";
  }
}

}  // namespace
}  // namespace quivane
