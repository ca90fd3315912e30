// The facts of constraint model g27: the 514-point set, a trend linear in all 124 inputs
// and log output. theta is given in full, beta in part: the other 98 slopes are invented
// under the stated rule (non-zero, distinct, 41 positive and 57 negative, inside the
// magnitudes of beta(87) and beta(62)) with a sum that the stated far trends ask for.
// pcoef is ours within the counts, signs, extremes, listed rows and invariants stated.
#include <limits>

#include "datagen/facts/g10_group_facts.h"
#include "datagen/facts/g22_group_facts.h"
#include "datagen/facts/g31_group_facts.h"
#include "datagen/facts/invented_slopes.h"
#include "datagen/properties/column_sum_statements.h"
#include "datagen/properties/magnitude_sum.h"
#include "datagen/properties/model_value_statements.h"
#include "datagen/properties/order_sensitivity_statements.h"
#include "datagen/properties/output_statements.h"
#include "datagen/properties/spread_statements.h"
#include "datagen/properties/theta_decimal_relations.h"
#include "datagen/properties/theta_spread_classes.h"
#include "datagen/properties/weight_rank_statements.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;
constexpr const char* source = "constraint model g27";

std::vector<double> g27_theta() {
  return common_theta_but({
      {1, 0.000947502134181972},  {4, 0.00114766615938716},  {10, 0.000364877471230023}, {54, 0.0116223021404192},
      {58, 0.013324935863071},    {59, 0.0622844019057088},  {63, 0.0244245017410927},   {66, 0.0698549975523369},
      {67, 0.0200868830332153},   {72, 0.00134084445178778}, {113, 0.000327327309140129}, {114, 0.010442738951766},
      {115, 0.00854236496354361}, {116, 0.0479244079264267}, {117, 0.0114697643074523},  {118, 0.0375073865811034},
      {119, 0.0343284699319508},  {120, 0.364877471230023},  {121, 0.000364877471230023}, {122, 3.73213196614723},
      {123, 0.704311439697497},   {124, 0.001},
  });
}

// The 26 given slopes; the sum of the other 98 follows from the far trends: with every
// input 10 below its lower bound the trend is 17.853 - 9.3 U "about 17.9", with every
// input 100 above it -85.594 + 100.7 U "about -86", so U lies in [-0.0090, 0.0003].
std::vector<double> g27_beta() {
  slope_rule r;
  r.d = 124;
  r.given = {
      {1, 0.000150714002036728},    {2, 3.01243579299158e-05},    {3, -3.96581252845521e-05},
      {4, -0.000954177805978351},   {10, 9.9262895752571e-05},    {54, -0.00229319664467719},
      {58, -0.00610517905922987},   {59, -0.00656243775381784},   {62, -0.00255099512791875},
      {63, 0.0065341344933882},     {66, -0.00481329394294111},   {67, -0.00279010494481387},
      {72, -0.000887172276466249},  {87, -6.68644608961001e-07},  {113, 7.8489863560979e-06},
      {114, -0.00243336407351798},  {115, -0.00285796332499936},  {116, -0.00581472903679002},
      {117, 0.00257439046002564},   {118, -0.00856273401107171},  {119, 0.00639964982829673},
      {120, -0.543548253323245},    {121, -0.000917588806508099}, {122, -0.253667517846578},
      {123, -0.110896260352734},    {124, -0.000526999824771866},
  };
  r.smallest = 6.68644608961001e-07;
  r.largest = 0.00255099512791875;
  r.positive = 41;
  r.negative = 57;
  r.sum = -0.004;
  r.tolerance = 1e-6;
  r.seed = 27;
  std::vector<double> beta = invent_slopes(r);
  beta.insert(beta.begin(), 10.3900663767637);
  return beta;
}

// Largest and smallest in magnitude, first and last rows.
std::vector<given_weight> g27_given_pcoef() {
  return {
      {1, 0.0244018325737393},   {2, 0.160811003462873},    {3, 0.0364490883263584},
      {21, -0.462252407313926},  {369, -2.02764826870565e-05}, {431, -0.51154723941976},
      {507, 0.502392507516247},  {509, -0.478000423627728}, {512, 1.86780309751932},
      {513, 0.417820183762253},  {514, -0.260116351408131},
  };
}

