// The facts of constraint model g8: 84 inputs from xssss, the 812 points of its group, a
// constant trend and log output (7.84424337217665 + exp(predictor)). Its description asks
// the weights to keep the ranges and invariants stated of them, so their extremes and
// their sum bind; the output near a number with two decimals binds at the rows given in
// full and at the two points whose value is stated.
#include "datagen/facts/g7_group_facts.h"
#include "datagen/facts/g10_group_facts.h"
#include "datagen/properties/model_value_statements.h"
#include "datagen/properties/reverse_order_difference.h"
#include "datagen/properties/sample_value_range.h"
#include "datagen/properties/theta_decimal_relations.h"
#include "datagen/properties/theta_span_ends.h"
#include "datagen/properties/weight_statements.h"
#include "datagen/properties/weighted_pair_distances.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;

const char* const source = "constraint model g8";

std::vector<double> g8_theta() {
  return {
      /*  1 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  5 */ 0.00609173351615257, 0.00147798317743524, 0.000462835441774405, 0.000462835441774405,
      /*  9 */ 0.189292077951657, 0.0207476222760402, 0.0541651592819922, 0.00084919721447583,
      /* 13 */ 0.00861765060699577, 0.000462835441774405, 0.462835441774405, 0.000462835441774405,
      /* 17 */ 0.036131904579382, 0.0232592092610814, 0.0326347407578394, 0.00902970849667107,
      /* 21 */ 0.0481176505965661, 0.0368458623755585, 0.0121252997766869, 0.0591097097745679,
      /* 25 */ 0.0828826117524036, 0.00536164935647761, 0.000462835441774405, 0.000462835441774405,
      /* 29 */ 0.144508038998277, 0.00121564010469586, 0.0261210347963856, 0.00437959417599466,
      /* 33 */ 0.0278963705951599, 0.000462835441774405, 0.462835441774405, 0.0348278039508608,
      /* 37 */ 0.000462835441774405, 0.00081267514281251, 0.0226966217086817, 0.000462835441774405,
      /* 41 */ 0.0562200687616705, 0.114262732581421, 0.00539531465757593, 0.0129008204210292,
      /* 45 */ 0.00647894320735212, 0.000462835441774405, 0.0417672748330529, 0.380503617987193,
      /* 49 */ 0.0875069458822124, 0.000717277355882493, 0.145174452586628, 0.000462835441774405,
      /* 53 */ 0.00294221526338122, 0.0088928292562578, 0.0262358587934138, 0.0223067673090225,
      /* 57 */ 0.000654715611138693, 0.00619654677998816, 0.0164724709273557, 0.0192502123790021,
      /* 61 */ 691.953474376662, 0.0412874301497836, 0.0778971160083907, 0.0101969145569821,
      /* 65 */ 0.0151722797434567, 4.67641333361165, 0.0192502123790021, 0.444444341855253,
      /* 69 */ 0.00606093951086349, 0.00197323638316731, 0.0039021602824347, 0.0274041021076362,
      /* 73 */ 1.73057078399883, 0.00730049210578523, 0.0412874301497836, 0.0778971160083907,
      /* 77 */ 0.00671980121899303, 2.6091260750495, 0.0578266926734024, 0.0192502123790021,
      /* 81 */ 0.0892929435509258, 0.0177220886080999, 0.00640505123854832, 0.030324162612143,
  };
}

theta_properties g8_theta_properties() {
  theta_properties t;
  t.minimum_index = 1;
  t.maximum_index = 61;
  t.distinct_count = 65;
  t.repeats = {
      {{1, 2, 3, 4, 7, 8, 14, 16, 27, 28, 34, 37, 40, 46, 52}},
      {{15, 35}},
      {{60, 67, 80}},
      {{62, 75}},
      {{63, 76}},
  };
  t.above = 1.0;
  t.above_indices = {61, 66, 73, 78};
  t.largest_two = {61, 66};
  return t;
}

std::vector<given_weight> g8_given_pcoef() {
  return {
      {1, 0.692165049753929},   {2, -2.4731084637762},  {3, 0.186034880199998},  {4, -4.1868206991694},
      {10, 4.52541841577521},   {11, -0.399633977325456}, {207, -0.00296962460247282}, {319, -99.1877341264077},
      {338, 76.726469954054},   {810, -5.96668268600893}, {811, 3.7861702185315},   {812, 2.61210341204153},
  };
}

