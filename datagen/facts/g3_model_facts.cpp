// The facts of constraint model g3: the 96 xeeee inputs, the 188 points of g2's set, a
// constant trend and plain output. Its description binds every stated property of the
// supplied theta and pcoef. theta: the given values, g4's at the fixed inputs g2 holds a
// thousand times larger, and the rest invented: the floors 0.001 / r(k)^1.9 that g4 holds
// at inputs 67, 68, 77, 86, 87, 88 and 94 and g5 at 79, input 95 sized by the shares
// stated at points 1, 9 and 13, and the other twenty-four new values inside the bands their
// counts ask for (34 design weights of at most 0.001, 3 above 0.1): the third above 0.1 at
// input 38, sized for the smallest sum stated with the design inputs at 20, and the others
// near 0.001, so that point 123 correlates enough with its neighbours for its given weight.
#include <cmath>

#include "datagen/facts/xeeee_group_facts.h"
#include "datagen/properties/fixed_share_statements.h"
#include "datagen/properties/input_sum_statement.h"
#include "datagen/properties/model_value_statements.h"
#include "datagen/properties/point_subset_statements.h"
#include "datagen/properties/sample_value_range.h"
#include "datagen/properties/theta_band_statements.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;

const char* const source = "constraint model g3";

std::vector<double> g3_theta() {
  return {
      /*  1 */ 0.000493629147530498, 0.000462835441774405, 0.000462835441774405, 0.00184965357620444,
      /*  5 */ 0.000559284936945572, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  9 */ 0.000346745997346899, 0.00148725416088771, 0.0138252066059696, 0.000493629147530498,
      /* 13 */ 0.000462835441774405, 0.0022477852726444, 0.000462835441774405, 0.481682991601412,
      /* 17 */ 0.000582955803693328, 0.00159095809850595, 0.000462835441774405, 0.00216889864878719,
      /* 21 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 25 */ 0.0012002365160275, 2.39137718681972, 0.000462835441774405, 0.000462835441774405,
      /* 29 */ 0.00113165572565302, 0.000565413065452043, 0.000462835441774405, 0.00191478489702173,
      /* 33 */ 0.000462835441774405, 0.00186664813828178, 0.000462835441774405, 0.000462835441774405,
      /* 37 */ 0.00272675983836073, 0.454846120148687, 0.0013321813406406, 0.0010227058100096,
      /* 41 */ 0.00136701090956972, 0.00238845063228635, 0.000462835441774405, 0.00292955468441169,
      /* 45 */ 0.000493629147530498, 0.000462835441774405, 0.0017198385337817, 0.00151919555204267,
      /* 49 */ 0.00126567507428098, 0.000462835441774405, 0.000267943365634073, 0.000267943365634073,
      /* 53 */ 0.000364877471230023, 0.0010354790629197, 0.000364877471230023, 0.000386171755119532,
      /* 57 */ 0.0827716513977982, 0.00108898903428276, 0.001, 0.00671980121899303,
      /* 61 */ 0.00628814724861769, 0.00155735616705852, 0.390420193316609, 0.552692500445168,
      /* 65 */ 0.0416948507099562, 0.00265427361052306, 0.111276724838745, 0.00884487010423568,
      /* 69 */ 0.00367773926885457, 0.0292787157053753, 0.339247969657019, 0.0333535097917192,
      /* 73 */ 2.17869433859494, 0.00570309739234643, 0.0101969145569821, 0.0143063432478793,
      /* 77 */ 0.00245784744923917, 0.0333535097917192, 0.00165400050705199, 0.963865771704687,
      /* 81 */ 0.0292787157053753, 0.00671980121899303, 0.00671980121899303, 0.0292787157053753,
      /* 85 */ 0.163407276265445, 0.00583282572702404, 0.00916912006926176, 0.0341045028449769,
      /* 89 */ 0.0101969145569821, 0.0192502123790021, 0.0578266926734024, 0.00155735616705852,
      /* 93 */ 0.00671980121899303, 0.0177220886080999, 0.0971158525793819, 0.0873462881725071,
  };
}

theta_properties g3_theta_properties() {
  theta_properties t;
  t.minimum_index = 51;
  t.maximum_index = 26;
  t.distinct_count = 64;
  t.repeats = {
      {{1, 12, 45}},
      {{2, 3, 6, 7, 8, 13, 15, 19, 21, 22, 23, 24, 27, 28, 31, 33, 35, 36, 43, 46, 50}},
      {{51, 52}},
      {{53, 55}},
      {{60, 82, 83, 93}},
      {{62, 92}},
      {{70, 81, 84}},
      {{72, 78}},
      {{75, 89}},
  };
  t.above = 1.0;
  t.above_indices = {26, 73};
  t.largest_two = {26, 73};
  return t;
}

