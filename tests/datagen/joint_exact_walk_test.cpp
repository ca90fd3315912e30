// Three index-order sums and outputs stated bit for bit met together by the walk of unit
// moves, on a synthetic 60-point model with log output; and a stated double that the given
// weights at the end cannot give is reported before any move, on the synthetic model and on
// g43's facts with the 514-point set before and after the redraw of its tail rows.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "datagen/facts/xopt_model_facts.h"
#include "datagen/properties/sample_point_statements.h"
#include "datagen/properties/signed_index_order_sums.h"
#include "datagen/properties/weight_statements.h"
#include "datagen/sets/pool_builder.h"
#include "datagen/sets/pool_selections.h"
#include "datagen/weights/exact_output_reach.h"
#include "datagen/weights/joint_exact_walk.h"
#include "datagen/weights/pcoef_exact_bits.h"
#include "datagen/weights/weight_form.h"
#include "models/model_data.h"
#include "synthetic_model.h"

namespace quivane::datagen {
namespace {

std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

struct walk_case {
  synthetic_model m;
  std::vector<double> p;  // weights that meet every stated double
};

const model_evaluator evaluate = scheme_evaluator<12, 60>();

// The output of C's model at an input through the scheme's plain loops.
output_at output_of(const walk_case& c) {
  return [&c](const std::vector<double>& p, const double* xin) { return evaluate(synthetic_parameters(c.m, p), xin); };
}

// Weights of both signs and magnitudes from 0.01 to 5 in the 15-digit form, the last two
// given; the stated doubles are those these weights give.
walk_case stated_by_weights() {
  synthetic_recipe r;
  r.uselog = 1;
  walk_case c;
  c.m = make_synthetic_model(r);
  model_facts& f = c.m.facts;
  const weight_form form(15);
  std::mt19937_64 rng(3);
  std::uniform_real_distribution<double> magnitude(-4.6, 1.6);
  for (int i = 0; i < f.n; ++i) c.p.push_back(form.nearest((i % 3 == 1 ? -1.0 : 1.0) * std::exp(magnitude(rng))));
  f.given_pcoef = {{59, c.p[58]}, {60, c.p[59]}};
  f.references.clear();
  f.statements.clear();
  f.statements.push_back(index_order_sum_is(index_order_sum(c.p), strength::binding, "test"));
  f.statements.push_back(signed_index_order_sum_is(true, signed_index_order_sum(c.p, true), strength::binding, "test"));
  f.statements.push_back(signed_index_order_sum_is(false, signed_index_order_sum(c.p, false), strength::binding, "test"));
  for (int point : {5, 33}) {
    std::vector<double> x(static_cast<std::size_t>(f.d));
    for (int k = 0; k < f.d; ++k) x[static_cast<std::size_t>(k)] = c.m.s[static_cast<std::size_t>(k * f.n + point)] + 0.01;
    f.references.push_back({"near_" + std::to_string(point), x, output_kind::exact, 0.0, 0, strength::binding});
  }
  for (reference_output& ref : f.references) ref.value = output_of(c)(c.p, ref.xin.data());
  return c;
}

TEST(JointExactWalk, MeetsThreeIndexOrderSumsAndTwoOutputsTogether) {
  const walk_case c = stated_by_weights();
  const model_facts& f = c.m.facts;
  const output_at at = output_of(c);
  // Free weights moved by tens to hundreds of units: every stated double is missed.
  const weight_form form(15);
  std::vector<double> p = c.p;
  for (int i : {3, 10, 17, 24, 31, 44, 50}) p[static_cast<std::size_t>(i)] = form.moved(p[static_cast<std::size_t>(i)], 37 * (i % 7) + 11);
  EXPECT_NE(bits(index_order_sum(p)), bits(index_order_sum(c.p)));
  EXPECT_NE(bits(signed_index_order_sum(p, true)), bits(signed_index_order_sum(c.p, true)));
  std::vector<std::string> log;
  walk_to_exact_doubles(f, c.m.s, at, form, p, log);
  EXPECT_EQ(bits(index_order_sum(p)), bits(index_order_sum(c.p)));
  EXPECT_EQ(bits(signed_index_order_sum(p, true)), bits(signed_index_order_sum(c.p, true)));
  EXPECT_EQ(bits(signed_index_order_sum(p, false)), bits(signed_index_order_sum(c.p, false)));
  for (const reference_output& r : f.references) EXPECT_EQ(bits(at(p, r.xin.data())), bits(r.value)) << r.name;
  for (std::size_t i = 0; i < p.size(); ++i) {
    EXPECT_EQ(p[i] > 0, c.p[i] > 0) << "pcoef(" << i + 1 << ") changed sign";
    EXPECT_EQ(form.nearest(p[i]), p[i]) << "pcoef(" << i + 1 << ") left the 15-digit form";
  }
  EXPECT_EQ(p[58], c.p[58]);
  EXPECT_EQ(p[59], c.p[59]);
}

TEST(JointExactWalk, ReportsADoubleTheGivenLastWeightsCannotGive) {
  walk_case c = stated_by_weights();
  model_facts& f = c.m.facts;
  // The partial sum before the last weight lies in [8, 16), a multiple of 2^-49, and the
  // whole sum near 0.5: the sum can end on 0.5 but not on the double above it.
  std::vector<double> p = c.p;
  p[58] = 10.0;
  double before = +0.0;
  for (int i = 0; i < 59; ++i) before = before + p[static_cast<std::size_t>(i)];
  p[59] = 0.5 - before;
  f.given_pcoef = {{59, p[58]}, {60, p[59]}};
  ASSERT_EQ(index_order_sum(p), 0.5);
  f.references.clear();
  f.statements.clear();
  f.statements.push_back(index_order_sum_is(std::nextafter(0.5, 1.0), strength::binding, "test"));
  std::vector<std::string> log;
  try {
    walk_to_exact_doubles(f, c.m.s, output_of(c), weight_form(15), p, log);
    ADD_FAILURE() << "the walk claims a sum it cannot reach";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("out of reach"), std::string::npos) << e.what();
  }
}

TEST(JointExactWalk, FindsThePredictorOfAnOutputWithThisLibm) {
  model_facts f;
  f.uselog = 1;
  f.offset = -126.71033;
  // Each a double that offset + exp(y) gives for exactly one y.
  for (double v : {323.4059439012244, 284.56928654098425}) {
    const double y = predictor_for_output(f, v);
    EXPECT_EQ(bits(f.offset + std::exp(y)), bits(v));
  }
  EXPECT_THROW(predictor_for_output(f, -200.0), std::runtime_error);
}

// The last three weights of g43 are given, so at every input its predictor ends by three
// additions that its free weights cannot touch: on the 514-point set of the table as the
// pool's search leaves it they give every other double only, and one of the outputs stated
// bit for bit is not among them. The committed set, its tail rows drawn again, gives all.
TEST(JointExactWalk, G43sGivenLastWeightsDecideWhichStatedDoublesCanBeMet) {
  const std::vector<double> table = build_g10_set({253, 91, sample_set_g1}, pool_options{}).s;
  const point_table searched{544, 124, table.data()};
  std::vector<double> s;
  for (const selection_order& o : make_selections(searched, pool_selection_seed))
    if (o.name == "g22") s = selection_table(searched, o.points);
  ASSERT_EQ(s.size(), 514u * 124u);
  const model_facts f = with_sample_point_outputs(g43_model_facts(), s);
  std::vector<double> p(514, 0.5);
  for (const given_weight& g : f.given_pcoef) p[static_cast<std::size_t>(g.index - 1)] = g.value;
  const output_at never = [](const std::vector<double>&, const double*) -> double {
    throw std::logic_error("an output measured before every stated double is known to be within reach");
  };
  std::vector<std::string> log;
  std::string why;
  try {
    walk_to_exact_doubles(f, s, never, weight_form(15), p, log);
  } catch (const std::runtime_error& e) {
    why = e.what();
  }
  EXPECT_NE(why.find("out of reach"), std::string::npos) << why;
  EXPECT_NE(why.find("design_at_lower 397.27212092365187"), std::string::npos) << "within reach now:\n" << why;
  for (const char* in : {"design_at_half", "design_at_upper", "sample_point_313", "index-order sum"})
    EXPECT_EQ(why.find(in), std::string::npos) << in << " is out of reach:\n" << why;

  const std::vector<double> committed(sample_set_g22, sample_set_g22 + 514 * 124);
  for (const unreachable_output& u : unreachable_outputs(with_sample_point_outputs(g43_model_facts(), committed),
                                                         committed))
    ADD_FAILURE() << u.name << " " << u.stated << " is out of reach on the committed set";
}

}  // namespace
}  // namespace quivane::datagen
