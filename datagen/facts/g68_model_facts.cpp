// The facts of constraint model g68: 44 inputs from xrrrr, the 218 points of sample_set_g56,
// a constant trend and log output (-16.3637556288526 + exp(predictor)). At every sample
// point it reproduces a three-place response within a relative 2e-13 (eleven of them
// stated), and its outputs at four given inputs are stated bit for bit.
#include <limits>

#include "datagen/facts/g56_group_facts.h"
#include "datagen/facts/g63_group_facts.h"
#include "datagen/properties/kriging_weights.h"
#include "datagen/properties/model_value_statements.h"
#include "datagen/properties/sample_value_range.h"
#include "datagen/properties/spread_statements.h"
#include "datagen/properties/weight_order_statements.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;
const char* const source = "constraint model g68";

std::vector<double> g68_theta() {
  return {
      /*  1 */ 0.000462835441774405, 0.0481547346989482, 0.000462835441774405, 0.000462835441774405,
      /*  5 */ 0.000462835441774405, 0.462835441774405, 0.431422912471299, 0.462835441774405,
      /*  9 */ 0.462835441774405, 0.462835441774405, 0.113395482631466, 0.223717607526951,
      /* 13 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 17 */ 0.000462835441774405, 0.222354488304468, 0.293670862589372, 0.000462835441774405,
      /* 21 */ 0.000462835441774405, 0.462835441774405, 0.107318357355905, 0.0701873817375319,
      /* 25 */ 0.0111603739063611, 0.260116379781271, 0.438968190161915, 0.462835441774405,
      /* 29 */ 0.000462835441774405, 0.000462835441774405, 0.462835441774405, 0.000462835441774405,
      /* 33 */ 0.181778581468908, 0.0430202660830873, 0.416645504016881, 0.000462835441774405,
      /* 37 */ 0.110570413820883, 0.462835441774405, 0.000462835441774405, 0.039645405398343,
      /* 41 */ 0.462835441774405, 0.0118627631716086, 0.170764459679366, 0.124637328647992,
  };
}

theta_properties g68_theta_properties() {
  theta_properties t;
  t.minimum_index = 1;
  t.maximum_index = 6;
  t.distinct_count = 21;
  t.repeats = {{{1, 3, 4, 5, 13, 14, 15, 16, 17, 20, 21, 29, 30, 32, 36, 39}}, {{6, 8, 9, 10, 22, 28, 31, 38, 41}}};
  t.above = 0.1;
  t.above_indices = {6, 7, 8, 9, 10, 11, 12, 18, 19, 22, 23, 26, 27, 28, 31, 33, 35, 37, 38, 41, 43, 44};
  t.largest_two = {38, 41};
  return t;
}

std::vector<given_weight> g68_given_pcoef() {
  return {
      {1, 0.0840275299382398},  {2, -0.637627748343036},  {3, 0.249688361183273},   {4, -0.157335413066503},
      {5, 0.0168384747204401},  {99, 14.0711807530249},   {135, -11.6703968764691},  {165, 8.04356610283279},
      {186, -6.66345593054636}, {210, 6.93331927377597},  {214, 0.629108816276321},  {215, -1.34782232874871},
      {216, -2.49388918800958}, {217, -1.15662873409859}, {218, -0.0580766433761442},
  };
}

// The description leaves the weights and the responses to us "with the layout, grid,
// bounds, counts and relations stated above": their range, sign counts and the bound of
// points 1 to 80 bind.
pcoef_properties g68_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{135, bind};
  p.maximum_index = stated<int>{99, bind};
  p.positive_count = stated<int>{111, bind};
  p.negative_count = stated<int>{107, bind};
  p.none_zero = stated<bool>{true, bind};
  // "their exact sum is -9.587036026159623e-14, below 7e-15 of the largest magnitude"
  p.exact_sum = stated<approximate>{{-9.587036026159623e-14, 1e-29}, aim};
  p.sum_ratio_to_largest = stated<approximate>{{0.0, 7e-15}, aim};
  return p;
}

// Three-place responses within a relative 2e-13 at every point; eleven stated.
sample_value_grid g68_sample_values() {
  sample_value_grid g;
  g.decimals = 3;
  g.relative = 2e-13;
  g.tag = bind;
  g.pinned = {{1, 23.104},  {2, 34.502},  {44, 4.087},   {61, 51.361}, {80, 29.024}, {81, 13.236},
              {99, 28.208}, {112, 8.704}, {122, 47.128}, {135, 18.726}, {218, 28.237}};
  // The rows given in full never leave the grid; the exact conditions of the weights (the 15
  // given, the zero sum and the three outputs at designs) set one value each.
  g.binding_points = {1, 2, 81, 218};
  g.off_grid_at_most = 19;
  return g;
}

