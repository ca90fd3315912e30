// The models of the 544-point set and of its selections through their routines, one table
// for them: far
// inputs give the trend exactly, non-finite inputs give NaN (or the trend's infinity), a
// sample point gives its stated value, calls repeat bit for bit, and the routine (which
// takes the distances from the set's distinct values) agrees bit for bit with the plain
// loops over `s`.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "models/model_data.h"
#include "models/model_table.h"
#include "models/models.h"
#include "surrogate/surrogate_model.h"
#include "tests/bit_patterns.h"

namespace quivane {
namespace {

// The length of every input vector and the count of columns in each sample set here. The trend
// reads `beta[0]` to `beta[124]`, so a parameter set needs `d + 1` trend coefficients.
constexpr int d = 124;

// The plain loops over `s`, at an input held as a vector.
template <int N>
double plain_at(const surrogate_parameters& data, const std::vector<double>& x) {
  // Only the pointer is passed on, so `x` must hold `d` values. `N` is fixed at compile time and
  // has to match the number of points in the set that `data` refers to.
  return plain_loops<d, N>(data, x.data());
}

// One known output at a sample point. The tolerance is absolute, so a relative bound is written
// out as a product: 273.58575e-12 beside the value 273.58575 allows one part in 1e12. A tolerance
// of 0 asks for the exact double.
struct stated_point {
  int point;  // 1-based
  double value;
  double tolerance;
};

// One row of the table the tests loop over. The defaults describe the full 544-point set; a model
// on a selection must replace `s`, `n` and `plain` together, because `n` is the stride used to
// read `s` and `plain` carries the same count as its template argument. Nothing checks that the
// three agree.
struct group_case {
  const char* name;
  model_routine routine;
  const surrogate_parameters* data;
  double far;  // the stated far value; NaN where the trend is linear and the table's own
  std::vector<stated_point> points;
  const double* s = sample_set_g10;
  int n = 544;
  double (*plain)(const surrogate_parameters&, const std::vector<double>&) = plain_at<544>;
};

// The table is built on the first call and kept for the whole run, so the returned reference stays
// valid and every test sees the same rows.
const std::vector<group_case>& cases() {
  // NaN serves as a flag as well as a value: the tests ask `std::isnan(c.far)` to tell a linear
  // trend, whose far output depends on the input, from a constant one.
  const double linear = std::numeric_limits<double>::quiet_NaN();
  // Far values written as a number plus `std::exp(...)` have the same form as the transformed
  // branch of `trend_output`. They are compared bit for bit, so rewriting one as a rounded decimal
  // could break the match.
  static const std::vector<group_case> table = {
      {"g12", g12, &g12_parameters, 3.96 + std::exp(1.31127143354381), {}},
      {"g13", g13, &g13_parameters, linear,
       {{1, 7.550000000000168, 0}, {2, 10.04000000000021, 0}, {3, 11.7100000000002, 0}, {86, 6.400000000000121, 0},
        {232, 17.550000000000352, 0}}},
      {"g14", g14, &g14_parameters, linear, {{1, 8.0, 1e-12}, {544, 10.3, 1e-12}}},
      {"g16", g16, &g16_parameters, linear, {}},
      {"g17", g17, &g17_parameters, linear, {}},
      {"g18", g18, &g18_parameters, linear, {}},
      {"g19", g19, &g19_parameters, 32.6755945302182, {}, sample_set_g19, 411, plain_at<411>},
      {"g20", g20, &g20_parameters, 37.6082514879943,
       {{1, 40.65, 2e-12}, {4, 37.35, 2e-12}, {385, 37.72, 2e-12}, {479, 37.53, 2e-12}}, sample_set_g20, 479,
       plain_at<479>},
      {"g21", g21, &g21_parameters, 44.1307768287099,
       {{1, 49.68, 1e-12}, {4, 50.37, 1e-12}, {228, 49.91, 1e-12}, {445, 51.06, 1e-12}}, sample_set_g21, 445,
       plain_at<445>},
      {"g30", g30, &g30_parameters, 495.146306851043, {{313, 273.58575, 273.58575e-12}}, sample_set_g22, 514,
       plain_at<514>},
      {"g50", g50, &g50_parameters, 680.888598994938, {}, sample_set_g22, 514, plain_at<514>},
      {"g51", g51, &g51_parameters, 0.607417922270109 + std::exp(3.43548788422239), {}, sample_set_g22, 514,
       plain_at<514>},
      {"g52", g52, &g52_parameters, 691.075029983261, {}, sample_set_g22, 514, plain_at<514>},
      {"g53", g53, &g53_parameters, -3.44106182721805 + std::exp(3.50209669678737), {}, sample_set_g22, 514,
       plain_at<514>},
      {"g54", g54, &g54_parameters, linear, {}, sample_set_g22, 514, plain_at<514>},
      {"g39", g39, &g39_parameters, 18.8911400339644, {}, sample_set_g22, 514, plain_at<514>},
      {"g40", g40, &g40_parameters, 1096.90743463301, {}, sample_set_g22, 514, plain_at<514>},
      {"g31", g31, &g31_parameters, linear, {{313, 493.07184, 4.9e-11}}, sample_set_g22, 514, plain_at<514>},
      {"g22", g22, &g22_parameters, 816.847293438227, {{313, 394.77835, 1e-10}}, sample_set_g22, 514,
       plain_at<514>},
      {"g23", g23, &g23_parameters, 27.38795 + std::exp(4.60485609607209),
       {{1, 122.26062, 122.26062e-13}, {15, 93.88076, 93.88076e-13}, {247, 160.37357, 160.37357e-13},
        {514, 108.07774, 108.07774e-13}},
       sample_set_g22, 514, plain_at<514>},
      {"g24", g24, &g24_parameters, 744.068726435469, {{313, 538.24323, 1e-9}}, sample_set_g22, 514,
       plain_at<514>},
      {"g28", g28, &g28_parameters, 314.691750549031, {{313, 180.99773, 3e-11}}, sample_set_g22, 514,
       plain_at<514>},
      {"g25", g25, &g25_parameters, linear,
       {{1, 1300.167, 1300.167e-13}, {22, 2687.7566, 2687.7566e-13}, {313, 1550.2844, 1550.2844e-13},
        {356, 1123.051, 1123.051e-13}},
       sample_set_g22, 514, plain_at<514>},
      {"g26", g26, &g26_parameters, linear, {{313, 1231.5074, 1e-10}}, sample_set_g22, 514, plain_at<514>},
      {"g27", g27, &g27_parameters, linear,
       {{22, 4950.0, 4950.0 * 3e-14}, {313, 2859.9976, 2859.9976 * 3e-14}, {356, 2080.0, 2080.0 * 3e-14}},
       sample_set_g22, 514, plain_at<514>},
      {"g29", g29, &g29_parameters, linear,
       {{1, 124.18642, 3e-12}, {2, 103.43139, 3e-12}, {4, 98.253723, 3e-12}, {514, 115.02425, 3e-12}},
       sample_set_g22, 514, plain_at<514>},
      {"g32", g32, &g32_parameters, 529.226749219015,
       {{1, 572.2994999999904, 0.0}, {4, 282.8844599999751, 0.0}, {313, 309.93292, 309.93292e-12},
        {514, 300.1520099999641, 0.0}},
       sample_set_g22, 514, plain_at<514>},
      {"g33", g33, &g33_parameters, 295.544418676591, {{313, 242.52582, 242.52582e-12}}, sample_set_g22, 514,
       plain_at<514>},
      {"g35", g35, &g35_parameters, 287.608704095229, {{313, 230.407939999999, 230.407939999999e-12}}, sample_set_g22,
       514, plain_at<514>},
      {"g34", g34, &g34_parameters, -58.0488907698883 + std::exp(6.28058839693233),
       {{1, 552.95593, 1e-10}, {313, 313.9902, 313.9902e-12}, {514, 297.07779, 1e-10}}, sample_set_g22, 514,
       plain_at<514>},
      {"g36", g36, &g36_parameters, 564.860653176566, {{313, 370.60809, 370.60809e-12}}, sample_set_g22, 514,
       plain_at<514>},
      {"g37", g37, &g37_parameters, 2.64302543586074 + std::exp(3.18473138143527), {}, sample_set_g22, 514,
       plain_at<514>},
      {"g38", g38, &g38_parameters, 492.183880497206, {{313, 261.613069999999, 261.613069999999e-12}},
       sample_set_g22, 514, plain_at<514>},
      {"g41", g41, &g41_parameters, 1.88734237859279 + std::exp(4.14995560090516), {}, sample_set_g22, 514,
       plain_at<514>},
      {"g43", g43, &g43_parameters, -126.71033 + std::exp(6.20932603862202),
       {{1, 208.63564, 208.63564e-12}, {2, 411.83566, 411.83566e-12}, {313, 474.62454000001776, 0.0}}, sample_set_g22,
       514, plain_at<514>},
      {"g42", g42, &g42_parameters, linear,
       {{313, 14812.8009999999, 3.3e-9}, {300, 11900.0, 3.3e-9}, {95, 71400.0, 3.3e-9}}, sample_set_g22, 514,
       plain_at<514>},
      {"g44", g44, &g44_parameters, linear, {{300, 11800.0, 3.3e-9}, {95, 71000.0, 3.3e-9}}, sample_set_g22, 514,
       plain_at<514>},
      {"g45", g45, &g45_parameters, linear, {}, sample_set_g22, 514, plain_at<514>},
      {"g46", g46, &g46_parameters, 704.549284825615, {}, sample_set_g22, 514, plain_at<514>},
      {"g47", g47, &g47_parameters, 4.49552017610421 + std::exp(3.44512434249567),
       {{160, 12.0, 2e-11}, {114, 120.0, 2e-11}}, sample_set_g22, 514, plain_at<514>},
      {"g48", g48, &g48_parameters, 658.204032451115,
       {{1, 822.4646600000058, 0}, {2, 239.57794000003742, 0}, {3, 564.7110000000062, 0}}, sample_set_g22, 514,
       plain_at<514>},
      {"g49", g49, &g49_parameters, 2.73398814055856 + std::exp(2.96801237608351), {}, sample_set_g22, 514,
       plain_at<514>},
      {"g55", g55, &g55_parameters, -3.21075962547746 + std::exp(2.50486716349869), {{1, 4.988365699999836, 0}},
       sample_set_g22, 514, plain_at<514>},
  };
  return table;
}

// The routine reports through its second argument. `x` must hold `d` values, since the routine
// receives no length.
double at(const group_case& c, const std::vector<double>& x) {
  double gout = 0.0;
  c.routine(x.data(), gout);
  return gout;
}

// `i` is 1-based and must lie in 1 to `c.n`; there is no range check.
std::vector<double> sample_point(const group_case& c, int i) {
  std::vector<double> x(d);
  // The set is stored column by column, so neighbouring coordinates of a point lie `n` apart. For
  // point 5 of a 514-point set, the coordinate at k = 2 is at 4 + 2 * 514 = 1032.
  for (int k = 0; k < d; ++k) x[k] = c.s[(i - 1) + k * c.n];
  return x;
}

// The output where every correlation term is zero, the trend summed in the scheme's order.
double trend_output(const surrogate_parameters& p, const std::vector<double>& x) {
  // Floating-point addition depends on order, so starting from `beta[0]` and adding the columns in
  // turn matters for the bitwise comparisons. Zero slopes must not be skipped either: 0 times
  // infinity has to yield NaN.
  double yj = p.beta[0];
  for (int k = 0; k < d; ++k) yj = yj + p.beta[k + 1] * x[k];
  // `offset` counts only when `uselog` is set. A sum of minus infinity then gives exactly
  // `offset`, because the exponential becomes 0.
  return p.uselog == 0 ? yj : p.offset + std::exp(yj);
}

// First in the file, so that the first call of each routine is the one that loads it.
TEST(G10Group, RepeatedCallsAreBitIdentical) {
  // The far call sits between the two calls at point 7, so state left behind by a different input
  // would show up as a changed result. Point 7 exists in every set, the smallest having 411
  // points.
  for (const group_case& c : cases()) {
    const double first = at(c, sample_point(c, 7));
    const double far = at(c, std::vector<double>(d, 1e6));
    EXPECT_EQ(bits(at(c, sample_point(c, 7))), bits(first)) << c.name;
    EXPECT_EQ(bits(at(c, std::vector<double>(d, 1e6))), bits(far)) << c.name;
  }
}

TEST(G10Group, FarInputsGiveTheTrendExactly) {
  for (const group_case& c : cases()) {
    std::vector<double> one_far = sample_point(c, 5);
    // One distant coordinate must be enough to bring every correlation term to zero while the
    // other 123 stay at a sample point. The index 111 is column 112.
    one_far[111] = 1e300;
    for (const std::vector<double>& x : {std::vector<double>(d, 1e6), std::vector<double>(d, -1e3), one_far}) {
      // For a constant trend the expected value comes from the table and not from the parameters,
      // so a wrong committed coefficient would be noticed. A linear trend has to be recomputed for
      // each input.
      const double want = std::isnan(c.far) ? trend_output(*c.data, x) : c.far;
      EXPECT_EQ(bits(at(c, x)), bits(want)) << c.name << " at " << x[0];
    }
  }
}

// A constant trend forms 0 * inf and gives NaN; a linear one gives the trend's infinity
// (through the output transform); a NaN anywhere gives NaN.
TEST(G10Group, NonFiniteInputsGiveNaNOrTheTrend) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const group_case& c : cases()) {
    // Columns are 1-based and include both ends, 1 and 124. The first pair spells out the element
    // type, which the braced pairs after it take on.
    for (const auto& [column, value] : {std::pair{1, inf}, {50, -inf}, {124, inf}, {1, nan}, {100, nan}}) {
      std::vector<double> x = sample_point(c, 3);
      x[column - 1] = value;
      const double got = at(c, x);
      // The second condition picks the constant trends, where even an infinite coordinate ends in
      // NaN.
      if (std::isnan(value) || !std::isnan(c.far)) {
        EXPECT_TRUE(std::isnan(got)) << c.name << " column " << column << " value " << value;
      } else {
        // The sign of the slope decides which infinity the trend reaches. With `uselog` set, a
        // negative slope at plus infinity leads to `offset`, not to an infinite output.
        EXPECT_EQ(bits(got), bits(trend_output(*c.data, x))) << c.name << " column " << column;
      }
    }
  }
}

