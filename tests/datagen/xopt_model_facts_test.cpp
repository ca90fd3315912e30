// The facts of g39 to g47 before their weights are made: the statements that need no
// invented data (the given values, the statistics of theta, the outputs at far and
// non-finite inputs) hold for the given values on the committed 514-point set, whatever
// the free weights are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "datagen/facts/design_ranges.h"
#include "datagen/facts/xopt_model_facts.h"
#include "datagen/properties/model_checks.h"
#include "models/model_data.h"

namespace quivane::datagen {
namespace {

bool needs_no_invented_data(const std::string& model, const std::string& name) {
  for (const char* scalar : {"nused", "uselog", "p", "evp", "offset", "sigmasqr", "uselog.offset"})
    if (name == model + "." + scalar) return true;
  for (const char* part : {".theta.", ".beta.", ".output."})
    if (name.rfind(model + part, 0) == 0) return true;
  return false;
}

// Free weights of either sign and no pattern; the given ones in place.
std::vector<double> weights_with_the_given(const model_facts& f) {
  std::vector<double> p(static_cast<std::size_t>(f.n));
  for (int i = 0; i < f.n; ++i) p[static_cast<std::size_t>(i)] = (i % 2 ? 0.5 : -0.5) + 1e-3 * (i % 37);
  for (const given_weight& g : f.given_pcoef) p[static_cast<std::size_t>(g.index - 1)] = g.value;
  return p;
}

surrogate_parameters parameters(const model_facts& f, const std::vector<double>& pcoef) {
  return {f.nused, f.uselog, f.p, sample_set_g22, f.theta.data(), f.evp, f.beta.data(), f.sigmasqr, pcoef.data(),
          f.offset, nullptr};
}

class XoptModelFacts : public ::testing::TestWithParam<const model_facts& (*)()> {};

TEST_P(XoptModelFacts, StatementsOnGivenValuesHold) {
  const model_facts& f = GetParam()();
  ASSERT_EQ(f.sample_set, "g22");
  const std::vector<double> pcoef = weights_with_the_given(f);
  const property_report report = check_model(f, parameters(f, pcoef), scheme_evaluator<124, 514>());
  int checked = 0;
  for (const property_result& r : report) {
    if (!needs_no_invented_data(f.name, r.name)) continue;
    ++checked;
    EXPECT_TRUE(r.held) << r.name << ": " << r.detail;
  }
  // Six scalars and their pairing, theta and beta, the trend's kind, positive theta, seven
  // statistics of theta, the stated outputs and the statements of the slopes.
  int slope_statements = 0;
  for (const auto& s : f.statements)
    slope_statements += s->name().rfind("beta.", 0) == 0 || s->name().rfind("theta.", 0) == 0;
  EXPECT_EQ(checked, 18 + static_cast<int>(f.references.size()) + slope_statements);
}

// A theta that is not the stated one fails its statistics, and a far input that is not far
// enough for the committed set does not give the trend.
TEST_P(XoptModelFacts, CorruptedGivenValuesFail) {
  const model_facts& f = GetParam()();
  const std::vector<double> pcoef = weights_with_the_given(f);
  std::vector<double> theta = f.theta;
  theta[static_cast<std::size_t>(f.theta_stats.minimum_index - 1)] *= 1e4;
  surrogate_parameters corrupt = parameters(f, pcoef);
  corrupt.theta = theta.data();
  model_facts near = f;
  near.references = {{"near", std::vector<double>(124, 1.0), output_kind::trend_exactly, 0, 0, strength::binding}};
  const property_report report = check_model(near, corrupt, scheme_evaluator<124, 514>());
  std::vector<std::string> failed;
  for (const property_result& r : report)
    if (!r.held) failed.push_back(r.name);
  for (const std::string& name : {f.name + ".theta.values", f.name + ".theta.minimum", f.name + ".output.near"})
    EXPECT_NE(std::find(failed.begin(), failed.end(), name), failed.end()) << name;
}

// g44's slopes are those fitted to the generator's values: they keep what its description
// asks of them beyond the statements above. Over the box of the bounds the trend lies in
// [8.39, 11.05]; of the magnitudes of the unit-scale slopes, input 37 carries 89.3% and
// inputs 37, 39 and 6 together 97.0%; by magnitude 1, 1, 1, 11, 86, 22 and 2 slopes in the
// decades from [1, 10) down, and the eleven largest are negative.
TEST(G44Facts, FittedSlopesKeepTheStatedRules) {
  const model_facts& f = g44_model_facts();
  const std::vector<design_range>& box = design_ranges();
  double low = f.beta[0], high = f.beta[0], total = 0.0;
  std::vector<double> unit(125, 0.0);
  std::vector<int> decades(7, 0);
  for (int k = 1; k <= 124; ++k) {
    const double b = f.beta[static_cast<std::size_t>(k)], at_low = b * box[k - 1].low, at_upp = b * box[k - 1].upp;
    low += std::min(at_low, at_upp);
    high += std::max(at_low, at_upp);
    unit[static_cast<std::size_t>(k)] = std::fabs(b) * (box[k - 1].upp - box[k - 1].low);
    total += unit[static_cast<std::size_t>(k)];
    ++decades[static_cast<std::size_t>(std::clamp(static_cast<int>(-std::floor(std::log10(std::fabs(b)))), 0, 6))];
  }
  EXPECT_GE(low, 8.39);
  EXPECT_LE(high, 11.05);
  EXPECT_NEAR(unit[37] / total, 0.893, 0.0005);
  EXPECT_NEAR((unit[37] + unit[39] + unit[6]) / total, 0.970, 0.0005);
  EXPECT_EQ(decades, (std::vector<int>{1, 1, 1, 11, 86, 22, 2}));
  std::vector<int> order(124);
  for (int k = 0; k < 124; ++k) order[static_cast<std::size_t>(k)] = k + 1;
  std::sort(order.begin(), order.end(), [&](int a, int b) { return std::fabs(f.beta[a]) > std::fabs(f.beta[b]); });
  for (int j = 0; j < 11; ++j) EXPECT_LT(f.beta[static_cast<std::size_t>(order[j])], 0.0) << "beta(" << order[j] << ")";
}

// g42's theta for the 45 inputs just above their floor: 0.001 / w(k)^1.9 for the width w(k)
// of the design range, times 1 + r with r from 1.4e-7 to 6.4e-6 (1.0e-4 at the given input
// 15), at most 15 digits, no two alike and none on a floor value; 67 distinct values in all.
TEST(G42Facts, NearFloorThetaKeepTheRule) {
  const model_facts& f = g42_model_facts();
  const std::vector<int> near = {2,  3,  8,  9,  10, 15, 19, 23,  24,  25,  27,  29,  42,  46,  49,
                                 53, 56, 58, 59, 62, 65, 68, 69,  71,  75,  76,  77,  80,  82,  83,
                                 84, 85, 87, 91, 92, 95, 102, 104, 109, 110, 115, 117, 118, 119, 122};
  const std::vector<design_range>& box = design_ranges();
  std::vector<double> seen;
  for (int k : near) {
    const double t = f.theta[static_cast<std::size_t>(k - 1)];
    const double r = t * std::pow(box[k - 1].upp - box[k - 1].low, 1.9) / 0.001 - 1.0;
    if (k == 15)
      EXPECT_NEAR(r, 1.0e-4, 0.05e-4);
    else {
      EXPECT_GE(r, 1.4e-7) << k;
      EXPECT_LE(r, 6.4e-6) << k;
    }
    char text[40];
    std::snprintf(text, sizeof text, "%.14e", t);
    EXPECT_EQ(std::strtod(text, nullptr), t) << k;
    seen.push_back(t);
  }
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
  std::vector<double> all = f.theta;
  std::sort(all.begin(), all.end());
  EXPECT_EQ(std::unique(all.begin(), all.end()) - all.begin(), 67);
}

// g43's outputs at sample points and given inputs need its invented weights; its theta, the
// floor of theta over the set's ranges and its far and non-finite outputs need none.
TEST(G43ModelFacts, StatementsOnGivenValuesHold) {
  const model_facts& f = g43_model_facts();
  const property_report report = check_model(f, parameters(f, weights_with_the_given(f)), scheme_evaluator<124, 514>());
  std::vector<std::string> checked;
  for (const property_result& r : report) {
    const bool own = r.name.rfind("g43.theta.", 0) == 0;
    bool given_output = false;
    for (const reference_output& ref : f.references)
      given_output = given_output || (r.name == "g43.output." + ref.name &&
                                      (ref.kind == output_kind::trend_exactly || ref.kind == output_kind::nan));
    if (!own && !given_output) continue;
    checked.push_back(r.name);
    EXPECT_TRUE(r.held) << r.name << ": " << r.detail;
  }
  // Seven statistics of theta, positive theta, its values, the floor, and seven outputs.
  EXPECT_EQ(checked.size(), 17u);
  EXPECT_NE(std::find(checked.begin(), checked.end(), "g43.theta.span_floor"), checked.end());
}

INSTANTIATE_TEST_SUITE_P(G39ToG47, XoptModelFacts,
                         ::testing::Values(&g39_model_facts, &g40_model_facts, &g41_model_facts, &g42_model_facts, &g44_model_facts,
                                           &g46_model_facts, &g47_model_facts),
                         [](const auto& test) { return test.param().name; });

}  // namespace
}  // namespace quivane::datagen
