// The statements about weights on a four-point fixture whose weights are exactly orthogonal
// to the linear trend's basis, and on copies corrupted one way each.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "datagen/base/model_facts.h"
#include "datagen/properties/signed_index_order_sums.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

// Both sums against the inputs and the plain sum of the weights are exactly zero in doubles: 0.5 -
// 1 - 1.5 + 2 for input 1 and 0.5 - 0.5 - 1 + 1 for input 2. Tests change the public vectors in
// place, so each case builds its own fixture and no corruption reaches the next one.
struct fixture {
  model_facts facts;
  // Samples are stored input by input, so s[4 * (k - 1) + i - 1] is point i of input k; s[5] is
  // point 2 of input 2.
  std::vector<double> s = {1, 2, 3, 4, /* input 2 */ 1, 1, 2, 2};
  std::vector<double> pcoef = {0.5, -0.5, -0.5, 0.5};

  fixture() {
    // The name becomes the prefix of the property names, as in "m.pcoef.trend_orthogonality". n
    // and d must agree with the 4 * 2 samples and the 4 weights.
    facts.name.push_back('m');
    facts.n = 4;
    facts.d = 2;
  }

  // The parameters hold raw pointers into the vectors, so they are gathered at each call, after a
  // case may have replaced a vector. Theta and beta are null and the evaluator is empty: a
  // statement checked here must need nothing beyond the samples and the weights.
  property_result check(const model_statement& statement) const {
    const surrogate_parameters data{4, 0, 1.9, s.data(), nullptr, 0.0, nullptr, 0.0, pcoef.data(), 0.0, nullptr};
    const model_evaluator none;
    return statement.check(model_view{facts, data, none});
  }
};

struct corruption {
  const char* name;
  std::function<void(fixture&)> apply;
  bool held;
};

TEST(TrendOrthogonality, HoldsToRoundingAndRejectsAnyRealMiss) {
  // The bounds must lie between two misses. An ulp on the first weight shifts the sums by 2^-53,
  // about 1.1e-16, and passes; 1e-13 on it must fail. The moved coordinate misses by 0.5 * 1e-9,
  // and the last case sums to zero but gives 2.5 against input 1.
  const auto statement = orthogonal_to_trend(8e-16, 1e-13, strength::binding, "fixture");
  const corruption cases[] = {
      {"as made", [](fixture&) {}, true},
      {"one weight moved by an ulp", [](fixture& f) { f.pcoef[0] = std::nextafter(0.5, 1.0); }, true},
      {"one weight moved by 1e-13", [](fixture& f) { f.pcoef[0] += 1e-13; }, false},
      {"one coordinate moved", [](fixture& f) { f.s[5] = 1.0 + 1e-9; }, false},
      {"weights that sum to zero but follow input 1", [](fixture& f) { f.pcoef = {-0.75, -0.25, 0.25, 0.75}; }, false},
  };
  for (const corruption& c : cases) {
    fixture f;
    c.apply(f);
    const property_result r = f.check(*statement);
    EXPECT_EQ(r.held, c.held) << c.name << ": " << r.detail;
    EXPECT_EQ(r.name, "m.pcoef.trend_orthogonality");
  }
}

TEST(TrendOrthogonality, MeasuresTheExactSumOfTheProducts) {
  // 0.1 * 3 is not 0.3 in doubles; the exact sum of the products must still be zero.
  const std::vector<double> s = {3, 1};
  // The second weight is the rounded product negated, so adding the products in doubles would
  // cancel to 0 and hide the miss.
  const std::vector<double> pcoef = {0.1, -0.1 * 3};
  const trend_orthogonality_measure m = measure_trend_orthogonality(pcoef.data(), s.data(), 2, 1);
  // The exact product 0.1 * 3 needs 54 bits, so this relies on a long double wider than a double.
  // The difference is then -2^-55, about -2.8e-17, which a double holds exactly.
  const double exact = static_cast<double>(static_cast<long double>(0.1) * 3 - static_cast<long double>(0.1 * 3));
  EXPECT_EQ(m.worst_absolute, std::fabs(exact));
  EXPECT_EQ(m.worst_input, 1);
}

// The digits counted are those of the shortest decimal that reads back as the same double. Sign
// and trailing zeros do not count, so 100.0 has one digit, while the neighbour of 0.1,
// 0.10000000000000002, needs 17.
TEST(DecimalForm, CountsTheDigitsOfTheShortestDecimal) {
  const struct {
    double v;
    int digits;
  } cases[] = {{0.1, 1}, {-2.0, 1}, {100.0, 1}, {347.948168516859, 15}, {0.0125915313635246, 15},
               {1.0 / 3.0, 16}, {std::nextafter(0.1, 1.0), 17}, {5e-324, 1}};
  for (const auto& c : cases) EXPECT_EQ(significant_digits(c.v), c.digits) << c.v;
}

