// The facts of constraint model g61: the 44 inputs of xrrrr, the 218 points of sample_set_g56,
// a constant trend and plain output. Its free weights keep the stated range; its values at
// the sample points lie near three-place decimals, four of them stated.
#include <limits>

#include "datagen/facts/g56_group_facts.h"
#include "datagen/properties/model_value_statements.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;
const char* const source = "constraint model g61";

std::vector<double> g61_theta() {
  return {
      /*  1 */ 0.109723241245288, 0.22643460068811, 0.0314685543827848, 0.000462835441774405, 0.000462835441774405,
      /*  6 */ 0.000462835441774405, 0.262592791287962, 1.14331248626781, 0.000462835441774405, 0.000462835441774405,
      /* 11 */ 0.0841108267243188, 0.462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 16 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.0471375147573365,
      /* 21 */ 0.119697197429545, 0.000462835441774405, 0.000462835441774405, 0.085617464204777, 0.0161640646063677,
      /* 26 */ 0.826537506625675, 0.797840041378642, 0.000462835441774405, 0.000462835441774405, 0.00947667290807732,
      /* 31 */ 1.9751352145781, 0.0685639720424957, 0.000462835441774405, 0.000462835441774405, 2.02267141150414,
      /* 36 */ 0.000462835441774405, 0.000462835441774405, 0.00417989937739941, 0.381240624851542, 0.857299013280392,
      /* 41 */ 0.306880180760884, 0.00152924283428583, 0.000462835441774405, 0.154029344633783,
  };
}

theta_properties g61_theta_properties() {
  theta_properties t;
  t.minimum_index = 4;
  t.maximum_index = 35;
  t.distinct_count = 24;
  t.repeats = {
      {{4, 5, 6, 9, 10, 13, 14, 15, 16, 17, 18, 19, 22, 23, 28, 29, 33, 34, 36, 37, 43}},
  };
  t.above = 1.0;
  t.above_indices = {8, 31, 35};
  t.largest_two = {31, 35};
  return t;
}

std::vector<given_weight> g61_given_pcoef() {
  return {
      {1, -6.36684100273666}, {2, 10.3074141793792},  {3, -4.11831810896737},   {4, -17.6820671015626},
      {5, 18.0102428518888},  {99, 327.041711351364}, {133, -330.146409974367}, {218, -80.7948398619586},
  };
}

// "within the ranges stated there": the extremes bind; counts and figures are targets.
pcoef_properties g61_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{133, bind};
  p.maximum_index = stated<int>{99, bind};
  p.positive_count = stated<int>{95, aim};
  p.negative_count = stated<int>{123, aim};
  p.none_zero = stated<bool>{true, aim};
  p.above_magnitude = 100.0;
  p.above_magnitude_count = stated<int>{29, aim};
  // "about -3.2e-13, some 1e-15 of the largest magnitude"
  p.exact_sum = stated<approximate>{{-3.2e-13, 0.05e-13}, aim};
  p.sum_ratio_to_largest = stated<approximate>{{-1e-15, 0.5e-15}, aim};
  return p;
}

// Within 1e-11 of a decimal of at most three places: 30.4 at point 1, 37.8 at point 218,
// 8.47 at point 19 and 91.21 at point 70.
sample_value_grid g61_sample_values() {
  sample_value_grid g;
  g.decimals = 3;
  g.absolute = 1e-11;
  g.everywhere = false;
  g.binding_points = {1, 19, 70, 218};
  g.pinned = {{1, 30.4}, {19, 8.47}, {70, 91.21}, {218, 37.8}};
  return g;
}

// Input 35 at 1000 with the others at any finite values.
std::vector<reference_output> g61_references(const model_facts& f) {
  std::vector<reference_output> r = xrrrr_references(f);
  r.push_back({"input_35_at_1000", xrrrr_with(xrrrr_row(218), 35, 1000.0), output_kind::trend_exactly, 0, 0, bind});
  return r;
}

model_facts make_g61_facts() {
  model_facts f = xrrrr_model("g61", trend_kind::constant, 0, 0.0, 45.5640688848129, 351.825366067198, g61_theta());
  const double inf = std::numeric_limits<double>::infinity();
  f.given_pcoef = g61_given_pcoef();
  f.pcoef = g61_pcoef_properties();
  f.theta_stats = g61_theta_properties();
  f.sample_values = g61_sample_values();
  f.references = g61_references(f);
  f.statements.push_back(sample_value_extremes(19, 70, 0, aim, source));
  f.statements.push_back(magnitude_band_count(200.0, inf, 7, aim, source));
  f.statements.push_back(largest_at(7, {99, 133, 149, 156, 186, 191, 207}, aim, source));
  f.statements.push_back(weights_of_at_most_digits(15, aim, source));
  f.recipe.seed = 1;
  f.recipe.shapes_tried = 6;
  f.recipe.response_amplitude = 10.0;
  f.recipe.noise_amplitude = 1.0;
  f.recipe.tolerance_share = 0.5;
  f.recipe.grid_by_lattice = true;
  return f;
}

}  // namespace

const model_facts& g61_model_facts() {
  static const model_facts facts = make_g61_facts();
  return facts;
}

}  // namespace quivane::datagen
