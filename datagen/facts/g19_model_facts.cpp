// The facts of constraint model g19: 124 inputs, the 411 points of sample_set_g19, a
// constant trend and plain output. Its weights are given at the first five and last three
// points, at the ten largest in magnitude and at the smallest; the rest keep the range, the
// signs and the zero sum. No decimal grid of its values at the sample points is stated.
#include <limits>

#include "datagen/facts/own_set_model_facts.h"
#include "datagen/facts/model_head.h"
#include "datagen/facts/reference_inputs.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;
const char* const source = "constraint model g19";

std::vector<double> g19_theta() {
  return {
      /*   1 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*   6 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000364877471230023,
      /*  11 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.0466978363236955, 0.00166248074828476,
      /*  16 */ 0.000569121993763304, 0.0504726239657974, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  21 */ 0.0363091450940991, 0.00656051577653344, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  26 */ 0.00464002287008768, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  31 */ 0.000462835441774405, 0.0208358293907227, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  36 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  41 */ 0.00590029058985313, 0.0106477650192548, 0.0110641346438794, 0.000462835441774405, 0.000892108151575469,
      /*  46 */ 0.00207018583436778, 0.000462835441774405, 0.000462835441774405, 0.0118917901564288, 0.000462835441774405,
      /*  51 */ 0.00292911097393587, 0.00327936559581802, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  56 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  61 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  66 */ 0.000462835441774405, 0.000327327309140129, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  71 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  76 */ 0.0127696313921322, 0.0240997025813704, 0.0205530790358071, 0.000462835441774405, 0.00188784819760999,
      /*  81 */ 0.000462835441774405, 0.000462835441774405, 0.0206012841411165, 0.000462835441774405, 0.000462835441774405,
      /*  86 */ 0.00959849568505323, 0.00260832517396905, 0.000883273303061691, 0.004137787674014, 0.0438366359336393,
      /*  91 */ 0.0515801589094529, 0.0744248069029678, 0.0389224006719786, 0.000462835441774405, 0.0215622417153595,
      /*  96 */ 0.00306547155356231, 0.0462365183172801, 0.00452048943057537, 0.000462835441774405, 0.0170421981071496,
      /* 101 */ 0.000518055224510422, 0.000462835441774405, 0.000513406787321062, 0.0021596725938804, 0.000462835441774405,
      /* 106 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.00610570780907515,
      /* 111 */ 0.0021301630638363, 0.000462835441774405, 0.000327327309140129, 0.000462835441774405, 0.000462835441774405,
      /* 116 */ 0.000267943365634073, 0.000281147507995898, 0.000364877471230023, 0.000364877471230023, 0.000364877471230023,
      /* 121 */ 0.000364877471230023, 0.00373213196614723, 0.00373213196614723, 0.001,
  };
}

std::vector<given_weight> g19_given_pcoef() {
  return {
      {1, 8.47123920049187},    {2, 14.7678492296686},   {3, -14.469216889958},   {4, 10.4155287301603},
      {5, 1.80020785898781},    {9, 75.8787045185366},   {10, -112.260438120415}, {16, -87.3293130243216},
      {48, 106.765082083279},   {87, -0.0124564696618806}, {299, 81.1336090543014}, {343, -74.9946754019732},
      {383, -122.299377176759}, {396, 80.9680580056971}, {404, -78.1838043632528}, {409, 56.7792538763061},
      {410, -59.2605696822656}, {411, -119.252881286169},
  };
}

// The range, the signs and the zero sum bind (what the free weights must keep); which
// weights are the ten largest and the smallest in magnitude is a target.
pcoef_properties g19_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{383, bind};
  p.maximum_index = stated<int>{48, bind};
  p.positive_count = stated<int>{202, bind};
  p.negative_count = stated<int>{209, bind};
  p.none_zero = stated<bool>{true, bind};
  p.smallest_magnitude_index = stated<int>{87, aim};
  // The ten largest in magnitude are given, the tenth 74.9946754019732: nine lie above it.
  p.above_magnitude = 74.9946754019732;
  p.above_magnitude_count = stated<int>{9, aim};
  // "about 1.74e-13": what rounds to three digits; "less than 1.5e-15 of the largest".
  p.exact_sum = stated<approximate>{{1.74e-13, 0.005e-13}, bind};
  p.sum_ratio_to_largest = stated<approximate>{{0.75e-15, 0.75e-15}, bind};
  return p;
}

theta_properties g19_theta_properties() {
  theta_properties t;
  t.minimum_index = 116;
  t.maximum_index = 92;
  t.distinct_count = 46;
  t.repeats = {
      {{1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 12, 13, 18, 19, 20,  23,  24,  25,  27,  28,  29,  30,  31,  33, 34,
        35, 36, 37, 38, 39, 40, 44, 47, 48, 50, 53, 54, 55, 56, 57,  58,  59,  60,  61,  62,  63,  64,  65,  66, 68,
        69, 70, 71, 72, 73, 74, 75, 79, 81, 82, 84, 85, 94, 99, 102, 105, 106, 107, 108, 109, 112, 114, 115}},
      {{10, 118, 119, 120, 121}},
      {{67, 113}},
      {{122, 123}},
  };
  t.above = 1.0;
  t.largest_two = {91, 92};
  return t;
}

// Far inputs give the trend exactly: every correlation term underflows, or one distance
// term overflows; a non-finite input meets the trend's product 0.0 * x and gives NaN.
std::vector<reference_output> g19_references() {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  return {
      {"all_1000", every_input_at(1000.0), output_kind::trend_exactly, 0, 0, bind},
      {"x1_1e300", box_centre_with(1, 1e300), output_kind::trend_exactly, 0, 0, bind},
      {"x92_inf", box_centre_with(92, inf), output_kind::nan, 0, 0, bind},
      {"x1_minus_inf", box_centre_with(1, -inf), output_kind::nan, 0, 0, bind},
      {"x124_nan", box_centre_with(124, nan), output_kind::nan, 0, 0, bind},
  };
}

model_facts make_g19_facts() {
  model_facts f = constant_trend_model("g19", 124, 411, 32.6755945302182, 1.62248394730147);
  f.theta = g19_theta();
  f.given_pcoef = g19_given_pcoef();
  f.pcoef = g19_pcoef_properties();
  f.theta_stats = g19_theta_properties();
  f.references = g19_references();
  f.statements.push_back(largest_at(10, {383, 411, 10, 48, 16, 299, 396, 404, 9, 343}, aim, source));
  f.statements.push_back(weights_of_at_most_digits(15, aim, source));
  f.recipe.seed = 19;
  f.recipe.shapes_tried = 40;
  f.recipe.response_amplitude = 0.5;
  return f;
}

}  // namespace

const model_facts& g19_model_facts() {
  static const model_facts facts = make_g19_facts();
  return facts;
}

}  // namespace quivane::datagen
