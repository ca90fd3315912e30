// The transcribed facts of the models on the 514-point set, before their weights exist:
// the stated statistics of theta against the transcribed theta, the fixed scalars and the
// given weights against a parameter set made of the facts themselves, on the committed
// table. A slip in either transcription shows here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datagen/facts/g22_group_facts.h"
#include "datagen/properties/model_checks.h"
#include "models/model_data.h"

namespace quivane::datagen {
namespace {

// The fixed values and the statistics of theta; the properties of the free weights wait
// for the solved data.
bool checked_here(const std::string& name) {
  const std::string what = name.substr(name.find('.') + 1);
  for (const char* exact : {"nused", "uselog", "p", "evp", "offset", "sigmasqr", "beta.values", "beta.trend_kind"})
    if (what == exact) return true;
  return what.rfind("theta.", 0) == 0 || what.rfind("pcoef(", 0) == 0;
}

TEST(G22GroupFacts, TranscriptionsAgree) {
  using facts_of = const model_facts& (*)();
  for (const facts_of facts : {g22_model_facts, g23_model_facts, g24_model_facts, g25_model_facts, g26_model_facts,
                                  g27_model_facts, g28_model_facts, g29_model_facts, g30_model_facts}) {
    const model_facts& f = facts();
    SCOPED_TRACE(f.name);
    ASSERT_EQ(f.theta.size(), 124u);
    ASSERT_EQ(f.beta.size(), 125u);
    std::vector<double> pcoef(514, 1.0);
    for (const given_weight& g : f.given_pcoef) pcoef[static_cast<std::size_t>(g.index - 1)] = g.value;
    const surrogate_parameters data{f.nused,        f.uselog, f.p,           sample_set_g22, f.theta.data(),
                                    f.evp,          f.beta.data(), f.sigmasqr, pcoef.data(), f.offset,
                                    &sample_set_g22_levels};
    int checked = 0;
    for (const property_result& r : check_model(f, data, scheme_evaluator<124, 514>())) {
      if (!checked_here(r.name) || r.tag != strength::binding) continue;
      ++checked;
      EXPECT_TRUE(r.held) << r.name << ": " << r.detail;
    }
    EXPECT_GE(checked, 20);
  }
}

}  // namespace
}  // namespace quivane::datagen
