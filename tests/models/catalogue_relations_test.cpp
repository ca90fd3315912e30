// The relations between the catalogued models, on their committed data: every binding one
// holds.
#include <gtest/gtest.h>

#include "datagen/catalogue.h"

namespace quivane::datagen {
namespace {

TEST(CatalogueRelations, EveryBindingRelationHoldsOnTheCommittedData) {
  std::vector<model_data> models;
  for (const sample_set_entry& set : catalogue())
    for (const model_entry& m : set.models) models.push_back({&m.facts(), m.committed});
  for (const pool_set_entry& set : pool_catalogue())
    for (const model_entry& m : set.models) models.push_back({&m.facts(), m.committed});
  const property_report report = check_relations(catalogue_relations(), models);
  ASSERT_FALSE(report.empty());
  for (const property_result& r : report) {
    if (r.tag == strength::binding) {
      EXPECT_TRUE(r.held) << r.name << ": " << r.detail;
    }
  }
}

}  // namespace
}  // namespace quivane::datagen
