// The facts of constraint model g36: 124 inputs, the 514 points of g22 to g55, a
// constant trend and plain output. Every value here is transcribed as stated; the tags say which
// properties bind the generated weights and which are targets.
#include <limits>

#include "datagen/facts/g31_group_facts.h"
#include "datagen/facts/reference_inputs.h"
#include "datagen/properties/magnitude_sum.h"
#include "datagen/properties/median_magnitude_statements.h"
#include "datagen/properties/term_sum_statements.h"
#include "datagen/properties/theta_width_statements.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;

// 0.000462835441774405 at every input not listed.
std::vector<double> g36_theta() {
  return common_theta_but({
      {5, 0.00850942482736949}, {9, 0.00351463565562907}, {10, 0.00617710605737698}, {25, 0.000566599204724162},
      {30, 0.0176853659455145}, {32, 0.209702626350363}, {33, 0.00160060182465293}, {34, 0.0064317632422336},
      {37, 0.00376828712642264}, {41, 0.0039174523878339}, {42, 0.356331851875386}, {43, 0.00117409623774238},
      {45, 0.0328082831623684}, {46, 0.00253971511268496}, {49, 0.462835441774405}, {50, 0.000617535794499349},
      {52, 0.000576902152922442}, {56, 0.00654307394250769}, {59, 0.00100602183422829}, {64, 0.00325221962846574},
      {67, 0.000327327309140129}, {69, 0.00517506837385079}, {71, 0.00362309094903865}, {72, 0.0557172324576391},
      {74, 0.0135813581395545}, {75, 0.00112993239024489}, {80, 0.000636235375587019}, {81, 0.0143388760118947},
      {83, 0.00284225401238787}, {95, 0.000466691163740398}, {98, 0.00214240777380013}, {100, 0.17131702595016},
      {102, 0.00852030410827306}, {103, 0.00135612579466588}, {104, 0.0774467325415727}, {110, 0.0044385183741239},
      {112, 1.83310812287134}, {113, 0.000327327309140129}, {115, 0.000572150269451691}, {116, 0.000267943365634073},
      {117, 0.000267943365634073}, {118, 0.000364877471230023}, {119, 0.000364877471230023}, {120, 0.000858334629082228},
      {121, 0.000364877471230023}, {122, 0.00373213196614723}, {123, 0.00373213196614723}, {124, 0.001},
  });
}

std::vector<given_weight> g36_given_pcoef() {
  return {
      {1, 161.495778783243},
      {2, -781.463225686781},
      {3, -239.326839131046},
      {4, -1352.02919187996},
      {11, -6175.91494877818},
      {17, 4495.05385183268},
      {132, 1.10734613588348},
      {511, 65.4640111835601},
      {512, 3092.15568911172},
      {513, -1135.79419234386},
      {514, -2295.47672303609},
  };
}

theta_properties g36_theta_properties() {
  theta_properties t;
  t.minimum_index = 116;
  t.maximum_index = 112;
  t.distinct_count = 44;
  t.repeats = {
      {{1, 2, 3, 4, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 26, 27, 28, 29, 31, 35, 36, 38, 39, 40, 44, 47, 48, 51, 53, 54, 55, 57, 58, 60, 61, 62, 63, 65, 66, 68, 70, 73, 76, 77, 78, 79, 82, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 96, 97, 99, 101, 105, 106, 107, 108, 109, 111, 114}},
      {{67, 113}},
      {{116, 117}},
      {{118, 119, 121}},
      {{122, 123}},
  };
  t.above = 1.0;
  t.above_indices = {112};
  t.largest_two = {49, 112};
  return t;
}

pcoef_properties g36_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{11, aim};
  p.maximum_index = stated<int>{17, aim};
  p.positive_count = stated<int>{254, aim};
  p.negative_count = stated<int>{260, aim};
  p.none_zero = stated<bool>{true, aim};
  p.smallest_magnitude_index = stated<int>{132, aim};
  p.exact_sum = stated<approximate>{{-8e-12, 0.5e-12}, aim};
  return p;
}

