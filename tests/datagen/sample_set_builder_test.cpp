// The builder: g1's set built from its facts meets every stated property, a build is the
// same bytes every time, a model's far-sum aim is met, and facts that contradict
// themselves are refused, not half met.
#include "datagen/sets/sample_set_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "datagen/properties/sample_set_checks.h"
#include "tests/datagen/sample_set_fixture.h"

namespace quivane::datagen {
namespace {

TEST(SampleSetBuilder, G1SetMeetsEveryStatedProperty) {
  const sample_set_facts& facts = g1_sample_set_facts();
  const std::vector<double> s = build_sample_set(facts);
  ASSERT_EQ(s.size(), 253u * 91u);
  for (const auto& r : check_sample_set(facts, s.data()))
    EXPECT_TRUE(r.held) << (r.tag == strength::binding ? "binding " : "target ") << r.name
                        << ": " << r.detail;
  // The given rows, column by column with the point index fastest.
  EXPECT_EQ(s[0 + 9 * 253], 2.4);           // s(1,10)
  EXPECT_EQ(s[215 + 90 * 253], 0.871430143);  // s(216,91)
  EXPECT_EQ(s[193 + 72 * 253], 0.513833828);  // s(194,73)
}

TEST(SampleSetBuilder, SameSeedSameBytes) {
  const sample_set_facts facts = fixture_facts();
  build_options o;
  o.moves = 20'000;
  const auto a = build_sample_set(facts, o), b = build_sample_set(facts, o);
  ASSERT_EQ(a.size(), b.size());
  EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(double)), 0);
  for (const auto& r : check_sample_set(facts, a.data())) {
    if (r.tag == strength::binding) {
      EXPECT_TRUE(r.held) << r.name << ": " << r.detail;
    }
  }
}

// With theta all 1 and fill 0 the fixture's smallest far sum is 6.44 (point 1) before the
// free points move; 5.0 lies within reach of points 2 to 5.
TEST(SampleSetBuilder, MeetsAFarSumAim) {
  const sample_set_facts facts = fixture_facts();
  build_options o;
  o.moves = 50'000;
  o.far_sums = {{std::vector<double>(5, 1.0), 1.9, 0.0, 5.0, 0.2}};
  const auto s = build_sample_set(facts, o);
  double smallest = 1e300;
  for (int i = 0; i < 6; ++i) {
    double sum = 0.0;
    for (int k = 0; k < 5; ++k) sum += std::pow(std::fabs(s[i + k * 6]), 1.9);
    smallest = std::min(smallest, sum);
  }
  EXPECT_NEAR(smallest, 5.0, 0.1);
}

TEST(SampleSetBuilder, RefusesContradictoryFacts) {
  struct contradiction {
    const char* what;
    void (*edit)(sample_set_facts&);
  };
  const contradiction cases[] = {
      {"group value against the given row",
       [](sample_set_facts& f) { f.groups[0] = {"g", strength::target, {1, 2}, {1}, {{0.75}, {0.7}}}; }},
      {"given value outside its value set",
       [](sample_set_facts& f) { f.given[0].decimals = "0.7 2.0 0.55 0.9 1.0"; }},
      {"more points at the fixed values than can be",
       [](sample_set_facts& f) { f.fixed.at_fixed = 6, f.fixed.off_before = 0, f.fixed.off_after = 0; }},
      {"given row one value short",
       [](sample_set_facts& f) { f.given[0].decimals = "0.7 2.0 0.6 0.9"; }},
  };
  for (const auto& c : cases) {
    sample_set_facts facts = fixture_facts();
    c.edit(facts);
    EXPECT_THROW(build_sample_set(facts), std::invalid_argument) << c.what;
  }
}

}  // namespace
}  // namespace quivane::datagen
