// The facts of constraint model g67: 44 inputs from xrrrr, the 218 points of sample_set_g56,
// a constant trend and plain output; no value at its sample points is stated. Its
// description binds the free weights by their range and their zero sum; where the large
// ones sit, their counts and the correlations of its closest points are targets.
#include "datagen/facts/g63_group_facts.h"
#include "datagen/properties/kriging_weights.h"
#include "datagen/properties/model_value_statements.h"
#include "datagen/properties/spread_statements.h"
#include "datagen/properties/weight_order_statements.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;
const char* const source = "constraint model g67";

std::vector<double> g67_theta() {
  return {
      /*  1 */ 0.000462835441774405, 0.000462835441774405, 0.210755472929889, 0.000462835441774405,
      /*  5 */ 0.000462835441774405, 0.000462835441774405, 0.462835441774405, 0.000462835441774405,
      /*  9 */ 0.276310719346364, 0.000462835441774405, 0.861086286221001, 2.56286268540655,
      /* 13 */ 0.391439408516207, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 17 */ 0.140054102595891, 0.318710214714515, 0.000462835441774405, 0.00772553453060608,
      /* 21 */ 0.000462835441774405, 2.38793266892539, 0.000462835441774405, 0.113809656227372,
      /* 25 */ 0.462835441774405, 0.000462835441774405, 0.231904563863035, 0.000462835441774405,
      /* 29 */ 0.000462835441774405, 0.380958737819327, 0.462835441774405, 0.000462835441774405,
      /* 33 */ 0.000462835441774405, 0.000462835441774405, 4.62835441774405, 0.000462835441774405,
      /* 37 */ 4.62835441774405, 0.00497379586843038, 0.170658659064872, 0.000462835441774405,
      /* 41 */ 0.790691377728635, 0.000462835441774405, 0.000462835441774405, 0.000327327309140129,
  };
}

theta_properties g67_theta_properties() {
  theta_properties t;
  t.minimum_index = 44;
  t.maximum_index = 35;
  t.distinct_count = 19;
  t.repeats = {{{1, 2, 4, 5, 6, 8, 10, 14, 15, 16, 19, 21, 23, 26, 28, 29, 32, 33, 34, 36, 40, 42, 43}}, {{7, 25, 31}}, {{35, 37}}};
  t.above = 1.0;
  t.above_indices = {12, 22, 35, 37};
  t.largest_two = {35, 37};
  return t;
}

std::vector<given_weight> g67_given_pcoef() {
  return {
      {1, -0.886457000281864},  {2, 48.5796822531826},   {9, 0.0923241184075436},  {47, -18.6425998465119},
      {99, 77.5812194861229},   {113, 26.3081979178699}, {126, -87.794908727997},   {135, -171.362047121261},
      {156, -0.940489488590477}, {175, -79.1144275189542}, {204, 95.7633922554987}, {213, 94.2055899715603},
      {218, 26.9791851867111},
  };
}

pcoef_properties g67_pcoef_properties() {
  pcoef_properties p;
  // "they lie within the range stated above and sum to zero within rounding"
  p.minimum_index = stated<int>{135, bind};
  p.maximum_index = stated<int>{204, bind};
  p.positive_count = stated<int>{102, aim};
  p.negative_count = stated<int>{116, aim};
  p.none_zero = stated<bool>{true, aim};
  p.smallest_magnitude_index = stated<int>{9, aim};
  // "13 are 50 or more"
  p.above_magnitude_count = stated<int>{13, aim};
  p.above_magnitude = 50.0;
  // "The exact sum of the stored values is 1.3e-13, which is 7.4e-16 of the largest magnitude"
  p.exact_sum = stated<approximate>{{1.3e-13, 0.05e-13}, aim};
  p.sum_ratio_to_largest = stated<approximate>{{7.4e-16, 0.05e-16}, aim};
  return p;
}

std::vector<reference_output> g67_references() {
  // "All 44 inputs at 10.0 or at -1000.0: ... exactly beta(0,1) = 16.5297994597743."
  return g63_group_far_and_non_finite({10.0, -1000.0});
}

model_facts make_g67_facts() {
  model_facts f = g63_group_frame("g67", 0, 16.5297994597743, 105.619139743853, 0.0, g67_theta());
  f.given_pcoef = g67_given_pcoef();
  f.pcoef = g67_pcoef_properties();
  f.theta_stats = g67_theta_properties();
  f.references = g67_references();
  // "17 values are below 1 in magnitude"
  f.statements.push_back(magnitude_band_count(0.0, 1.0, 17, aim, source));
  std::vector<int> late;
  for (int i = 81; i <= 218; ++i) late.push_back(i);
  f.statements.push_back(largest_at(13, late, aim, source));
  // "Over points 1 to 80 every weight lies between -18.6425998465119 (point 47) and
  // 48.5796822531826 (point 2)"
  f.statements.push_back(block_range(1, 80, -18.6425998465119, 48.5796822531826, aim, source));
  f.statements.push_back(block_mean_magnitude(1, 80, 6.3, 0.05, aim, source));
  f.statements.push_back(block_mean_magnitude(81, 218, 22.6, 0.05, aim, source));
  // "the positive and the negative weights each add up to about 1.8e3 in magnitude"
  f.statements.push_back(signed_sum(true, 1800.0, 50.0, aim, source));
  f.statements.push_back(signed_sum(false, -1800.0, 50.0, aim, source));
  // 135 the largest magnitude, 126 the fourth and 175 the fifth; 213 the second largest.
  f.statements.push_back(largest_weights({135, 204, 213, 126, 175}, aim, source));
  f.statements.push_back(ranked_weight(2, true, 213, aim, source));
  // "the correlation factor between points 99 and 135 ... is 0.97, second only to that of
  // points 113 and 156 (0.975)"
  f.statements.push_back(correlation_entry(1, true, 113, 156, 0.975, 0.0005, aim, source));
  f.statements.push_back(correlation_entry(2, true, 99, 135, 0.97, 0.005, aim, source));
  f.statements.push_back(weights_of_at_most_digits(15, aim, source));
  f.recipe.seed = 67;
  f.recipe.shapes_tried = 40;
  f.recipe.response_amplitude = 1.0;
  f.recipe.noise_amplitude = 8.0;
  return f;
}

}  // namespace

const model_facts& g67_model_facts() {
  static const model_facts facts = make_g67_facts();
  return facts;
}

}  // namespace quivane::datagen
