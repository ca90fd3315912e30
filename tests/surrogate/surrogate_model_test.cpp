// The evaluation scheme on a fixture small enough to work by hand: three points in two
// inputs whose distances are 0 or 1, so that every pow is exact and the expected values
// are the stated sums written out in their order.
#include "surrogate/surrogate_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "surrogate/lane_outputs.h"
#include "surrogate/sample_levels.h"
#include "surrogate/scheme_steps.h"
#include "tests/bit_patterns.h"

namespace quivane {
namespace {

constexpr int d = 2, n = 3;
// Points (0,0), (1,0), (0,1), column by column.
constexpr double s[n * d] = {0.0, 1.0, 0.0, 0.0, 0.0, 1.0};
constexpr double theta[d] = {0.5, 0.25};
constexpr double constant_beta[d + 1] = {2.0, 0.0, 0.0};
constexpr double linear_beta[d + 1] = {1.0, 0.5, -2.0};
constexpr double pcoef[n] = {1.0, -0.5, 0.25};

surrogate_parameters fixture(const double* beta, int uselog = 0, double offset = 0.0, int nused = n) {
  return {nused, uselog, 1.9, s, theta, 0.0, beta, 7.0, pcoef, offset, nullptr};
}

double evaluate(const surrogate_parameters& data, double x1, double x2) {
  surrogate_model<d, n> model;  // fresh: loads on this call
  const double xin[d] = {x1, x2};
  double gout = -123.0;
  evaluate_surrogate(model, data, xin, gout);
  return gout;
}


TEST(SurrogateModel, ValueAtASamplePointWorkedByHand) {
  // At point 1 its own term is exp(-0) = 1; the others are exp(-theta(k)) for one unit step.
  double expected = 2.0;
  expected = expected + 1.0 * 1.0;
  expected = expected + (-0.5) * std::exp(-0.5);
  expected = expected + 0.25 * std::exp(-0.25);
  EXPECT_EQ(bits(evaluate(fixture(constant_beta), 0.0, 0.0)), bits(expected));
}

TEST(SurrogateModel, LinearTrendAndLogOutputWorkedByHand) {
  // xin = (1, 0) is point 2: distance 1 in input 1 from points 1 and 3, 1 in input 2 from 3.
  double trend = 1.0;
  trend = trend + 0.5 * 1.0;
  trend = trend + (-2.0) * 0.0;
  double yj = trend + 1.0 * std::exp(-0.5);
  yj = yj + (-0.5) * 1.0;
  yj = yj + 0.25 * std::exp(-(0.5 + 0.25));
  EXPECT_EQ(bits(evaluate(fixture(linear_beta), 1.0, 0.0)), bits(yj));
  EXPECT_EQ(bits(evaluate(fixture(linear_beta, 1, 3.5), 1.0, 0.0)), bits(3.5 + std::exp(yj)));
}

TEST(SurrogateModel, NusedLimitsTheSumButNotTheDistances) {
  double expected = 2.0 + 1.0 * 1.0;
  EXPECT_EQ(bits(evaluate(fixture(constant_beta, 0, 0.0, 1), 0.0, 0.0)), bits(expected));
  EXPECT_EQ(evaluate(fixture(constant_beta, 0, 0.0, 0), 0.0, 0.0), 2.0);
}

TEST(SurrogateModel, FarAndNonFiniteInputs) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(evaluate(fixture(constant_beta), 100.0, -100.0), 2.0);
  // A constant trend still forms 0 * inf.
  EXPECT_TRUE(std::isnan(evaluate(fixture(constant_beta), inf, 0.0)));
  EXPECT_TRUE(std::isnan(evaluate(fixture(constant_beta), 0.0, std::nan(""))));
  EXPECT_TRUE(std::isnan(evaluate(fixture(linear_beta), std::nan(""), 0.0)));
  // A linear trend alone decides an infinite input; every correlation term is zero.
  EXPECT_EQ(evaluate(fixture(linear_beta), 0.0, inf), -inf);
  EXPECT_EQ(evaluate(fixture(linear_beta, 1, 3.5), 0.0, inf), 3.5);
  EXPECT_EQ(evaluate(fixture(linear_beta, 1, 3.5), 0.0, -inf), inf);
}

TEST(SurrogateModel, LoadsOnceAndRepeatsBitForBit) {
  surrogate_model<d, n> model;
  const surrogate_parameters data = fixture(linear_beta);
  const double xin[d] = {0.3, 0.7};
  double first = 0.0, second = 0.0;
  evaluate_surrogate(model, data, xin, first);
  EXPECT_EQ(model.loaded, 1);
  EXPECT_EQ(model.sigmasqr, 7.0);
  // A loaded model no longer reads its built-in values.
  const surrogate_parameters other = fixture(constant_beta);
  evaluate_surrogate(model, other, xin, second);
  EXPECT_EQ(bits(first), bits(second));
  EXPECT_EQ(xin[0], 0.3);
}

// The distinct-value form must give the plain form's bits: a fixture on a coarse grid, so
// that columns repeat values, evaluated at random inputs, at its own points and at
// non-finite inputs.
TEST(SurrogateModel, LevelsGiveThePlainBits) {
  constexpr int gd = 7, gn = 42;  // not a multiple of four
  std::mt19937_64 random(20261218);
  std::vector<double> gs(gn * gd), gtheta(gd), gbeta(gd + 1), gpcoef(gn);
  for (double& v : gs) v = static_cast<double>(7 + random() % 30) / 20.0;
  for (double& v : gtheta) v = 0.01 + static_cast<double>(random() % 1000) / 300.0;
  for (double& v : gpcoef) v = static_cast<double>(random() % 20001) / 100.0 - 100.0;
  gbeta[0] = 3.25;
  for (int k = 1; k <= gd; ++k) gbeta[k] = static_cast<double>(k) / 8.0 - 0.5;
  const sample_level_table table = build_sample_levels(gs.data(), gn, gd);
  const sample_levels levels = table.view();
  EXPECT_LT(table.value.size(), gs.size());

  surrogate_parameters data{gn, 1, 1.9, gs.data(), gtheta.data(), 0.0, gbeta.data(), 1.0,
                            gpcoef.data(), -2.5, nullptr};
  surrogate_parameters fast = data;
  fast.levels = &levels;
  surrogate_model<gd, gn> plain_model, fast_model;

  std::vector<std::vector<double>> inputs;
  for (int t = 0; t < 200; ++t) {
    std::vector<double> x(gd);
    for (double& v : x) v = std::ldexp(static_cast<double>(random() % (1 << 20)), -19) - 0.3;
    inputs.push_back(x);
  }
  for (int i = 0; i < gn; ++i) {
    std::vector<double> x(gd);
    for (int k = 0; k < gd; ++k) x[k] = gs[i + k * gn];
    inputs.push_back(x);
  }
  inputs.push_back({0.1, std::nan(""), 0.0, 1.0, 2.0, 3.0, 4.0});
  inputs.push_back({0.1, INFINITY, 0.0, 1.0, 2.0, 3.0, 4.0});
  for (int uselog = 0; uselog <= 1; ++uselog) {
    data.uselog = fast.uselog = uselog;
    plain_model.loaded = fast_model.loaded = 0;
    for (const auto& x : inputs) {
      double a = 0.0, b = 0.0;
      evaluate_surrogate_plain(plain_model, data, x.data(), a);
      evaluate_surrogate(fast_model, fast, x.data(), b);
      ASSERT_TRUE(same_result(a, b)) << "uselog " << uselog << ", x(1) = " << x[0];
    }
  }
}

// Models that share a table's distance cache: one of another exponent, and one whose
// points are the table's rows in another order, each called in turn with the same input
// and with another, must give the plain bits; the cache is formed again for a new exponent.
TEST(SurrogateModel, SharedDistanceCacheFollowsExponentAndRows) {
  constexpr int gd = 3, gn = 9;
  std::mt19937_64 random(7);
  std::vector<double> gs(gn * gd), reversed(gn * gd), gtheta = {0.5, 1.25, 0.75}, gbeta = {1.0, 0.0, 0.0, 0.0};
  std::vector<double> gpcoef(gn);
  for (double& v : gs) v = static_cast<double>(random() % 5) / 4.0;
  for (double& v : gpcoef) v = static_cast<double>(random() % 2001) / 100.0 - 10.0;
  std::vector<int> rows(gn);
  for (int i = 0; i < gn; ++i) {
    rows[i] = gn - 1 - i;
    for (int k = 0; k < gd; ++k) reversed[i + k * gn] = gs[rows[i] + k * gn];
  }
  EXPECT_EQ(rows_in_table(reversed.data(), gn, gs.data(), gn, gd), rows);
  const sample_level_table table = build_sample_levels(gs.data(), gn, gd);
  static distance_cache_storage<gd, 64> storage;
  sample_levels shared = table.view();
  shared.cache = [] { return storage.view(); };
  sample_levels selected = shared;
  selected.rows = rows.data();

  const surrogate_parameters a{gn, 0, 1.9, gs.data(), gtheta.data(), 0.0, gbeta.data(), 1.0, gpcoef.data(), 0.0, &shared};
  surrogate_parameters b = a, c = a;
  b.p = 1.5;
  c.s = reversed.data();
  c.levels = &selected;
  const surrogate_parameters* models[] = {&a, &b, &c, &a, &c, &b, &b, &a};
  surrogate_model<gd, gn> fast[3], plain;
  const std::vector<double> inputs[] = {{0.2, 0.4, 0.6}, {0.2, 0.4, 0.9}};
  int call = 0;
  for (const auto& x : {inputs[0], inputs[0], inputs[1], inputs[0]})
    for (const surrogate_parameters* m : models) {
      surrogate_parameters as_plain = *m;
      as_plain.levels = nullptr;
      plain.loaded = 0;
      double want = 0.0, got = 0.0;
      evaluate_surrogate_plain(plain, as_plain, x.data(), want);
      const int own = m == &a ? 0 : m == &b ? 1 : 2;
      evaluate_surrogate(fast[own], *m, x.data(), got);
      ASSERT_EQ(bits(got), bits(want)) << "call " << call;
      ++call;
    }
}

// A table in another's term space: models over either, called in any order, with inputs
// that agree where a column shares the other table's values (as func gives them) and with
// inputs that do not, and one of another exponent, give the plain bits.
TEST(SurrogateModel, SharedTermsGiveThePlainBits) {
  constexpr int source_d = 5, own_d = 4, gn = 13;
  std::mt19937_64 random(17);
  std::vector<double> source_s(gn * source_d), own_s(gn * own_d), gbeta(source_d + 1, 0.0);
  for (double& v : source_s) v = static_cast<double>(random() % 6) / 4.0;
  // Inputs 1 and 4 of the own table are the source's columns 4 and 1 (their values, and a
  // few of their own), input 2 is the source's column 2 with none of its values, input 3 is
  // fixed.
  const int column[own_d] = {3, 1, -1, 0};
  for (int i = 0; i < gn; ++i) {
    own_s[i] = i % 4 == 0 ? 2.5 : source_s[i + 3 * gn];
    own_s[i + gn] = 0.375 + 0.25 * (i % 3);  // never a multiple of 0.25, as the source's values are
    own_s[i + 2 * gn] = 0.75;
    own_s[i + 3 * gn] = source_s[(i * 5) % gn];
  }
  gbeta[0] = -1.5;
  const sample_level_table source_table = build_sample_levels(source_s.data(), gn, source_d);
  const int base = static_cast<int>(source_table.value.size());
  const shared_level_table own_table =
      build_shared_levels(own_s.data(), gn, own_d, source_table, {column, column + own_d}, base);
  std::vector<double> space = source_table.value;
  space.insert(space.end(), own_table.value.begin(), own_table.value.end());
  ASSERT_LE(space.size(), 64u);
  static distance_cache_storage<source_d, 64> source_storage;
  static distance_state_storage<own_d> own_state;
  sample_levels source_levels = source_table.view();
  source_levels.value = space.data();
  source_levels.cache = [] { return source_storage.view(); };
  const term_sharing sharing{&source_levels, own_table.column.data()};
  const sample_levels own_levels{own_table.start.data(), space.data(), own_table.level.data(), nullptr,
                                 [] { return own_state.view(source_storage.term); }, &sharing};
  const int shared_values = static_cast<int>(
      std::count_if(own_table.level.begin(), own_table.level.end(), [&](std::uint16_t l) { return l < base; }));
  ASSERT_GT(shared_values, 0);
  ASSERT_LT(shared_values, static_cast<int>(own_table.level.size()));

  std::vector<double> gtheta(source_d), gpcoef(gn);
  for (double& v : gtheta) v = 0.05 + static_cast<double>(random() % 100) / 100.0;
  for (double& v : gpcoef) v = static_cast<double>(random() % 2001) / 100.0 - 10.0;
  surrogate_parameters source_model{gn, 0, 1.9, source_s.data(), gtheta.data(), 0.0, gbeta.data(), 1.0, gpcoef.data(),
                                    0.0, &source_levels};
  surrogate_parameters own_model{gn, 1, 1.9, own_s.data(), gtheta.data(), 0.0, gbeta.data(), 1.0, gpcoef.data(), 0.5,
                                 &own_levels};
  surrogate_parameters other_exponent = own_model;
  other_exponent.p = 1.5;
  struct call {
    const surrogate_parameters* model;
    std::vector<double> x;
  };
  const std::vector<double> source_x = {0.3, 0.55, 1.25, 0.8, -0.2};
  const std::vector<double> agreeing = {0.8, 0.55, 0.9, 0.3};  // columns 4, 2 and 1 of source_x
  const std::vector<double> other = {0.1, 0.55, 0.9, -0.0};
  const std::vector<call> calls = {{&own_model, agreeing},  {&source_model, source_x}, {&own_model, agreeing},
                                   {&own_model, other},     {&source_model, source_x}, {&other_exponent, agreeing},
                                   {&source_model, source_x}, {&own_model, agreeing}};
  surrogate_model<source_d, gn> source_fast, plain_source;
  surrogate_model<own_d, gn> own_fast, other_fast, plain_own;
  for (std::size_t c = 0; c < calls.size(); ++c) {
    surrogate_parameters as_plain = *calls[c].model;
    as_plain.levels = nullptr;
    double want = 0.0, got = 0.0;
    if (calls[c].model == &source_model) {
      plain_source.loaded = 0;
      evaluate_surrogate_plain(plain_source, as_plain, calls[c].x.data(), want);
      evaluate_surrogate(source_fast, source_model, calls[c].x.data(), got);
    } else {
      plain_own.loaded = 0;
      evaluate_surrogate_plain(plain_own, as_plain, calls[c].x.data(), want);
      evaluate_surrogate(calls[c].model == &own_model ? own_fast : other_fast, *calls[c].model, calls[c].x.data(), got);
    }
    ASSERT_TRUE(same_result(got, want)) << "call " << c;
  }
}

// Models of one group take their values from passes of sixteen: 27 members of seven inputs
// (not a multiple of four) over one table of 21 rows (not a multiple of eight), nine on the
// table's rows and eighteen on a selection of them in another order (one pass of its own,
// the rest in passes over all rows), with their own weights, nused and outputs, give the
// plain bits whether a pass is formed by the call at hand or found from a mate's call on
// the same input. A member of another exponent makes its pass fail, and every member of it
// then forms its value alone.
TEST(SurrogateModel, GroupedModelsGiveThePlainBits) {
  constexpr int gd = 7, gn = 21, members = 27;
  std::mt19937_64 random(31);
  std::vector<double> table_s(gn * gd), gs(gn * gd), gbeta(gd + 1, 0.0);
  for (double& v : table_s) v = static_cast<double>(random() % 9) / 8.0;
  std::vector<int> rows(gn);
  for (int i = 0; i < gn; ++i) {
    rows[i] = (i * 5) % gn;
    for (int k = 0; k < gd; ++k) gs[i + k * gn] = table_s[rows[i] + k * gn];
  }
  gbeta[0] = 0.5;
  const sample_level_table table = build_sample_levels(table_s.data(), gn, gd);
  static distance_cache_storage<gd, 64> storage;
  sample_levels own_rows = table.view();
  own_rows.cache = [] { return storage.view(); };
  sample_levels selected = own_rows;
  selected.rows = rows.data();

  std::vector<double> gtheta[members], gpcoef[members];
  surrogate_parameters data[members];
  const surrogate_parameters* member[members];
  for (int j = 0; j < members; ++j) {
    gtheta[j].resize(gd);
    gpcoef[j].resize(gn);
    for (double& v : gtheta[j]) v = 0.05 + static_cast<double>(random() % 1000) / 250.0;
    for (double& v : gpcoef[j]) v = static_cast<double>(random() % 2001) / 100.0 - 10.0;
    const bool selection = j % 3 != 0;
    data[j] = {gn - j % 7, j % 2, 1.9, selection ? gs.data() : table_s.data(), gtheta[j].data(), 0.0, gbeta.data(),
               1.0, gpcoef[j].data(), 0.25 * j, selection ? &selected : &own_rows};
    member[j] = &data[j];
  }
  const model_group group{member, members};

  const auto check = [&](const std::vector<int>& order, const std::vector<std::vector<double>>& inputs) {
    surrogate_model<gd, gn> fast[members], plain;
    for (const auto& x : inputs)
      for (const int j : order) {
        surrogate_parameters as_plain = data[j];
        as_plain.levels = nullptr;
        plain.loaded = 0;
        double want = 0.0, got = 0.0;
        evaluate_surrogate_plain(plain, as_plain, x.data(), want);
        evaluate_surrogate(fast[j], data[j], &group, x.data(), got);
        ASSERT_TRUE(same_result(got, want)) << "member " << j << ", x(1) = " << x[0];
      }
  };
  const std::vector<std::vector<double>> inputs = {
      {0.2, 0.4, 0.6, 0.8, 1.0, 0.1, 0.3},  {0.2, 0.4, 0.6, 0.8, 1.0, 0.1, 0.35},
      {-0.0, 0.4, 0.6, 0.8, 1.0, 0.1, 0.35}, {0.0, 0.4, 0.6, 0.8, 1.0, 0.1, 0.35},
      {0.5, INFINITY, 0.5, 0.5, 0.5, 0.5, 0.5}, {0.5, 0.5, 0.5, std::nan(""), 0.5, 0.5, 0.5}};
  std::vector<int> in_call_order(members);
  for (int j = 0; j < members; ++j) in_call_order[j] = j;
  check(in_call_order, inputs);
  check({20, 10, 5, 3, 0, 19, 9, 4, 1, 2, 8, 3, 3, 10, 14, 11, 12, 13, 26, 15, 16, 17, 18, 7, 6, 22}, inputs);
  data[2].p = 1.5;  // a pass no longer shares an exponent
  check(in_call_order, inputs);
}

// The values of a pass, on either instruction set, are each lane's value formed alone in
// the stated order, bit for bit: over a table with tails in rows and inputs, terms that span
// many binades (most points' correlation terms neither 0 nor 1), an infinite term in row 31
// and a NaN term in row 45 (so that the lanes that read them differ from those that do not),
// lanes of their own weights, nused, output and rows, and passes of one to sixteen lanes
// whose rows are shared or differ.
TEST(SurrogateModel, LaneOutputsAreEachLanesValueOnEitherInstructionSet) {
  constexpr int gd = 11, rows_in_table = 45, levels_per_input = 6;
  std::mt19937_64 random(5);
  // The last level of each input is read only where set below.
  std::vector<std::uint16_t> level(rows_in_table * gd);
  for (int i = 0; i < rows_in_table; ++i)
    for (int k = 0; k < gd; ++k)
      level[i * gd + k] = static_cast<std::uint16_t>(k * levels_per_input + random() % (levels_per_input - 1));
  const auto scaled = [&](int digits, int binades, int lowest) {
    return std::ldexp(static_cast<double>(random() % digits) + 1.0, static_cast<int>(random() % binades) + lowest);
  };
  std::vector<double> term(gd * levels_per_input);
  for (double& v : term) v = scaled(100000, 30, -52);
  constexpr int last = levels_per_input - 1;
  term[last] = INFINITY;
  level[30 * gd] = last;
  term[3 * levels_per_input + last] = std::nan("");
  level[44 * gd + 3] = 3 * levels_per_input + last;
  std::vector<int> selection(rows_in_table - 4);
  for (std::size_t i = 0; i < selection.size(); ++i) selection[i] = static_cast<int>((i * 7) % rows_in_table);
  const std::vector<double> xin = {0.5, -1.25, 2.0, 0.0, 3.5, -0.75, 1.0, 0.25, -2.0, 1.5, 0.125};
  sample_levels levels{};
  levels.level = level.data();

  std::vector<double> lane_theta[max_lanes], lane_beta[max_lanes], lane_pcoef[max_lanes];
  lane_model lane[max_lanes];
  for (int j = 0; j < max_lanes; ++j) {
    lane_theta[j].resize(gd);
    lane_beta[j].resize(gd + 1);
    lane_pcoef[j].resize(rows_in_table);
    for (double& v : lane_theta[j]) v = scaled(1000, 20, -15);
    for (double& v : lane_beta[j]) v = j % 3 == 0 ? scaled(1000, 10, -12) : 0.0;
    lane_beta[j][0] = scaled(1000, 8, -6);
    for (double& v : lane_pcoef[j]) v = scaled(2000, 10, -8) - 0.5;
    lane[j] = {rows_in_table - 2 * j, j % 2, lane_theta[j].data(), 0.0, lane_beta[j].data(), lane_pcoef[j].data(),
               0.75, nullptr};
  }
  // Each lane alone, in the stated order; counts its points whose term is neither 0 nor 1.
  int telling = 0, points = 0;
  const auto alone = [&](const lane_model& m) {
    double yj = trend_value(m.beta, xin.data(), gd);
    for (int i = 0; i < m.nused; ++i) {
      const int row = m.rows != nullptr ? m.rows[i] : i;
      double sum = +0.0;
      for (int k = 0; k < gd; ++k) sum = sum + m.theta[k] * term[level[row * gd + k]];
      yj = add_correlation_term(yj, m.pcoef[i], m.evp, sum);
      telling += std::exp(-sum) > 0.0 && std::exp(-sum) < 1.0;
      ++points;
    }
    return model_output(yj, m.uselog, m.offset);
  };
  const auto check = [&](int count, const char* rows) {
    double baseline[max_lanes], avx2[max_lanes];
    ASSERT_TRUE(lane_outputs_baseline(levels, term.data(), xin.data(), gd, lane, count, baseline));
    const bool avx2_runs = runs_avx2();
    if (avx2_runs) {
      ASSERT_TRUE(lane_outputs_avx2(levels, term.data(), xin.data(), gd, lane, count, avx2));
    }
    for (int j = 0; j < count; ++j) {
      const double want = alone(lane[j]);
      ASSERT_TRUE(same_result(baseline[j], want)) << count << " lanes, " << rows << ", lane " << j;
      if (avx2_runs) {
        ASSERT_TRUE(same_result(avx2[j], want)) << count << " lanes, " << rows << ", lane " << j;
      }
    }
  };
  for (const int count : {1, 3, 4, 5, 8, 9, 12, 13, 16}) {
    check(count, "all rows");
    for (int j = 0; j < max_lanes; ++j) {
      lane[j].rows = selection.data();
      lane[j].nused = static_cast<int>(selection.size()) - j;
    }
    check(count, "one selection");
    for (int j = 0; j < max_lanes; j += 2) lane[j].rows = nullptr;
    check(count, "rows that differ");
    for (int j = 0; j < max_lanes; ++j) {
      lane[j].rows = nullptr;
      lane[j].nused = rows_in_table - 2 * j;
    }
  }
  // The fixture tells sums apart: most points' terms are neither 0 nor 1.
  EXPECT_GT(telling, points / 2) << telling << " of " << points;
}

TEST(SampleLevels, TellsValuesApartByTheirBits) {
  // 0.1 + 0.2 is not the double nearest 0.3; -0.0 and +0.0 are two values too.
  const double column_major[] = {0.3, 0.1 + 0.2, 0.3, -0.0, /* column 2 */ 1.0, 1.0, 0.0, 1.0};
  const sample_level_table table = build_sample_levels(column_major, 4, 2);
  ASSERT_EQ(table.start, (std::vector<int>{0, 3, 5}));
  EXPECT_EQ(table.level, (std::vector<std::uint16_t>{0, 3, 1, 3, 0, 4, 2, 3}));
  for (int i = 0; i < 4; ++i)
    for (int k = 0; k < 2; ++k)
      EXPECT_EQ(bits(table.value[table.level[i * 2 + k]]), bits(column_major[i + k * 4]));
}

// A value is shared where the source's column of its input holds the same bits: 0.3 is
// found, 0.1 + 0.2 and -0.0 are not values of that column; an input none of whose values is
// found, that names no column, or whose column an earlier input shares, keeps none. The
// values not found follow in input order from the base on.
TEST(SampleLevels, SharedLevelsPlaceValuesByTheirBits) {
  // Source: column 1 {0.3, 0.0, 1.0} at 0 to 2, column 2 {2.0, 0.3} at 3 and 4.
  const double source_s[] = {0.3, 0.0, 1.0, 2.0, 0.3, 2.0};
  // Own: column 1 from source column 2 {0.3, 0.1 + 0.2, 2.0}, column 2 from source column 1
  // {-0.0, 1.0, 0.0}, column 3 from source column 2 again {0.3}, column 4 from source column
  // 2 once more {5.0}, column 5 fixed {0.3}.
  const double own_s[] = {0.3, 0.1 + 0.2, 2.0, -0.0, 1.0, 0.0, 0.3, 0.3, 0.3, 5.0, 5.0, 5.0, 0.3, 0.3, 0.3};
  const sample_level_table source = build_sample_levels(source_s, 3, 2);
  const shared_level_table own = build_shared_levels(own_s, 3, 5, source, {1, 0, 1, 1, -1}, 7);
  EXPECT_EQ(own.column, (std::vector<int>{1, 0, -1, -1, -1}));
  EXPECT_EQ(own.start, (std::vector<int>{7, 8, 9, 10, 11, 12}));
  ASSERT_EQ(own.value.size(), 5u);
  const double own_values[] = {0.1 + 0.2, -0.0, 0.3, 5.0, 0.3};
  for (std::size_t l = 0; l < own.value.size(); ++l) EXPECT_EQ(bits(own.value[l]), bits(own_values[l])) << l;
  // Row by row: (0.3, -0.0, 0.3, 5.0, 0.3), (0.1 + 0.2, 1.0, ...), (2.0, 0.0, ...).
  EXPECT_EQ(own.level, (std::vector<std::uint16_t>{4, 8, 9, 10, 11, 7, 2, 9, 10, 11, 3, 1, 9, 10, 11}));
}

}  // namespace
}  // namespace quivane