pcoef_properties g27_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{431, bind};
  p.maximum_index = stated<int>{512, bind};
  p.positive_count = stated<int>{254, bind};
  p.negative_count = stated<int>{260, bind};
  p.none_zero = stated<bool>{true, bind};
  p.all_distinct = stated<bool>{true, bind};
  p.smallest_magnitude_index = stated<int>{369, bind};
  // "the exact sum of the stored doubles is 1.07e-14", to its three digits.
  p.exact_sum = stated<approximate>{{1.07e-14, 0.005e-14}, bind};
  return p;
}

theta_properties g27_theta_properties() {
  theta_properties t;
  t.minimum_index = 113;
  t.maximum_index = 122;
  t.distinct_count = 22;
  std::vector<int> common;
  for (int k = 1; k <= 124; ++k)
    if (k != 1 && k != 4 && k != 10 && k != 54 && k != 58 && k != 59 && k != 63 && k != 66 && k != 67 && k != 72 &&
        k < 113)
      common.push_back(k);
  t.repeats = {{common}, {{10, 121}}};
  t.above = 1.0;
  t.above_indices = {122};
  t.largest_two = {122, 123};
  return t;
}

// "about 5.27 thousand", "2.01" and "3.12": to the digits shown. Far from every point the
// output is offset + exp(trend): about 5.9e7, exactly offset and +infinity.
std::vector<reference_output> g27_references() {
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<double> middle = xopt_at(0.5);
  return {
      {"lower_bounds", xopt_at(0.0), output_kind::value, 5270.0, 5.0, bind},
      {"upper_bounds", xopt_at(1.0), output_kind::value, 2010.0, 5.0, bind},
      {"centre", middle, output_kind::value, 3120.0, 5.0, bind},
      {"every_input_10_below", bounds_shifted(false, -10.0), output_kind::trend_exactly, 0, 0, bind},
      {"every_input_100_above_its_lower_bound", bounds_shifted(false, 100.0), output_kind::trend_exactly, 0, 0, bind},
      {"every_input_1000_below", bounds_shifted(false, -1000.0), output_kind::trend_exactly, 0, 0, bind},
      {"input_120_plus_inf", with_input(middle, 120, inf), output_kind::trend_exactly, 0, 0, bind},
      {"input_1_nan", with_input(middle, 1, std::numeric_limits<double>::quiet_NaN()), output_kind::nan, 0, 0, bind},
  };
}

