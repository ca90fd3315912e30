// The committed sets made from the pool against their facts: every binding property of
// every catalogued pool set holds, whether or not a model holds the set yet; so does every
// binding property of each model that holds one, and of the relations between them.
#include <gtest/gtest.h>

#include "datagen/catalogue.h"
#include "datagen/properties/model_set_relations.h"

namespace quivane::datagen {
namespace {

TEST(PoolSetProperties, EveryBindingPropertyOfEveryCommittedSetHolds) {
  ASSERT_FALSE(pool_catalogue().empty());
  for (const pool_set_entry& set : pool_catalogue()) {
    SCOPED_TRACE("sample set " + set.name);
    const property_report report = check_set(set.facts(), committed_tables(set));
    ASSERT_FALSE(report.empty());
    int binding = 0;
    for (const property_result& r : report) {
      if (r.tag != strength::binding) continue;
      ++binding;
      EXPECT_TRUE(r.held) << r.name << ": " << r.detail;
    }
    EXPECT_GT(binding, 0);
  }
}

int binding_held(const property_report& report, int& binding) {
  int held = 0;
  for (const property_result& r : report) {
    if (r.tag != strength::binding) continue;
    ++binding;
    held += r.held;
    EXPECT_TRUE(r.held) << r.name << ": " << r.detail;
  }
  return held;
}

TEST(PoolSetProperties, EveryBindingPropertyOfEveryModelOfASetHolds) {
  int models = 0;
  for (const pool_set_entry& set : pool_catalogue()) {
    SCOPED_TRACE("sample set " + set.name);
    for (const model_entry& model : set.models) {
      SCOPED_TRACE("model " + model.facts().name);
      int binding = 0;
      binding_held(check_model(model.facts(), *model.committed, model.evaluator()), binding);
      EXPECT_GT(binding, 0);
      ++models;
    }
    int binding = 0;
    binding_held(check_model_relations(set.name, set.committed, set.models), binding);
    EXPECT_EQ(binding, set.models.empty() ? 0 : 1);
  }
  EXPECT_GT(models, 0);
}

}  // namespace
}  // namespace quivane::datagen
