// The facts of g48 to g55 before their weights are made: the statistics of theta that the
// Parts state follow from the transcribed values, and every output that needs no invented
// data holds whatever the weights are. Placeholder weights (the given ones in place, the
// rest an arbitrary pattern) and the committed 514-point set stand in for the data.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "datagen/facts/g48_group_facts.h"
#include "datagen/properties/model_checks.h"
#include "models/model_data.h"

namespace quivane::datagen {
namespace {

struct group_case {
  const model_facts& (*facts)();
  std::set<std::string> data_free;  // references that no weight can change
};

const std::vector<group_case>& group_cases() {
  static const std::vector<group_case> cases = {
      {g48_model_facts, {"all_1000", "all_-1000", "one_inf", "one_minus_inf", "one_nan"}},
      {g49_model_facts, {"all_1e+200", "x122_100", "one_inf", "one_minus_inf", "one_nan"}},
      {g50_model_facts, {"all_1e+06", "x112_20", "one_inf", "one_minus_inf", "one_nan"}},
      {g51_model_facts, {"all_1e+200", "x122_100", "one_inf", "one_minus_inf", "one_nan"}},
      {g52_model_facts, {"all_1e+06", "x112_30", "one_inf", "one_minus_inf", "one_nan"}},
      {g53_model_facts, {"all_1000", "all_1e+200", "one_inf", "one_minus_inf", "one_nan"}},
      {g54_model_facts, {"xupp_plus_100", "x6_inf", "x79_inf", "all_inf", "one_nan"}},
      {g55_model_facts, {"all_1000", "x61_1e200", "one_inf", "one_minus_inf", "one_nan"}},
  };
  return cases;
}

// The given weights in place, SCALE times an alternating pattern elsewhere.
std::vector<double> placeholder_pcoef(const model_facts& f, double scale) {
  std::vector<double> p(static_cast<std::size_t>(f.n));
  for (int i = 0; i < f.n; ++i) p[static_cast<std::size_t>(i)] = scale * ((i % 3) - 1.0 + 0.25);
  for (const given_weight& g : f.given_pcoef) p[static_cast<std::size_t>(g.index - 1)] = g.value;
  return p;
}

property_report check_with(const model_facts& f, const std::vector<double>& pcoef) {
  const surrogate_parameters data{f.nused, f.uselog, f.p, sample_set_g22, f.theta.data(), f.evp, f.beta.data(),
                                  f.sigmasqr, pcoef.data(), f.offset, &sample_set_g22_levels};
  return check_model(f, data, scheme_evaluator<124, 514>());
}

TEST(G48GroupFacts, ThetaStatisticsFollowFromTheGivenValues) {
  for (const group_case& c : group_cases()) {
    const model_facts& f = c.facts();
    SCOPED_TRACE(f.name);
    ASSERT_EQ(f.theta.size(), 124u);
    ASSERT_EQ(f.beta.size(), 125u);
    int seen = 0;
    for (const property_result& r : check_with(f, placeholder_pcoef(f, 1.0))) {
      if (r.name.find(".theta.") == std::string::npos) continue;
      ++seen;
      EXPECT_TRUE(r.held) << r.name << ": " << r.detail;
    }
    EXPECT_EQ(seen, 9);
  }
}

TEST(G48GroupFacts, OutputsThatNeedNoInventedDataHoldForAnyWeights) {
  for (const group_case& c : group_cases()) {
    const model_facts& f = c.facts();
    SCOPED_TRACE(f.name);
    for (const double scale : {1.0, -250.0}) {
      std::set<std::string> held;
      for (const property_result& r : check_with(f, placeholder_pcoef(f, scale))) {
        const std::size_t at = r.name.find(".output.");
        if (at != std::string::npos && r.held) held.insert(r.name.substr(at + 8));
      }
      for (const std::string& name : c.data_free) EXPECT_TRUE(held.count(name)) << name << " at scale " << scale;
    }
  }
}

// The given data against figures worked apart: g54's trend 100 above every upper bound
// (binary64, in input order), and g55's stated far value with this libm.
TEST(G48GroupFacts, FarValuesOfTheGivenDataAreTheStatedOnes) {
  const model_facts& g54 = g54_model_facts();
  const std::vector<double> far = xopt_at(1.0);
  double y = g54.beta[0];
  for (int k = 1; k <= 124; ++k) y = y + g54.beta[static_cast<std::size_t>(k)] * (far[static_cast<std::size_t>(k - 1)] + 100.0);
  EXPECT_EQ(y, -79865.42651146732);
  const model_facts& g55 = g55_model_facts();
  EXPECT_EQ(g55.offset + std::exp(g55.beta[0]), 9.031173056804267);
}

}  // namespace
}  // namespace quivane::datagen
