// The facts of constraint model g47: 124 inputs, the 514 points of g22's set, a constant
// trend and log-transformed output (offset + exp(yj)). Its description binds the range of the
// weights, the given ones, and its values at every sample point within 2e-11 of six
// decimals, the smallest at point 160 and the largest at point 114.
#include <cmath>
#include <limits>
#include <utility>

#include "datagen/facts/g48_group_facts.h"
#include "datagen/facts/reference_inputs.h"
#include "datagen/facts/xopt_model_facts.h"
#include "datagen/properties/model_value_statements.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;
const char* const source = "constraint model g47";

std::vector<double> g47_theta() {
  return {
      /*   1 */ 0.000530083364781696, 0.000462835441774405, 0.000462835441774405, 0.00454261116986702, 0.0341438582711995,
      /*   6 */ 0.00336595017374071, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000364877471230023,
      /*  11 */ 0.000462835441774405, 0.000485694740353149, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  16 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  21 */ 0.000462835441774405, 0.000558927504695006, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  26 */ 0.000462835441774405, 0.000462835441774405, 0.000883347850297556, 0.000462835441774405, 0.00520431408928038,
      /*  31 */ 0.000783776795994744, 0.0492002102851088, 0.00287020902413345, 0.000648627393027196, 0.000462835441774405,
      /*  36 */ 0.00387288019523291, 0.00155331735512974, 0.00154368946036028, 0.000462835441774405, 0.000462835441774405,
      /*  41 */ 0.000944798363363913, 0.0132104273377465, 0.00248686367774759, 0.000462835441774405, 0.0105238618765151,
      /*  46 */ 0.00121943216558491, 0.000462835441774405, 0.000462835441774405, 0.0190071755739458, 0.000462835441774405,
      /*  51 */ 0.000462835441774405, 0.000462835441774405, 0.00756857389244695, 0.00279355169143056, 0.000462835441774405,
      /*  56 */ 0.000898954099018569, 0.000614488943567413, 0.0126359678877996, 0.00390451594788719, 0.000462835441774405,
      /*  61 */ 0.0175373193713708, 0.0205796746266538, 0.0109176389511194, 0.0120889116056517, 0.000462835441774405,
      /*  66 */ 0.0323881720964376, 0.00282287823372798, 0.000462835441774405, 0.0206067781507611, 0.00105926910589602,
      /*  71 */ 0.00309220589320638, 0.019610227507146, 0.00211921889557599, 0.0258956997309408, 0.00196593470344279,
      /*  76 */ 0.000650692189334576, 0.00237242325536108, 0.00395564192932942, 0.000462835441774405, 0.000462835441774405,
      /*  81 */ 0.000462835441774405, 0.000462835441774405, 0.00509340125420879, 0.000462835441774405, 0.00228668252811496,
      /*  86 */ 0.000463488245356959, 0.00264637131112794, 0.000462835441774405, 0.000462835441774405, 0.000953155286583329,
      /*  91 */ 0.000462835441774405, 0.000646104777148304, 0.000568289607342209, 0.000462835441774405, 0.000462835441774405,
      /*  96 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 101 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 106 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 111 */ 0.000462835441774405, 0.000462835441774405, 0.000798007427287923, 0.00240145410972837, 0.000462835441774405,
      /* 116 */ 0.0463010992662465, 0.0031409591632343, 0.00245588548571934, 0.0394920242770677, 0.0101872852826824,
      /* 121 */ 0.000364877471230023, 0.71940838535749, 0.173355135126866, 0.001,
  };
}

theta_properties g47_theta_properties() {
  theta_properties t;
  t.minimum_index = 10;
  t.maximum_index = 122;
  t.distinct_count = 62;
  t.repeats = {
      {{2,  3,  7,  8,  9,  11, 13, 14, 15, 16, 17, 18,  19,  20,  21,  23,  24,  25,  26,  27,  29,
        35, 39, 40, 44, 47, 48, 50, 51, 52, 55, 60, 65,  68,  79,  80,  81,  82,  84,  88,  89,  91,
        94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 115}},
      {{10, 121}},
  };
  t.above = 1.0;
  t.above_indices = {};
  t.largest_two = {122, 123};
  return t;
}