TEST(DecimalForm, RejectsAWeightOfMoreDigits) {
  // The limit is inclusive: fifteen digits pass, and a third, with 16, fails. The ulp above 0.5
  // fails too, since its shortest form is 0.5000000000000001.
  const auto statement = weights_of_at_most_digits(15, strength::target, "fixture");
  const corruption cases[] = {
      {"as made", [](fixture&) {}, true},
      {"fifteen digits", [](fixture& f) { f.pcoef[1] = -0.123456789012345; }, true},
      {"a third", [](fixture& f) { f.pcoef[2] = 1.0 / 3.0; }, false},
      {"an ulp off a short decimal", [](fixture& f) { f.pcoef[3] = std::nextafter(0.5, 1.0); }, false},
  };
  for (const corruption& c : cases) {
    fixture f;
    c.apply(f);
    const property_result r = f.check(*statement);
    EXPECT_EQ(r.held, c.held) << c.name << ": " << r.detail;
    EXPECT_EQ(r.tag, strength::target);
  }
}

TEST(DecimalForm, IsWhatTheFactsStateForTheSolver) {
  model_facts f;
  // Zero stands for facts that state no limit on digits.
  EXPECT_EQ(stated_weight_digits(f), 0);
  f.statements.push_back(orthogonal_to_trend(1e-15, 0.0, strength::binding, "fixture"));
  // Placed second, so the lookup has to pass over a statement of another kind to find the 15.
  f.statements.push_back(weights_of_at_most_digits(15, strength::target, "fixture"));
  EXPECT_EQ(stated_weight_digits(f), 15);
}

}  // namespace
}  // namespace quivane::datagen

namespace quivane::datagen {
namespace {

// The miss of a value from its decimal, of the tolerance, for each form of the grid.
TEST(SampleValueGrid, MissOfEachWindowAndTolerance) {
  sample_value_grid centred;  // 5 places, 10 digits: half a unit of 1e-9 at 1.23456
  sample_value_grid above = centred;
  above.window = grid_window::above;
  sample_value_grid relative = centred;
  // Twice this tolerance is about 2.5e-10 at 1.23456, inside the 5e-10 of the centred grid, so the
  // rejected case shows that the relative bound replaces the one from the digits.
  relative.relative = 1e-10;
  sample_value_grid absolute = centred;
  // At 394.77835 ten digits would allow 5e-8; the rejection at 2e-10 shows that the absolute bound
  // governs instead.
  absolute.absolute = 1e-10;
  const struct {
    const char* name;
    const sample_value_grid& grid;
    double v;
    bool held;
  } cases[] = {
      {"centred, just above", centred, 1.2345600001, true},
      {"centred, just below", centred, 1.2345599999, true},
      {"centred, two tolerances off", centred, 1.234560001, false},
      {"above, just above", above, 1.2345600001, true},
      {"above, just below", above, 1.2345599999, false},
      {"relative, half of it", relative, 1.23456 * (1 + 5e-11), true},
      {"relative, twice it", relative, 1.23456 * (1 + 2e-10), false},
      {"absolute, far from one", absolute, 394.77835 + 9e-11, true},
      {"absolute, over it", absolute, 394.77835 - 2e-10, false},
  };
  for (const auto& c : cases) {
    long long units = 0;
    EXPECT_EQ(grid_miss(c.grid, c.v, units) <= 1.0, c.held) << c.name;
  }
}

}  // namespace
}  // namespace quivane::datagen

namespace quivane::datagen {
namespace {

// The running sum goes 0.5, 0, -0.5 and then adds the last weight, each step exact. With 0.5 -
// 2^-39 there it ends at -2^-39. Plain equality would not do for the check, as it takes -0.0 and
// +0.0 for the same value.
TEST(IndexOrderSum, IsTheStatedDoubleBitForBit) {
  const double tiny = -0x1p-39;
  const struct {
    const char* name;
    double stated;
    std::function<void(fixture&)> apply;
    bool held;
  } cases[] = {
      {"zero as made", 0.0, [](fixture&) {}, true},
      {"negative zero is another double", -0.0, [](fixture&) {}, false},
      {"-2^-39 not reached", tiny, [](fixture&) {}, false},
      {"-2^-39 by the last weight", tiny, [tiny](fixture& f) { f.pcoef[3] = 0.5 + tiny; }, true},
      // 0.5 - 2^-60 is no double: the weight stays 0.5 and the sum +0.0.
      {"below the last weight's ulp", -0x1p-60, [](fixture& f) { f.pcoef[3] = 0.5 - 0x1p-60; }, false},
  };
  for (const auto& c : cases) {
    fixture f;
    c.apply(f);
    const property_result r = f.check(*index_order_sum_is(c.stated, strength::binding, "fixture"));
    EXPECT_EQ(r.held, c.held) << c.name << ": " << r.detail;
  }
}

}  // namespace
}  // namespace quivane::datagen

