// The facts of constraint model g22: the 514-point set, a constant trend and plain output.
// Its own description leaves only the bulk of pcoef to us and makes every fact it states
// of the weights and of the model's values at its points binding.
#include <limits>

#include "datagen/facts/g10_group_facts.h"
#include "datagen/facts/g22_group_facts.h"
#include "datagen/properties/model_value_statements.h"
#include "datagen/properties/theta_spread_classes.h"
#include "datagen/properties/theta_width_statements.h"
#include "datagen/properties/weight_order_statements.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr const char* source = "constraint model g22";

std::vector<double> g22_theta() {
  return {
      /*   1 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.462835441774405,
      /*   6 */ 0.00759791927004392, 0.000462835441774405, 0.0092373987219864, 0.000462835441774405, 0.000364877471230023,
      /*  11 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.00198098993160637, 0.000462835441774405,
      /*  16 */ 0.000462835441774405, 0.000462835441774405, 0.0102618856389412, 0.000462835441774405, 0.000462835441774405,
      /*  21 */ 0.00548176384763933, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  26 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000680911332327263, 0.0370867558737581,
      /*  31 */ 0.000462835441774405, 0.00414019300660121, 0.000462835441774405, 0.000891104410947703, 0.000462835441774405,
      /*  36 */ 0.00855408010077255, 3.04062486356599, 0.462835441774405, 0.0688911538354205, 0.0164033494338738,
      /*  41 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  46 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  51 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  56 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  61 */ 0.140723020644115, 0.00179280472976515, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  66 */ 0.000462835441774405, 0.000327327309140129, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  71 */ 0.000854583701380145, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  76 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  81 */ 0.000462835441774405, 0.00104558196206356, 0.000462835441774405, 0.0127608207475751, 0.000462835441774405,
      /*  86 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  91 */ 0.000462835441774405, 0.000462835441774405, 0.00158869537028467, 0.000462835441774405, 0.00190413516526423,
      /*  96 */ 0.000462835441774405, 0.000462835441774405, 0.00481837189396652, 0.000462835441774405, 0.000462835441774405,
      /* 101 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 106 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 111 */ 0.0096895766726032, 0.000462835441774405, 0.00067043744551245, 0.00129307010038508, 0.000462835441774405,
      /* 116 */ 0.0030669712552634, 0.000367662238151921, 0.000367414021166516, 0.000364877471230023, 0.000364877471230023,
      /* 121 */ 0.000364877471230023, 0.00373213196614723, 0.00373213196614723, 0.001,
  };
}

// The first and last five weights and the four extremes.
std::vector<given_weight> g22_given_pcoef() {
  return {
      {1, 18.1899027714291},    {2, 1026.46947460191},  {3, -441.692099701176},  {4, -17.7943272424354},
      {5, -101.164420478478},   {354, 10189.460957397}, {375, 12264.5400251604}, {395, -14869.1337352324},
      {467, -7928.78624136613}, {510, 929.76725069725}, {511, -1725.76986973912}, {512, -2015.5143926461},
      {513, -2192.87148610532}, {514, -1529.20363529812},
  };
}

pcoef_properties g22_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{395, bind};
  p.maximum_index = stated<int>{375, bind};
  p.positive_count = stated<int>{242, bind};
  p.negative_count = stated<int>{272, bind};
  p.none_zero = stated<bool>{true, bind};
  // "359 of them below 1,000 in magnitude".
  p.above_magnitude = 1000.0;
  p.above_magnitude_count = stated<int>{514 - 359, bind};
  // "about -4e-11, 2.7e-15 of the largest magnitude": both figures to their digits.
  p.exact_sum = stated<approximate>{{-4.0e-11, 0.05e-11}, bind};
  p.sum_ratio_to_largest = stated<approximate>{{-2.7e-15, 0.05e-15}, bind};
  return p;
}