void add_theta_bands(model_facts& f) {
  const double inf = HUGE_VAL;
  f.statements.push_back(theta_band_count(1, 59, std::nextafter(0.000267943365634073, 0.0), 2.39137718681972, 59,
                                          bind, source));
  f.statements.push_back(theta_band_count(1, 59, 0.0, 0.001, 34, bind, source));
  f.statements.push_back(theta_band_count(1, 59, 0.1, inf, 3, bind, source));
  f.statements.push_back(theta_band_count(60, 96, std::nextafter(0.00155735616705852, 0.0), 2.17869433859494, 37,
                                          bind, source));
  f.statements.push_back(theta_band_count(60, 96, 1.0, inf, 1, bind, source));
  f.statements.push_back(theta_band_count(60, 96, 0.1, inf, 7, bind, source));
  f.statements.push_back(theta_design_fixed_apart(xeeee_first_fixed, bind, source));
}

std::vector<given_weight> g3_given_pcoef() {
  return {
      {1, 215.651899851995},    {2, 57.3938764250045},   {3, -989.315739346013}, {45, -9643.66867817062},
      {111, 8047.41780363896},  {123, -6765.88693802488}, {188, -12571.7354661325},
  };
}

pcoef_properties g3_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{188, bind};
  p.maximum_index = stated<int>{111, bind};
  p.positive_count = stated<int>{93, bind};
  p.negative_count = stated<int>{95, bind};
  p.none_zero = stated<bool>{true, bind};
  return p;
}

model_facts make_g3_facts() {
  model_facts f = xeeee_model("g3", 103.399081450788, 10795.1366299849);
  f.theta = g3_theta();
  f.theta_stats = g3_theta_properties();
  add_theta_bands(f);
  // exp(-share): 0.8914 at point 26, 0.8916 at 1 and 13, 0.919 to 0.992 at 72 points,
  // 0.9983 at 9, 114 and 149; the share from 0.00166 (9, 114, 149) to 0.115 (26).
  add_xeeee_shares(f, {{0.001655, 0.001665}, {0.99825, 0.99835}, {0.1145, 0.1155}, {0.89135, 0.89145},
                       {0.89155, 0.89165}, {0.9185, 0.9195}, {0.9915, 0.9925}}, source);
  const fixed_inputs fixed{xeeee_first_fixed, xeeee_fed_values()};
  f.statements.push_back(largest_fixed_product(fixed, xeeee_varied_points(), 71, 33, aim, source));
  f.statements.push_back(largest_fixed_product(fixed, xeeee_varied_points(), 96, 29, aim, source));
  f.statements.push_back(largest_fixed_product(fixed, xeeee_varied_points(), 63, 9, aim, source));
  f.given_pcoef = g3_given_pcoef();
  f.pcoef = g3_pcoef_properties();
  f.statements.push_back(index_order_sum_is(0x1p-35, bind, source));
  f.statements.push_back(largest_weights({188, 45, 111}, bind, source));
  f.statements.push_back(largest_weight_among("varied", xeeee_varied_points(), 123, bind, source));
  f.sample_values = xeeee_four_places(true);
  f.sample_values->pinned = {{1, 82.3201}, {3, 64.2637}};
  f.statements.push_back(sample_values_between(12.0928, 259.9382, 4, bind, source));
  f.statements.push_back(sample_values_reach(12.0928, 259.9382, 4, aim, source));
  f.references = xeeee_references(true);
  // "every design input at 20.0 and every fixed input at its fixed value: the smallest
  // weighted distance is then about 839"
  std::vector<double> at_20 = xeeee_point_3();
  for (int k = 0; k < xeeee_first_fixed - 1; ++k) at_20[static_cast<std::size_t>(k)] = 20.0;
  f.statements.push_back(smallest_sum_at("design_at_20", at_20, {839.0, 0.5}, aim, source));
  f.statements.push_back(weights_of_at_most_digits(15, aim, source));
  // Every value a little inside the stated range, every free weight below the largest at a
  // varied point.
  f.recipe = xeeee_range_recipe(12.2, 259.8, 6700.0);
  f.recipe.range_pins = {{107, 12.0928}, {84, 259.9382}};
  return f;
}

}  // namespace

const model_facts& g3_model_facts() {
  static const model_facts facts = make_g3_facts();
  return facts;
}

}  // namespace quivane::datagen
