// The facts of constraint model g34: 124 inputs, the 514 points of g22 to g55, a
// constant trend and log output. Every value here is transcribed as stated; the tags say which
// properties bind the generated weights and which are targets.
#include <limits>

#include "datagen/facts/g31_group_facts.h"
#include "datagen/properties/median_magnitude_statements.h"
#include "datagen/properties/spread_statements.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;

// 0.000462835441774405 at every input not listed.
std::vector<double> g34_theta() {
  // Several entries differ from the common value only in late digits: input 18 has
  // 0.000462835441849139 against 0.000462835441774405. They count as values of their own, so
  // rounding the table would merge them and break the distinct count and the repeat groups.
  return common_theta_but({
      {3, 0.000561346999387008}, {4, 0.000677226076848582}, {5, 0.00523425523141847}, {8, 0.000538391358951897},
      {10, 0.000364877471230023}, {13, 0.000462835445805885}, {14, 0.000591047040329127}, {15, 0.000778927496115679},
      {16, 0.00058977398474628}, {17, 0.00140309710272019}, {18, 0.000462835441849139}, {32, 0.462835441774405},
      {37, 2.26701237657482}, {39, 0.0455991416204482}, {42, 1.17226807600862}, {43, 0.00823141560820525},
      {45, 0.0090370301044054}, {47, 0.000821553563138265}, {49, 0.0220947527344913}, {61, 0.00647962956191215},
      {62, 0.00134117590733197}, {64, 0.0145258739442816}, {66, 0.0331820537813051}, {67, 0.000327327309140129},
      {69, 0.00302367449378607}, {70, 0.00453463843803119}, {72, 0.0245518703591507}, {83, 0.00802152787233659},
      {85, 0.000462835451183272}, {87, 0.0118407914254601}, {88, 0.00731775224495271}, {89, 0.000560656616269163},
      {97, 0.000462835443120655}, {103, 0.00196272184929927}, {113, 0.000327327309140129}, {116, 0.000267943365634073},
      {117, 0.000267943365634073}, {118, 0.000364877471230023}, {119, 0.000364877471230023}, {120, 0.000364877472074184},
      {121, 0.000364877471230023}, {122, 0.00373213196614723}, {123, 0.00373213196614723}, {124, 0.001},
  });
}

std::vector<given_weight> g34_given_pcoef() {
  // All nine points named in the fine_points statement below have their weights given here, the
  // smallest in magnitude being point 21 with 0.9128. Whether they lie above the median therefore
  // depends on the generated weights alone.
  return {
      {1, -0.0105932210661892},
      {2, 3.96105919870226},
      {3, 0.592032552042095},
      {4, -5.44838225156231},
      {5, -0.142480586607817},
      {6, -0.0759425051815006},
      {7, 0.578397064607391},
      {8, -0.203437465515765},
      {9, -1.61495557660706},
      {11, 5.61294584901521},
      {13, 4.39970525211387},
      {17, -4.32934761905107},
      {21, 0.912848647118265},
      {27, -2.54650768022086},
      {48, 2.29561615141042},
      {204, 3.7087365065348},
      {226, 0.00334079003633442},
      {467, -9.23235683703546},
      {504, 8.67852034935922},
      {507, -1.52880351485472},
      {508, 6.0784261243278},
      {509, -0.21283532208416},
      {510, -3.8886602554042},
      {511, -0.992714540106807},
      {512, 5.59409303070272},
      {513, 3.54265750897696},
      {514, 7.83644050691746},
  };
}

theta_properties g34_theta_properties() {
  theta_properties t;
  // Inputs 116 and 117 share the smallest value, 0.000267943365634073; the lower index of the tie
  // is the one stated.
  t.minimum_index = 116;
  t.maximum_index = 37;
  // The table has 44 entries. The group of four repeats a value three times and the three pairs
  // once each, so 44 - 6 = 38 values remain, and the common one makes 39.
  t.distinct_count = 39;
  // Input 120 is left out of the second group on purpose: its 0.000364877472074184 differs from
  // the group's 0.000364877471230023 in the ninth significant digit.
  t.repeats = {
      {{1, 2, 6, 7, 9, 11, 12, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 33, 34, 35, 36, 38, 40, 41, 44, 46, 48, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 63, 65, 68, 71, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 84, 86, 90, 91, 92, 93, 94, 95, 96, 98, 99, 100, 101, 102, 104, 105, 106, 107, 108, 109, 110, 111, 112, 114, 115}},
      {{10, 118, 119, 121}},
      {{67, 113}},
      {{116, 117}},
      {{122, 123}},
  };
  t.above = 1.0;
  t.above_indices = {37, 42};
  t.largest_two = {37, 42};
  return t;
}