theta_properties g22_theta_properties() {
  theta_properties t;
  t.minimum_index = 67;
  t.maximum_index = 37;
  t.distinct_count = 33;
  t.repeats = {
      {{1,  2,  3,  4,  7,  9,  11, 12, 13, 15, 16, 17, 19, 20, 22, 23,  24,  25,  26,  27,  28,  31,
        33, 35, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54,  55,  56,  57,  58,  59,  60,
        63, 64, 65, 66, 68, 69, 70, 72, 73, 74, 75, 76, 77, 78, 79, 80,  81,  83,  85,  86,  87,  88,
        89, 90, 91, 92, 94, 96, 97, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 112, 115}},
      {{5, 38}},
      {{10, 119, 120, 121}},
      {{122, 123}},
  };
  t.above = 1.0;
  t.above_indices = {37};
  // Inputs 5 and 38 share the second largest value; the check takes the later one.
  t.largest_two = {37, 38};
  return t;
}

std::vector<reference_output> g22_references() {
  const std::vector<double> low = xopt_at(0.0);
  std::vector<reference_output> out = {
      {"input_37_at_1000", with_input(low, 37, 1000.0), output_kind::trend_exactly, 0, 0, bind},
  };
  for (const reference_output& r : g22_group_non_finite(low, 1)) out.push_back(r);
  return out;
}

model_facts make_g22_facts() {
  model_facts f = g22_group_model("g22", trend_kind::constant, 0, 0.0, 15466.072208813, 816.847293438227);
  f.theta = g22_theta();
  f.given_pcoef = g22_given_pcoef();
  f.pcoef = g22_pcoef_properties();
  f.theta_stats = g22_theta_properties();
  // "within 1e-10, a number of at most five decimals" at every point; its own limit,
  // glim(22) = 394.778349999999, at point 313.
  f.sample_values = sample_value_grid{};
  f.sample_values->decimals = 5;
  f.sample_values->absolute = 1e-10;
  f.sample_values->tag = bind;
  f.sample_values->pinned = {{313, 394.77835}};
  f.references = g22_references();
  f.statements.push_back(weights_of_at_most_digits(15, bind, source));
  // "The next extremes after the two above": every weight but the two largest in magnitude
  // lies between pcoef(467) and pcoef(354).
  f.statements.push_back(other_weights_between(2, 467, 354, bind, source));
  f.statements.push_back(column_sums_not_zero(0.0, bind, source));
  // On the unit scale of the design vector, theta(k) (xupp(k) - xlow(k))^1.9: 0.001 for 95
  // inputs, 1 for inputs 5 and 38, above 6 for input 37 and between 0.001 and 1 for the rest.
  spread_classes unit;
  unit.design_widths = true;
  unit.at_floor = input_runs({{1, 4}, {7, 7}, {9, 13}, {15, 17}, {19, 20}, {22, 28}, {31, 31}, {33, 33}, {35, 35},
                              {41, 60}, {63, 70}, {72, 81}, {83, 83}, {85, 92}, {94, 94}, {96, 97}, {99, 110},
                              {112, 112}, {115, 115}, {119, 124}});
  unit.at_one = {5, 38};
  unit.above_one = {37};
  unit.above_one_from = 6.0;
  f.statements.push_back(theta_in_spread_classes(unit, bind, source));
  // "Within the bounds every weighted distance stays below 9.5".
  f.statements.push_back(widest_distance_within(0.0, 9.5, bind, source));
  f.recipe.seed = 22;
  f.recipe.shapes_tried = 40;
  f.recipe.response_amplitude = 2.0;
  f.recipe.noise_amplitude = 5.0;
  f.recipe.lattice_values = 120;
  f.recipe.block_size = 10;
  f.recipe.residual_weight = 256.0;
  f.recipe.tolerance_share = 0.05;
  f.recipe.pins_in_shape = true;
  f.recipe.measured_share = 0.8;
  return f;
}

}  // namespace

const model_facts& g22_model_facts() {
  static const model_facts facts = make_g22_facts();
  return facts;
}

}  // namespace quivane::datagen
