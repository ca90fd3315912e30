// The distinct-value evaluation that the models run must give the bits of the plain loops,
// for every model with built-in data: at its own sample points, at random inputs around
// the data, and at non-finite inputs. The committed level
// table must also be the one its sample set gives.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "models/model_data.h"
#include "surrogate/sample_levels.h"
#include "tests/bit_patterns.h"
#include "surrogate/surrogate_model.h"

namespace quivane {
namespace {


template <int D, int N>
void expect_levels_match_plain(const surrogate_parameters& data, const char* name) {
  const sample_level_table table = build_sample_levels(data.s, N, D);
  ASSERT_EQ(table.start.size(), static_cast<std::size_t>(D + 1)) << name;
  for (int k = 0; k <= D; ++k) ASSERT_EQ(table.start[k], data.levels->start[k]) << name << " column " << k;
  for (std::size_t l = 0; l < table.value.size(); ++l)
    ASSERT_EQ(bits(table.value[l]), bits(data.levels->value[l])) << name;
  for (std::size_t e = 0; e < table.level.size(); ++e) ASSERT_EQ(table.level[e], data.levels->level[e]) << name;

  surrogate_parameters plain_data = data;
  plain_data.levels = nullptr;
  auto plain = std::make_unique<surrogate_model<D, N>>();
  auto fast = std::make_unique<surrogate_model<D, N>>();

  std::vector<std::vector<double>> inputs;
  for (int i = 0; i < N; ++i) {
    std::vector<double> x(D);
    for (int k = 0; k < D; ++k) x[k] = data.s[i + k * N];
    inputs.push_back(x);
  }
  std::mt19937_64 random(4711);
  for (int t = 0; t < 64; ++t) {
    // A random point of the set, moved a little in every coordinate.
    const int i = static_cast<int>(random() % N);
    std::vector<double> x(D);
    for (int k = 0; k < D; ++k)
      x[k] = data.s[i + k * N] + std::ldexp(static_cast<double>(random() % 2001) - 1000.0, -14);
    inputs.push_back(x);
  }
  std::vector<double> odd(D, 1.0);
  odd[D / 2] = std::nan("");
  inputs.push_back(odd);
  odd[D / 2] = INFINITY;
  inputs.push_back(odd);

  for (const auto& x : inputs) {
    double a = 0.0, b = 0.0;
    evaluate_surrogate_plain(*plain, plain_data, x.data(), a);
    evaluate_surrogate(*fast, data, x.data(), b);
    ASSERT_TRUE(same_result(a, b)) << name << ": " << a << " and " << b;
  }
}

TEST(ModelLevels, GiveThePlainBits) { expect_levels_match_plain<91, 253>(g1_parameters, "g1"); }

}  // namespace
}  // namespace quivane
