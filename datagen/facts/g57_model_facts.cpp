// The facts of constraint model g57: the 44 inputs of xrrrr, the 218 points of sample_set_g56,
// a constant trend and plain output. Its free weights keep the zero sum; its values at the
// sample points lie near two-place decimals.
#include <limits>

#include "datagen/facts/g56_group_facts.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;
const char* const source = "constraint model g57";

std::vector<double> g57_theta() {
  return {
      /*  1 */ 0.0187802530879831, 0.00262929919668335, 0.000462835441774405, 0.0215144935277432, 0.00577304762255269,
      /*  6 */ 0.0847861169923752, 0.026230670826529, 0.0400491899953011, 0.000462835441774405, 0.000462835441774405,
      /* 11 */ 0.033683335890767, 0.130438774268975, 0.000462835441774405, 0.000827206046752617, 0.0128546190225422,
      /* 16 */ 0.000462835441774405, 0.00282052876722853, 0.000462835441774405, 0.079280357002236, 0.000462835441774405,
      /* 21 */ 0.00325102941290605, 0.000462835441774405, 0.000518633974951823, 0.0411819938042738, 0.000462835441774405,
      /* 26 */ 0.000462835441774405, 0.149004525170192, 0.000462835441774405, 0.000462835441774405, 0.0496088725138239,
      /* 31 */ 0.462835441774405, 0.000462835441774405, 0.00942339963867928, 0.000462835441774405, 0.304662008880173,
      /* 36 */ 0.021894752318675, 0.111226430964884, 0.00550217651367198, 0.00123267120528791, 0.178146875058903,
      /* 41 */ 0.000462835441774405, 0.025261296292403, 0.000462835441774405, 0.0657881008915327,
  };
}

theta_properties g57_theta_properties() {
  theta_properties t;
  t.minimum_index = 3;
  t.maximum_index = 31;
  t.distinct_count = 29;
  t.repeats = {
      {{3, 9, 10, 13, 16, 18, 20, 22, 25, 26, 28, 29, 32, 34, 41, 43}},
  };
  t.above = 1.0;
  t.above_indices = {};
  t.largest_two = {31, 35};
  return t;
}

std::vector<given_weight> g57_given_pcoef() {
  return {
      {1, 8.28228175743056},     {2, 187.949119072943},    {3, 79.8429935019488},   {9, -0.328517449765616},
      {156, 1771.72071206605},   {161, -1717.28722356806}, {216, -259.981838619843}, {217, -108.620662114178},
      {218, 171.129976563003},
  };
}

// "model data with the layout, ranges, grid and properties stated here (coordinates on the
// 0.05 grid within each input's range, 218 pairwise distinct points, weights that sum to zero
// within rounding error)": the ranges are the inputs' and the one property of the weights
// kept is the zero sum, which binds; extremes, counts and the figure of the sum are targets.
pcoef_properties g57_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{161, aim};
  p.maximum_index = stated<int>{156, aim};
  p.positive_count = stated<int>{115, aim};
  p.negative_count = stated<int>{103, aim};
  p.none_zero = stated<bool>{true, aim};
  p.smallest_magnitude_index = stated<int>{9, aim};
  // "about 8e-12, against a largest magnitude of 1771.72071206605"
  p.exact_sum = stated<approximate>{{8e-12, 0.5e-12}, aim};
  return p;
}

// Within 1.2e-11 of a decimal of at most two places (three at point 37: two places are at
// most three), 28.1 at point 1; binding at the rows given in full.
sample_value_grid g57_sample_values() {
  sample_value_grid g;
  g.decimals = 2;
  g.absolute = 1.2e-11;
  g.everywhere = false;
  g.binding_points = {1, 218};
  g.pinned = {{1, 28.1}};
  return g;
}

// A single finite input of magnitude 1e163 or more makes every power overflow.
std::vector<reference_output> g57_references(const model_facts& f) {
  std::vector<reference_output> r = xrrrr_references(f);
  r.push_back({"input_7_at_1e163", xrrrr_with(xrrrr_row(218), 7, 1e163), output_kind::trend_exactly, 0, 0, bind});
  r.push_back({"input_40_at_minus_1e163", xrrrr_with(xrrrr_row(1), 40, -1e163), output_kind::trend_exactly, 0, 0,
               bind});
  return r;
}

model_facts make_g57_facts() {
  model_facts f = xrrrr_model("g57", trend_kind::constant, 0, 0.0, 64.3493995295263, 564.871053259084, g57_theta());
  f.given_pcoef = g57_given_pcoef();
  f.pcoef = g57_pcoef_properties();
  f.theta_stats = g57_theta_properties();
  f.sample_values = g57_sample_values();
  f.references = g57_references(f);
  f.statements.push_back(weights_of_at_most_digits(15, aim, source));
  f.recipe.seed = 1;
  f.recipe.shapes_tried = 8;
  f.recipe.response_amplitude = 8.0;
  f.recipe.noise_amplitude = 1.0;
  f.recipe.tolerance_share = 0.5;
  f.recipe.grid_by_lattice = true;
  return f;
}

}  // namespace

const model_facts& g57_model_facts() {
  static const model_facts facts = make_g57_facts();
  return facts;
}

}  // namespace quivane::datagen
