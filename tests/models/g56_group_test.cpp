// The models of the xrrrr set (44 inputs, 218 points) through their routines, one table for
// them: far inputs give the trend exactly, non-finite inputs give NaN (or the trend's
// infinity), a sample point gives its stated value, calls repeat bit for bit, and the
// routine (which takes the distances from the set's distinct values) agrees bit for bit
// with the plain loops over `s`.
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

constexpr int d = 44;
constexpr int n = 218;

// The plain loops over `s`, on a model of its own.
struct stated_point {
  int point;  // 1-based
  double value;
  double tolerance;
};

// An input at which the Part states the output exactly: every input at FILL, or sample
// point ROW with input K at V.
struct stated_input {
  int row;  // 0: every input at FILL
  double fill;
  int k;
  double v;
  double value;
};

struct group_case {
  const char* name;
  model_routine routine;
  const surrogate_parameters* data;
  double far;  // the stated far value; NaN where the trend is linear and the table's own
  std::vector<stated_point> points;
  std::vector<stated_input> inputs = {};
};

const std::vector<group_case>& cases() {
  const double linear = std::numeric_limits<double>::quiet_NaN();
  static const std::vector<group_case> table = {
      {"g56", g56, &g56_parameters, 41.4687006522808, {},
       {{0, -23.3, 0, 0, 41.4687006522808}, {2, 0, 12, 1852.2, 41.4687006522808}}},
      {"g57", g57, &g57_parameters, 64.3493995295263, {{1, 28.1, 1.2e-11}}, {{218, 0, 7, 1e163, 64.3493995295263}}},
      {"g58", g58, &g58_parameters, 70.0189934813137, {},
       {{0, 1000.0, 0, 0, 70.0189934813137}, {2, 0, 31, 1000.0, 70.0189934813137}}},
      {"g59", g59, &g59_parameters, 35.7656278422742, {{1, 21.1, 1e-9}, {19, 6.45, 1e-9}},
       {{1, 0, 31, 100.0, 35.7656278422742}, {1, 0, 31, 8.7, 35.7656278422742}, {1, 0, 2, 422.2, 35.7656278422742},
        {1, 0, 44, 482.5, 35.7656278422742}, {0, 1e4, 0, 0, 35.7656278422742}, {0, -1e4, 0, 0, 35.7656278422742},
        {0, 1e200, 0, 0, 35.7656278422742}}},
      {"g60", g60, &g60_parameters, linear, {}},
      {"g61", g61, &g61_parameters, 45.5640688848129,
       {{1, 30.4, 1e-11}, {19, 8.47, 1e-11}, {70, 91.21, 1e-11}, {218, 37.8, 1e-11}},
       {{218, 0, 35, 1000.0, 45.5640688848129}}},
      {"g62", g62, &g62_parameters, linear,
       {{1, 50.08, 1.5e-12}, {2, 66.51, 1.5e-12}, {19, 15.6, 1.5e-12}, {67, 118.42, 1.5e-12}, {218, 56.85, 1.5e-12}},
       {{0, 1000.0, 0, 0, -51.215191637234}, {0, -1000.0, 0, 0, std::numeric_limits<double>::infinity()}}},
      // -97.42 + exp(5.15912690006095) with this libm: "about 76.6".
      {"g63", g63, &g63_parameters, 76.59245899330914, {}, {{0, 1000.0, 0, 0, 76.59245899330914}}},
      {"g64", g64, &g64_parameters, 2.13272441942101, {},
       {{0, 1000.0, 0, 0, 2.13272441942101}, {1, 0, 12, 25.0, 2.13272441942101}}},
      {"g65", g65, &g65_parameters, 12.2046058846348,
       {{1, 9.47, 1e-12}, {24, 33.42, 1e-12}, {37, 0.58, 1e-12}, {218, 3.04, 1e-12}},
       {{1, 0, 17, 20.0, 12.2046058846348}}},
      {"g67", g67, &g67_parameters, 16.5297994597743, {},
       {{0, 10.0, 0, 0, 16.5297994597743}, {0, -1000.0, 0, 0, 16.5297994597743}}},
      // Three-place values within a relative 2e-13; the worked outputs bit for bit.
      {"g68", g68, &g68_parameters, 25.603257999177316,
       {{1, 23.104, 23.104 * 2e-13}, {2, 34.502, 34.502 * 2e-13}, {44, 4.087, 4.087 * 2e-13},
        {61, 51.361, 51.361 * 2e-13}, {80, 29.024, 29.024 * 2e-13}, {81, 13.236, 13.236 * 2e-13},
        {99, 28.208, 28.208 * 2e-13}, {112, 8.704, 8.704 * 2e-13}, {122, 47.128, 47.128 * 2e-13},
        {135, 18.726, 18.726 * 2e-13}, {218, 28.237, 28.237 * 2e-13}},
       {{1, 0, 0, 0, 23.104000000000063}, {0, 0.7, 0, 0, 29.22085591248655},
        {0, 1.4500000000000002, 44, 1.6, 17.013226159921906}, {0, 2.2, 44, 2.5, 24.760969883023776},
        {0, 1000.0, 0, 0, 25.603257999177316}, {0, -1000.0, 0, 0, 25.603257999177316},
        {0, 0.7, 1, 1e200, 25.603257999177316}}},
  };
  return table;
}

