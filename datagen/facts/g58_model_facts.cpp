// The facts of constraint model g58: the 44 inputs of xrrrr, the 218 points of sample_set_g56,
// a constant trend and plain output. Its weights make it interpolate responses of at most
// three places at every sample point, which its description gives as their meaning.
#include <limits>

#include "datagen/facts/g56_group_facts.h"
#include "datagen/properties/weight_order_statements.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;
const char* const source = "constraint model g58";

std::vector<double> g58_theta() {
  return {
      /*  1 */ 0.000462835441774405, 0.00524309465621128, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  6 */ 0.000462835441774405, 0.0472700598585915, 0.113510181251867, 0.00179672077383282, 0.000462835441774405,
      /* 11 */ 0.133233568363501, 0.140816393908997, 0.000462835441774405, 0.000462835441774405, 0.00516615887603029,
      /* 16 */ 0.000462835441774405, 0.0403786787152064, 0.000462835441774405, 0.0123442190971549, 0.000462835441774405,
      /* 21 */ 0.12356109843675, 0.000462835441774405, 0.000462835441774405, 0.0466494384822758, 0.000462835441774405,
      /* 26 */ 0.00235650334526718, 0.161384553342688, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 31 */ 0.462835441774405, 0.000462835441774405, 0.0281973507142328, 0.000482249601153652, 0.30963352642307,
      /* 36 */ 0.00331747632865603, 0.113756408648431, 0.00326678365510633, 0.000462835441774405, 0.462835441774405,
      /* 41 */ 0.000462835441774405, 0.103067925118967, 0.000462835441774405, 0.0628687579617088,
  };
}

theta_properties g58_theta_properties() {
  theta_properties t;
  t.minimum_index = 1;
  t.maximum_index = 31;
  t.distinct_count = 23;
  t.repeats = {
      {{1, 3, 4, 5, 6, 10, 13, 14, 16, 18, 20, 22, 23, 25, 28, 29, 30, 32, 39, 41, 43}},
      {{31, 40}},
  };
  t.above = 1.0;
  t.above_indices = {};
  t.largest_two = {31, 40};
  return t;
}

std::vector<given_weight> g58_given_pcoef() {
  return {
      {1, -34.9109821645459},  {2, -13.1598001048402},   {3, 46.0488431698889},    {4, 34.4029988883689},
      {5, 99.5369980119183},   {70, -0.0524462413066438}, {113, -1769.42583219277}, {156, 1748.94445810234},
      {191, 1502.03567405257}, {197, -1573.82231562571},  {218, 40.2967842011606},
  };
}

// "the Data model gives their layout, range, invariants and meaning": the range, the
// distinct non-zero values and the zero sum bind; counts and figures are targets.
pcoef_properties g58_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{113, bind};
  p.maximum_index = stated<int>{156, bind};
  p.positive_count = stated<int>{107, aim};
  p.negative_count = stated<int>{111, aim};
  p.none_zero = stated<bool>{true, bind};
  p.all_distinct = stated<bool>{true, bind};
  p.smallest_magnitude_index = stated<int>{70, aim};
  // "about 9.2e-12, about 5e-15 of the largest magnitude"
  p.exact_sum = stated<approximate>{{9.2e-12, 0.05e-12}, aim};
  p.sum_ratio_to_largest = stated<approximate>{{5e-15, 0.5e-15}, aim};
  return p;
}

// Within 1e-10 of a decimal of at most three places at every sample point.
sample_value_grid g58_sample_values() {
  sample_value_grid g;
  g.decimals = 3;
  g.absolute = 1e-10;
  g.everywhere = true;
  g.tag = bind;
  return g;
}

// All inputs at 1000, or input 31 alone at 1000.
std::vector<reference_output> g58_references(const model_facts& f) {
  std::vector<reference_output> r = xrrrr_references(f);
  r.push_back({"all_1000", std::vector<double>(xrrrr_inputs, 1000.0), output_kind::trend_exactly, 0, 0, bind});
  r.push_back({"input_31_at_1000", xrrrr_with(xrrrr_row(2), 31, 1000.0), output_kind::trend_exactly, 0, 0, bind});
  return r;
}

model_facts make_g58_facts() {
  model_facts f = xrrrr_model("g58", trend_kind::constant, 0, 0.0, 70.0189934813137, 884.713374090451, g58_theta());
  f.given_pcoef = g58_given_pcoef();
  f.pcoef = g58_pcoef_properties();
  f.theta_stats = g58_theta_properties();
  f.sample_values = g58_sample_values();
  f.references = g58_references(f);
  f.statements.push_back(ranked_weight(2, true, 191, aim, source));
  f.statements.push_back(ranked_weight(2, false, 197, aim, source));
  f.statements.push_back(weights_of_at_most_digits(15, aim, source));
  f.recipe.seed = 1;
  f.recipe.shapes_tried = 40;
  f.recipe.response_amplitude = 20.0;
  f.recipe.noise_amplitude = 2.0;
  return f;
}

}  // namespace

const model_facts& g58_model_facts() {
  static const model_facts facts = make_g58_facts();
  return facts;
}

}  // namespace quivane::datagen
