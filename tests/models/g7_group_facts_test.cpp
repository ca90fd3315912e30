// The transcribed facts of the three models on the 812-point set, before their weights
// exist: the fixed values, the given weights, the stated statistics of theta and its ends
// against the sample spread, on a stand-in table that spans what the set's columns span;
// the relations of theta between the three; and the inputs at which outputs are stated.
// A slip in a transcription shows here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datagen/facts/g7_group_facts.h"
#include "datagen/properties/model_checks.h"

namespace quivane::datagen {
namespace {

// The smallest and largest value of each fixed-value column, inputs 60 to 84.
const double fixed_low[25] = {0.512194712, 0.371808311, 0.512194712, 1.110428158, 0.512194712,
                              0.871430143, 1.110428158, 0.512194712, 0.489292537, 0.723048449,
                              0.512194712, 0.723048449, 0.723048449, 0.509939797, 0.371808311,
                              0.512194712, 1.110428158, 0.512194712, 0.34309981,  0.411509925,
                              0.512194712, 0.502813168, 0.502813168, 0.502813168, 0.363694208};
const double fixed_high[25] = {0.723048449, 0.37912345,  0.653308533, 1.211460968, 0.806790788,
                               1.110428158, 1.211460968, 0.723048449, 0.529695378, 1.110428158,
                               1.211460968, 1.211460968, 1.110428158, 0.529695378, 0.723048449,
                               0.653308533, 1.211460968, 0.879096011, 0.37912345,  0.529695378,
                               0.723048449, 0.723048449, 0.723048449, 0.879096011, 0.529695378};

// Point 2 at every column's largest value, every other point at its smallest.
std::vector<double> stand_in_table() {
  std::vector<double> s;
  for (int k = 0; k < g7_group_inputs; ++k)
    for (int i = 0; i < g7_group_points; ++i) {
      const bool fixed = k >= 59;
      s.push_back(i == 1 ? (fixed ? fixed_high[k - 59] : 2.2) : (fixed ? fixed_low[k - 59] : 0.7));
    }
  return s;
}

bool checked_here(const std::string& name) {
  const std::string what = name.substr(name.find('.') + 1);
  for (const char* exact : {"nused", "uselog", "p", "evp", "offset", "sigmasqr", "beta.values", "beta.trend_kind"})
    if (what == exact) return true;
  return what.rfind("theta", 0) == 0 || what.rfind("pcoef(", 0) == 0;
}

using facts_of = const model_facts& (*)();
const facts_of group[] = {g7_model_facts, g8_model_facts, g9_model_facts};

TEST(G7GroupFacts, TranscriptionsAgree) {
  const std::vector<double> s = stand_in_table();
  // The values at inputs wait for the weights.
  const model_evaluator plain = [](const surrogate_parameters&, const double*) { return 0.0; };
  for (const facts_of facts : group) {
    const model_facts& f = facts();
    SCOPED_TRACE(f.name);
    ASSERT_EQ(f.theta.size(), 84u);
    ASSERT_EQ(f.beta.size(), 85u);
    std::vector<double> pcoef(812, 1.0);
    for (const given_weight& g : f.given_pcoef) pcoef[static_cast<std::size_t>(g.index - 1)] = g.value;
    const surrogate_parameters data{f.nused, f.uselog, f.p,          s.data(), f.theta.data(), f.evp,
                                    f.beta.data(), f.sigmasqr, pcoef.data(), f.offset, nullptr};
    int checked = 0;
    for (const property_result& r : check_model(f, data, plain)) {
      if (!checked_here(r.name) || r.tag != strength::binding) continue;
      ++checked;
      EXPECT_TRUE(r.held) << r.name << ": " << r.detail;
    }
    EXPECT_GE(checked, 20);
  }
}

TEST(G7GroupFacts, ThetaIsSharedAsStated) {
  std::vector<surrogate_parameters> data;
  for (const facts_of facts : group) {
    const model_facts& f = facts();
    data.push_back({f.nused, f.uselog, f.p, nullptr, f.theta.data(), f.evp, f.beta.data(), f.sigmasqr, nullptr,
                    f.offset, nullptr});
  }
  const std::vector<model_data> models = {{&g7_model_facts(), &data[0]}, {&g8_model_facts(), &data[1]},
                                          {&g9_model_facts(), &data[2]}};
  model_relations relations = g7_group_relations();
  for (const auto& r : g8_theta_relations()) relations.push_back(r);
  ASSERT_EQ(relations.size(), 6u);
  for (const property_result& r : check_relations(relations, models))
    EXPECT_TRUE(r.held) << r.name << ": " << r.detail;
}

TEST(G7GroupFacts, InputsAreBuiltAsTheDriverBuildsThem) {
  const std::vector<double> half = g7_group_xin_at(0.5);
  ASSERT_EQ(half.size(), 84u);
  EXPECT_EQ(half[0], 1.4500000000000002);
  EXPECT_EQ(g7_group_xin_at(0.0)[58], 0.7);
  EXPECT_EQ(g7_group_xin_at(1.0)[58], 2.2);
  EXPECT_EQ(half[59], 0.723048449);
  EXPECT_EQ(half[83], 0.529695378);
  const std::vector<double> row1 = g7_group_row(1), row2 = g7_group_row(2);
  ASSERT_EQ(row1.size(), 84u);
  ASSERT_EQ(row2.size(), 84u);
  EXPECT_EQ(row1[44], 1.45);
  EXPECT_EQ(row1[77], 0.34309981);
  EXPECT_EQ(row2[58], 2.15);
  EXPECT_EQ(row2[60], 0.37912345);
  EXPECT_THROW(g7_group_row(3), std::invalid_argument);
}

}  // namespace
}  // namespace quivane::datagen