model_facts make_g27_facts() {
  model_facts f = g22_group_model("g27", trend_kind::linear, 1, 533.412979155049, 7.11291713462566e-05, 0.0);
  f.theta = g27_theta();
  f.beta = g27_beta();
  f.given_pcoef = g27_given_pcoef();
  f.pcoef = g27_pcoef_properties();
  f.theta_stats = g27_theta_properties();
  // "within a relative 3e-14 of a number with at most four decimals": binding at the rows
  // given in full and at the named points: its own limit glim(27) = 2859.9976 at point 313,
  // "about 2.08 and 4.95 thousand" at points 356 and 22, taken as those decimals.
  f.sample_values = sample_value_grid{};
  f.sample_values->decimals = 4;
  f.sample_values->relative = 3e-14;
  f.sample_values->tag = aim;
  f.sample_values->everywhere = false;
  f.sample_values->binding_points = {1, 4, 22, 313, 356, 514};
  f.sample_values->pinned = {{22, 4950.0}, {313, 2859.9976}, {356, 2080.0}};
  f.references = g27_references();
  // Invariant 2: "each sum is less than 2e-14 of" the sum of the magnitudes of its terms.
  f.statements.push_back(orthogonal_to_trend(2e-14, 0.0, bind, source));
  // "The largest is at k = 12, -6.6e-13 (1.6e-14 of its magnitude sum); at every other k the
  // ratio is below 9e-15."
  f.statements.push_back(column_ratios_below_except(12, 9e-15, bind, source));
  f.statements.push_back(largest_column_ratio_at(12, {-6.6e-13, 0.05e-13}, aim, source));
  // Invariant 3: both bounds hold too for the sums formed in double precision in row order.
  f.statements.push_back(index_order_sums_within(1e-15, 2e-14, bind, source));
  // "Moving pcoef by one row against s, or reversing it, leaves the first invariant unchanged
  // but raises the ratio of the second above 1e-6 at every k and above 1e-3 at more than 110
  // of the 124 inputs."
  f.statements.push_back(misaligned_column_ratios(1e-6, 1e-3, 110, aim, source));
  // "less than 1e-15 of the sum of |pcoef(i,1)| (37.0)".
  f.statements.push_back(magnitude_sum_is(37.0, 0.05, aim, source));
  // The sums of magnitudes of the column sums' terms "lie between 33 and 145": to the units
  // shown.
  f.statements.push_back(column_magnitudes_within(32.5, 145.5, aim, source));
  // Far from every point the output is offset + exp(trend): "With every input 10 below its
  // lower bound ... the output about 5.9e7. With every input 100 above its lower bound ... the
  // output is exactly offset(1)"; 1000 below, +infinity.
  f.statements.push_back(output_about("every_input_10_below", bounds_shifted(false, -10.0), {5.9e7, 0.05e7}, bind, source));
  f.statements.push_back(output_about("every_input_100_above_its_lower_bound", bounds_shifted(false, 100.0),
                                      {533.412979155049, 0.0}, bind, source));
  f.statements.push_back(output_about("every_input_1000_below", bounds_shifted(false, -1000.0),
                                      {std::numeric_limits<double>::infinity(), 0.0}, bind, source));
  // "the mean magnitude is below 0.07 in each block of 50 rows up to row 300, between 0.07 and
  // 0.13 in each block of 50 rows from row 301 to row 500, and 0.36 over rows 501 to 514".
  for (int first = 1; first < 300; first += 50)
    f.statements.push_back(block_mean_magnitude_between(first, first + 49, 0.0, 0.07, aim, source));
  for (int first = 301; first < 500; first += 50)
    f.statements.push_back(block_mean_magnitude_between(first, first + 49, 0.07, 0.13, aim, source));
  f.statements.push_back(block_mean_magnitude(501, 514, 0.36, 0.005, aim, source));
  // The five largest magnitudes, in order 512, 431, 507, 509 and 21.
  f.statements.push_back(largest_at(5, {512, 431, 507, 509, 21}, bind, source));
  f.statements.push_back(sample_value_extremes(356, 22, 0, aim, source));
  f.statements.push_back(weights_of_at_most_digits(15, aim, source));
  // Rule of 28.103: theta(k) from 0.001 w(k)^-1.9 to w(k)^-1.9, both taken to 15 digits: 106
  // at the lower end, 120 and 122 at the upper, the other 16 strictly between.
  spread_classes unit;
  unit.design_widths = true;
  unit.at_floor = input_runs({{2, 3}, {5, 53}, {55, 57}, {60, 62}, {64, 65}, {68, 71}, {73, 113}, {121, 121},
                              {124, 124}});
  unit.at_one = {120, 122};
  f.statements.push_back(theta_in_spread_classes(unit, bind, source));
  // "theta(120,1) divided by 1000 gives theta(10,1) exactly".
  f.statements.push_back(theta_thousand_apart(120, 10, bind, source));
  // "Summing in another order than the stated one moves such outputs by up to a few hundred
  // units in the last place, and contracting products and sums into fused multiply-adds by
  // up to about forty": at the bounds and the design of halves.
  f.statements.push_back(order_sensitivity({xopt_at(0.0), xopt_at(1.0), xopt_at(0.5)}, {550.0, 450.0}, {40.0, 5.0},
                                           aim, source));
  f.recipe.seed = 27;
  f.recipe.shapes_tried = 10;
  f.recipe.response_amplitude = 0.05;
  f.recipe.noise_amplitude = 0.005;
  f.recipe.lattice_values = 120;
  f.recipe.block_size = 10;
  f.recipe.residual_weight = 16.0;
  f.recipe.tolerance_share = 0.05;
  f.recipe.measured_share = 0.8;
  f.recipe.range_margin = 0.02;
  // Every weight but the five largest in magnitude stays below |pcoef(21)| = 0.462.
  f.recipe.free_magnitude_below = 0.42;
  f.recipe.projection_rounds = 40;
  return f;
}

}  // namespace

const model_facts& g27_model_facts() {
  static const model_facts facts = make_g27_facts();
  return facts;
}

}  // namespace quivane::datagen
