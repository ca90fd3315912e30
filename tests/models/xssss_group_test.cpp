// The models of the 812-point set through their routines, one table for them: far inputs
// give the trend exactly, non-finite inputs give NaN, the rows and inputs whose values are
// stated give them, calls repeat bit for bit, the routine (which takes the distances from
// the set's distinct values) agrees bit for bit with the plain loops over `s`, and the
// driver reports constraint 9 at the centre of the design box as stated.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "driver/func.h"
#include "models/model_data.h"
#include "models/model_table.h"
#include "models/models.h"
#include "surrogate/surrogate_model.h"
#include "tests/bit_patterns.h"

namespace quivane {
namespace {

constexpr int d = 84;
constexpr int n = 812;

// The values the driver feeds to inputs 60 to 84.
const double fed[25] = {0.723048449, 0.37912345,  0.606549664, 1.110428158, 0.806790788, 1.110428158, 1.110428158,
                        0.723048449, 0.529695378, 1.110428158, 1.211460968, 1.211460968, 1.110428158, 0.529695378,
                        0.723048449, 0.606549664, 1.211460968, 0.871430143, 0.37912345,  0.529695378, 0.723048449,
                        0.723048449, 0.723048449, 0.871430143, 0.529695378};

// xssss for every design value equal to X.
std::vector<double> xin_at(double x) {
  std::vector<double> xin(59, (2.2 - 0.7) * x + 0.7);
  xin.insert(xin.end(), fed, fed + 25);
  return xin;
}

std::vector<double> sample_point(int i) {
  std::vector<double> x(d);
  for (int k = 0; k < d; ++k) x[k] = sample_set_g7[(i - 1) + k * n];
  return x;
}

struct stated_value {
  std::vector<double> xin;
  double value;
  double tolerance;
};

struct group_case {
  const char* name;
  model_routine routine;
  const surrogate_parameters* data;
  double far;  // the output where every correlation term vanishes
  std::vector<stated_value> values;
};

const std::vector<group_case>& cases() {
  static const std::vector<group_case> table = {
      {"g7", g7, &g7_parameters, 60.2661669925074, {}},
      {"g8", g8, &g8_parameters, 7.84424337217665 + std::exp(4.32803804277684),
       {{sample_point(475), 25.0, 2.3e-11}, {sample_point(82), 105.0, 2.3e-11}}},
      {"g9", g9, &g9_parameters, 12.0080403784307,
       {{sample_point(1), 10.78, 5e-12}, {sample_point(2), 11.39, 5e-12}, {xin_at(0.5), 11.794372318726, 5e-13}}},
  };
  return table;
}

double at(const group_case& c, const std::vector<double>& x) {
  double gout = 0.0;
  c.routine(x.data(), gout);
  return gout;
}

// First in the file, so that the first call of each routine is the one that loads it.
TEST(XssssGroup, RepeatedCallsAreBitIdentical) {
  for (const group_case& c : cases()) {
    const double first = at(c, sample_point(7));
    const double far = at(c, std::vector<double>(d, 1000.0));
    EXPECT_EQ(bits(at(c, sample_point(7))), bits(first)) << c.name;
    EXPECT_EQ(bits(at(c, std::vector<double>(d, 1000.0))), bits(far)) << c.name;
  }
}

TEST(XssssGroup, FarInputsGiveTheTrendExactly) {
  std::vector<double> design_far = xin_at(0.5);
  for (int k = 0; k < 59; ++k) design_far[k] = 1000.0;
  std::vector<double> overflow = xin_at(0.5);
  overflow[0] = 1e300;
  std::vector<double> input_15 = xin_at(0.5);
  input_15[14] = 150.0;
  for (const group_case& c : cases())
    for (const std::vector<double>& x : {design_far, overflow, input_15, std::vector<double>(d, 1000.0)})
      EXPECT_EQ(bits(at(c, x)), bits(c.far)) << c.name << " at " << x[0] << ", " << x[14];
}

// The constant trend forms 0 * inf, so an infinite input gives NaN and not the trend.
TEST(XssssGroup, NonFiniteInputsGiveNaN) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const group_case& c : cases())
    for (const auto& [column, value] : {std::pair{1, inf}, {61, -inf}, {84, inf}, {15, nan}, {70, nan}}) {
      std::vector<double> x = xin_at(0.5);
      x[column - 1] = value;
      EXPECT_TRUE(std::isnan(at(c, x))) << c.name << " column " << column << " value " << value;
    }
}

TEST(XssssGroup, StatedInputsGiveTheirValues) {
  for (const group_case& c : cases())
    for (const stated_value& s : c.values) EXPECT_NEAR(at(c, s.xin), s.value, s.tolerance) << c.name;
}

// g7 lies within 1e-10 of a multiple of 0.01, and g8 within 2.3e-11 of a number with two
// decimals, at the rows given in full.
TEST(XssssGroup, RowsGivenInFullLieOnTheirDecimals) {
  const std::pair<const group_case*, double> grids[] = {{&cases()[0], 1e-10}, {&cases()[1], 2.3e-11}};
  for (const auto& [c, tolerance] : grids)
    for (int row : {1, 2, 31, 233, 812}) {
      const double v = at(*c, sample_point(row));
      EXPECT_NEAR(v, std::round(v * 100.0) / 100.0, tolerance) << c->name << " row " << row;
    }
}

TEST(XssssGroup, RoutineAgreesWithThePlainLoopsBitForBit) {
  for (const group_case& c : cases())
    for (const std::vector<double>& x : {sample_point(1), sample_point(338), sample_point(n), xin_at(0.5), xin_at(0.37)})
      EXPECT_TRUE(same_result(at(c, x), plain_loops<d, n>(*c.data, x.data()))) << c.name;
}

// Every design value 0.5: the driver reports constraint 9 as 0.1794372318726 to 13 digits.
TEST(XssssGroup, TheDriverNormalisesConstraintNine) {
  const std::vector<double> x(124, 0.5);
  double f = 0.0;
  std::vector<double> g(68);
  func(124, 68, x.data(), f, g.data());
  EXPECT_NEAR(g[8], 0.1794372318726, 5e-14);
}

}  // namespace
}  // namespace quivane
