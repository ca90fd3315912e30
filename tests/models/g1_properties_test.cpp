// The committed data of g1 and of its sample set against their facts, through the same
// evaluation the program runs: every binding property must hold. Corrupted copies of the
// data show that the checks catch the faults they are there for.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "datagen/catalogue.h"
#include "datagen/properties/model_checks.h"
#include "datagen/facts/own_set_model_facts.h"
#include "datagen/properties/sample_set_checks.h"
#include "datagen/base/sample_set_facts.h"
#include "models/model_data.h"

namespace quivane::datagen {
namespace {

constexpr int d = 91;
constexpr int n = 253;

void expect_binding_hold(const property_report& report) {
  ASSERT_FALSE(report.empty());
  for (const property_result& r : report) {
    if (r.tag == strength::binding) {
      EXPECT_TRUE(r.held) << r.name << ": " << r.detail;
    }
  }
}

bool held(const property_report& report, const std::string& name) {
  for (const property_result& r : report)
    if (r.name == name) return r.held;
  ADD_FAILURE() << "no property " << name;
  return false;
}

// Every catalogued set and model, g1 among them.
TEST(G1Properties, EveryBindingPropertyOfTheCommittedDataHolds) {
  bool g1_seen = false;
  for (const sample_set_entry& set : catalogue()) {
    SCOPED_TRACE("sample set " + set.name);
    expect_binding_hold(check_sample_set(set.facts(), set.committed));
    for (const model_entry& model : set.models) {
      SCOPED_TRACE("model " + model.facts().name);
      expect_binding_hold(check_model(model.facts(), *model.committed, model.evaluator()));
      g1_seen = g1_seen || model.committed == &g1_parameters;
    }
  }
  EXPECT_TRUE(g1_seen);
}

// g1's stated NaN outputs read "NaN" in the report, though the NaN the evaluation gives has
// its sign bit set (the C library writes it "-nan").
TEST(G1Properties, ReportWritesNaNOutputsAsNaN) {
  const property_report report = check_model(g1_model_facts(), g1_parameters, scheme_evaluator<d, n>());
  int nan_outputs = 0;
  for (const property_result& r : report) {
    EXPECT_EQ(r.detail.find("nan"), std::string::npos) << r.name << ": " << r.detail;
    if (r.name == "g1.output.all_inf" || r.name == "g1.output.all_nan") {
      EXPECT_EQ(r.detail, "gives NaN") << r.name;
      ++nan_outputs;
    }
  }
  EXPECT_EQ(nan_outputs, 2);
}

// A copy of the committed data that one case corrupts. It is evaluated by the plain loops,
// which read `s` itself rather than the committed table of its distinct values.
struct corrupted {
  std::vector<double> s{sample_set_g1, sample_set_g1 + n * d};
  std::vector<double> theta{g1_parameters.theta, g1_parameters.theta + d};
  std::vector<double> beta{g1_parameters.beta, g1_parameters.beta + d + 1};
  std::vector<double> pcoef{g1_parameters.pcoef, g1_parameters.pcoef + n};
  surrogate_parameters data() const {
    surrogate_parameters p = g1_parameters;
    p.s = s.data();
    p.theta = theta.data();
    p.beta = beta.data();
    p.pcoef = pcoef.data();
    p.levels = nullptr;
    return p;
  }
};

TEST(G1Properties, ChecksCatchCorruptedData) {
  struct {
    const char* fault;
    void (*corrupt)(corrupted&);
    const char* property;
  } cases[] = {
      {"given weight one unit in the last place off",
       [](corrupted& c) { c.pcoef[4] = std::nextafter(c.pcoef[4], 100.0); }, "g1.pcoef(5)"},
      {"a free weight moved by 1e-6 moves its point off the decimal",
       [](corrupted& c) { c.pcoef[100] += 1e-6; }, "g1.sample_values"},
      {"a free weight moved by 1e-12 breaks the exact sum",
       [](corrupted& c) { c.pcoef[100] += 1e-12; }, "g1.pcoef.exact_sum"},
      {"a free weight beyond the largest", [](corrupted& c) { c.pcoef[100] = 400.0; }, "g1.pcoef.maximum"},
      {"theta rounded", [](corrupted& c) { c.theta[13] = 8.343608122123; }, "g1.theta.values"},
      {"a negative zero in the trend", [](corrupted& c) { c.beta[1] = -0.0; }, "g1.reals.plain"},
      {"a non-zero trend coefficient", [](corrupted& c) { c.beta[5] = 1e-300; }, "g1.beta.trend_kind"},
      {"a sample point moved", [](corrupted& c) { c.s[215 + 72 * n] += 0.01; }, "g1.sample_values"},
  };
  for (const auto& c : cases) {
    corrupted data;
    c.corrupt(data);
    EXPECT_FALSE(held(check_model(g1_model_facts(), data.data(), scheme_evaluator<d, n>()), c.property)) << c.fault;
  }
}

}  // namespace
}  // namespace quivane::datagen