double at(const group_case& c, const std::vector<double>& x) {
  double gout = 0.0;
  c.routine(x.data(), gout);
  return gout;
}

std::vector<double> sample_point(int i) {
  std::vector<double> x(d);
  for (int k = 0; k < d; ++k) x[k] = sample_set_g56[(i - 1) + k * n];
  return x;
}

// The output where every correlation term is zero, the trend summed in the scheme's order.
double trend_output(const surrogate_parameters& p, const std::vector<double>& x) {
  double yj = p.beta[0];
  for (int k = 0; k < d; ++k) yj = yj + p.beta[k + 1] * x[k];
  return p.uselog == 0 ? yj : p.offset + std::exp(yj);
}

// First in the file, so that the first call of each routine is the one that loads it.
TEST(G56Group, RepeatedCallsAreBitIdentical) {
  for (const group_case& c : cases()) {
    const double first = at(c, sample_point(7));
    const double far = at(c, std::vector<double>(d, 1e6));
    EXPECT_EQ(bits(at(c, sample_point(7))), bits(first)) << c.name;
    EXPECT_EQ(bits(at(c, std::vector<double>(d, 1e6))), bits(far)) << c.name;
  }
}

TEST(G56Group, FarInputsGiveTheTrendExactly) {
  for (const group_case& c : cases()) {
    std::vector<double> one_far = sample_point(5);
    one_far[30] = 1e300;
    for (const std::vector<double>& x : {std::vector<double>(d, 1e6), std::vector<double>(d, -1e3), one_far}) {
      const double want = std::isnan(c.far) ? trend_output(*c.data, x) : c.far;
      EXPECT_EQ(bits(at(c, x)), bits(want)) << c.name << " at " << x[0];
    }
  }
}

TEST(G56Group, StatedInputsGiveTheirValuesBitForBit) {
  for (const group_case& c : cases())
    for (const stated_input& s : c.inputs) {
      std::vector<double> x = s.row == 0 ? std::vector<double>(d, s.fill) : sample_point(s.row);
      if (s.k > 0) x[s.k - 1] = s.v;
      EXPECT_EQ(bits(at(c, x)), bits(s.value)) << c.name << " row " << s.row << " input " << s.k;
    }
}

// A constant trend forms 0 * inf and gives NaN; a linear one gives the trend's infinity
// (through the output transform); a NaN anywhere gives NaN.
TEST(G56Group, NonFiniteInputsGiveNaNOrTheTrend) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const group_case& c : cases()) {
    for (const auto& [column, value] : {std::pair{1, inf}, {20, -inf}, {44, inf}, {1, nan}, {31, nan}}) {
      std::vector<double> x = sample_point(3);
      x[column - 1] = value;
      const double got = at(c, x);
      if (std::isnan(value) || !std::isnan(c.far)) {
        EXPECT_TRUE(std::isnan(got)) << c.name << " column " << column << " value " << value;
      } else {
        EXPECT_EQ(bits(got), bits(trend_output(*c.data, x))) << c.name << " column " << column;
      }
    }
  }
}

TEST(G56Group, StatedSamplePointsGiveTheirValues) {
  for (const group_case& c : cases())
    for (const stated_point& s : c.points)
      EXPECT_NEAR(at(c, sample_point(s.point)), s.value, s.tolerance) << c.name << " point " << s.point;
}

// The trend of g62 summed in the scheme's order at the lower and at the upper bounds (the
// correctly rounded sums of the same 45 terms are one unit in the last place higher).
TEST(G56Group, LinearTrendAtTheBoundsIsSummedInOrder) {
  double lower = g62_parameters.beta[0], upper = g62_parameters.beta[0];
  for (int k = 1; k <= d; ++k) {
    lower = lower + g62_parameters.beta[k] * 0.7;
    upper = upper + g62_parameters.beta[k] * (k == d ? 2.5 : 2.2);
  }
  EXPECT_EQ(bits(lower), bits(5.392775255226097));
  EXPECT_EQ(bits(upper), bits(4.011424497797071));
}

TEST(G56Group, RoutineAgreesWithThePlainLoopsBitForBit) {
  for (const group_case& c : cases()) {
    std::vector<double> middle(d);
    for (int k = 0; k < d; ++k) middle[k] = 0.5 * (sample_set_g56[k * n] + sample_set_g56[(n - 1) + k * n]);
    for (const std::vector<double>& x : {sample_point(1), sample_point(81), sample_point(n), middle})
      EXPECT_TRUE(same_result(at(c, x), plain_loops<d, n>(*c.data, x.data()))) << c.name;
  }
}

}  // namespace
}  // namespace quivane
