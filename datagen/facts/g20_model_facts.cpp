// The facts of constraint model g20: 124 inputs, the 479 points of sample_set_g20, a
// constant trend and plain output. Its weights are given at the first six and last three
// points and at the two extremes; the rest keep the range and the zero sum. Its values at
// the sample points lie within 2e-12 of two-decimal numbers: binding at the rows given in
// full (points 1, 4 and 479, and point 385, the 544-point table's point 316), stated as
// outputs at those rows; a target elsewhere, measured and not solved for, since two-place
// values at every point leave weights beyond the binding extremes.
#include <limits>

#include "datagen/facts/own_set_model_facts.h"
#include "datagen/facts/model_head.h"
#include "datagen/facts/reference_inputs.h"
#include "datagen/properties/sample_value_range.h"
#include "datagen/properties/sample_values_near_decimals.h"
#include "models/model_data.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;
const char* const source = "constraint model g20";

std::vector<double> g20_theta() {
  return {
      /*   1 */ 0.000462835441774405, 0.0158032668209525, 0.00851328479776575, 0.000462835441774405, 0.0340367773103283,
      /*   6 */ 0.0407854035996503, 0.000462835441774405, 0.000961502226058731, 0.000462835441774405, 0.000368104048926445,
      /*  11 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  16 */ 0.000648997793306976, 0.00083568098802472, 0.000462835441774405, 0.000532249411407166, 0.000850914711693763,
      /*  21 */ 0.000627161913575495, 0.00224048293312797, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  26 */ 0.000524459540897868, 0.00130891187193016, 0.0074885543193096, 0.000462835441774405, 0.0193330420623374,
      /*  31 */ 0.000462835441774405, 0.00186073252332671, 0.000462835441774405, 0.00200604032352092, 0.0779692120916528,
      /*  36 */ 0.0129315195411391, 0.00811357381580198, 0.0272895649555016, 0.0277046474120787, 0.0527217765886455,
      /*  41 */ 0.000462835441774405, 0.000930467472786343, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  46 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000593508403253526, 0.000462835441774405,
      /*  51 */ 0.000462835441774405, 0.000462835441774405, 0.00540773139467541, 0.000462835441774405, 0.00128397730321613,
      /*  56 */ 0.00265294361716575, 0.000695966109420345, 0.00917272189565119, 0.000462835441774405, 0.00179509260005681,
      /*  61 */ 0.0331635464943177, 0.00358476412304163, 0.0295313149701259, 0.000462835441774405, 0.000462835441774405,
      /*  66 */ 0.00349461452875178, 0.000742536139083954, 0.0584148051966376, 0.000462835441774405, 0.000462835441774405,
      /*  71 */ 0.000462835441774405, 0.00200158523506835, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  76 */ 0.000462835441774405, 0.00193037369470395, 0.00152131809584995, 0.000462835441774405, 0.000462835441774405,
      /*  81 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  86 */ 0.000496255723112232, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.00220654405687053,
      /*  91 */ 0.00543070390268034, 0.00551537142334688, 0.00312969811458325, 0.000462835441774405, 0.000933739327985922,
      /*  96 */ 0.000462835441774405, 0.00204075250933711, 0.000462835441774405, 0.000462835441774405, 0.00495430730645808,
      /* 101 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 106 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 111 */ 0.000462835441774405, 0.000462835441774405, 0.000327327309140129, 0.00252075176701488, 0.00915021686404023,
      /* 116 */ 0.00124959247784262, 0.000385610370699452, 0.00287010619124803, 0.00590744255623391, 0.00132860179938311,
      /* 121 */ 0.000364877471230023, 0.0258613498477997, 0.0255630897385138, 0.001,
  };
}

std::vector<given_weight> g20_given_pcoef() {
  return {
      {1, 2.34636956118138},    {2, -15.4628271900265},  {3, 7.44092852426904},  {4, 9.66794960348234},
      {5, -3.38131011389688},   {6, 1.31977934632335},   {11, -124.234020401408}, {50, 127.227181234246},
      {477, -76.7258429236177}, {478, -42.0491146094085}, {479, 7.1862203856182},
  };
}

// The range and the zero sum bind; the sign counts and distinct values are targets.
pcoef_properties g20_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{11, bind};
  p.maximum_index = stated<int>{50, bind};
  p.positive_count = stated<int>{226, aim};
  p.negative_count = stated<int>{253, aim};
  p.all_distinct = stated<bool>{true, aim};
  // "zero to within 4e-15 of the largest magnitude".
  p.sum_ratio_to_largest = stated<approximate>{{0.0, 4e-15}, bind};
  // The same against the given largest magnitude, 127.227181234246, for the solver.
  p.exact_sum = stated<approximate>{{0.0, 5.0e-13}, bind};
  return p;
}

theta_properties g20_theta_properties() {
  theta_properties t;
  t.minimum_index = 113;
  t.maximum_index = 35;
  t.distinct_count = 62;
  t.repeats = {
      {{1,  4,  7,  9,  11, 12, 13, 14, 15, 18,  23,  24,  25,  29,  31,  33,  41,  43,  44,  45,  46,
        47, 48, 50, 51, 52, 54, 59, 64, 65, 69,  70,  71,  73,  74,  75,  76,  79,  80,  81,  82,  83,
        84, 85, 87, 88, 89, 94, 96, 98, 99, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112}},
  };
  t.above = 1.0;
  t.largest_two = {35, 68};
  return t;
}

std::vector<reference_output> g20_references() {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  return {
      {"all_1000", every_input_at(1000.0), output_kind::trend_exactly, 0, 0, bind},
      {"x35_inf", box_centre_with(35, inf), output_kind::nan, 0, 0, bind},
      {"x1_minus_inf", box_centre_with(1, -inf), output_kind::nan, 0, 0, bind},
      {"x1_nan", box_centre_with(1, nan), output_kind::nan, 0, 0, bind},
      // The rows given in full (the 544-point table's points 1, 4, 316 and 544) give
      // two-decimal values within 2e-12; the decimals are ours.
      {"point_1", sample_row(sample_set_g20, 479, 1), output_kind::value, 40.65, 2e-12, bind},
      {"point_4", sample_row(sample_set_g20, 479, 4), output_kind::value, 37.35, 2e-12, bind},
      {"point_385", sample_row(sample_set_g20, 479, 385), output_kind::value, 37.72, 2e-12, bind},
      {"point_479", sample_row(sample_set_g20, 479, 479), output_kind::value, 37.53, 2e-12, bind},
  };
}


model_facts make_g20_facts() {
  model_facts f = constant_trend_model("g20", 124, 479, 37.6082514879943, 1.44885599801817);
  f.theta = g20_theta();
  f.given_pcoef = g20_given_pcoef();
  f.pcoef = g20_pcoef_properties();
  f.theta_stats = g20_theta_properties();
  f.references = g20_references();
  f.statements.push_back(sample_values_near_decimals(2, 2e-12, aim, source));
  f.statements.push_back(sample_values_between(41.0, 47.0, 2, aim, source));
  f.recipe.seed = 20;
  f.recipe.shapes_tried = 40;
  f.recipe.response_amplitude = 0.5;
  return f;
}

}  // namespace

const model_facts& g20_model_facts() {
  static const model_facts facts = make_g20_facts();
  return facts;
}

}  // namespace quivane::datagen
