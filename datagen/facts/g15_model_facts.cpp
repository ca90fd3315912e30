// The facts of constraint model g15: 124 inputs from xopt, the 544 points of its group, a
// constant trend and log output (-5.51 + exp(predictor)). Its description leaves the free
// weights to us with the invariants it states, which bind: its value at every sample point
// within 3e-12 of a two-place decimal, from 24.34 at point 86 to 54.19 at point 89, the
// zero sum and its figures, the column sums not zero and sigmasqr's relation to the weights.
#include <algorithm>

#include "datagen/facts/g10_group_facts.h"
#include "datagen/base/model_facts.h"
#include "datagen/facts/reference_inputs.h"
#include "datagen/properties/magnitude_sum.h"
#include "datagen/properties/model_value_statements.h"
#include "datagen/properties/output_statements.h"
#include "datagen/properties/sample_value_range.h"
#include "datagen/properties/theta_span_ends.h"
#include "datagen/properties/theta_spread_classes.h"
#include "datagen/properties/weight_order_statements.h"
#include "datagen/properties/weight_rank_statements.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;
const char* const source = "constraint model g15";

std::vector<double> g15_theta() {
  return {
      /*   1 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*   5 */ 0.0121080216933406, 0.00216579584596962, 0.000462835441774405, 0.000462835441774405,
      /*   9 */ 0.000462835441774405, 0.000364877471230023, 0.00393443450516568, 0.000634182811025687,
      /*  13 */ 0.000477901900742715, 0.00412350563956957, 0.000518704188316012, 0.000462835441774405,
      /*  17 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  21 */ 0.00939031421257107, 0.0390336764795829, 0.000462835441774405, 0.00711749326495148,
      /*  25 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  29 */ 0.000462835441774405, 0.000462835441774405, 0.000554806949163728, 0.0139852538770747,
      /*  33 */ 0.000462835441774405, 0.00139419543007668, 0.000462835441774405, 0.000508356995204347,
      /*  37 */ 0.000462835441774405, 0.0164295113233948, 0.00154965641250332, 0.00135233318563276,
      /*  41 */ 0.0123995782269436, 0.0451968979010036, 0.0177693184328421, 0.000462835441774405,
      /*  45 */ 0.00299522085906211, 0.00291619227427805, 0.000462835441774405, 0.000462835441774405,
      /*  49 */ 0.0584122200291699, 0.00597119994862674, 0.00479852226695154, 0.000791423104005155,
      /*  53 */ 0.000833052560088963, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  57 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  61 */ 0.000534872630030031, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  65 */ 0.000462835441774405, 0.000462835441774405, 0.000327327309140129, 0.000462835441774405,
      /*  69 */ 0.00487721349642639, 0.000462835441774405, 0.00294127572124499, 0.0214592075076309,
      /*  73 */ 0.000462835441774405, 0.000822412867305765, 0.000462835441774405, 0.0403283699382959,
      /*  77 */ 0.00806419278419589, 0.00691559378645694, 0.000462835441774405, 0.000462835441774405,
      /*  81 */ 0.000462835441774405, 0.000462835441774405, 0.00113865462199003, 0.000462835441774405,
      /*  85 */ 0.00193753565306018, 0.00375602599383576, 0.00601112301826166, 0.000462835441774405,
      /*  89 */ 0.00452660815067543, 0.0133196878690476, 0.0045643826266226, 0.00216938621321218,
      /*  93 */ 0.000858037868497131, 0.000462835441774405, 0.000521350088245966, 0.000462835441774405,
      /*  97 */ 0.000482282590828769, 0.000462835441774405, 0.000462835441774405, 0.285594749070411,
      /* 101 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.00127329473071031,
      /* 105 */ 0.000462835441774405, 0.000488607152673574, 0.000462835441774405, 0.00351452764838226,
      /* 109 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.382191200720814,
      /* 113 */ 0.000327327309140129, 0.000462835441774405, 0.000462835441774405, 0.000267943365634073,
      /* 117 */ 0.000267943365634073, 0.000364877471230023, 0.000364877471230023, 0.000364877471230023,
      /* 121 */ 0.000364877471230023, 0.00373213196614723, 0.00373213196614723, 0.001,
  };
}

// The 61 inputs of range 1.5 at their floor, 0.000462835441774405.
std::vector<int> floor_of_range_1_5() {
  return input_runs({{1, 4},   {7, 9},     {16, 20},   {23, 23},   {25, 30},   {33, 33},   {35, 35},
                     {37, 37}, {44, 44},   {47, 48},   {54, 60},   {62, 66},   {68, 68},   {70, 70},
                     {73, 73}, {75, 75},   {79, 82},   {84, 84},   {88, 88},   {94, 94},   {96, 96},
                     {98, 99}, {101, 103}, {105, 105}, {107, 107}, {109, 111}, {114, 115}});
}

// Every repeated value is a floor: ranges 1.5, 1.7, 1.8, 2.0 and 0.5.
theta_properties g15_theta_properties() {
  theta_properties t;
  t.minimum_index = 116;
  t.maximum_index = 112;
  t.distinct_count = 57;
  t.repeats = {
      {floor_of_range_1_5()},
      {{10, 118, 119, 120, 121}},
      {{67, 113}},
      {{116, 117}},
      {{122, 123}},
  };
  t.above = 1.0;
  t.above_indices = {};
  t.largest_two = {100, 112};
  return t;
}

// The 73 inputs at the floor 0.001 / (xupp - xlow)^1.9, written to 15 digits.
std::vector<int> g15_floor_inputs() {
  std::vector<int> at = floor_of_range_1_5();
  for (int k : {10, 118, 119, 120, 121, 67, 113, 116, 117, 122, 123, 124}) at.push_back(k);
  std::sort(at.begin(), at.end());
  return at;
}

