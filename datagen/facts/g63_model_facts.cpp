// The facts of constraint model g63: 44 inputs from xrrrr, the 218 points of sample_set_g56,
// a constant trend and log output (-97.42 + exp(predictor)); no value at its sample points
// is stated. Its description leaves the weights to us with the ranges, counts and
// invariants it states, so those bind.
#include "datagen/facts/g63_group_facts.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;
const char* const source = "constraint model g63";

std::vector<double> g63_theta() {
  return {
      /*  1 */ 0.000462835441774405, 0.0716845097565004, 0.0801223747355442, 0.000462835441774405,
      /*  5 */ 0.000462835441774405, 0.000462835441774405, 0.414867586345231, 1.11311840766856,
      /*  9 */ 0.0566822455417763, 0.0552189359867388, 0.398486981356321, 0.462835441774405,
      /* 13 */ 0.000462835441774405, 0.00208178878608344, 0.000462835441774405, 0.000462835441774405,
      /* 17 */ 0.0371593404233638, 0.34950762013161, 0.000462835441774405, 0.000462835441774405,
      /* 21 */ 0.0865575857408054, 0.0404388439947729, 0.000462835441774405, 0.108823870504564,
      /* 25 */ 0.0325027512095411, 0.462835441774405, 0.321199466532426, 0.000462835441774405,
      /* 29 */ 0.000462835441774405, 0.000462835441774405, 2.22605865913176, 0.000462835441774405,
      /* 33 */ 0.0025065582341996, 0.000462835441774405, 0.276516231480255, 0.00824986395055767,
      /* 37 */ 0.00824720731090052, 0.000462835441774405, 0.0672740910796447, 0.433188061776877,
      /* 41 */ 0.000462835441774405, 0.0284730692409509, 0.000462835441774405, 0.111536303391537,
  };
}

theta_properties g63_theta_properties() {
  theta_properties t;
  t.minimum_index = 1;
  t.maximum_index = 31;
  t.distinct_count = 26;
  t.repeats = {{{1, 4, 5, 6, 13, 15, 16, 19, 20, 23, 28, 29, 30, 32, 34, 38, 41, 43}}, {{12, 26}}};
  t.above = 1.0;
  t.above_indices = {8, 31};
  t.largest_two = {8, 31};
  return t;
}

std::vector<given_weight> g63_given_pcoef() {
  // pcoef(49) is stated as the smallest magnitude alone; its sign is ours.
  return {
      {1, 0.0482971145042232}, {2, 0.401608422372283},   {49, 8.81301011099614e-05, true},
      {99, 4.4825943923139},   {135, -5.20440177727324}, {218, -0.0706141612386464},
  };
}

pcoef_properties g63_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{135, bind};
  p.maximum_index = stated<int>{99, bind};
  p.positive_count = stated<int>{112, bind};
  p.negative_count = stated<int>{106, bind};
  p.none_zero = stated<bool>{true, bind};
  p.smallest_magnitude_index = stated<int>{49, bind};
  // "The exact sum of the stored values is about 1.1e-14, about 2e-15 of the largest magnitude"
  p.exact_sum = stated<approximate>{{1.1e-14, 0.05e-14}, bind};
  p.sum_ratio_to_largest = stated<approximate>{{2e-15, 0.5e-15}, aim};
  return p;
}

model_facts make_g63_facts() {
  model_facts f = g63_group_frame("g63", 1, 5.15912690006095, 0.0188955920413616, -97.42, g63_theta());
  f.given_pcoef = g63_given_pcoef();
  f.pcoef = g63_pcoef_properties();
  f.theta_stats = g63_theta_properties();
  // "all 44 inputs at 1000.0, say) yields exactly -97.42 + exp(5.15912690006095)"
  f.references = g63_group_far_and_non_finite({1000.0});
  // "the positive weights sum to about 44.5 and the negative ones to about -44.5"
  f.statements.push_back(signed_sum(true, 44.5, 0.05, aim, source));
  f.statements.push_back(signed_sum(false, -44.5, 0.05, aim, source));
  f.recipe.seed = 63;
  f.recipe.shapes_tried = 40;
  f.recipe.response_amplitude = 0.15063;
  f.recipe.noise_amplitude = 0.015063;
  return f;
}

}  // namespace

const model_facts& g63_model_facts() {
  static const model_facts facts = make_g63_facts();
  return facts;
}

}  // namespace quivane::datagen
