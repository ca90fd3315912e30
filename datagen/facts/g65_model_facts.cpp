// The facts of constraint model g65: 44 inputs from xrrrr, the 218 points of sample_set_g56,
// a constant trend and plain output. Its values at its sample points lie near two-place
// decimals (four of them stated), its outputs at three given inputs are stated to ten
// decimals, and its weights are those of the constant-trend kriging fit of those values.
#include "datagen/facts/g63_group_facts.h"
#include "datagen/properties/kriging_weights.h"
#include "datagen/properties/model_value_statements.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;
const char* const source = "constraint model g65";

std::vector<double> g65_theta() {
  return {
      /*  1 */ 0.198330231813682, 0.0749212644889348, 0.000462835441774405, 0.000462835441774405,
      /*  5 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.0111275970461086,
      /*  9 */ 0.000462835441774405, 0.073610891930107, 0.462835441774405, 1.55657831260775,
      /* 13 */ 0.000462835441774405, 0.0116301080615168, 0.000462835441774405, 0.000462835441774405,
      /* 17 */ 4.42477150945389, 0.462835441774405, 0.000462835441774405, 0.261157034479209,
      /* 21 */ 0.0519911262673681, 0.000462835441774405, 0.083330057963315, 0.000462835441774405,
      /* 25 */ 0.000462835441774405, 0.302651396063131, 0.228529774679385, 0.462835441774405,
      /* 29 */ 0.0127860931967172, 0.462835441774405, 0.462835441774405, 0.0136614181705564,
      /* 33 */ 0.000462835441774405, 0.0128029974786629, 0.111755703134371, 0.000462835441774405,
      /* 37 */ 0.394063268739765, 0.000462835441774405, 0.0701429199977567, 0.000462835441774405,
      /* 41 */ 0.462835441774405, 0.462835441774405, 0.000462835441774405, 0.000327327309140129,
  };
}

theta_properties g65_theta_properties() {
  theta_properties t;
  t.minimum_index = 44;
  t.maximum_index = 17;
  t.distinct_count = 21;
  t.repeats = {{{3, 4, 5, 6, 7, 9, 13, 15, 16, 19, 22, 24, 25, 33, 36, 38, 40, 43}}, {{11, 18, 28, 30, 31, 41, 42}}};
  t.above = 1.0;
  t.above_indices = {12, 17};
  t.largest_two = {12, 17};
  return t;
}

std::vector<given_weight> g65_given_pcoef() {
  // pcoef(146) is stated as the smallest magnitude alone; its sign is ours.
  return {
      {1, -0.841004710256038},  {2, -4.96855912077427},  {3, 3.40269771303499},   {113, -150.128566628358},
      {121, 190.478166367507},  {133, -197.397697703244}, {146, 0.0762712566257393, true},
      {149, 164.227520743449},  {165, -136.845029927642}, {186, -131.406636773349}, {208, 104.958191544144},
      {216, 11.2373097120509},  {217, 19.1626873483416},  {218, -35.1595433613765},
  };
}

pcoef_properties g65_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{133, aim};
  p.maximum_index = stated<int>{121, aim};
  p.positive_count = stated<int>{110, aim};
  p.negative_count = stated<int>{108, aim};
  p.none_zero = stated<bool>{true, aim};
  p.smallest_magnitude_index = stated<int>{146, aim};
  // "the exact sum of the stored values is about -5.3e-13, 2.7e-15 of the largest magnitude"
  p.exact_sum = stated<approximate>{{-5.3e-13, 0.05e-13}, aim};
  p.sum_ratio_to_largest = stated<approximate>{{-2.7e-15, 0.05e-15}, aim};
  return p;
}

// Within 1e-12 of a two-place decimal at every point: a target but at the four stated
// values, which bind (rows 1 and 218 among them; the solver puts row 2 on the grid with the
// rest).
sample_value_grid g65_sample_values() {
  sample_value_grid g;
  g.decimals = 2;
  g.absolute = 1e-12;
  g.tag = aim;
  g.pinned = {{1, 9.47}, {24, 33.42}, {37, 0.58}, {218, 3.04}};
  return g;
}

// Outputs to ten decimals: half a unit of the tenth place.
std::vector<reference_output> g65_references() {
  std::vector<reference_output> r = g63_group_far_and_non_finite({1000.0});
  std::vector<double> centre(44, 1.45);
  centre[43] = 1.6;
  r.push_back({"centre", centre, output_kind::value, 6.2155198732, 5e-11, bind});
  r.push_back({"lower_bounds", g63_group_design_at(0.0), output_kind::value, 12.3885669253, 5e-11, bind});
  r.push_back({"upper_bounds", g63_group_design_at(1.0), output_kind::value, 11.4397088847, 5e-11, bind});
  // "with xin(17) = 20.0 and all other inputs finite, every sum exceeds 1,000"
  std::vector<double> x = g63_group_design_at(0.5);
  x[16] = 20.0;
  r.push_back({"input_17_at_20", x, output_kind::trend_exactly, 0, 0, bind});
  return r;
}

model_facts make_g65_facts() {
  model_facts f = g63_group_frame("g65", 0, 12.2046058846348, 54.554017946826, 0.0, g65_theta());
  f.given_pcoef = g65_given_pcoef();
  f.pcoef = g65_pcoef_properties();
  f.theta_stats = g65_theta_properties();
  f.sample_values = g65_sample_values();
  f.references = g65_references();
  f.statements.push_back(sample_value_extremes(37, 24, 0, aim, source));
  // "beta(0) = (1'R^-1 y)/(1'R^-1 1) to a relative 3e-15, pcoef = R^-1(y - beta(0)·1) to
  // 2e-11 in each element, and sigmasqr = (y - beta(0)·1)'R^-1(y - beta(0)·1)/218 ... to a
  // relative 6e-15"
  f.statements.push_back(kriging_weights_of_decimals(2, 2e-11, 3e-15, aim, source));
  f.statements.push_back(sigmasqr_of_weights(6e-15, aim, source));
  f.statements.push_back(weights_of_at_most_digits(15, aim, source));
  f.recipe.seed = 65;
  f.recipe.shapes_tried = 8;
  f.recipe.lattice_values = 120;
  f.recipe.block_size = 10;
  f.recipe.residual_weight = 256.0;
  f.recipe.tolerance_share = 0.5;
  f.recipe.response_amplitude = 2.0;
  f.recipe.noise_amplitude = 2.5;
  return f;
}

}  // namespace

const model_facts& g65_model_facts() {
  static const model_facts facts = make_g65_facts();
  return facts;
}

}  // namespace quivane::datagen
