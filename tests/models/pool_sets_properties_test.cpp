// The committed sets made from the pool against their facts: every binding property of
// every catalogued pool set holds, whether or not a model holds the set yet.
#include <gtest/gtest.h>

#include "datagen/catalogue.h"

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

}  // namespace
}  // namespace quivane::datagen