// The telling rows, the largest magnitudes and the smallest, whose sign is not given.
std::vector<given_weight> g15_given_pcoef() {
  return {
      {1, 0.354805145101094},   {2, -0.250328713497631},  {3, -0.804431212923636},       {4, 9.05492362131549},
      {5, 0.632344594961657},   {11, -7.82240784808593},  {47, 0.00108014389754676, true}, {53, 7.96101161022033},
      {207, -8.97215376303254}, {363, 9.24303837983201},  {495, 9.85469551257243},       {543, -0.375463442779547},
      {544, 0.586479686597339},
  };
}

pcoef_properties g15_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{207, aim};
  p.maximum_index = stated<int>{495, aim};
  p.positive_count = stated<int>{279, aim};
  p.negative_count = stated<int>{265, aim};
  p.none_zero = stated<bool>{true, aim};
  p.smallest_magnitude_index = stated<int>{47, aim};
  // The zero sum is one of the invariants the free weights keep, with its figure.
  p.exact_sum = stated<approximate>{{-5.6e-15, 0.05e-15}, bind};
  return p;
}

// Two decimals within 3e-12 at every point; three of them stated.
sample_value_grid g15_sample_values() {
  sample_value_grid g;
  g.decimals = 2;
  g.absolute = 3e-12;
  g.tag = bind;
  g.everywhere = true;
  g.window = grid_window::centred;
  g.pinned = {{1, 29.22}, {86, 24.34}, {89, 54.19}};
  // The rows given in full never leave the grid; the exact conditions of the weights (the 13
  // given, the zero sum, the three outputs at the corners and the centre of the box, the sum
  // of magnitudes and sigmasqr) set one value each.
  g.binding_points = {1, 4, 16, 312, 316, 544};
  g.off_grid_at_most = 19;
  return g;
}

std::vector<reference_output> g15_references(const model_facts& f) {
  std::vector<reference_output> r = g10_group_references(f);
  r.push_back({"all_100", every_input_at(100.0), output_kind::trend_exactly, 0, 0, bind});
  r.push_back({"all_minus_1e6", every_input_at(-1e6), output_kind::trend_exactly, 0, 0, bind});
  r.push_back({"all_1e300", every_input_at(1e300), output_kind::trend_exactly, 0, 0, bind});
  r.push_back({"input_1_at_1e6", with_input(xopt_at(0.5), 1, 1e6), output_kind::trend_exactly, 0, 0, bind});
  // "To 12 significant digits": half a unit of the twelfth digit.
  r.push_back({"all_lower", xopt_at(0.0), output_kind::value, 18.0532308457, 5e-11, bind});
  r.push_back({"all_upper", xopt_at(1.0), output_kind::value, 61.0598681705, 5e-11, bind});
  r.push_back({"all_middle", xopt_at(0.5), output_kind::value, 40.5799972327, 5e-11, bind});
  return r;
}

model_facts make_g15_facts() {
  model_facts f = g10_group_model("g15", trend_kind::constant, 1, -5.51, 0.0161484688749409);
  f.theta = g15_theta();
  f.beta[0] = 3.55731579062866;
  f.given_pcoef = g15_given_pcoef();
  f.pcoef = g15_pcoef_properties();
  f.theta_stats = g15_theta_properties();
  f.sample_values = g15_sample_values();
  f.references = g15_references(f);
  // Far away the value is offset + exp(beta(0)), whose exact sum lies halfway between two
  // doubles and rounds to the even one.
  f.statements.push_back(
      output_about("far_value_all_1e6", every_input_at(1e6), {29.558938323603847, 0.0}, bind, source));
  // theta against the design widths: 73 inputs at the floor, the others strictly between
  // 0.001 and 1; computed back, a floor is 0.001 within a relative 1.1e-15.
  spread_classes widths;
  widths.design_widths = true;
  widths.at_floor = g15_floor_inputs();
  f.statements.push_back(theta_in_spread_classes(widths, bind, source));
  f.statements.push_back(theta_at_span_ends(g15_floor_inputs(), {}, 1.1e-15, bind, source));
  f.statements.push_back(sample_value_extremes(86, 89, 0, bind, source));
  f.statements.push_back(sample_values_between(24.34, 54.19, 2, bind, source));
  // "against a sum of magnitudes of 661"
  f.statements.push_back(magnitude_sum_is(661.0, 0.5, bind, source));
  // The trend is the constant alone: no column sum of the weights is zero.
  f.statements.push_back(column_sums_not_zero(0.0, bind, source));
  // (1/544) p'Rp is sigmasqr to 13 significant digits: half a unit of the 13th, 5e-15.
  f.statements.push_back(sigmasqr_of_weights(5e-15 / 0.0161484688749409, bind, source));
  f.statements.push_back(largest_weights({495, 363, 4, 207, 53, 11}, aim, source));
  f.statements.push_back(weights_of_at_most_digits(15, aim, source));
  // "15 significant digits for 498 values, 14 for 42 and 13 for 4"
  f.statements.push_back(weights_of_digits(15, 498, aim, source));
  f.statements.push_back(weights_of_digits(14, 42, aim, source));
  f.statements.push_back(weights_of_digits(13, 4, aim, source));
  f.recipe.seed = 1;
  f.recipe.shapes_tried = 40;
  f.recipe.weights_variance = true;
  f.recipe.convex_values = true;
  f.recipe.measured_share = 0.97;
  return f;
}

}  // namespace

const model_facts& g15_model_facts() {
  static const model_facts facts = make_g15_facts();
  return facts;
}

}  // namespace quivane::datagen
