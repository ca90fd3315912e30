// The relations between models, and those that make a model's data its own, on three small
// models that hold them and on copies that break one each.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "datagen/properties/model_relations.h"
#include "datagen/properties/own_value_relations.h"

namespace quivane::datagen {
namespace {

struct one_model {
  model_facts facts;
  std::vector<double> theta, beta, pcoef;
  double offset = 0.0, sigmasqr = 0.0;
  surrogate_parameters data{};

  one_model(const char* name, std::vector<double> p) : theta{0.25, 1.5}, beta{1.0, 0.0, 0.0}, pcoef(std::move(p)) {
    facts.name.assign(name);
    facts.n = static_cast<int>(pcoef.size());
    facts.d = 2;
  }
  model_data view() {
    data = {facts.n, 0, 1.9, nullptr, theta.data(), 0.0, beta.data(), sigmasqr, pcoef.data(), offset, nullptr};
    return {&facts, &data};
  }
};

struct group {
  // gb's weights are 1000 times ga's, written to 15 digits; gc shares theta with both.
  one_model a{"ga", {0.1, -0.123456789012345678, 0.5}};
  one_model b{"gb", {100.0, -123.456789012346, 500.0}};
  one_model c{"gc", {0.2, -0.3, 0.1 + 0x1p-50}};
};

struct relation_case {
  const char* name;
  std::function<void(group&)> apply;
  std::vector<bool> held;
};

void expect_cases(const model_relations& relations, const std::vector<relation_case>& cases) {
  for (const relation_case& c : cases) {
    group g;
    c.apply(g);
    const property_report r = check_relations(relations, {g.a.view(), g.b.view(), g.c.view()});
    ASSERT_EQ(r.size(), c.held.size());
    for (std::size_t i = 0; i < r.size(); ++i) EXPECT_EQ(r[i].held, c.held[i]) << c.name << ": " << r[i].name << ": " << r[i].detail;
  }
}

TEST(ModelRelations, HoldOnAGroupAndRejectEachBreak) {
  const model_relations relations = {
      field_equal(model_field::theta, {"ga", "gb", "gc"}, strength::binding, "t"),
      no_shared_weight({"ga", "gc"}, strength::binding, "t"),
      thousand_times(model_field::pcoef, "gb", "ga", strength::binding, "t"),
  };
  expect_cases(relations, {
      {"as made", [](group&) {}, {true, true, true}},
      {"one theta an ulp off", [](group& g) { g.c.theta[1] = std::nextafter(1.5, 2.0); }, {false, true, true}},
      {"a weight shared", [](group& g) { g.c.pcoef[0] = 0.5; }, {true, false, true}},
      {"the double product, not the 15-digit decimal",
       [](group& g) { g.b.pcoef[1] = -0.123456789012345678 * 1000.0; }, {true, true, false}},
      {"a model missing", [](group& g) { g.c.facts.name.assign("gx"); }, {false, false, true}},
  });
}

// Each model with a beta(0) and sigmasqr of its own; ga's theta(1) is its own, theta(2)
// the one all share.
group own_values() {
  group g;
  g.a.theta[0] = 0.0123;
  double own = 1.0;
  for (one_model* m : {&g.a, &g.b, &g.c}) {
    m->beta[0] = own;
    m->sigmasqr = own;
    own += 1.0;
  }
  return g;
}

TEST(OwnValueRelations, HoldOnAGroupAndRejectEachBreak) {
  using enum own_field;
  const std::vector<std::string> all = {"ga", "gb", "gc"};
  const model_relations relations = {
      tables_differ("ga", {theta, beta, pcoef, sigmasqr}, all, strength::binding, "t"),
      values_not_elsewhere("ga", pcoef, {}, {theta, beta, pcoef, offset, sigmasqr}, all, strength::binding, "t"),
      values_not_elsewhere("ga", theta, {1}, {theta}, all, strength::binding, "t"),
  };
  const auto from = [](std::function<void(group&)> change) {
    return [change](group& g) {
      g = own_values();
      change(g);
    };
  };
  expect_cases(relations, {
      {"as made", from([](group&) {}), {true, true, true}},
      {"one table equal, the others not", from([](group& g) { g.b.beta = g.a.beta; }), {false, true, true}},
      {"a scalar equal", from([](group& g) { g.c.sigmasqr = g.a.sigmasqr; }), {false, true, true}},
      {"theta of gc equal to ga's", from([](group& g) { g.c.theta = g.a.theta; }), {false, true, false}},
      {"a weight of ga among gc's weights", from([](group& g) { g.c.pcoef[1] = g.a.pcoef[1]; }), {true, false, true}},
      {"a weight of ga as gb's offset", from([](group& g) { g.b.offset = g.a.pcoef[2]; }), {true, false, true}},
      {"a weight one ulp from another's", from([](group& g) { g.c.pcoef[2] = std::nextafter(g.a.pcoef[2], 1.0); }),
       {true, true, true}},
      {"a model missing", from([](group& g) { g.c.facts.name.assign("gx"); }), {false, false, false}},
  });
}

TEST(OwnValueRelations, AValueMostFrequentInEveryModel) {
  // beta is (1, 0, 0) in each: 0 the most frequent.
  const model_relations relations = {
      most_frequent_everywhere(own_field::beta, 0.0, {"ga", "gb", "gc"}, strength::binding, "t"),
  };
  expect_cases(relations, {
      {"as made", [](group&) {}, {true}},
      {"a tie in one model", [](group& g) { g.b.beta[2] = 2.0; }, {false}},
      {"another value more frequent", [](group& g) { g.c.beta = {1.0, 1.0, 0.0}; }, {false}},
      {"negative zero is another double", [](group& g) { g.a.beta = {1.0, -0.0, -0.0}; }, {false}},
      {"a model missing", [](group& g) { g.c.facts.name.assign("gx"); }, {false}},
  });
}

}  // namespace
}  // namespace quivane::datagen
