// The facts of constraint model g43: 124 inputs, the 514 points of g22's set, a constant
// trend and log-transformed output. Its weights keep stated counts, range and sums, the
// last three in index order bit for bit, and four of its outputs are stated bit for bit.
#include <cmath>
#include <string>
#include <utility>

#include "datagen/facts/g48_group_facts.h"
#include "datagen/facts/reference_inputs.h"
#include "datagen/facts/xopt_model_facts.h"
#include "datagen/properties/model_value_statements.h"
#include "datagen/properties/nearest_point_statements.h"
#include "models/model_data.h"
#include "datagen/properties/sample_point_statements.h"
#include "datagen/properties/sample_value_range.h"
#include "datagen/properties/sample_values_near_decimals.h"
#include "datagen/properties/signed_index_order_sums.h"
#include "datagen/properties/theta_span_floor.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;
const char* const source = "constraint model g43";

std::vector<double> g43_theta() {
  return {
      /*   1 */ 0.00103596156596527, 0.00138569306783401, 0.000462835441774405, 0.000699703364712947, 0.0476079647441599,
      /*   6 */ 0.0250039305287847, 0.000462835441774405, 0.00271199972309847, 0.000462835441774405, 0.000364877471230023,
      /*  11 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  16 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  21 */ 0.000462835441774405, 0.0031638150664872, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  26 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.0474326742132758,
      /*  31 */ 0.000462835441774405, 0.009937703479656, 0.000462835441774405, 0.00390222501512088, 0.001774582767159,
      /*  36 */ 0.00673830309827914, 0.262378858960627, 0.112700436006211, 0.0720196133256564, 0.059190466270299,
      /*  41 */ 0.000462835441774405, 0.00434062550044617, 0.000853735219482048, 0.000462835441774405, 0.00112193473375007,
      /*  46 */ 0.00115831961000939, 0.000462835441774405, 0.000462835441774405, 0.00400749981042004, 0.00169720726586738,
      /*  51 */ 0.000462835441774405, 0.000462835441774405, 0.00113220395020684, 0.00255370923401457, 0.000462835441774405,
      /*  56 */ 0.00116545614444299, 0.000491918805055258, 0.0423042476328297, 0.00918310160727185, 0.000462835441774405,
      /*  61 */ 0.00638892024231039, 0.00469803552836834, 0.0539066388481011, 0.00400315901204361, 0.000462835441774405,
      /*  66 */ 0.00651619026358295, 0.00143040026959797, 0.00177344368127323, 0.00671422732358911, 0.000462835441774405,
      /*  71 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  76 */ 0.000462835441774405, 0.000462835441774405, 0.00294765876530378, 0.000462835441774405, 0.000462835441774405,
      /*  81 */ 0.000462835441774405, 0.000462835441774405, 0.00289062629078531, 0.000462835441774405, 0.00063261295746514,
      /*  86 */ 0.000519648778889777, 0.00303105848835737, 0.000792414650550508, 0.000865753919182604, 0.000462835441774405,
      /*  91 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  96 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 101 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 106 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 111 */ 0.000462835441774405, 0.000462835441774405, 0.000327327309140129, 0.000817647257661438, 0.0013672726507015,
      /* 116 */ 0.0725139041231661, 0.000477901848224327, 0.00339036465877023, 0.0497147472301987, 0.0126201000831392,
      /* 121 */ 0.000364877471230023, 0.0870069023705112, 0.224464932811108, 0.001,
  };
}

theta_properties g43_theta_properties() {
  theta_properties t;
  t.minimum_index = 113;
  t.maximum_index = 37;
  t.distinct_count = 56;
  t.repeats = {
      {{3, 7, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 24, 25, 26, 27, 28, 29, 31, 33, 41, 44, 47, 48,
        51, 52, 55, 60, 65, 70, 71, 72, 73, 74, 75, 76, 77, 79, 80, 81, 82, 84, 90, 91, 92, 93, 94, 95, 96, 97,
        98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112}},
      {{10, 121}},
  };
  t.above = 0.1;
  t.above_indices = {37, 38, 123};
  t.largest_two = {37, 123};
  return t;
}

