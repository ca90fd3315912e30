// The models on the 96 xeeee inputs (g2 to g6) through their routines, one table for
// them: one input far from every point gives the trend exactly, non-finite inputs give NaN,
// a point with a stated value gives it, calls repeat bit for bit, and the routine (which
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

constexpr int d = 96;
constexpr int n = 188;

struct stated_point {
  int point;  // 1-based
  double value;
};

struct xeeee_case {
  const char* name;
  model_routine routine;
  const surrogate_parameters* data;
  double far;
  std::vector<stated_point> points;  // within 1e-10 of a four-place decimal
};

const std::vector<xeeee_case>& cases() {
  static const std::vector<xeeee_case> table = {
      {"g2", g2, &g2_parameters, 79.8864096493791, {{1, 85.719}, {3, 57.9895}}},
      {"g3", g3, &g3_parameters, 103.399081450788, {{1, 82.3201}, {3, 64.2637}}},
      {"g4", g4, &g4_parameters, 197.041279165543, {}},
      {"g5", g5, &g5_parameters, 83.4632241949127, {}},
      {"g6", g6, &g6_parameters, 45.7939271254677, {}},
  };
  return table;
}

double at(const xeeee_case& c, const std::vector<double>& x) {
  double gout = 0.0;
  c.routine(x.data(), gout);
  return gout;
}

std::vector<double> sample_point(int i) {
  std::vector<double> x(d);
  for (int k = 0; k < d; ++k) x[k] = sample_set_g2[(i - 1) + k * n];
  return x;
}

// First in the file, so that the first call of each routine is the one that loads it.
TEST(XeeeeGroup, RepeatedCallsAreBitIdentical) {
  for (const xeeee_case& c : cases()) {
    const double first = at(c, sample_point(7));
    EXPECT_EQ(bits(at(c, sample_point(7))), bits(first)) << c.name;
  }
}

TEST(XeeeeGroup, OneFarInputGivesTheTrendExactly) {
  for (const xeeee_case& c : cases())
    for (const auto& [column, value] : {std::pair{51, 1e4}, {1, -1e4}, {60, 1e200}, {96, -1e308}}) {
      std::vector<double> x = sample_point(3);
      x[column - 1] = value;
      EXPECT_EQ(bits(at(c, x)), bits(c.far)) << c.name << " column " << column;
    }
}

TEST(XeeeeGroup, NonFiniteInputsGiveNaN) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const xeeee_case& c : cases())
    for (const auto& [column, value] : {std::pair{1, inf}, {73, -inf}, {96, inf}, {2, nan}, {80, nan}}) {
      std::vector<double> x = sample_point(3);
      x[column - 1] = value;
      EXPECT_TRUE(std::isnan(at(c, x))) << c.name << " column " << column << " value " << value;
    }
}

// Rows 1, 3 and 188 are given in full: their values lie on the four-place grid.
TEST(XeeeeGroup, RowsGivenInFullGiveFourPlaceValues) {
  for (const xeeee_case& c : cases()) {
    for (int i : {1, 3, 188}) {
      const double v = at(c, sample_point(i));
      EXPECT_NEAR(v, std::nearbyint(v * 1e4) / 1e4, 1e-10) << c.name << " point " << i;
    }
    for (const stated_point& s : c.points)
      EXPECT_NEAR(at(c, sample_point(s.point)), s.value, 1e-10) << c.name << " point " << s.point;
  }
}

TEST(XeeeeGroup, RoutineAgreesWithThePlainLoopsBitForBit) {
  std::vector<double> middle(d);
  for (int k = 0; k < d; ++k) middle[k] = 0.5 * (sample_set_g2[k * n] + sample_set_g2[(n - 1) + k * n]);
  for (const xeeee_case& c : cases())
    for (const std::vector<double>& x : {sample_point(1), sample_point(26), sample_point(n), middle})
      EXPECT_TRUE(same_result(at(c, x), plain_loops<d, n>(*c.data, x.data()))) << c.name;
}

}  // namespace
}  // namespace quivane