std::vector<given_weight> g47_given_pcoef() {
  return {
      {1, -1.15887582144869},  {2, -1.76691478153717},  {17, 14.9411306627501},
      {21, -24.6651141820571}, {514, -4.88269555905764},
  };
}

pcoef_properties g47_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{21, bind};
  p.maximum_index = stated<int>{17, bind};
  p.positive_count = stated<int>{264, aim};
  p.negative_count = stated<int>{250, aim};
  p.none_zero = stated<bool>{true, aim};
  p.all_distinct = stated<bool>{true, aim};
  // "about -1.98e-13", to the digits given.
  p.exact_sum = stated<approximate>{{-1.98e-13, 0.005e-13}, aim};
  return p;
}

std::vector<reference_output> g47_references() {
  // Far away the value is offset + exp(beta(0)).
  std::vector<reference_output> r = far_and_non_finite(1000.0);
  r.push_back({"all_minus_1000", every_input_at(-1000.0), output_kind::trend_exactly, 0, 0, bind});
  r.push_back({"all_1e300", every_input_at(1e300), output_kind::trend_exactly, 0, 0, bind});
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const auto& [name, v] : {std::pair{"row_1_x1_nan", nan}, std::pair{"row_1_x1_inf", HUGE_VAL},
                                std::pair{"row_1_x1_minus_inf", -HUGE_VAL}}) {
    r.push_back({name, full_row_of_g22(1), output_kind::nan, 0, 0, bind});
    r.back().xin[0] = v;
  }
  return r;
}

model_facts make_g47_facts() {
  model_facts f = xopt_model_base("g47", 3.44512434249567);
  f.uselog = 1;
  f.offset = 4.49552017610421;
  f.sigmasqr = 0.0485409646790158;
  f.theta = g47_theta();
  f.theta_stats = g47_theta_properties();
  f.given_pcoef = g47_given_pcoef();
  f.pcoef = g47_pcoef_properties();
  f.references = g47_references();
  // "At each of the 514 sample points the result lies within 2e-11 of a number with six decimals"
  f.sample_values = sample_value_grid{};
  f.sample_values->decimals = 6;
  f.sample_values->absolute = 2e-11;
  f.sample_values->everywhere = true;
  f.sample_values->tag = bind;
  f.statements.push_back(sample_value_extremes(160, 114, 0, bind, source));
  // "the positive weights and the negative weights each sum to about 524 in magnitude"
  f.statements.push_back(signed_sum(true, 524.0, 0.5, aim, source));
  f.statements.push_back(signed_sum(false, -524.0, 0.5, aim, source));
  f.statements.push_back(weights_of_at_most_digits(15, aim, source));
  // The shape's values between the outputs 12 at point 160 and 120 at point 114, both ours:
  // predictors inside ln(12 - offset) = 2.015500 and ln(120 - offset) = 4.749309; every free
  // weight inside the stated range and of magnitude 1.4 at least, which brings the sums of
  // either sign near the stated 524.
  f.recipe.seed = 1;
  f.recipe.shapes_tried = 3;
  f.recipe.tolerance_share = 0.5;
  f.recipe.range_iterations = 20000;
  f.recipe.range_value_low = 2.0156;
  f.recipe.range_value_high = 4.7492;
  f.recipe.range_weight_low = -24.6;
  f.recipe.range_weight_high = 14.9;
  f.recipe.range_least_magnitude = 1.4;
  f.recipe.range_pins = {{160, 12.0}, {114, 120.0}};
  return f;
}

}  // namespace

const model_facts& g47_model_facts() {
  static const model_facts facts = make_g47_facts();
  return facts;
}

}  // namespace quivane::datagen