std::vector<reference_output> g68_references() {
  std::vector<reference_output> r = g63_group_far_and_non_finite({1000.0, -1000.0});
  // "when a single input is so large (for example 1e200, the other inputs 0.7)"
  std::vector<double> x = g63_group_design_at(0.0);
  x[0] = 1e200;
  r.push_back({"input_1_at_1e200", x, output_kind::trend_exactly, 0, 0, bind});
  // The worked values, bit for bit.
  r.push_back({"sample_point_1", xrrrr_row(1), output_kind::exact, 23.104000000000063, 0, bind});
  r.push_back({"design_0", g63_group_design_at(0.0), output_kind::exact, 29.22085591248655, 0, bind});
  r.push_back({"design_half", g63_group_design_at(0.5), output_kind::exact, 17.013226159921906, 0, bind});
  r.push_back({"design_1", g63_group_design_at(1.0), output_kind::exact, 24.760969883023776, 0, bind});
  return r;
}

model_facts make_g68_facts() {
  model_facts f = g63_group_frame("g68", 1, 3.7368839198944, 0.114969938843416, -16.3637556288526, g68_theta());
  f.given_pcoef = g68_given_pcoef();
  f.pcoef = g68_pcoef_properties();
  f.theta_stats = g68_theta_properties();
  f.sample_values = g68_sample_values();
  f.references = g68_references();
  const double inf = std::numeric_limits<double>::infinity();
  // "at most 0.637627748343036 in magnitude, at point 2; mean magnitude 0.192"
  f.statements.push_back(block_range(1, 80, -0.637627748343036, 0.637627748343036, bind, source));
  f.statements.push_back(block_mean_magnitude(1, 80, 0.192, 0.0005, aim, source));
  f.statements.push_back(block_mean_magnitude(81, 218, 1.361, 0.0005, aim, source));
  // "all 55 weights above 1 in magnitude belong to points 86 to 218"
  f.statements.push_back(magnitude_band_count(1.0, inf, 55, bind, source));
  std::vector<int> late;
  for (int i = 86; i <= 218; ++i) late.push_back(i);
  f.statements.push_back(largest_at(55, late, aim, source));
  f.statements.push_back(largest_weights({99, 135, 165, 210, 186}, aim, source));
  // yj between -97.89183804842514 and 105.36560588821385 for finite inputs: beta(0) plus the
  // sums of the negative and the positive weights.
  f.statements.push_back(signed_sum(true, 105.36560588821385 - 3.7368839198944, 1e-12, aim, source));
  f.statements.push_back(signed_sum(false, -97.89183804842514 - 3.7368839198944, 1e-12, aim, source));
  // "the 218 values v(i) are distinct: ... 44: 4.087 (the smallest); 61: 51.361 (the largest)
  // ... Their mean is 25.0272 and their median 23.581."
  f.statements.push_back(sample_value_extremes(44, 61, 0, bind, source));
  f.statements.push_back(sample_values_between(4.087, 51.361, 3, bind, source));
  f.statements.push_back(sample_value_extremes(44, 61, 218, aim, source));
  f.statements.push_back(sample_value_centre(25.0272, 0.00005, 23.581, 0.0005, aim, source));
  // pcoef = R^-1(y - beta(0)·1) "to within 1e-13 of the largest weight" and beta(0) the GLS
  // mean "to a relative 1e-15", with y(i) = ln(v(i) - offset).
  f.statements.push_back(kriging_weights_of_decimals(3, 1e-13 * 14.0711807530249, 1e-15, aim, source));
  // "off-diagonal entries from 0.0007675455656800723 for points 1 and 150 to
  // 0.9846627612798627 for points 113 and 156"
  f.statements.push_back(correlation_entry(1, false, 1, 150, 0.0007675455656800723, 0.0, aim, source));
  f.statements.push_back(correlation_entry(1, true, 113, 156, 0.9846627612798627, 0.0, aim, source));
  f.recipe.seed = 68;
  f.recipe.shapes_tried = 20;
  f.recipe.response_amplitude = 0.3;
  f.recipe.noise_amplitude = 0.2;
  f.recipe.convex_values = true;
  f.recipe.measured_share = 0.97;
  f.recipe.joint_exact_walk = true;
  return f;
}

}  // namespace

const model_facts& g68_model_facts() {
  static const model_facts facts = make_g68_facts();
  return facts;
}

}  // namespace quivane::datagen