// The ranges bind (the extremes, and the two magnitudes of 50 or more that bound the rest)
// and so does the sum within 2.3e-15 of the largest magnitude; the smallest magnitude and
// the counts are statistics, targets.
pcoef_properties g8_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{319, bind};
  p.maximum_index = stated<int>{338, bind};
  p.smallest_magnitude_index = stated<int>{207, aim};
  p.above_magnitude = 50.0;
  p.above_magnitude_count = stated<int>{2, bind};
  p.positive_count = stated<int>{411, aim};
  p.negative_count = stated<int>{401, aim};
  p.none_zero = stated<bool>{true, aim};
  p.all_distinct = stated<bool>{true, aim};
  // "-2.28e-13, that is 2.3e-15 of the largest magnitude": the figure to its digits is a
  // target, the bound binds. What rounds to the figure and keeps the bound, 2.3e-15 *
  // 99.1877341264077 = 2.28132e-13, runs from -2.28132e-13 to -2.275e-13: aim at its middle.
  p.exact_sum = stated<approximate>{{-2.27816e-13, 0.00316e-13}, aim};
  p.sum_ratio_to_largest = stated<approximate>{{0.0, 2.3e-15}, bind};
  return p;
}

// Within 2.3e-11 of a number with two decimals at every point, from 25 at point 475 to 105
// at point 82; it binds at the rows given in full and at those two points.
sample_value_grid g8_sample_values() {
  sample_value_grid g;
  g.decimals = 2;
  g.absolute = 2.3e-11;
  g.everywhere = false;
  g.binding_points = {1, 2, 31, 233, 812};
  g.pinned = {{82, 105.0}, {475, 25.0}};
  return g;
}

model_facts make_g8_facts() {
  model_facts f = g7_group_model("g8", 1, 7.84424337217665, 4.32803804277684, 0.115067888119405);
  f.theta = g8_theta();
  f.theta_stats = g8_theta_properties();
  f.given_pcoef = g8_given_pcoef();
  f.pcoef = g8_pcoef_properties();
  f.sample_values = g8_sample_values();
  f.references = g7_group_references();
  f.references.push_back(
      {"input_15_at_150", with_input(g7_group_xin_at(0.5), 15, 150.0), output_kind::trend_exactly, 0, 0, bind});
  f.statements.push_back(theta_at_span_ends({1, 2, 3, 4, 7, 8, 14, 16, 27, 28, 34, 37, 40, 46, 52, 60, 62, 63, 64,
                                             65, 67, 68, 69, 70, 71, 73, 74, 75, 76, 77, 79, 80, 82, 83, 84},
                                            {15, 35}, 3e-15, bind, source));
  // 0.001 / 1.5^1.9 and 1 / 1.5^1.9 written to 15 digits, 5 units from the double quotients.
  f.statements.push_back(theta_decimal_of_quotient(1, 0.001, 1.5, 5, bind, source));
  f.statements.push_back(theta_decimal_of_quotient(15, 1.0, 1.5, 5, bind, source));
  // "765 of the 812 magnitudes lie below 10, 257 below 1 and 4 below 0.01".
  f.statements.push_back(magnitude_band_count(0.0, 10.0, 765, aim, source));
  f.statements.push_back(magnitude_band_count(0.0, 1.0, 257, aim, source));
  f.statements.push_back(magnitude_band_count(0.0, 0.01, 4, aim, source));
  f.statements.push_back(sample_value_extremes(475, 82, 0, aim, source));
  f.statements.push_back(sample_values_between(25.0, 105.0, 2, aim, source));
  pair_distance_shape closest;
  closest.ranked = {{1, 328, 338, {}}};
  f.statements.push_back(weighted_pair_distances(closest, aim, source));
  f.statements.push_back(reverse_order_difference(812, {3.0e-12, 0.05e-12}, aim, source));
  f.statements.push_back(weights_of_at_most_digits(15, aim, source));
  f.recipe.seed = 1;
  f.recipe.shapes_tried = 4;
  f.recipe.response_amplitude = 0.2;
  f.recipe.noise_amplitude = 0.1;
  f.recipe.lattice_values = 120;
  f.recipe.block_size = 10;
  f.recipe.residual_weight = 16.0;
  f.recipe.tolerance_share = 0.5;
  // The values where the grid does not bind stay off it: those the exact conditions would
  // take off the grid otherwise carry weights beyond the bound of 50.
  f.recipe.grid_only_where_binding = true;
  return f;
}

}  // namespace

const model_facts& g8_model_facts() {
  static const model_facts facts = make_g8_facts();
  return facts;
}

}  // namespace quivane::datagen