namespace quivane::datagen {
namespace {

// Each statistic on the fixture (+0.5, -0.5, -0.5, +0.5), as stated and as misstated, and on
// a copy whose last weight is 0.6.
TEST(WeightStatistics, HoldAsStatedAndRejectWhatDiffers) {
  // With 0.6 last, the positive weights sum to 1.1, all four to 0.1, points 3 and 4 average 0.05,
  // and the column sums become 0.4 and 0.2. Statements on the negative weights or the first three
  // points still hold. largest_at accepts points 1 and 2 while all magnitudes tie, but not once
  // point 4 leads.
  const auto last_raised = [](fixture& f) { f.pcoef[3] = 0.6; };
  const auto as_made = [](fixture&) {};
  const struct {
    std::shared_ptr<const model_statement> statement;
    std::function<void(fixture&)> apply;
    bool held;
  } cases[] = {
      {magnitude_band_count(0.1, 1.0, 4, strength::target, "t"), as_made, true},
      {magnitude_band_count(0.1, 0.55, 4, strength::target, "t"), last_raised, false},
      {signed_sum(true, 1.0, 0.0, strength::target, "t"), as_made, true},
      {signed_sum(true, 1.0, 0.05, strength::target, "t"), last_raised, false},
      {signed_sum(false, -1.0, 0.0, strength::target, "t"), last_raised, true},
      {block_mean(1, 2, 0.0, 0.0, strength::target, "t"), as_made, true},
      {block_mean(3, 4, 0.0, 0.01, strength::target, "t"), last_raised, false},
      {partial_sum(3, -0.5, 0.0, strength::target, "t"), last_raised, true},
      {partial_sum(4, 0.0, 0.0, strength::target, "t"), last_raised, false},
      {sign_runs(3, strength::target, "t"), as_made, true},
      {sign_runs(4, strength::target, "t"), as_made, false},
      {largest_at(2, {1, 2}, strength::target, "t"), as_made, true},
      {largest_at(2, {1, 2}, strength::target, "t"), last_raised, false},
      {column_sum(2, 0.0, 0.0, strength::binding, "t"), as_made, true},
      {column_sum(2, 0.0, 1e-3, strength::binding, "t"), last_raised, false},
      {column_sum(1, 0.4, 1e-15, strength::binding, "t"), last_raised, true},
  };
  for (const auto& c : cases) {
    fixture f;
    c.apply(f);
    const property_result r = f.check(*c.statement);
    EXPECT_EQ(r.held, c.held) << r.name << ": " << r.detail;
  }
}

TEST(WeightStatistics, ColumnSumsAreConditionsForTheSolver) {
  model_facts f;
  f.statements.push_back(column_sum(3, 0.25, 1e-12, strength::binding, "t"));
  f.statements.push_back(sign_runs(2, strength::target, "t"));
  const std::vector<stated_column_sum> sums = stated_column_sums(f);
  // Must stop the test on a wrong count, since the lines below read the first element.
  ASSERT_EQ(sums.size(), 1u);
  EXPECT_EQ(sums[0].k, 3);
  EXPECT_EQ(sums[0].value, 0.25);
}

// The weights of one sign added in index order: 1 + 2^-53 + 2^-53 stays 1 there, though
// the exact sum of the positive weights is 1 + 2^-52.
TEST(SignedIndexOrderSum, IsTheRoundedSumOfOneSignBitForBit) {
  // Order decides the result: each 2^-53 added to 1 is a tie that rounds back to even, whereas
  // adding the two small weights first would give 1 + 2^-52.
  const auto halves = [](fixture& f) { f.pcoef = {1.0, -0.5, 0x1p-53, 0x1p-53}; };
  const struct {
    bool positive;
    double stated;
    bool held;
  } cases[] = {
      {true, 1.0, true},
      {true, 1.0 + 0x1p-52, false},
      {false, -0.5, true},
      {false, 0.5, false},
  };
  for (const auto& c : cases) {
    fixture f;
    halves(f);
    // The sum of the negative weights keeps its sign, so -0.5 is met and 0.5 is not.
    const property_result r = f.check(*signed_index_order_sum_is(c.positive, c.stated, strength::binding, "t"));
    EXPECT_EQ(r.held, c.held) << r.name << ": " << r.detail;
  }
  model_facts facts;
  facts.statements.push_back(signed_index_order_sum_is(false, -2.5, strength::binding, "t"));
  // Also a sum over one sign, but stated with a tolerance; it must not be collected among the
  // bit-for-bit sums.
  facts.statements.push_back(signed_sum(true, 1.0, 0.0, strength::target, "t"));
  const std::vector<stated_signed_index_order_sum> stated = stated_signed_index_order_sums(facts);
  ASSERT_EQ(stated.size(), 1u);
  EXPECT_FALSE(stated[0].positive);
  EXPECT_EQ(stated[0].value, -2.5);
}

}  // namespace
}  // namespace quivane::datagen
