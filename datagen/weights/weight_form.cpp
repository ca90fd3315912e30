// Decimal forms go through text: "%.*e" gives the nearest decimal of the digits wanted, and
// its digits as an integer mantissa, moved and read back with strtod, give the neighbours.
#include "datagen/weights/weight_form.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace quivane::datagen {
namespace {

// V as MANTISSA * 10^EXPONENT with a mantissa of DIGITS digits.
void decimal_parts(double v, int digits, long long& mantissa, int& exponent) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*e", digits - 1, v);
  std::string digits_only;
  const char* c = text;
  for (; *c != 'e'; ++c)
    if ((*c >= '0' && *c <= '9') || *c == '-') digits_only += *c;
  mantissa = std::stoll(digits_only);
  exponent = std::atoi(c + 1) - (digits - 1);
}

double from_parts(long long mantissa, int exponent) {
  const std::string text = std::to_string(mantissa) + "e" + std::to_string(exponent);
  return std::strtod(text.c_str(), nullptr);
}

}  // namespace

double weight_form::nearest(double v) const {
  if (!decimal()) return v;
  long long m = 0;
  int e = 0;
  decimal_parts(v, digits_, m, e);
  return from_parts(m, e);
}

double weight_form::moved(double v, long k) const {
  if (!decimal()) {
    for (long j = 0; j < std::labs(k); ++j) v = std::nextafter(v, k > 0 ? HUGE_VAL : -HUGE_VAL);
    return v;
  }
  long long m = 0;
  int e = 0;
  decimal_parts(v, digits_, m, e);
  return from_parts(m + k, e);
}

double weight_form::unit(double v) const {
  if (!decimal()) return std::nextafter(std::fabs(v), HUGE_VAL) - std::fabs(v);
  long long m = 0;
  int e = 0;
  decimal_parts(v, digits_, m, e);
  return std::pow(10.0, e);
}

}  // namespace quivane::datagen
