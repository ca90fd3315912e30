// The facts of g13 before its weights are made: the statistics of theta and the trend values
// stated at named inputs follow from the transcribed theta and beta, and every output that
// needs no invented data holds whatever the weights are. Placeholder weights (the given ones
// in place, the rest an arbitrary pattern) and the committed 544-point set stand in for the
// data.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "datagen/facts/g10_group_facts.h"
#include "datagen/properties/model_checks.h"
#include "models/model_data.h"

namespace quivane::datagen {
namespace {

std::vector<double> placeholder_pcoef(const model_facts& f, double scale) {
  std::vector<double> p(static_cast<std::size_t>(f.n));
  for (int i = 0; i < f.n; ++i) p[static_cast<std::size_t>(i)] = scale * ((i % 3) - 1.0 + 0.25);
  for (const given_weight& g : f.given_pcoef) p[static_cast<std::size_t>(g.index - 1)] = g.value;
  return p;
}

property_report check_with(const model_facts& f, const std::vector<double>& pcoef) {
  const surrogate_parameters data{f.nused, f.uselog, f.p, sample_set_g10, f.theta.data(), f.evp, f.beta.data(),
                                  f.sigmasqr, pcoef.data(), f.offset, &sample_set_g10_levels};
  return check_model(f, data, scheme_evaluator<124, 544>());
}

bool has(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }

TEST(G13Facts, ThetaStatisticsSlopesAndTrendValuesFollowFromTheGivenValues) {
  const model_facts& f = g13_model_facts();
  ASSERT_EQ(f.theta.size(), 124u);
  ASSERT_EQ(f.beta.size(), 125u);
  int theta = 0, slopes = 0, trends = 0;
  for (const property_result& r : check_with(f, placeholder_pcoef(f, 1.0))) {
    const bool given_only = has(r.name, ".theta.") || has(r.name, ".beta.") || has(r.name, ".trend.");
    if (!given_only) continue;
    theta += has(r.name, ".theta.");
    slopes += has(r.name, ".beta.");
    trends += has(r.name, ".trend.");
    EXPECT_TRUE(r.held) << r.name << ": " << r.detail;
  }
  EXPECT_EQ(theta, 9);
  EXPECT_EQ(slopes, 4);
  EXPECT_EQ(trends, 8);
}

TEST(G13Facts, OutputsThatNeedNoInventedDataHoldForAnyWeights) {
  const model_facts& f = g13_model_facts();
  const std::set<std::string> data_free = {"all_1e6",          "input_1_at_1e300",       "input_124_nan",
                                           "input_1_plus_inf", "input_1_minus_inf",      "input_100_at_1e6",
                                           "input_100_at_minus_1e6", "all_10"};
  for (const double scale : {1.0, -250.0}) {
    std::set<std::string> held;
    for (const property_result& r : check_with(f, placeholder_pcoef(f, scale))) {
      const std::size_t at = r.name.find(".output.");
      if (at != std::string::npos && r.held) held.insert(r.name.substr(at + 8));
    }
    for (const std::string& name : data_free) EXPECT_TRUE(held.count(name)) << name << " at scale " << scale;
  }
}

// Figures worked from the given data alone: the bound of every weighted distance within the
// bounds, its factor, and the output where every design value is 10.
TEST(G13Facts, BoundOfTheDistancesAndTheFarOutputAreTheStatedOnes) {
  const model_facts& f = g13_model_facts();
  const std::vector<double> low = xopt_at(0.0), upp = xopt_at(1.0);
  double sum = 0.0;
  for (std::size_t k = 0; k < 124; ++k) sum = sum + f.theta[k] * std::pow(upp[k] - low[k], 1.9);
  EXPECT_EQ(sum, 3.260699115816735);
  EXPECT_EQ(std::exp(-sum), 0.03836156946054588);
  EXPECT_EQ(f.offset + std::exp(15.274323054393001), 4300844.470882252);
  EXPECT_EQ(f.offset + std::exp(144871.7159530168), HUGE_VAL);
  EXPECT_EQ(f.offset + std::exp(-144866.8421736272), -4.75);
}

}  // namespace
}  // namespace quivane::datagen
