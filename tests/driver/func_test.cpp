#include "driver/func.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "driver/problem_tables.h"

namespace quivane {
namespace {

struct result {
  double f = 0.0;
  std::array<double, n_constraints> g{};
};

result evaluate(const std::array<double, n_design>& x) {
  result r;
  const int n = n_design, m = n_constraints;
  func(n, m, x.data(), r.f, r.g.data());
  return r;
}

std::array<double, n_design> filled(double v) {
  std::array<double, n_design> x;
  x.fill(v);
  return x;
}

TEST(Func, ObjectiveSummedFromTheFirstVariable) {
  EXPECT_EQ(evaluate(filled(0.0)).f, 151.96793427421122);
  EXPECT_EQ(evaluate(filled(1.0)).f, 454.56482798281263);
}

// The objective is linear, so xopt(1) is recovered from the change of f with x(1) alone.
TEST(Func, ScalingOfTheFirstVariable) {
  double xlow[n_design], xupp[n_design], glim[n_constraints], mmmm[n_design];
  get_bbbb(xlow, xupp, glim);
  get_mmmm(mmmm);
  struct {
    double x, xopt;
  } const cases[] = {{0.1, 0.85}, {0.5, 1.4500000000000002}, {2.0, 3.7},
                     {-1.0, -0.8000000000000003}, {0.0, 0.7}, {1.0, 2.2}};
  for (const auto& c : cases) {
    auto x = filled(0.0);
    x[0] = c.x;
    double expected = +0.0;
    for (int i = 0; i < n_design; ++i) expected = ((i == 0 ? c.xopt : xlow[i]) * mmmm[i]) + expected;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(evaluate(x).f), std::bit_cast<std::uint64_t>(expected))
        << "x(1) = " << c.x;
  }
}

TEST(Func, RepeatedCallsAreBitIdenticalAndIgnoreOutputsOnEntry) {
  auto x = filled(0.37);
  x[5] = 1.3;
  const result a = evaluate(x);
  result b;
  b.f = 12345.0;
  b.g.fill(-9.0);
  const int n = n_design, m = n_constraints;
  func(n, m, x.data(), b.f, b.g.data());
  EXPECT_EQ(std::bit_cast<std::uint64_t>(a.f), std::bit_cast<std::uint64_t>(b.f));
  for (int k = 0; k < n_constraints; ++k)
    EXPECT_EQ(std::bit_cast<std::uint64_t>(a.g[k]), std::bit_cast<std::uint64_t>(b.g[k])) << k + 1;
}

// A NaN in x(1) reaches f and exactly the models whose inputs take xopt(1):
// g1 to g6 (through the maps) and g10 to g55 (xopt itself); every other model gives its
// value at the design without it, bit for bit.
TEST(Func, NanInFirstVariableReachesExactlyTheModelsThatTakeIt) {
  auto x = filled(0.5);
  const result plain = evaluate(x);
  x[0] = std::nan("");
  const result r = evaluate(x);
  EXPECT_TRUE(std::isnan(r.f));
  for (int k = 1; k <= n_constraints; ++k) {
    const bool takes_x1 = k <= 6 || (k >= 10 && k <= 55);
    if (takes_x1) {
      EXPECT_TRUE(std::isnan(r.g[k - 1])) << "g" << k;
    } else {
      EXPECT_EQ(std::bit_cast<std::uint64_t>(r.g[k - 1]), std::bit_cast<std::uint64_t>(plain.g[k - 1]))
          << "g" << k;
    }
  }
}

// Far from every sample point g1 gives exactly its trend beta(0); signing and normalising
// then give (1 * beta(0) - 27) / |27| for constraint 1 (sign +1, limit 27).
TEST(Func, SignsAndNormalisesTheRawValue) {
  const double beta0 = 28.4718040387352;
  EXPECT_EQ(std::bit_cast<std::uint64_t>(evaluate(filled(100.0)).g[0]),
            std::bit_cast<std::uint64_t>((beta0 * 1.0 - 27.0) / 27.0));
}

TEST(Func, InfiniteDesignValuesGiveAnInfiniteOrNanObjective) {
  auto x = filled(0.0);
  x[3] = INFINITY;
  EXPECT_EQ(evaluate(x).f, INFINITY);
  x[3] = -INFINITY;
  EXPECT_EQ(evaluate(x).f, -INFINITY);
  x[4] = INFINITY;
  EXPECT_TRUE(std::isnan(evaluate(x).f));
}

}  // namespace
}  // namespace quivane
