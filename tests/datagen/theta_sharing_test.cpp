// The relations of theta input by input between models, on three small models and on
// copies that break one each.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "datagen/base/model_facts.h"
#include "datagen/properties/theta_sharing.h"

namespace quivane::datagen {
namespace {

// Builds three small models that share some theta values, breaks one thing at a time and checks
// which relations between them still hold. A model owns its theta, and view() hands out pointers
// to its facts and to parameters refreshed on the spot, so the model must outlive the check. Only
// name, input count and theta carry meaning here; the other arrays are null.
struct one_model {
  model_facts facts;
  std::vector<double> theta;
  surrogate_parameters data{};

  one_model(const char* name, std::vector<double> t) : theta(std::move(t)) {
    facts.name.assign(name);
    facts.d = static_cast<int>(theta.size());
  }
  model_data view() {
    data = {1, 0, 1.9, nullptr, theta.data(), 0.0, nullptr, 0.0, nullptr, 0.0, nullptr};
    return {&facts, &data};
  }
};

// The three agree at input 1, ga and gb also at input 3.
struct group {
  one_model a{"ga", {0.5, 0.25, 2.0}};
  one_model b{"gb", {0.5, 0.75, 2.0}};
  one_model c{"gc", {0.5, 1.25, 3.0}};
};

TEST(ThetaSharing, HoldsOnAGroupAndRejectsEachBreak) {
  // The order matters: each case lists its expected results in this same order.
  const model_relations relations = {
      theta_equal_at({"ga", "gb", "gc"}, {1}, strength::binding, "t"),
      theta_agreement_count("ga", "gb", 2, strength::binding, "t"),
      theta_agreement_count("ga", "gc", 1, strength::binding, "t"),
  };
  // The counts are exact, not minimums: a third agreement between ga and gb breaks the stated 2.
  // One ulp is enough to break equality, and a missing model fails its relations instead of
  // skipping them.
  const struct {
    const char* name;
    std::function<void(group&)> apply;
    std::vector<bool> held;
  } cases[] = {
      {"as made", [](group&) {}, {true, true, true}},
      {"theta(1) of gc an ulp off", [](group& g) { g.c.theta[0] = std::nextafter(0.5, 1.0); }, {false, true, false}},
      {"gb agrees with ga at input 2 as well", [](group& g) { g.b.theta[1] = 0.25; }, {true, false, true}},
      {"a model missing", [](group& g) { g.c.facts.name.assign("gx"); }, {false, true, false}},
  };
  // A fresh group per case keeps one break from leaking into the next.
  for (const auto& c : cases) {
    group g;
    c.apply(g);
    const property_report r = check_relations(relations, {g.a.view(), g.b.view(), g.c.view()});
    ASSERT_EQ(r.size(), c.held.size());
    for (std::size_t i = 0; i < r.size(); ++i) EXPECT_EQ(r[i].held, c.held[i]) << c.name << ": " << r[i].name << ": " << r[i].detail;
  }
}

}  // namespace
}  // namespace quivane::datagen