// Beta(0) exactly once every input lies 3.3 above its upper bound or 3.25 below its lower
// bound, and far beyond.
std::vector<reference_output> g36_references() {
  std::vector<reference_output> r = non_finite_give_nan();
  r.push_back({"upper_bounds_plus_3.3", bounds_shifted(true, 3.3), output_kind::trend_exactly, 0, 0, bind});
  r.push_back({"lower_bounds_minus_3.25", bounds_shifted(false, -3.25), output_kind::trend_exactly, 0, 0, bind});
  r.push_back({"upper_bounds_plus_1000", bounds_shifted(true, 1000.0), output_kind::trend_exactly, 0, 0, bind});
  r.push_back({"all_1e200", every_input_at(1e200), output_kind::trend_exactly, 0, 0, bind});
  return r;
}

model_facts make_g36_facts() {
  model_facts f = model_on_g22_set("g36", trend_kind::constant, 0, 0.0);
  f.sigmasqr = 7575.20251012273;
  f.theta = g36_theta();
  f.beta.assign(125, 0.0);
  f.beta[0] = 564.860653176566;
  f.given_pcoef = g36_given_pcoef();
  f.theta_stats = g36_theta_properties();
  f.pcoef = g36_pcoef_properties();
  // The predictor interpolates its data: five decimals to within a few units of 1e-11.
  f.sample_values = sample_value_grid{};
  f.sample_values->decimals = 5;
  f.sample_values->significant_digits = 13;
  f.sample_values->absolute = 3e-11;
  f.sample_values->tag = bind;
  f.sample_values->everywhere = true;
  f.sample_values->pinned = {{313, 370.60809}};
  f.references = g36_references();
  f.statements.push_back(weights_of_at_most_digits(15, aim, "constraint model g36, weights"));
  // "sum of magnitudes about 3.2e5".
  f.statements.push_back(magnitude_sum_is(3.2e5, 0.05e5, aim, "constraint model g36, weights"));
  // The median magnitude over the second block (points 314 to 514) "about four times", over
  // the nine clustered points "about seven times" that over the 299 spread points (1 to 313
  // but the nine, 2, 120, 281, 309 and 313).
  const std::vector<int> nine = {4, 9, 11, 13, 17, 21, 27, 48, 204};
  std::vector<int> spread, second;
  for (int i = 1; i <= 313; ++i)
    if (std::find(nine.begin(), nine.end(), i) == nine.end() && i != 2 && i != 120 && i != 281 && i != 309 &&
        i != 313)
      spread.push_back(i);
  for (int i = 314; i <= 514; ++i) second.push_back(i);
  f.statements.push_back(median_magnitude_ratio("second_block", second, spread, {4.0, 0.5}, aim,
                                                "constraint model g36, weights"));
  f.statements.push_back(median_magnitude_ratio("nine_points", nine, spread, {7.0, 0.5}, aim,
                                                "constraint model g36, weights"));
  // "for any input inside the bounds the weighted distance of every point stays below 6.7".
  f.statements.push_back(corner_distances_below(6.7, aim, "constraint model g36, performance"));
  // "the 514 terms cancel heavily: the sum of their magnitudes is 26 to 900 times the final
  // value, the running total 2 to 50 times", in designs inside the bounds: the bounds, the
  // design of halves and the sample points.
  term_sum_shape cancel;
  cancel.inputs = {xopt_at(0.0), xopt_at(1.0), xopt_at(0.5)};
  cancel.at_sample_points = true;
  cancel.figures = {{term_measure::magnitude_ratio, term_statistic::lowest, {26.0, 0.5}},
                    {term_measure::magnitude_ratio, term_statistic::highest, {900.0, 50.0}},
                    {term_measure::running_ratio, term_statistic::lowest, {2.0, 0.5}},
                    {term_measure::running_ratio, term_statistic::highest, {50.0, 5.0}}};
  f.statements.push_back(term_sums("cancellation", cancel, aim, "constraint model g36, algorithms"));
  f.recipe.seed = 53;
  f.recipe.shapes_tried = 8;
  f.recipe.response_amplitude = 100.0;
  f.recipe.noise_amplitude = 1.0;
  f.recipe.lattice_values = 240;
  f.recipe.block_size = 20;
  f.recipe.residual_weight = 256.0;
  f.recipe.tolerance_share = 0.5;
  f.recipe.ridge = 1e-4;

  return f;
}

}  // namespace

const model_facts& g36_model_facts() {
  static const model_facts facts = make_g36_facts();
  return facts;
}

}  // namespace quivane::datagen
