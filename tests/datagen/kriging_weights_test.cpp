// The statement kinds of the kriging fit of a model's weights to its values at its own
// points, of the entries of its correlation matrix and of the spread of its weights and
// values, on small fixtures and on copies corrupted one way each.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "datagen/base/model_facts.h"
#include "datagen/properties/kriging_weights.h"
#include "datagen/properties/spread_statements.h"
#include "surrogate/surrogate_model.h"

namespace quivane::datagen {
namespace {

constexpr int n = 4;

// Four points in two inputs with the weights of the kriging fit of two-place values (plain
// output) or of ln(value - offset) (log output), solved here in long double.
struct fixture {
  model_facts facts;
  std::vector<double> s = {0.0, 1.0, 2.0, 3.0, /* input 2 */ 0.0, 1.0, 0.0, 1.0};
  std::vector<double> theta = {0.5, 0.3};
  std::vector<double> beta = {0.0, 0.0, 0.0};
  std::vector<double> pcoef = std::vector<double>(n);
  int uselog = 0;
  double offset = 0.0;

  explicit fixture(int log = 0) : uselog(log), offset(log != 0 ? -1.0 : 0.0) {
    facts.name.push_back('m');
    facts.n = n;
    facts.d = 2;
    facts.uselog = uselog;
    const std::vector<long double> v = {1.25L, 2.5L, 0.75L, 3.0L};
    std::vector<long double> y(n);
    for (int i = 0; i < n; ++i) y[i] = uselog != 0 ? std::log(v[i] - offset) : v[i];
    // R, then R^-1 y and R^-1 1 by Gauss-Jordan elimination.
    std::vector<long double> a(n * (n + 2));
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        double sum = 0.0;
        for (int k = 0; k < 2; ++k) sum = sum + theta[k] * std::pow(std::fabs(s[i + k * n] - s[j + k * n]), 1.9);
        a[i * (n + 2) + j] = std::exp(-sum);
      }
      a[i * (n + 2) + n] = y[i];
      a[i * (n + 2) + n + 1] = 1.0L;
    }
    for (int c = 0; c < n; ++c)
      for (int r = 0; r < n; ++r) {
        if (r == c) continue;
        const long double f = a[r * (n + 2) + c] / a[c * (n + 2) + c];
        for (int j = 0; j < n + 2; ++j) a[r * (n + 2) + j] -= f * a[c * (n + 2) + j];
      }
    long double num = 0, den = 0;
    for (int i = 0; i < n; ++i) {
      num += a[i * (n + 2) + n] / a[i * (n + 2) + i];
      den += a[i * (n + 2) + n + 1] / a[i * (n + 2) + i];
    }
    beta[0] = static_cast<double>(num / den);
    for (int i = 0; i < n; ++i)
      pcoef[i] = static_cast<double>((a[i * (n + 2) + n] - beta[0] * a[i * (n + 2) + n + 1]) / a[i * (n + 2) + i]);
  }

  property_result check(const model_statement& statement) const {
    const surrogate_parameters data{n, uselog, 1.9, s.data(), theta.data(), 0.0, beta.data(), 0.0, pcoef.data(),
                                    offset, nullptr};
    const model_evaluator evaluate = [](const surrogate_parameters& d, const double* xin) {
      surrogate_model<2, n> model;  // loads the data it is given
      double out = 0.0;
      evaluate_surrogate(model, d, xin, out);
      return out;
    };
    return statement.check(model_view{facts, data, evaluate});
  }
};

struct corruption {
  const char* name;
  std::function<void(fixture&)> apply;
  bool held;
};

void expect_cases(const model_statement& statement, int uselog, const std::vector<corruption>& cases) {
  for (const corruption& c : cases) {
    fixture f(uselog);
    c.apply(f);
    const property_result r = f.check(statement);
    EXPECT_EQ(r.held, c.held) << c.name << ": " << r.detail;
  }
}

TEST(KrigingFit, HoldsTheWeightsAndTheMeanOfTheRoundedValues) {
  const auto statement = kriging_weights_of_decimals(2, 1e-12, 1e-14, strength::target, "fixture");
  for (int uselog : {0, 1})
    expect_cases(*statement, uselog, {
        {"as made", [](fixture&) {}, true},
        {"one weight 1e-9 off", [](fixture& f) { f.pcoef[2] += 1e-9; }, false},
        {"beta(0) a relative 1e-12 off", [](fixture& f) { f.beta[0] *= 1 + 1e-12; }, false},
        {"the weights of another fit", [](fixture& f) { f.pcoef = {0.5, -0.5, 0.5, -0.5}; }, false},
    });
}

TEST(CorrelationEntry, FindsTheRankedPairAndItsValue) {
  // One input, theta 1: points 0, 1, 3 and 7, so R(1,2) = exp(-1) is the largest entry,
  // R(2,3) = exp(-2^1.9) the second and R(1,4) = exp(-7^1.9) the smallest.
  fixture f;
  f.s = {0.0, 1.0, 3.0, 7.0, 0.0, 0.0, 0.0, 0.0};
  f.theta = {1.0, 0.3};
  const auto largest = correlation_entry(1, true, 2, 1, std::exp(-1.0), 1e-15, strength::target, "fixture");
  const auto second = correlation_entry(2, true, 2, 3, std::exp(-std::pow(2.0, 1.9)), 1e-15, strength::target, "f");
  const auto smallest = correlation_entry(1, false, 1, 4, std::exp(-std::pow(7.0, 1.9)), 1e-30, strength::target, "f");
  EXPECT_TRUE(f.check(*largest).held) << f.check(*largest).detail;
  EXPECT_TRUE(f.check(*second).held) << f.check(*second).detail;
  EXPECT_TRUE(f.check(*smallest).held) << f.check(*smallest).detail;
  EXPECT_FALSE(f.check(*correlation_entry(2, true, 1, 3, std::exp(-4.0), 1.0, strength::target, "f")).held);
  EXPECT_FALSE(f.check(*correlation_entry(1, true, 1, 2, 0.37, 1e-4, strength::target, "f")).held);
  f.s[3] = 2.0;  // point 4 now beside point 3: R(3,4) = exp(-1) ties R(1,2) and the smallest moves
  EXPECT_FALSE(f.check(*smallest).held);
}

TEST(SpreadStatements, MeasureTheMeanMagnitudeOfABlockAndTheCentreOfTheValues) {
  fixture f;
  long double magnitude = 0;
  for (int i = 1; i < 3; ++i) magnitude += std::fabs(f.pcoef[i]);
  const double mean = static_cast<double>(magnitude / 2);
  const auto block = block_mean_magnitude(2, 3, mean, 1e-15, strength::target, "fixture");
  // The values 1.25, 2.5, 0.75 and 3.0: mean 1.875, median (1.25 + 2.5) / 2.
  const auto centre = sample_value_centre(1.875, 1e-12, 1.875, 1e-12, strength::target, "fixture");
  expect_cases(*block, 0, {
      {"as made", [](fixture&) {}, true},
      {"a sign changed", [](fixture& g) { g.pcoef[1] = -g.pcoef[1]; }, true},
      {"one weight grown by 1e-12", [](fixture& g) { g.pcoef[2] += std::copysign(1e-12, g.pcoef[2]); }, false},
      {"a weight outside the block grown", [](fixture& g) { g.pcoef[0] *= 2; }, true},
  });
  expect_cases(*centre, 0, {
      {"as made", [](fixture&) {}, true},
      {"the trend raised by 0.01", [](fixture& g) { g.beta[0] += 0.01; }, false},
  });
}

}  // namespace
}  // namespace quivane::datagen
