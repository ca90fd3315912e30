// The facts of models before their weights are made (g39 to g47), or of the models whose
// weights came last (g10, g11, g15, g66, g68): the statements that need no invented data
// (the given values, the statistics of theta, the outputs at far and non-finite inputs) hold
// for the given values on the committed sets, whatever the free weights are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "datagen/base/design_ranges.h"
#include "datagen/facts/g10_group_facts.h"
#include "datagen/facts/g63_group_facts.h"
#include "datagen/facts/xopt_model_facts.h"
#include "datagen/properties/model_checks.h"
#include "models/model_data.h"

namespace quivane::datagen {
namespace {

// The outputs that are the trend or NaN whatever the weights: far and non-finite inputs.
bool weights_free(const reference_output& r) {
  return r.kind == output_kind::trend_exactly || r.kind == output_kind::nan;
}

bool needs_no_invented_data(const model_facts& f, const std::string& name) {
  const std::string& model = f.name;
  for (const char* scalar : {"nused", "uselog", "p", "evp", "offset", "sigmasqr", "uselog.offset"})
    if (name == model + "." + scalar) return true;
  for (const char* part : {".theta.", ".beta."})
    if (name.rfind(model + part, 0) == 0) return true;
  for (const reference_output& r : f.references)
    if (weights_free(r) && name == model + ".output." + r.name) return true;
  return false;
}

// Free weights of either sign and no pattern; the given ones in place.
std::vector<double> weights_with_the_given(const model_facts& f) {
  std::vector<double> p(static_cast<std::size_t>(f.n));
  for (int i = 0; i < f.n; ++i) p[static_cast<std::size_t>(i)] = (i % 2 ? 0.5 : -0.5) + 1e-3 * (i % 37);
  for (const given_weight& g : f.given_pcoef) p[static_cast<std::size_t>(g.index - 1)] = g.value;
  return p;
}

surrogate_parameters parameters(const model_facts& f, const std::vector<double>& pcoef,
                                const double* s = sample_set_g22) {
  return {f.nused, f.uselog, f.p, s, f.theta.data(), f.evp, f.beta.data(), f.sigmasqr, pcoef.data(), f.offset, nullptr};
}

// A model's facts with the committed set it is stated on and the scheme's evaluation.
struct facts_on_set {
  const model_facts& (*facts)();
  const double* s;
  model_evaluator evaluate;
};

facts_on_set on_g22(const model_facts& (*facts)()) { return {facts, sample_set_g22, scheme_evaluator<124, 514>()}; }
facts_on_set on_g10(const model_facts& (*facts)()) { return {facts, sample_set_g10, scheme_evaluator<124, 544>()}; }
facts_on_set on_g56(const model_facts& (*facts)()) { return {facts, sample_set_g56, scheme_evaluator<44, 218>()}; }

void PrintTo(const facts_on_set& p, std::ostream* out) { *out << p.facts().name; }

class GivenValueFacts : public ::testing::TestWithParam<facts_on_set> {};

TEST_P(GivenValueFacts, StatementsOnGivenValuesHold) {
  const model_facts& f = GetParam().facts();
  const std::vector<double> pcoef = weights_with_the_given(f);
  const property_report report = check_model(f, parameters(f, pcoef, GetParam().s), GetParam().evaluate);
  int checked = 0;
  for (const property_result& r : report) {
    if (!needs_no_invented_data(f, r.name) || r.tag != strength::binding) continue;
    ++checked;
    EXPECT_TRUE(r.held) << r.name << ": " << r.detail;
  }
  // Six scalars and their pairing, theta and beta, the trend's kind, positive theta, seven
  // statistics of theta, the outputs at far and non-finite inputs and the binding statements
  // of theta and the slopes (those that measure the set under theta are targets).
  int slope_statements = 0;
  for (const auto& s : f.statements)
    slope_statements += s->tag() == strength::binding &&
                        (s->name().rfind("beta.", 0) == 0 || s->name().rfind("theta.", 0) == 0);
  const auto far = std::count_if(f.references.begin(), f.references.end(), weights_free);
  EXPECT_EQ(checked, 18 + static_cast<int>(far) + slope_statements);
}

// A theta that is not the stated one fails its statistics, and a far input that is not far
// enough for the committed set does not give the trend.
TEST_P(GivenValueFacts, CorruptedGivenValuesFail) {
  const model_facts& f = GetParam().facts();
  const std::vector<double> pcoef = weights_with_the_given(f);
  std::vector<double> theta = f.theta;
  theta[static_cast<std::size_t>(f.theta_stats.minimum_index - 1)] *= 1e4;
  surrogate_parameters corrupt = parameters(f, pcoef, GetParam().s);
  corrupt.theta = theta.data();
  model_facts near = f;
  near.references = {
      {"near", std::vector<double>(static_cast<std::size_t>(f.d), 1.0), output_kind::trend_exactly, 0, 0,
       strength::binding}};
  const property_report report = check_model(near, corrupt, GetParam().evaluate);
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

std::string model_name(const ::testing::TestParamInfo<facts_on_set>& test) { return test.param.facts().name; }

INSTANTIATE_TEST_SUITE_P(G39ToG47, GivenValueFacts,
                         ::testing::Values(on_g22(&g39_model_facts), on_g22(&g40_model_facts),
                                           on_g22(&g41_model_facts), on_g22(&g42_model_facts),
                                           on_g22(&g44_model_facts), on_g22(&g46_model_facts),
                                           on_g22(&g47_model_facts)),
                         model_name);

INSTANTIATE_TEST_SUITE_P(WithoutData, GivenValueFacts,
                         ::testing::Values(on_g10(&g10_model_facts), on_g10(&g11_model_facts), on_g10(&g15_model_facts),
                                           on_g56(&g66_model_facts),
                                           on_g56(&g68_model_facts)),
                         model_name);

}  // namespace
}  // namespace quivane::datagen