// Rows with an empty point list add no check here; the other tests still cover them.
TEST(G10Group, StatedSamplePointsGiveTheirValues) {
  for (const group_case& c : cases())
    for (const stated_point& s : c.points)
      EXPECT_NEAR(at(c, sample_point(c, s.point)), s.value, s.tolerance) << c.name << " point " << s.point;
}

TEST(G10Group, RoutineAgreesWithThePlainLoopsBitForBit) {
  for (const group_case& c : cases()) {
    std::vector<double> middle(d);
    // Halfway between the first and last points of the set in each column: row 0 is at `k * n` and
    // the last row at `(n - 1) + k * n`. This adds an input that is not picked from the sample
    // points.
    for (int k = 0; k < d; ++k) middle[k] = 0.5 * (c.s[k * c.n] + c.s[(c.n - 1) + k * c.n]);
    // Table point 316, given in full, is point 313 of the 514-point selection.
    const int full_row = c.n == 514 ? 313 : 316;
    // `c.s` supplies only the inputs here; the plain loops get their data through `c.data`.
    for (const std::vector<double>& x : {sample_point(c, 1), sample_point(c, full_row), sample_point(c, c.n), middle})
      EXPECT_TRUE(same_result(at(c, x), c.plain(*c.data, x))) << c.name;
  }
}

}  // namespace
}  // namespace quivane
