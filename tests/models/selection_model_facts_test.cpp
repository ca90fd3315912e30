// The facts of g19, g20 and g21 against their committed sample sets, before any weights
// are made: the statistics stated of theta agree with the given theta, the far inputs are
// far from every committed point, and g21's theta keeps its floor over the set's spread.
// Only the statements that no weight can change are asked here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datagen/facts/own_set_model_facts.h"
#include "datagen/properties/model_checks.h"
#include "models/model_data.h"

namespace quivane::datagen {
namespace {

struct selection_model {
  const model_facts& (*facts)();
  const double* s;
  const sample_levels* levels;
  model_evaluator (*evaluator)();
};

// Statements of the weights themselves, and outputs inside the data, depend on the
// weights; the rest must hold with any weights, here the given ones and zeros.
bool weight_free(const std::string& name) {
  for (const char* part : {".pcoef", ".sample_value", ".box_centre", ".point_", ".reals.plain"})
    if (name.find(part) != std::string::npos) return false;
  return true;
}

TEST(SelectionModelFacts, StatementsThatNoWeightChangesHoldOnTheCommittedSets) {
  const selection_model models[] = {
      {g19_model_facts, sample_set_g19, &sample_set_g19_levels, scheme_evaluator<124, 411>},
      {g20_model_facts, sample_set_g20, &sample_set_g20_levels, scheme_evaluator<124, 479>},
      {g21_model_facts, sample_set_g21, &sample_set_g21_levels, scheme_evaluator<124, 445>},
  };
  for (const selection_model& m : models) {
    const model_facts& f = m.facts();
    SCOPED_TRACE(f.name);
    std::vector<double> pcoef(static_cast<std::size_t>(f.n), 0.0);
    for (const given_weight& g : f.given_pcoef) pcoef[static_cast<std::size_t>(g.index - 1)] = g.value;
    const surrogate_parameters data{f.nused, f.uselog, f.p, m.s, f.theta.data(), f.evp, f.beta.data(),
                                    f.sigmasqr, pcoef.data(), f.offset, m.levels};
    int asked = 0;
    for (const property_result& r : check_model(f, data, m.evaluator())) {
      if (r.tag != strength::binding || !weight_free(r.name)) continue;
      ++asked;
      EXPECT_TRUE(r.held) << r.name << ": " << r.detail;
    }
    EXPECT_GE(asked, 14);
  }
}

}  // namespace
}  // namespace quivane::datagen
