// Constraint model g1 through its routine: far inputs give the trend exactly, non-finite
// inputs give NaN, its own sample points give their decimals, and calls repeat bit for bit.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "models/model_data.h"
#include "models/models.h"

namespace quivane {
namespace {

constexpr int d = 91;
constexpr int n = 253;
using input = std::array<double, d>;

std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

double g1_at(const input& x) {
  double gout = 0.0;
  g1(x.data(), gout);
  return gout;
}

input filled(double v) {
  input x;
  x.fill(v);
  return x;
}

input sample_point(int i) {
  input x;
  for (int k = 0; k < d; ++k) x[k] = sample_set_g1[(i - 1) + k * n];
  return x;
}

// First in the file, so that its first call is the one that loads the parameter set.
TEST(G1, RepeatedCallsAreBitIdentical) {
  const input x = sample_point(3);
  const double first = g1_at(x);
  const double far = g1_at(filled(0.0));
  EXPECT_EQ(bits(g1_at(x)), bits(first));
  EXPECT_EQ(bits(g1_at(filled(0.0))), bits(far));
}

// Every correlation term underflows to zero: the trend beta(0) alone, to the bit.
TEST(G1, FarInputsGiveTheTrendExactly) {
  for (double v : {0.0, 100.0, -50.0}) EXPECT_EQ(bits(g1_at(filled(v))), bits(28.4718040387352)) << v;
}

// The trend forms 0 * inf, so an infinite coordinate gives NaN, not beta(0).
TEST(G1, NonFiniteInputsGiveNaN) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct {
    int column;  // 0: every coordinate
    double value;
  } cases[] = {{0, inf}, {0, -inf}, {0, nan}, {1, inf}, {91, -inf}, {61, nan}, {14, inf}};
  for (const auto& c : cases) {
    input x = sample_point(2);
    if (c.column == 0) x.fill(c.value);
    else x[c.column - 1] = c.value;
    EXPECT_TRUE(std::isnan(g1_at(x))) << "column " << c.column << " value " << c.value;
  }
}

// At the points given in full the model gives a decimal of at most five places, to ten
// significant digits: the distance to the nearest such decimal is below half a unit of
// the tenth digit.
TEST(G1, GivenSamplePointsGiveFivePlaceDecimals) {
  for (int point : {1, 2, 3, 194, 216}) {
    const double v = g1_at(sample_point(point));
    const double decimal = std::round(v * 1e5) / 1e5;
    const double half_unit = 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(decimal))) - 9.0);
    EXPECT_LE(std::fabs(v - decimal), half_unit) << "point " << point << " gives " << v;
  }
}

}  // namespace
}  // namespace quivane