// The first and last weights, the extremes and the other telling rows.
std::vector<given_weight> g43_given_pcoef() {
  return {
      {1, -0.681708532575845}, {2, 0.402304703976595},   {11, 6.47681723112794},  {17, 9.98551559250148},
      {21, -13.6071479906482}, {69, -0.00091748959781863}, {471, 10.3340463655191}, {504, -8.5727834354686},
      {512, -12.8090288963864}, {513, 5.36584003047786},  {514, 4.66978219253377},
  };
}

pcoef_properties g43_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{21, bind};
  p.maximum_index = stated<int>{471, bind};
  p.positive_count = stated<int>{255, bind};
  p.negative_count = stated<int>{259, bind};
  p.none_zero = stated<bool>{true, bind};
  p.smallest_magnitude_index = stated<int>{69, aim};
  return p;
}

std::vector<reference_output> g43_references() {
  // Far away the value is offset + exp(beta(0)) = 370.6556028741897.
  std::vector<reference_output> r = far_and_non_finite(40.0);
  r.push_back({"all_1e300", every_input_at(1e300), output_kind::trend_exactly, 0, 0, bind});
  r.push_back({"x37_150.7", midpoint_with(37, 150.7), output_kind::trend_exactly, 0, 0, bind});
  r.push_back({"row_1_x1_inf", full_row_of_g22(1), output_kind::nan, 0, 0, bind});
  r.back().xin[0] = HUGE_VAL;
  // Five decimals within a relative 1e-12 at the rows given in full and the named points;
  // the decimals of rows 4 and 514 are ours (the values the weights solved without them
  // give, to five decimals). Row 313 is stated bit for bit below.
  for (const auto& [point, value] : {std::pair{1, 208.63564}, std::pair{2, 411.83566}})
    r.push_back({"point_" + std::to_string(point), sample_row(sample_set_g22, 514, point), output_kind::value, value,
                 1e-12 * value, bind});
  // The given pcoef(512..514) end the predictor with three additions that leave it every
  // other double only at each of these inputs: on the table as the pool's search leaves it
  // the outputs at the lower bounds and at point 313 fall between (8 and 10 ulp off at best),
  // so the pool draws the invented cells of those rows again until both are within reach.
  r.push_back({"design_at_half", xopt_at(0.5), output_kind::exact, 323.4059439012244, 0, bind});
  r.push_back({"design_at_lower", xopt_at(0.0), output_kind::exact, 397.27212092365187, 0, bind});
  r.push_back({"design_at_upper", xopt_at(1.0), output_kind::exact, 284.56928654098425, 0, bind});
  return r;
}

model_facts make_g43_facts() {
  model_facts f = xopt_model_base("g43", 6.20932603862202);
  f.uselog = 1;
  f.offset = -126.71033;
  f.sigmasqr = 0.0231845201756007;
  f.theta = g43_theta();
  f.theta_stats = g43_theta_properties();
  f.given_pcoef = g43_given_pcoef();
  f.pcoef = g43_pcoef_properties();
  f.references = g43_references();
  f.statements.push_back(sample_point_value_is(313, 474.62454000001776, bind, source));
  f.statements.push_back(index_order_sum_is(-3.0 * std::ldexp(1.0, -50), bind, source));
  f.statements.push_back(signed_index_order_sum_is(true, 306.5145992873968, bind, source));
  f.statements.push_back(signed_index_order_sum_is(false, -306.5145992873969, bind, source));
  f.statements.push_back(theta_at_least_span_floor(72, 37, {0.567, 0.0005}, bind, source));
  f.statements.push_back(largest_weights({21, 512, 471, 17}, aim, source));
  f.statements.push_back(sample_values_between(185.50334, 497.71701, 5, aim, source));
  f.statements.push_back(sample_values_near_decimals(5, 1.85e-10, aim, source));
  f.statements.push_back(weights_of_at_most_digits(15, aim, source));
  // "rows 11, 17 and 21 have pairwise correlation terms ... above 0.9995": a property of the
  // invented rows under the given theta.
  f.statements.push_back(pairwise_correlations_above({11, 17, 21}, 0.9995, aim, source));
  f.recipe.shapes_tried = 40;
  f.recipe.response_amplitude = 0.2;
  f.recipe.signed_sums_exact = true;
  f.recipe.free_low = -9.98;
  f.recipe.free_high = 9.98;
  f.recipe.joint_exact_walk = true;
  return f;
}

}  // namespace

const model_facts& g43_model_facts() {
  static const model_facts facts = make_g43_facts();
  return facts;
}

}  // namespace quivane::datagen
