// The facts of constraint model g37: 124 inputs, the 514 points of g22 to g55, a
// constant trend and log output. Every value here is transcribed as stated; the tags say which
// properties bind the generated weights and which are targets.
#include <limits>

#include "datagen/facts/g31_group_facts.h"
#include "datagen/facts/reference_inputs.h"
#include "datagen/properties/model_value_statements.h"
#include "datagen/properties/point_subset_statements.h"
#include "datagen/properties/term_sum_statements.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;

// 0.000462835441774405 at every input not listed.
std::vector<double> g37_theta() {
  return common_theta_but({
      {1, 0.00064454530555502}, {4, 0.00285601875386781}, {5, 0.0352738060184161}, {6, 0.00335985671907202},
      {10, 0.000364877471230023}, {12, 0.000590986762985548}, {22, 0.00254977957045264}, {24, 0.000913227845032553},
      {28, 0.000645641083641114}, {30, 0.00489887179659191}, {31, 0.000698661600603331}, {32, 0.0521639157810566},
      {33, 0.00301864706942651}, {36, 0.00372166934167714}, {37, 0.00171671732409758}, {38, 0.00103623110301923},
      {41, 0.0019320394900248}, {42, 0.0116393326844117}, {43, 0.00158537321743672}, {45, 0.0101635029277703},
      {46, 0.00119601370197809}, {49, 0.0195789867988828}, {53, 0.00746449409967346}, {54, 0.00304048103074322},
      {56, 0.000875163453345489}, {57, 0.000636809012278052}, {58, 0.0115811682909322}, {59, 0.0033418509331975},
      {61, 0.0174280644667816}, {62, 0.0210270081420771}, {63, 0.0107156072778606}, {64, 0.0107914862491231},
      {66, 0.0322909895561724}, {67, 0.00239118944227639}, {69, 0.020760845388589}, {70, 0.00100202320833389},
      {71, 0.00275496631502546}, {72, 0.0199802177962679}, {73, 0.00179113986073004}, {74, 0.0284840190278476},
      {75, 0.00185423007981882}, {76, 0.000707464334677111}, {77, 0.0030971099424056}, {78, 0.00458343249851111},
      {83, 0.00557444748848485}, {85, 0.00345487507808151}, {86, 0.000534412701159423}, {87, 0.00254424816734889},
      {89, 0.00046560082981772}, {90, 0.000998997200941938}, {92, 0.000771859047757023}, {93, 0.000693063740180778},
      {104, 0.00374795504797752}, {113, 0.000879031122757506}, {114, 0.00249716776801235}, {116, 0.0448077394700881},
      {117, 0.00268112729714031}, {118, 0.00168567532675621}, {119, 0.0335679311506389}, {120, 0.00869813658456409},
      {121, 0.000364877471230023}, {122, 0.618171169875313}, {123, 0.168528587467774}, {124, 0.001},
  });
}

std::vector<given_weight> g37_given_pcoef() {
  return {
      {1, -1.45182917003726},
      {2, -2.82189981029117},
      {3, -0.525175177225033},
      {4, 0.939788987532339},
      {5, -1.90604262715541},
      {6, -0.326374341858925},
      {21, -27.8582100965941},
      {316, -0.000535157803587762},
      {494, 15.7084063936397},
      {509, -1.81340951048709},
      {510, -17.8370997606313},
      {511, -11.224904459684},
      {512, -14.5191793802005},
      {513, -7.64844748635476},
      {514, 1.17594442744381},
  };
}

theta_properties g37_theta_properties() {
  theta_properties t;
  t.minimum_index = 10;
  t.maximum_index = 122;
  t.distinct_count = 64;
  t.repeats = {
      {{2, 3, 7, 8, 9, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 25, 26, 27, 29, 34, 35, 39, 40, 44, 47, 48, 50, 51, 52, 55, 60, 65, 68, 79, 80, 81, 82, 84, 88, 91, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 105, 106, 107, 108, 109, 110, 111, 112, 115}},
      {{10, 121}},
  };
  t.above = 1.0;
  t.above_indices = {};
  t.largest_two = {122, 123};
  return t;
}

pcoef_properties g37_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{21, bind};
  p.maximum_index = stated<int>{494, bind};
  p.positive_count = stated<int>{264, bind};
  p.negative_count = stated<int>{250, bind};
  p.none_zero = stated<bool>{true, bind};
  p.all_distinct = stated<bool>{true, bind};
  p.smallest_magnitude_index = stated<int>{316, aim};
  p.exact_sum = stated<approximate>{{2.59e-14, 0.005e-14}, aim};
  return p;
}

// Far from every point the value is offset + exp(beta(0)), which no weight reaches: the
// table test of the group checks it bit for bit.
std::vector<reference_output> g37_references() {
  return non_finite_give_nan();
}

model_facts make_g37_facts() {
  model_facts f = model_on_g22_set("g37", trend_kind::constant, 1, 2.64302543586074);
  f.sigmasqr = 0.0490021867047648;
  f.theta = g37_theta();
  f.beta.assign(125, 0.0);
  f.beta[0] = 3.18473138143527;
  f.given_pcoef = g37_given_pcoef();
  f.theta_stats = g37_theta_properties();
  f.pcoef = g37_pcoef_properties();
  // Six decimals to within 5e-12 at every point (values 21 to 51).
  f.sample_values = sample_value_grid{};
  f.sample_values->decimals = 6;
  f.sample_values->significant_digits = 13;
  f.sample_values->absolute = 5e-12;
  f.sample_values->tag = bind;
  f.sample_values->everywhere = true;
  f.references = g37_references();
  f.statements.push_back(signed_sum(true, 523.0, 0.5, aim, "constraint model g37, weights"));
  f.statements.push_back(signed_sum(false, -523.0, 0.5, aim, "constraint model g37, weights"));
  // "these values lie between about 21.1 (sample point 80) and 50.4 (sample point 114)".
  f.statements.push_back(sample_value_extremes(80, 114, 0, aim, "constraint model g37, weights"));
  f.statements.push_back(sample_values_reach(21.1, 50.4, 1, aim, "constraint model g37, weights"));
  // "at the lower bounds, the upper bounds, the midpoints and the sample points, the partial
  // sums of step 6 move between about 45 and 73 away from beta(0), while the final predictor
  // stays within 0.7 of it".
  term_sum_shape partial;
  partial.inputs = {xopt_at(0.0), xopt_at(1.0), xopt_at(0.5)};
  partial.at_sample_points = true;
  partial.figures = {{term_measure::largest_running, term_statistic::lowest, {45.0, 0.5}},
                     {term_measure::largest_running, term_statistic::highest, {73.0, 0.5}},
                     {term_measure::final_magnitude, term_statistic::highest, {0.35, 0.35}}};
  f.statements.push_back(term_sums("partial_sums", partial, aim, "constraint model g37, weights"));
  f.recipe.seed = 61;
  f.recipe.shapes_tried = 3;
  f.recipe.response_amplitude = 0.2;
  f.recipe.noise_amplitude = 0.01;
  f.recipe.lattice_values = 240;
  f.recipe.block_size = 20;
  f.recipe.residual_weight = 256.0;
  f.recipe.tolerance_share = 0.5;
  f.recipe.ridge = 1e-4;

  return f;
}

}  // namespace

const model_facts& g37_model_facts() {
  static const model_facts facts = make_g37_facts();
  return facts;
}

}  // namespace quivane::datagen
