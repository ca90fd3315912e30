// Outputs stated bit for bit behind large given weights at the end, on a synthetic 60-point
// model: weights of thousands make the running sums wander through coarser binades until
// the last free weights, which are small, so only those reach the sums' last bits.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "datagen/weights/extended.h"
#include "datagen/weights/output_levers.h"
#include "synthetic_model.h"

namespace quivane::datagen {
namespace {

std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

const model_evaluator evaluate = scheme_evaluator<12, 60>();

struct lever_case {
  synthetic_model m;
  std::vector<double> p;  // weights that give every stated output
};

// Weights of hundreds to thousands, the last three given, the eight free ones before them
// between 3 and 7; four outputs near sample points and the exact sum are those they give.
lever_case behind_large_tail() {
  synthetic_recipe r;
  lever_case c;
  c.m = make_synthetic_model(r);
  model_facts& f = c.m.facts;
  std::mt19937_64 rng(5);
  std::uniform_real_distribution<double> large(300.0, 9000.0), small(3.0, 7.0);
  for (int i = 0; i < f.n; ++i) {
    const double sign = i % 2 == 0 ? 1.0 : -1.0;
    c.p.push_back(sign * (i >= 49 && i < 57 ? small(rng) : large(rng)));
  }
  f.given_pcoef = {{58, c.p[57]}, {59, c.p[58]}, {60, c.p[59]}};
  f.references.clear();
  f.statements.clear();
  f.pcoef = {};
  f.pcoef.exact_sum = stated<approximate>{{exact_sum_of(c.p), 1e-11}, strength::binding};
  const auto at = [&c](const std::vector<double>& p, const double* xin) { return evaluate(synthetic_parameters(c.m, p), xin); };
  for (int point : {4, 17, 33, 46}) {
    std::vector<double> x(static_cast<std::size_t>(f.d));
    for (int k = 0; k < f.d; ++k) x[static_cast<std::size_t>(k)] = c.m.s[static_cast<std::size_t>(k * f.n + point)] + 0.02;
    f.references.push_back({"near_" + std::to_string(point), x, output_kind::exact, 0.0, 0, strength::binding});
  }
  for (reference_output& ref : f.references) ref.value = at(c.p, ref.xin.data());
  return c;
}

TEST(OutputLevers, MeetEveryOutputAndTheSumBehindALargeGivenTail) {
  const lever_case c = behind_large_tail();
  const model_facts& f = c.m.facts;
  const auto at = [&c](const std::vector<double>& p, const double* xin) { return evaluate(synthetic_parameters(c.m, p), xin); };
  // Free weights moved by parts in a million: every output misses by many ulps.
  std::vector<double> p = c.p;
  for (int i : {2, 9, 16, 23, 30, 41, 52}) p[static_cast<std::size_t>(i)] *= 1.0 + 1e-6 * (i % 5 + 1);
  for (const reference_output& ref : f.references) EXPECT_NE(bits(at(p, ref.xin.data())), bits(ref.value)) << ref.name;
  std::vector<std::string> log;
  fix_outputs_by_levers(f, c.m.s, at, p, log);
  for (const reference_output& ref : f.references) EXPECT_EQ(bits(at(p, ref.xin.data())), bits(ref.value)) << ref.name;
  EXPECT_LE(std::fabs(exact_sum_of(p) - f.pcoef.exact_sum->value.value), f.pcoef.exact_sum->value.half_width);
  for (const given_weight& g : f.given_pcoef) EXPECT_EQ(bits(p[static_cast<std::size_t>(g.index - 1)]), bits(g.value));
  ASSERT_FALSE(log.empty());
}

TEST(OutputLevers, NameAnOutputTheGivenTailCannotGive) {
  lever_case c = behind_large_tail();
  const auto at = [&c](const std::vector<double>& p, const double* xin) { return evaluate(synthetic_parameters(c.m, p), xin); };
  // A given last weight of 2^40 leaves only running sums many ulps apart near the outputs.
  c.m.facts.given_pcoef.back().value = std::ldexp(1.0, 40);
  c.p.back() = std::ldexp(1.0, 40);
  reference_output& ref = c.m.facts.references.front();
  ref.value = std::nextafter(at(c.p, ref.xin.data()), HUGE_VAL);
  std::vector<double> p = c.p;
  std::vector<std::string> log;
  try {
    fix_outputs_by_levers(c.m.facts, c.m.s, at, p, log);
    FAIL() << "an output out of reach was met";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("out of reach"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace quivane::datagen
