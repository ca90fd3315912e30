// The facts of constraint model g62: the 44 inputs of xrrrr, the 218 points of sample_set_g56,
// a trend linear in every input (all 45 coefficients given) and log output
// (-51.215191637234 + exp(predictor)). Its weights meet both invariants of the linear
// trend; its outputs at the sample points lie near three-place decimals, five of them stated.
#include <cmath>
#include <limits>

#include "datagen/facts/g56_group_facts.h"
#include "datagen/properties/model_value_statements.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;
const char* const source = "constraint model g62";
constexpr double offset = -51.215191637234;

std::vector<double> g62_theta() {
  return {
      /*  1 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  6 */ 4.62835441774405, 0.000462835441774405, 3.43992168400071, 0.000462835441774405, 0.462835441774405,
      /* 11 */ 0.462835441774405, 0.462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 16 */ 0.000462835441774405, 0.000462835441774405, 1.87889460014037, 0.000462835441774405, 0.000462835441774405,
      /* 21 */ 0.000462835441774405, 4.62835441774405, 0.000462835441774405, 0.462835441774405, 0.000462835441774405,
      /* 26 */ 1.27456950569392, 0.218103513703526, 0.270350443618298, 0.000462835441774405, 0.000462835441774405,
      /* 31 */ 0.462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 1.36296392180903,
      /* 36 */ 0.000462835441774405, 0.000462835441774405, 0.462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 41 */ 0.462835441774405, 0.000462835441774405, 0.118430697125915, 0.000327327309140129,
  };
}

std::vector<double> g62_beta() {
  return {
      /*  0 */ 6.03580750311842,
      /*  1 */ -0.0161493669187392, 0.032682786517895, -0.000869675570742015, -0.00257690094710652, 0.0079286601468604,
      /*  6 */ 0.0516864585687999, -0.139372266182204, 0.0540402261727358, -0.105352797885199, 0.0476544323100979,
      /* 11 */ -0.0573567151261208, -0.122726068131199, 0.00491790883595148, -0.0071909885052214, -0.0207949404705899,
      /* 16 */ 0.00571683199015421, -0.0221705850505045, 0.0288781776911191, -0.0972843602832626, -0.011993316191637,
      /* 21 */ 0.0135232976883035, 0.0116393361263262, -0.0121355609251185, -0.0208297977018892, -0.0398287505729532,
      /* 26 */ -0.0367763074937898, 0.0517160689070439, -0.0132194522628889, 0.00936393933795548, -0.0444462126634918,
      /* 31 */ -0.221812911182354, 0.0145007410754067, 0.01587402501902, 0.0261773223882853, -0.148504591813147,
      /* 36 */ -0.0214089025847315, -0.0264656466391316, -0.0193701908135969, -0.00737476538906003, 0.00423427781480468,
      /* 41 */ -0.0315149915081843, -0.0123418434362248, -0.0278690415124328, -0.0114150398182696,
  };
}

theta_properties g62_theta_properties() {
  theta_properties t;
  t.minimum_index = 44;
  t.maximum_index = 6;
  t.distinct_count = 11;
  t.repeats = {
      {{1, 2, 3, 4, 5, 7, 9, 13, 14, 15, 16, 17, 19, 20, 21, 23, 25, 29, 30, 32, 33, 34, 36, 37, 39, 40, 42}},
      {{6, 22}},
      {{10, 11, 12, 24, 31, 38, 41}},
  };
  t.above = 1.0;
  t.above_indices = {6, 8, 18, 22, 26, 35};
  t.largest_two = {6, 22};
  return t;
}

std::vector<given_weight> g62_given_pcoef() {
  return {
      {1, 0.08873147957919},     {2, 0.0904357193109034},   {3, 0.0815669417955704},   {4, -0.0368967420148157},
      {5, -0.0190547027873516},  {6, 0.0312488963986862},   {121, 0.781692368783755},  {133, -0.754978452524286},
      {149, 1.02726701242689},   {161, -0.900020554499463}, {186, -1.30275576826386},  {208, -0.771718229987336},
      {212, 0.795527216209037},  {213, 0.191970103259427},  {214, 0.087034166483134},  {215, 0.111763695444264},
      {216, 0.266812198408665},  {217, 0.00465503411979707}, {218, -0.435234905485395},
  };
}

pcoef_properties g62_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{186, aim};
  p.maximum_index = stated<int>{149, aim};
  p.positive_count = stated<int>{110, aim};
  p.negative_count = stated<int>{108, aim};
  p.none_zero = stated<bool>{true, aim};
  // "the exact sum is below 3e-15 in magnitude": the first invariant, which binds.
  p.exact_sum = stated<approximate>{{0.0, 3e-15}, bind};
  return p;
}

// Within 1.5e-12 of a decimal of at most three places: 50.08 at point 1, 66.51 at point 2,
// 56.85 at point 218, 15.6 at point 19 and 118.42 at point 67.
sample_value_grid g62_sample_values() {
  sample_value_grid g;
  g.decimals = 3;
  g.absolute = 1.5e-12;
  g.everywhere = false;
  g.binding_points = {1, 2, 19, 67, 218};
  g.pinned = {{1, 50.08}, {2, 66.51}, {19, 15.6}, {67, 118.42}, {218, 56.85}};
  return g;
}

// Every input at 1000 leaves the trend -912.5816894859119, whose exponential is 0.0: the
// offset exactly; at -1000 the trend 924.6533044921488 overflows the exponential to +inf.
// Both are the trend's output, which needs no weight.
std::vector<reference_output> g62_references(const model_facts& f) {
  std::vector<reference_output> r = xrrrr_references(f);
  r.push_back({"all_1000", std::vector<double>(xrrrr_inputs, 1000.0), output_kind::trend_exactly, 0, 0, bind});
  r.push_back({"all_minus_1000", std::vector<double>(xrrrr_inputs, -1000.0), output_kind::trend_exactly, 0, 0, bind});
  return r;
}

model_facts make_g62_facts() {
  model_facts f = xrrrr_model("g62", trend_kind::linear, 1, offset, 6.03580750311842, 0.005576346003403, g62_theta());
  const double inf = std::numeric_limits<double>::infinity();
  f.beta = g62_beta();
  f.given_pcoef = g62_given_pcoef();
  f.pcoef = g62_pcoef_properties();
  f.theta_stats = g62_theta_properties();
  f.sample_values = g62_sample_values();
  f.references = g62_references(f);
  // "its magnitude is below 1e-15 times the sum of the magnitudes of the same 218 products"
  f.statements.push_back(orthogonal_to_trend(1e-15, 0.0, bind, source));
  f.statements.push_back(sample_value_extremes(19, 67, 0, aim, source));
  f.statements.push_back(magnitude_band_count(0.75, inf, 7, aim, source));
  f.statements.push_back(largest_weights({186, 149, 161, 212, 121, 208, 133}, aim, source));
  f.statements.push_back(weights_of_at_most_digits(15, aim, source));
  f.recipe.seed = 1;
  f.recipe.shapes_tried = 10;
  f.recipe.response_amplitude = 0.1;
  f.recipe.noise_amplitude = 0.01;
  f.recipe.tolerance_share = 0.8;
  f.recipe.grid_only_where_binding = true;
  return f;
}

}  // namespace

const model_facts& g62_model_facts() {
  static const model_facts facts = make_g62_facts();
  return facts;
}

}  // namespace quivane::datagen
