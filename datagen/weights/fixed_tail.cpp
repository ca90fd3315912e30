// through_tail is non-decreasing in y, so a bisection over the doubles in their order finds
// the first running sum that reaches the target and the first that passes it.
#include "datagen/weights/fixed_tail.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace quivane::datagen {
namespace {

// Doubles mapped onto integers in their order, and back.
std::int64_t key(double v) {
  const std::int64_t bits = std::bit_cast<std::int64_t>(v);
  return bits < 0 ? std::numeric_limits<std::int64_t>::min() - bits : bits;
}

double from_key(std::int64_t k) {
  return std::bit_cast<double>(k < 0 ? std::numeric_limits<std::int64_t>::min() - k : k);
}

// The first y in [lo, hi] (keys) whose tail reaches TARGET, or hi + 1 where none does; the
// tail must reach it at hi + 1 or beyond, and PASS asks for passing it instead.
std::int64_t first_at_least(double target, const std::vector<double>& terms, std::int64_t lo, std::int64_t hi,
                            bool pass) {
  while (lo <= hi) {
    const std::int64_t mid = lo + (hi - lo) / 2;
    const double out = through_tail(from_key(mid), terms);
    if (pass ? out > target : out >= target) hi = mid - 1;
    else lo = mid + 1;
  }
  return lo;
}

}  // namespace

double through_tail(double y, const std::vector<double>& terms) {
  for (double t : terms) y = y + t;
  return y;
}

tail_preimage preimage_through_tail(double target, const std::vector<double>& terms) {
  long double rest = target;
  for (double t : terms) rest -= t;
  const double start = static_cast<double>(rest);
  // A window of running sums wide enough to hold every rounding of the tail.
  double width = 1e-9 * (std::fabs(start) + std::fabs(target) + 1);
  for (double t : terms) width += 1e-9 * std::fabs(t);
  const std::int64_t lo = key(start - width), hi = key(start + width);
  tail_preimage r;
  const std::int64_t first = first_at_least(target, terms, lo, hi, false);
  const std::int64_t past = first_at_least(target, terms, lo, hi, true);
  r.found = first < past;
  if (r.found) {
    r.low = from_key(first);
    r.high = from_key(past - 1);
  }
  r.below = through_tail(from_key(first - 1), terms);
  r.above = through_tail(from_key(past), terms);
  return r;
}

}  // namespace quivane::datagen
