// The facts of constraint model g48: 124 inputs, the 514 points of sample_set_g22, a
// constant trend and plain output. Its outputs at the design bounds, their midpoint and
// three sample points are stated bit for bit with this platform's pow and exp.
#include "datagen/facts/g48_group_facts.h"
#include "datagen/properties/sample_point_statements.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;
const char* const source = "constraint model g48";

std::vector<double> g48_theta() {
  return {
      /*   1 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*   6 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000364877471230023,
      /*  11 */ 0.000462835441774405, 0.000462835441774405, 0.00075513240447292, 0.000462835441774405, 0.000462835441774405,
      /*  16 */ 0.000462835441774405, 0.000462835441774405, 0.000639946238130551, 0.000462835441774405, 0.00190815737655939,
      /*  21 */ 0.000462835441774405, 0.000811444861127976, 0.000462835441774405, 0.00678550325044977, 0.000462835441774405,
      /*  26 */ 0.000462835441774405, 0.00177178388231824, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  31 */ 0.000462835441774405, 0.000803260273402622, 0.000462835441774405, 0.00109345222711197, 0.000462835441774405,
      /*  36 */ 0.000462835441774405, 0.00052085750068712, 0.000462835441774405, 0.000462835441774405, 0.00165795167103762,
      /*  41 */ 0.000462835441774405, 0.113497004441014, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  46 */ 0.0267741371309404, 0.0005619723845125, 0.000462835441774405, 0.122122743092871, 0.000462835441774405,
      /*  51 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  56 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  61 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  66 */ 0.000462835441774405, 0.000327327309140129, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  71 */ 0.000462835441774405, 0.00333496121858015, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  76 */ 0.000462835441774405, 0.000711530663460839, 0.00488262990436237, 0.000462835441774405, 0.000462835441774405,
      /*  81 */ 0.000462835441774405, 0.00126115485056793, 0.000544507904979917, 0.000462835441774405, 0.000462835441774405,
      /*  86 */ 0.000743370061363429, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  91 */ 0.000462835441774405, 0.000861078385764695, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  96 */ 0.000462835441774405, 0.000462835441774405, 0.00139298934275497, 0.000462835441774405, 0.187205939904984,
      /* 101 */ 0.000654495868029518, 0.000462835441774405, 0.317600612041481, 0.39315799291711, 0.000462835441774405,
      /* 106 */ 0.0677824307562592, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 111 */ 0.000462835441774405, 1.62970312930991, 0.000327327309140129, 0.000462835441774405, 0.000462835441774405,
      /* 116 */ 0.000267943365634073, 0.000267943365634073, 0.000364877471230023, 0.000364877471230023, 0.000364877471230023,
      /* 121 */ 0.000364877471230023, 0.00373213196614723, 0.00373213196614723, 0.001,
  };
}

// pcoef(289): only its magnitude is stated, the sign is ours.
std::vector<given_weight> g48_given_pcoef() {
  return {
      {1, -17.6365076828463},   {2, -1475.34052472125},  {3, -121.988844547571}, {4, 2263.83556375919},
      {5, 572.933396857107},    {289, 2.88145793430309, true},                    {339, -17336.7719163139},
      {357, 9939.47492529554},  {510, -14959.460507451},  {511, 3491.45797385516}, {512, 7444.13757445848},
      {513, -4032.5853614176},  {514, -11521.3822773067},
  };
}

pcoef_properties g48_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{339, bind};
  p.maximum_index = stated<int>{357, bind};
  p.positive_count = stated<int>{250, bind};
  p.negative_count = stated<int>{264, bind};
  p.none_zero = stated<bool>{true, bind};
  p.all_distinct = stated<bool>{true, aim};
  p.smallest_magnitude_index = stated<int>{289, aim};
  // "the exact sum of the 514 stored values is 1.06e-10, that is 6.1e-15 of the largest
  // magnitude": what rounds to those digits.
  p.exact_sum = stated<approximate>{{1.06e-10, 0.005e-10}, bind};
  p.sum_ratio_to_largest = stated<approximate>{{6.1e-15, 0.05e-15}, bind};
  return p;
}

theta_properties g48_theta_properties() {
  theta_properties t;
  t.minimum_index = 116;
  t.maximum_index = 112;
  t.distinct_count = 34;
  t.repeats = {
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 14, 15, 16, 17, 19, 21, 23, 25, 26, 28, 29, 30, 31, 33, 35, 36, 38, 39, 41, 43, 44, 45, 48, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 68, 69, 70, 71, 73, 74, 75, 76, 79, 80, 81, 84, 85, 87, 88, 89, 90, 91, 93, 94, 95, 96, 97, 99, 102, 105, 107, 108, 109, 110, 111, 114, 115}},
      {{10, 118, 119, 120, 121}},
      {{67, 113}},
      {{116, 117}},
      {{122, 123}},
  };
  t.above = 1.0;
  t.above_indices = {112};
  t.largest_two = {104, 112};
  return t;
}

std::vector<reference_output> g48_references() {
  std::vector<reference_output> r = far_and_non_finite_outputs({1000.0, -1000.0});
  r.push_back({"xlow", xopt_at(0.0), output_kind::exact, 846.0545470683262, 0, bind});
  r.push_back({"xupp", xopt_at(1.0), output_kind::exact, 238.42238891930174, 0, bind});
  r.push_back({"midpoint", xopt_at(0.5), output_kind::exact, 266.7253694614319, 0, bind});
  r.push_back({"sample_point_1", full_row_of_g22(1), output_kind::exact, 822.4646600000058, 0, bind});
  return r;
}

model_facts make_g48_facts() {
  model_facts f = group_frame("g48", 0, 658.204032451115, 11804.3127252737, 0.0, g48_theta());
  f.given_pcoef = g48_given_pcoef();
  f.pcoef = g48_pcoef_properties();
  f.theta_stats = g48_theta_properties();
  // "within a relative 1e-12 of a decimal number of at most eight significant digits"
  // (822.46466, 239.57794 and 564.711 at points 1 to 3): five places, as those values have.
  sample_value_grid grid;
  grid.decimals = 5;
  grid.significant_digits = 8;
  grid.relative = 1e-12;
  grid.everywhere = false;
  // Points 1 to 3 (822.46466, 239.57794 and 564.711) have their values bit for bit below,
  // which lie within the tolerance of those decimals; the grid binds at the full rows 4 and 514.
  grid.binding_points = {4, 514};
  f.sample_values = grid;
  f.references = g48_references();
  f.statements.push_back(sample_point_value_is(2, 239.57794000003742, bind, source));
  f.statements.push_back(sample_point_value_is(3, 564.7110000000062, bind, source));
  f.statements.push_back(weights_of_at_most_digits(15, aim, source));
  f.recipe.seed = 1;
  f.recipe.shapes_tried = 40;
  f.recipe.response_amplitude = 200.0;
  f.recipe.noise_amplitude = 2.0;
  // Weights of thousands: the shape meets the given weights and outputs before the grid, and
  // the program's rounding of its sum is measured against half the tolerance where it binds.
  f.recipe.pins_in_shape = true;
  f.recipe.tolerance_share = 0.5;
  f.recipe.measured_share = 0.5;
  // Units of the fifteenth digit of those weights are too coarse for the outputs' last bits.
  f.recipe.output_levers = true;
  f.recipe.calm_tail = 8;
  return f;
}

}  // namespace

const model_facts& g48_model_facts() {
  static const model_facts facts = make_g48_facts();
  return facts;
}

}  // namespace quivane::datagen
