/*
 * Checks the constant tables of the design problem: bounds, limits, coefficients, fixed values,
 * constraint signs and four integer index maps. Most tests build a fresh tables object, whose
 * constructor runs every getter once, and then compare entries exactly. Spot values and ordering
 * rules say where a table went wrong, while fingerprints over whole tables catch a change in any
 * entry they cover. The last test calls two getters directly on longer buffers to see where they
 * stop writing.
 */
#include "driver/problem_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <set>

namespace quivane {
namespace {

struct tables {
  std::array<double, n_design + 1> xlow{}, xupp{}, mmmm{}, aaaa{};
  std::array<double, n_constraints> glim{};
  std::array<int, n_uuuu> uuuu{};
  std::array<int, n_eeee> eeee{};
  // ssss_map is the index map from get_ssss2opt; ssss below holds one sign per constraint from
  // get_ssss.
  std::array<int, n_ssss_inputs> ssss_map{};
  std::array<int, n_rrrr> rrrr{};
  std::array<int, n_constraints> ssss{};
  tables() {
    get_bbbb(xlow.data(), xupp.data(), glim.data());
    get_uuuu2opt(uuuu.data());
    get_eeee2opt(eeee.data());
    get_ssss2opt(ssss_map.data());
    get_rrrr2opt(rrrr.data());
    get_mmmm(mmmm.data());
    get_aaaa(aaaa.data());
    get_ssss(ssss.data());
  }
};

TEST(ProblemTables, MapEntriesAtTheirEnds) {
  const tables t;
  EXPECT_EQ(t.uuuu[58], 124);
  EXPECT_EQ(t.uuuu[59], -1);
  EXPECT_EQ(t.uuuu[90], -115);
  EXPECT_EQ(t.eeee[67], -9);
  EXPECT_EQ(t.eeee[95], -115);
  EXPECT_EQ(t.ssss_map[0], 4);
  EXPECT_EQ(t.ssss_map[59], -4);
  EXPECT_EQ(t.ssss_map[83], -110);
  EXPECT_EQ(t.rrrr[0], 11);
  EXPECT_EQ(t.rrrr[43], 113);
}

// Positive entries first and rising, then negative ones with j rising; every -j has its +j.
void expect_signed_map_shape(const int* map, int count, int negatives) {
  std::set<int> positives;
  for (int k = 0; k < 59; ++k) {
    EXPECT_GT(map[k], 0);
    if (k > 0) {
      EXPECT_LT(map[k - 1], map[k]);
    }
    positives.insert(map[k]);
  }
  for (int k = 59; k < count; ++k) {
    EXPECT_LT(map[k], 0);
    if (k > 59) {
      EXPECT_LT(-map[k - 1], -map[k]);
    }
    // Looks up the partner by value, so its position is free: -115 needs 115 somewhere among the
    // first 59 entries.
    EXPECT_TRUE(positives.count(-map[k])) << "entry " << k + 1;
  }
  EXPECT_EQ(count - 59, negatives);
}

TEST(ProblemTables, SignedMapsKeepTheirRelations) {
  const tables t;
  expect_signed_map_shape(t.uuuu.data(), n_uuuu, 32);
  expect_signed_map_shape(t.eeee.data(), n_eeee, 37);
  expect_signed_map_shape(t.ssss_map.data(), n_ssss_inputs, 25);
  for (int k = 0; k < 59; ++k) EXPECT_EQ(t.uuuu[k], t.eeee[k]);
  for (int k = 1; k < n_rrrr; ++k) EXPECT_LT(t.rrrr[k - 1], t.rrrr[k]);
}

TEST(ProblemTables, LimitsAreTheDecimalsWritten) {
  const tables t;
  // Limits ending in a run of nines are those decimals, not the shorter ones they come near.
  const int nines[] = {16, 20, 22, 26, 28, 35, 38, 42, 45, 48};
  const double shorter[] = {-36.72,    -43.48, 394.77835, 1231.5074, 180.99773,
                            230.40794, 261.61307, 14812.801, 486.27673, 246.37614};
  // The numbers in nines count constraints from 1, hence the - 1: 42 is glim[41], which must be
  // 14812.8009999999 and not 14812.801.
  for (int k = 0; k < 10; ++k) EXPECT_NE(t.glim[nines[k] - 1], shorter[k]) << nines[k];
  EXPECT_EQ(t.glim[41], 14812.8009999999);
  EXPECT_EQ(t.glim[6], -70.0);
  EXPECT_EQ(t.mmmm[6], 0.291666666666667);
  // The coefficient is the 15-digit decimal, a different double from the quotient, so computing it
  // as 7.0 / 24.0 would change results.
  EXPECT_NE(t.mmmm[6], 7.0 / 24.0);
  std::set<double> distinct(t.glim.begin(), t.glim.end());
  EXPECT_EQ(distinct.size(), 43u);
  for (int i = 0; i < n_constraints; ++i) {
    // As no limit is zero, this holds only for a sign of +1 or -1 that matches the limit: -70
    // needs -1.
    EXPECT_EQ(t.ssss[i] * t.glim[i], std::fabs(t.glim[i])) << i + 1;
    EXPECT_GE(std::fabs(t.glim[i]), 5.0);
  }
}

TEST(ProblemTables, FixedValuesAndBounds) {
  const tables t;
  EXPECT_EQ(t.aaaa[1], 0.357418513);
  EXPECT_EQ(t.aaaa[0], 0.871430143);
  EXPECT_EQ(t.aaaa[123], 0.513833828);
  // Stops at n_design because the spare last element stays 0.0 and could be counted as one more
  // distinct value.
  std::set<double> distinct(t.aaaa.begin(), t.aaaa.begin() + n_design);
  EXPECT_EQ(distinct.size(), 13u);
  for (int i = 0; i < n_design; ++i) {
    EXPECT_GT(t.xupp[i], t.xlow[i]);
    EXPECT_GT(t.mmmm[i], 0.0);
  }
  EXPECT_EQ(t.xupp[9], 2.4);
  EXPECT_EQ(t.xlow[113], 1.5);
  EXPECT_EQ(t.xlow[117], 2.5);
  EXPECT_EQ(t.xupp[123], 2.5);
}

// FNV-1a 64 over the little-endian bytes of each double in entry order. The expected
// fingerprints were computed apart from this code, from the decimals of the problem's
// tables, so that a mistyped entry anywhere in them shows.
std::uint64_t fingerprint(const double* values, int count) {
  std::uint64_t h = 14695981039346656037ull;
  for (int i = 0; i < count; ++i) {
    std::uint64_t b = std::bit_cast<std::uint64_t>(values[i]);
    // Shifting takes the low byte first whatever the byte order of the machine.
    for (int byte = 0; byte < 8; ++byte, b >>= 8) {
      h ^= b & 0xff;
      h *= 1099511628211ull;
    }
  }
  return h;
}

TEST(ProblemTables, EveryLimitCoefficientAndFixedValueAsWritten) {
  const tables t;
  EXPECT_EQ(fingerprint(t.glim.data(), n_constraints), 0x29ac0beba15888b9ull);
  EXPECT_EQ(fingerprint(t.mmmm.data(), n_design), 0x00f5646e2fedcf4aull);
  EXPECT_EQ(fingerprint(t.aaaa.data(), n_design), 0x214c5b8cbbc62051ull);
}

TEST(ProblemTables, WritesExactlyItsLengthAndTheSameValuesTwice) {
  std::array<int, n_rrrr + 3> longer;
  longer.fill(-777);
  get_rrrr2opt(longer.data());
  // The second call must overwrite, not accumulate: adding would leave 226 in the last entry
  // instead of 113.
  get_rrrr2opt(longer.data());
  EXPECT_EQ(longer[n_rrrr - 1], 113);
  for (int k = n_rrrr; k < n_rrrr + 3; ++k) EXPECT_EQ(longer[k], -777);

  std::array<double, n_design + 1> aaaa;
  aaaa.fill(-1.0);
  get_aaaa(aaaa.data());
  EXPECT_EQ(aaaa[n_design], -1.0);
}

}  // namespace
}  // namespace quivane
