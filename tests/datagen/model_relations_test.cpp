// The relations between models on three small models that hold them, and on copies that
// break one each.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "datagen/properties/model_relations.h"

namespace quivane::datagen {
namespace {

struct one_model {
  model_facts facts;
  std::vector<double> theta, beta, pcoef;
  surrogate_parameters data{};

  one_model(const char* name, std::vector<double> p) : theta{0.25, 1.5}, beta{1.0, 0.0, 0.0}, pcoef(std::move(p)) {
    facts.name.assign(name);
    facts.n = static_cast<int>(pcoef.size());
    facts.d = 2;
  }
  model_data view() {
    data = {facts.n, 0, 1.9, nullptr, theta.data(), 0.0, beta.data(), 0.0, pcoef.data(), 0.0, nullptr};
    return {&facts, &data};
  }
};

struct group {
  // gb's weights are 1000 times ga's, written to 15 digits; gc shares theta with both.
  one_model a{"ga", {0.1, -0.123456789012345678, 0.5}};
  one_model b{"gb", {100.0, -123.456789012346, 500.0}};
  one_model c{"gc", {0.2, -0.3, 0.1 + 0x1p-50}};
};

TEST(ModelRelations, HoldOnAGroupAndRejectEachBreak) {
  const model_relations relations = {
      field_equal(model_field::theta, {"ga", "gb", "gc"}, strength::binding, "t"),
      no_shared_weight({"ga", "gc"}, strength::binding, "t"),
      thousand_times(model_field::pcoef, "gb", "ga", strength::binding, "t"),
  };
  const struct {
    const char* name;
    std::function<void(group&)> apply;
    std::vector<bool> held;
  } cases[] = {
      {"as made", [](group&) {}, {true, true, true}},
      {"one theta an ulp off", [](group& g) { g.c.theta[1] = std::nextafter(1.5, 2.0); }, {false, true, true}},
      {"a weight shared", [](group& g) { g.c.pcoef[0] = 0.5; }, {true, false, true}},
      {"the double product, not the 15-digit decimal",
       [](group& g) { g.b.pcoef[1] = -0.123456789012345678 * 1000.0; }, {true, true, false}},
      {"a model missing", [](group& g) { g.c.facts.name.assign("gx"); }, {false, false, true}},
  };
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
