// The relations of the scheme's scalars and forms on three small models that hold them, and
// on copies that break one each.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "datagen/properties/scheme_relations.h"

namespace quivane::datagen {
namespace {

// The models of a group share this one array. An equal copy at another address is expected to
// break the shared-scalars relation, so that relation goes by the pointer, not by the contents.
const double table[4] = {0.7, 0.75, 0.8, 0.85};

// Owns the vectors that data merely points into, so a model has to outlive the views taken of it.
struct one_model {
  model_facts facts;
  std::vector<double> theta{0.25, 1.5}, beta, pcoef{0.5, -0.5};
  surrogate_parameters data{};

  one_model(const char* name, std::vector<double> b, int uselog, double offset) : beta(std::move(b)) {
    facts.name.assign(name);
    facts.n = 2;
    facts.d = 2;
    data = {2, uselog, 1.9, table, theta.data(), 0.0, beta.data(), 0.0, pcoef.data(), offset, nullptr};
  }
  // Points data at this object's own vectors again on each call; a copied model would otherwise
  // still refer to the storage of its source.
  model_data view() {
    data.theta = theta.data();
    data.beta = beta.data();
    data.pcoef = pcoef.data();
    return {&facts, &data};
  }
};

// Models a and b pair a constant trend with plain output, c a linear trend with log output and an
// offset, so each form relation has a model to hold on.
struct group {
  one_model a{"ga", {1.0, 0.0, 0.0}, 0, 0.0};
  one_model b{"gb", {2.0, 0.0, 0.0}, 0, 0.0};
  one_model c{"gc", {3.0, 0.5, -0.25}, 1, -2.0};
};

TEST(SchemeRelations, HoldOnAGroupAndRejectEachBreak) {
  const model_relations relations = {
      same_scheme_scalars({"ga", "gb", "gc"}, strength::binding, "t"),
      trend_form(trend_kind::constant, {"ga", "gb"}, strength::binding, "t"),
      trend_form(trend_kind::linear, {"gc"}, strength::binding, "t"),
      output_form(false, {"ga", "gb"}, strength::binding, "t"),
      output_form(true, {"gc"}, strength::binding, "t"),
  };
  const double other_table[4] = {0.7, 0.75, 0.8, 0.85};
  // The flags in held follow the order of the relations above. Renaming gb, for example, breaks
  // the three relations that name it and spares the two on gc alone. Negative zero compares equal
  // to zero, yet the cases expect a miss, so the sign counts.
  const struct {
    const char* name;
    std::function<void(group&)> apply;
    std::vector<bool> held;
  } cases[] = {
      {"as made", [](group&) {}, {true, true, true, true, true}},
      {"an equal copy of the table", [&](group& g) { g.b.data.s = other_table; }, {false, true, true, true, true}},
      {"another nused", [](group& g) { g.c.data.nused = 1; }, {false, true, true, true, true}},
      {"p an ulp off", [](group& g) { g.b.data.p = std::nextafter(1.9, 2.0); }, {false, true, true, true, true}},
      {"evp negative zero", [](group& g) { g.c.data.evp = -0.0; }, {false, true, true, true, true}},
      {"a constant trend's negative zero", [](group& g) { g.b.beta[2] = -0.0; }, {true, false, true, true, true}},
      {"a linear trend's zero", [](group& g) { g.c.beta[1] = 0.0; }, {true, true, false, true, true}},
      {"plain output with an offset", [](group& g) { g.a.data.offset = 1e-300; }, {true, true, true, false, true}},
      {"log output turned off", [](group& g) { g.c.data.uselog = 0; }, {true, true, true, true, false}},
      {"a model missing", [](group& g) { g.b.facts.name.assign("gx"); }, {false, false, true, false, true}},
  };
  for (const auto& c : cases) {
    group g;
    c.apply(g);
    const property_report r = check_relations(relations, {g.a.view(), g.b.view(), g.c.view()});
    ASSERT_EQ(r.size(), c.held.size());
    // Comparing both outcomes also catches a fault that trips a relation it should leave alone.
    for (std::size_t i = 0; i < r.size(); ++i) EXPECT_EQ(r[i].held, c.held[i]) << c.name << ": " << r[i].name << ": " << r[i].detail;
  }
}

}  // namespace
}  // namespace quivane::datagen
