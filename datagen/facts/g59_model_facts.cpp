// The facts of constraint model g59: the 44 inputs of xrrrr, the 218 points of sample_set_g56,
// a constant trend and plain output. Its free weights keep the range and the sums its
// description states; its values at the sample points lie near three-place decimals.
#include <limits>

#include "datagen/facts/g56_group_facts.h"
#include "datagen/properties/sample_value_range.h"
#include "datagen/properties/weight_order_statements.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;
const char* const source = "constraint model g59";

std::vector<double> g59_theta() {
  return {
      /*  1 */ 0.0318540337674934, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.179520490577376,
      /*  6 */ 0.941124063633755, 0.257756056789646, 0.132470603861273, 0.0327525926250883, 0.196120190197908,
      /* 11 */ 0.141269704840175, 0.143235649927171, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 16 */ 0.000462835441774405, 0.000462835441774405, 0.0420670515708555, 0.000462835441774405, 0.000462835441774405,
      /* 21 */ 0.0800410590831623, 0.000462835441774405, 0.0828534170444033, 0.0276812800260878, 0.000462835441774405,
      /* 26 */ 0.000462835441774405, 0.076194779213943, 0.000462835441774405, 0.000462835441774405, 0.00417717866770159,
      /* 31 */ 1.30311148067792, 0.000462835441774405, 0.0134799885343405, 0.000462835441774405, 0.65276123773539,
      /* 36 */ 0.0281450939120731, 0.000462835441774405, 0.00608901684629609, 0.0114233434891792, 0.000462835441774405,
      /* 41 */ 0.291538374506449, 0.128660121418359, 0.000462835441774405, 0.000327327309140129,
  };
}

theta_properties g59_theta_properties() {
  theta_properties t;
  t.minimum_index = 44;
  t.maximum_index = 31;
  t.distinct_count = 25;
  t.repeats = {
      {{2, 3, 4, 13, 14, 15, 16, 17, 19, 20, 22, 25, 26, 28, 29, 32, 34, 37, 40, 43}},
  };
  t.above = 1.0;
  t.above_indices = {31};
  t.largest_two = {6, 31};
  return t;
}

// Point 64's weight is given by its magnitude alone.
std::vector<given_weight> g59_given_pcoef() {
  return {
      {1, -4.15368532723279},  {2, 59.6072043456825},    {3, 7.76804936469936},   {4, -6.2641399919286},
      {5, -16.2431677790114},  {64, 160.984852312296, true}, {99, 666.344677101154}, {134, -513.004048035852},
      {135, -243.080817149414}, {216, -82.7161364322679}, {217, 209.84890279668},  {218, -109.17413142023},
  };
}

// "within the layout, grid, ranges, row structure and sums stated above": the range and the
// sums bind; counts and figures are targets.
pcoef_properties g59_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{134, bind};
  p.maximum_index = stated<int>{99, bind};
  p.positive_count = stated<int>{104, aim};
  p.negative_count = stated<int>{114, aim};
  p.none_zero = stated<bool>{true, aim};
  p.above_magnitude = 100.0;
  p.above_magnitude_count = stated<int>{62, aim};
  // "the exact sum of the 218 stored values is 8.1e-13, about 1.2e-15 of the largest magnitude"
  p.exact_sum = stated<approximate>{{8.1e-13, 0.05e-13}, aim};
  p.sum_ratio_to_largest = stated<approximate>{{1.2e-15, 0.05e-15}, aim};
  return p;
}

// Within 1e-9 of a decimal of at most three places, 21.1 at point 1 and 6.45 at point 19;
// binding at the rows given in full and at the stated points.
sample_value_grid g59_sample_values() {
  sample_value_grid g;
  g.decimals = 3;
  g.absolute = 1e-9;
  g.everywhere = false;
  g.binding_points = {1, 2, 19, 81, 218};
  g.pinned = {{1, 21.1}, {19, 6.45}};
  return g;
}

// Input 31 at 100 with the others in range; every input at 1e4, -1e4 or 1e200. Nearer, one
// input whose weighted distance from every point exceeds ln(666.344677101154) + 48 ln 2
// leaves every term below half the spacing of doubles at beta(0): input 31 at 6.5 beyond
// its range, input 2 (a weight of 0.000462835441774405) 420 beyond, input 44 480 beyond.
std::vector<reference_output> g59_references(const model_facts& f) {
  std::vector<reference_output> r = xrrrr_references(f);
  r.push_back({"input_31_at_100", xrrrr_with(xrrrr_row(1), 31, 100.0), output_kind::trend_exactly, 0, 0, bind});
  r.push_back({"input_31_at_8.7", xrrrr_with(xrrrr_row(1), 31, 8.7), output_kind::trend_exactly, 0, 0, bind});
  r.push_back({"input_2_at_422.2", xrrrr_with(xrrrr_row(1), 2, 422.2), output_kind::trend_exactly, 0, 0, bind});
  r.push_back({"input_44_at_482.5", xrrrr_with(xrrrr_row(1), 44, 482.5), output_kind::trend_exactly, 0, 0, bind});
  for (const auto& [name, fill] : {std::pair{"all_1e4", 1e4}, {"all_minus_1e4", -1e4}, {"all_1e200", 1e200}})
    r.push_back({name, std::vector<double>(xrrrr_inputs, fill), output_kind::trend_exactly, 0, 0, bind});
  return r;
}

model_facts make_g59_facts() {
  model_facts f = xrrrr_model("g59", trend_kind::constant, 0, 0.0, 35.7656278422742, 292.180255093383, g59_theta());
  const double inf = std::numeric_limits<double>::infinity();
  f.given_pcoef = g59_given_pcoef();
  f.pcoef = g59_pcoef_properties();
  f.theta_stats = g59_theta_properties();
  f.sample_values = g59_sample_values();
  f.references = g59_references(f);
  // "Their sums with the coordinates ... don't vanish for any input."
  f.statements.push_back(column_sums_not_zero(1e-6, bind, source));
  f.statements.push_back(block_range(1, 80, -160.984852312296, 160.984852312296, aim, source));
  f.statements.push_back(magnitude_band_count(200.0, inf, 25, aim, source));
  f.statements.push_back(sample_values_between(6.45, 1e9, 3, aim, source));
  f.statements.push_back(weights_of_at_most_digits(15, aim, source));
  f.recipe.seed = 1;
  f.recipe.shapes_tried = 12;
  f.recipe.response_amplitude = 8.0;
  f.recipe.noise_amplitude = 1.0;
  f.recipe.grid_by_lattice = true;
  return f;
}

}  // namespace

const model_facts& g59_model_facts() {
  static const model_facts facts = make_g59_facts();
  return facts;
}

}  // namespace quivane::datagen
