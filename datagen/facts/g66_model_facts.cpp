// The facts of constraint model g66: 44 inputs from xrrrr, the 218 points of sample_set_g56,
// a constant trend and log output (1.28657 + exp(predictor)). Its description leaves the
// free weights to us with two invariants, which bind: the sum in index order is exactly
// -3 * 2^-47, and every value at a sample point lies within 2.5e-12 of a three-place decimal.
#include <cmath>

#include "datagen/facts/g63_group_facts.h"
#include "datagen/properties/model_value_statements.h"
#include "datagen/properties/sample_value_range.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;
const char* const source = "constraint model g66";

std::vector<double> g66_theta() {
  return {
      /*  1 */ 0.000462835441774405, 0.092866744609993, 0.0736486040006655, 0.000462835441774405,
      /*  5 */ 0.000462835441774405, 0.0587840371355415, 0.462835441774405, 0.0282464395435149,
      /*  9 */ 0.000462835441774405, 0.000462835441774405, 0.437500357212673, 0.214339653979701,
      /* 13 */ 0.0115921409124805, 0.00147439939384548, 0.000462835441774405, 0.000462835441774405,
      /* 17 */ 0.301211529260595, 0.0161722064418247, 0.0291834851906808, 0.247200954738862,
      /* 21 */ 0.00067627668951684, 0.000462835441774405, 0.0347271549055772, 0.157283349112754,
      /* 25 */ 0.000697634417415601, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 29 */ 0.000462835441774405, 0.121912898743891, 0.893949230076171, 0.000462835441774405,
      /* 33 */ 0.000462835441774405, 0.000462835441774405, 4.62835441774405, 0.000462835441774405,
      /* 37 */ 0.0156872017057471, 0.00852274821357217, 0.177635571644372, 0.0306914332392627,
      /* 41 */ 0.0453181982673633, 0.000462835441774405, 0.000462835441774405, 0.000327327309140129,
  };
}

theta_properties g66_theta_properties() {
  theta_properties t;
  t.minimum_index = 44;
  t.maximum_index = 35;
  t.distinct_count = 27;
  t.repeats = {{{1, 4, 5, 9, 10, 15, 16, 22, 26, 27, 28, 29, 32, 33, 34, 36, 42, 43}}};
  t.above = 1.0;
  t.above_indices = {35};
  t.largest_two = {31, 35};
  return t;
}

std::vector<given_weight> g66_given_pcoef() {
  return {
      {1, 1.70353138488898},    {2, 0.323016643617501},  {3, 1.12251939603493},   {4, -1.39124740200173},
      {5, -0.716466820043993},  {113, 28.2069017838587}, {115, -30.3997495818228}, {147, 33.6040431691713},
      {152, -24.2507950420297}, {186, -43.057299545903}, {218, -14.5663799337887},
  };
}

pcoef_properties g66_pcoef_properties() {
  pcoef_properties p;
  // "They lie between -43.057299545903 and 33.6040431691713"
  p.minimum_index = stated<int>{186, bind};
  p.maximum_index = stated<int>{147, bind};
  p.positive_count = stated<int>{109, aim};
  p.negative_count = stated<int>{109, aim};
  p.none_zero = stated<bool>{true, aim};
  p.all_distinct = stated<bool>{true, aim};
  return p;
}

sample_value_grid g66_sample_values() {
  sample_value_grid g;
  g.decimals = 3;
  g.absolute = 2.5e-12;
  g.tag = bind;
  // The rows given in full never leave the grid; the exact conditions of the weights (the 11
  // given and the zero sum) set one value each.
  g.binding_points = {1, 2, 81, 218};
  g.off_grid_at_most = 12;
  return g;
}

std::vector<reference_output> g66_references() {
  std::vector<reference_output> r = g63_group_far_and_non_finite({1000.0});
  // "for example 1e200 or -1e200 ... the result is then exactly offset(1) + exp(beta(0))"
  for (const auto& [name, v] : {std::pair{"input_1_at_1e200", 1e200}, std::pair{"input_1_at_minus_1e200", -1e200}}) {
    std::vector<double> x = g63_group_design_at(0.5);
    x[0] = v;
    r.push_back({name, x, output_kind::trend_exactly, 0, 0, bind});
  }
  return r;
}

model_facts make_g66_facts() {
  model_facts f = g63_group_frame("g66", 1, 1.10811396062719, 1.13446647691066, 1.28657, g66_theta());
  f.given_pcoef = g66_given_pcoef();
  f.pcoef = g66_pcoef_properties();
  f.theta_stats = g66_theta_properties();
  f.sample_values = g66_sample_values();
  f.references = g66_references();
  // "added in double precision from point 1 to point 218 they give exactly -3 × 2^-47"
  f.statements.push_back(index_order_sum_is(-3.0 * std::ldexp(1.0, -47), bind, source));
  // "these 218 numbers lie between 1.5 and 24.2"
  f.statements.push_back(sample_values_between(1.5, 24.2, 3, bind, source));
  f.statements.push_back(largest_weights({186, 147, 115, 113, 152}, aim, source));
  // "each of those sums below 480"
  f.statements.push_back(signed_sum(true, 240.0, 240.0, aim, source));
  f.statements.push_back(signed_sum(false, -240.0, 240.0, aim, source));
  f.statements.push_back(weights_of_at_most_digits(15, aim, source));
  f.recipe.seed = 66;
  f.recipe.shapes_tried = 20;
  f.recipe.response_amplitude = 0.4;
  f.recipe.noise_amplitude = 0.35;
  f.recipe.convex_values = true;
  f.recipe.off_grid_lattice = true;
  f.recipe.measured_share = 0.97;
  return f;
}

}  // namespace

const model_facts& g66_model_facts() {
  static const model_facts facts = make_g66_facts();
  return facts;
}

}  // namespace quivane::datagen