pcoef_properties g34_pcoef_properties() {
  pcoef_properties p;
  // Both extremes are given weights, so the generated ones must stay between -9.2324 and 8.6785.
  // The minimum is also the largest magnitude, the divisor of the ratio below.
  p.minimum_index = stated<int>{467, bind};
  p.maximum_index = stated<int>{504, bind};
  p.positive_count = stated<int>{247, aim};
  p.negative_count = stated<int>{267, aim};
  p.none_zero = stated<bool>{true, aim};
  p.all_distinct = stated<bool>{true, aim};
  p.smallest_magnitude_index = stated<int>{226, aim};
  // "2.5e-14 (2.8e-15 of the largest magnitude)": zero within the rounding of the weights
  // (1.1e-12). Both figures hold from 2.75e-15 * 9.23235683703546 = 2.5389e-14 to 2.55e-14.
  p.exact_sum = stated<approximate>{{2.5445e-14, 0.0055e-14}, bind};
  // Tied to the sum above through weight 467: 2.5445e-14 / 9.23235683703546 is about 2.756e-15,
  // inside the range 2.75e-15 to 2.85e-15.
  p.sum_ratio_to_largest = stated<approximate>{{2.8e-15, 0.05e-15}, aim};
  return p;
}

// Far from every point the value is offset + exp(beta(0)), which no weight reaches: the
// table test of the group checks it bit for bit.
std::vector<reference_output> g34_references() {
  return non_finite_give_nan();
}

model_facts make_g34_facts() {
  // The 1 selects log output and the last argument is the offset added after the exponential. Far
  // from all points the model gives exp(6.28058839693233) - 58.0488907698883, about 476.05.
  model_facts f = model_on_g22_set("g34", trend_kind::constant, 1, -58.0488907698883);
  f.sigmasqr = 0.0199425007973256;
  f.theta = g34_theta();
  f.beta.assign(125, 0.0);
  // This and the weights are in log units, not output units. The pinned 552.95593 at point 1
  // corresponds to ln(552.95593 + 58.04889), about 6.4151, only 0.135 above beta(0), which is why
  // the weights are so much smaller than those of the plain-output models.
  f.beta[0] = 6.28058839693233;
  f.given_pcoef = g34_given_pcoef();
  f.theta_stats = g34_theta_properties();
  f.pcoef = g34_pcoef_properties();
  // The grid has to be assigned before the lines below write into it through the arrow.
  f.sample_values = sample_value_grid{};
  f.sample_values->decimals = 5;
  f.sample_values->significant_digits = 13;
  f.sample_values->absolute = 1e-10;
  f.sample_values->tag = aim;
  // With this off, only the points listed next are held to the grid strictly, and
  // grid_only_where_binding in the recipe has to agree with it. The three binding points also
  // appear among the pinned values; the other six pinned points are not in the binding list.
  f.sample_values->everywhere = false;
  f.sample_values->binding_points = {1, 4, 514};
  f.sample_values->pinned = {{1, 552.95593}, {2, 289.25961}, {4, 279.74701}, {61, 203.73698}, {95, 775.73059}, {313, 313.9902}, {467, 279.80148}, {504, 275.14154}, {514, 297.07779}};
  f.references = g34_references();
  f.statements.push_back(weights_of_at_most_digits(15, bind, "constraint model g34, coefficients"));
  // "mean magnitude 1.31".
  f.statements.push_back(block_mean_magnitude(1, 514, 1.31, 0.005, aim, "constraint model g34, coefficients"));
  // "median magnitude 0.64"; the nine fine points' weights all above it.
  f.statements.push_back(median_magnitude({0.64, 0.005}, aim, "constraint model g34, coefficients"));
  f.statements.push_back(above_median_magnitude("fine_points", {4, 9, 11, 13, 17, 21, 27, 48, 204}, aim,
                                                "constraint model g34, coefficients"));
  // The two signed sums cancel, in line with the near-zero exact sum. Their magnitudes also fix
  // the mean stated above: 2 * 336.8372 / 514 is about 1.3107, within 0.005 of 1.31. Changing one
  // of these figures calls for checking the others.
  f.statements.push_back(signed_sum(true, 336.8372, 0.00005, aim, "constraint model g34, failure handling"));
  f.statements.push_back(signed_sum(false, -336.8372, 0.00005, aim, "constraint model g34, failure handling"));
  f.recipe.seed = 41;
  f.recipe.shapes_tried = 8;
  f.recipe.response_amplitude = 0.3;
  f.recipe.noise_amplitude = 0.01;
  f.recipe.lattice_values = 120;
  f.recipe.block_size = 10;
  f.recipe.residual_weight = 256.0;
  f.recipe.tolerance_share = 0.5;
  f.recipe.ridge = 0.1;
  f.recipe.grid_only_where_binding = true;

  return f;
}

}  // namespace

const model_facts& g34_model_facts() {
  // The function-local static delays the work until the facts are first asked for and does it
  // once, even when several threads call together.
  static const model_facts facts = make_g34_facts();
  return facts;
}

}  // namespace quivane::datagen
