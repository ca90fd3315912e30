// The facts of constraint model g25: the 514-point set, a trend linear in all 124 inputs
// and log output. Its own description leaves the bulk of pcoef to us "with the signs,
// range, telling rows and zero sums given"; its values at the named points and its outputs
// at given inputs bind as outputs.
#include <limits>

#include "datagen/facts/g10_group_facts.h"
#include "datagen/facts/g22_group_facts.h"
#include "datagen/properties/model_value_statements.h"
#include "datagen/properties/nearest_point_statements.h"
#include "datagen/properties/spread_statements.h"
#include "datagen/properties/term_sum_statements.h"
#include "datagen/properties/theta_spread_classes.h"
#include "datagen/properties/theta_width_statements.h"
#include "datagen/properties/trend_statements.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
// Takes the facts that depend on weights not given one by one: residuals, block means, the share
// of variance, sigmasqr and the digit count. The statement on nearest points is a target too.
constexpr strength aim = strength::target;
constexpr const char* source = "constraint model g25";

// Entry k-1 holds theta(k). Most values follow c/w(k)^1.9 with w(k) the width of input k:
// 0.000462835441774405 is 0.001/1.5^1.9, and theta(120) = 0.364877471230023 is 1/1.7^1.9, a
// thousand times theta(121), which has the same width but c = 0.001. The spread classes in
// make_g25_facts list which input follows which c.
std::vector<double> g25_theta() {
  return {
      /*   1 */ 0.00209461029440329, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*   6 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000364877471230023,
      /*  11 */ 0.000677029062404558, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  16 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  21 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  26 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  31 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  36 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  41 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  46 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  51 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.00219748661454757, 0.000462835441774405,
      /*  56 */ 0.000462835441774405, 0.000462835441774405, 0.00714951557544677, 0.0275732625656545, 0.000462835441774405,
      /*  61 */ 0.000462835441774405, 0.00379115354509292, 0.0135506458715886, 0.000462835441774405, 0.000462835441774405,
      /*  66 */ 0.0681164615811633, 0.0171554047268664, 0.000462835441774405, 0.000840289681409748, 0.000462835441774405,
      /*  71 */ 0.000462835441774405, 0.00297344075413287, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  76 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  81 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  86 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  91 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  96 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 101 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 106 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 111 */ 0.000462835441774405, 0.000462835441774405, 0.000327327309140129, 0.00232394218472648, 0.00211633455716058,
      /* 116 */ 0.0438405670738432, 0.00801305457976207, 0.0303562242248597, 0.0203535029348574, 0.364877471230023,
      /* 121 */ 0.000364877471230023, 3.73213196614723, 0.655370021718343, 0.001,
  };
}

// Unlike theta this table starts at index 0, so entry k is beta(k) and there are 125 values: the
// constant and one slope per input. The first entry repeats the beta(0) passed to g22_group_model,
// and the two must stay equal.
std::vector<double> g25_beta() {
  return {
      /*   0 */ 9.77096749021099, 7.86824381148114e-05, 9.69719915942878e-06, -5.5743356266043e-05, -0.000984553742370237,
      /*   5 */ -0.000201641472922866, -0.000187804485444377, 7.47056267231972e-05, 3.69092162124447e-05, -6.01017910565086e-05,
      /*  10 */ 1.80998408362269e-05, -0.000278116510657572, -2.51762814128481e-05, 2.70620966247625e-05, 0.000163760790863147,
      /*  15 */ -3.41133932187584e-05, -0.000127152111417706, 0.000150662924698447, 0.000162062094243503, 0.000120066626950993,
      /*  20 */ -5.97079540793013e-06, -0.000234529976882147, -9.02167391979691e-05, -8.44815044607098e-05, -9.14931920541274e-05,
      /*  25 */ -0.000335507645450565, 1.86645027685549e-06, 9.77110958240147e-05, 5.2919780814819e-05, 3.60427115110162e-05,
      /*  30 */ -7.38925936338699e-05, 2.74954863795144e-05, 0.000312368265417623, 0.000120898010971785, -0.000131118621364722,
      /*  35 */ -9.40960614664345e-05, -8.87745293469761e-05, -0.000396503092407202, -0.00129792189281265, -0.000403954021757697,
      /*  40 */ 6.73168330151668e-05, -7.24043165663086e-05, 4.17368457332214e-05, 9.07396349242574e-05, -3.85141936957498e-05,
      /*  45 */ 8.23231208653577e-05, 4.64734738674906e-05, -4.13322181878288e-05, -8.80966114440641e-05, 0.000465047978575365,
      /*  50 */ -0.000174128964586159, 0.000107965601680732, 0.000109041071246791, -0.000464951341201747, -0.00155031826667055,
      /*  55 */ 8.18506052663504e-05, 7.07678303280525e-05, 0.000120607926109878, -0.00503385968838484, -0.00524024453193651,
      /*  60 */ 0.00046693948828653, 0.000831973645522807, -0.00205033404723621, 0.00517754879921141, 0.000103758025172789,
      /*  65 */ -0.000392026011910886, -0.00499743504790335, -0.00274066058931744, -0.000230630502785781, -0.000658821307882645,
      /*  70 */ -0.000116550857406314, -8.54245349503355e-05, -0.000774231595925617, -0.000308228603733254, -9.81584894721932e-05,
      /*  75 */ -0.000201055478368583, -8.0435030861075e-05, -0.000180543002487737, 0.000183269245201563, -3.84165636346545e-05,
      /*  80 */ 0.000137256643753354, 8.60100187300223e-05, -0.000132327328695754, 1.46184237573145e-05, -0.000217791713569155,
      /*  85 */ -0.00017397606468471, 0.000125611301898513, 0.000121986334353858, -0.000100478217004188, 0.000162975964726388,
      /*  90 */ 4.75798187689423e-05, -0.000144802837839783, 1.69843979989094e-05, -0.000204747435010334, -8.65088634135122e-05,
      /*  95 */ -7.63251759666308e-05, 1.40070796944825e-05, 9.39099414857081e-06, 1.56254522381085e-05, -2.71911922682911e-05,
      /* 100 */ -0.000103366425594046, -0.00016465879693142, 5.67130387969802e-05, 5.76869104165352e-05, 0.000182658898933914,
      /* 105 */ -0.000174470857223611, -2.12425953911862e-05, 5.83381335726578e-05, 1.70558657876341e-05, 6.7202457056726e-05,
      /* 110 */ -9.57564647300055e-05, 0.000140257354839574, -5.60108287931682e-05, 5.28655416205999e-05, -0.00186303809582495,
      /* 115 */ -0.00199209075548172, -0.00527268994217641, 0.00181742108727848, -0.0069499850359987, 0.00327174779369423,
      /* 120 */ -0.544615310450985, -0.000636373455818037, -0.253643663891565, -0.10371658983112, -0.000788003637654235,
  };
}

std::vector<given_weight> g25_given_pcoef() {
  return {
      {1, 0.0317185754012644},  {2, 0.114071295218598},  {3, 0.0278602870876994},
      {4, -0.0216309255679816}, {21, -0.55684684097213}, {507, 0.73427624303481},
      {509, -0.540527282869605}, {512, 1.49690394368762}, {514, -0.117411425893181},
  };
}

pcoef_properties g25_pcoef_properties() {
  pcoef_properties p;
  // The given -0.55684684097213 at point 21 and 1.49690394368762 at point 512 are the ends of the
  // range. pcoef(509) = -0.540527282869605 comes close to the lower one.
  p.minimum_index = stated<int>{21, bind};
  p.maximum_index = stated<int>{512, bind};
  p.positive_count = stated<int>{254, bind};
  // 254 + 260 = 514, so the signs cover all the points.
  p.negative_count = stated<int>{260, bind};
  p.none_zero = stated<bool>{true, bind};
  // "2.7e-16 of the sum of |pcoef(i)|", which is about 45 for weights of the stated block
  // means: read as at most 1e-14.
  p.exact_sum = stated<approximate>{{0.0, 1e-14}, bind};
  return p;
}

theta_properties g25_theta_properties() {
  theta_properties t;
  t.minimum_index = 113;
  t.maximum_index = 122;
  // A hundred inputs share the first value and two the second; 22 are single, and 22 + 2 = 24.
  t.distinct_count = 24;
  t.repeats = {
      {{2,  3,  4,  5,  6,  7,  8,  9,  12, 13, 14, 15, 16,  17,  18,  19,  20,  21,  22,  23,  24,  25,  26,  27,  28,
        29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41,  42,  43,  44,  45,  46,  47,  48,  49,  50,  51,  52,  53,
        55, 56, 57, 60, 61, 64, 65, 68, 70, 71, 73, 74, 75,  76,  77,  78,  79,  80,  81,  82,  83,  84,  85,  86,  87,
        88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112}},
      {{10, 121}},
  };
  t.above = 1.0;
  // theta(122) = 3.73213196614723 is the one weight above 1; the runner-up, theta(123), is
  // 0.655370021718343.
  t.above_indices = {122};
  t.largest_two = {122, 123};
  return t;
}

// Outputs "rounded to 12 significant digits": half a unit of the twelfth digit.
std::vector<reference_output> g25_references() {
  // An infinite input makes every correlation zero, so the trend alone decides the output.
  // beta(120) is negative, the exponent goes to minus infinity and the output falls to the offset;
  // beta(63) is positive and the output is infinite. The constant-trend helper of the group
  // expects NaN for an infinity and would not fit.
  const double inf = std::numeric_limits<double>::infinity();
  // Base of the three cases below that replace a single input.
  const std::vector<double> middle = xopt_at(0.5);
  std::vector<double> below = xopt_at(0.0), above = xopt_at(1.0);
  // Seen from any point of the box, each input now differs by at least 3. The weights add up to
  // about 5.05 and 3^1.9 is about 8.06, so the weighted distance is at least about 40.7 and the
  // correlation at most about 2e-18, too small to show beside the trend. The shift above the upper
  // bounds works the same way.
  for (double& x : below) x -= 3.0;
  for (double& x : above) x += 3.0;
  return {
      {"lower_bounds", xopt_at(0.0), output_kind::value, 2860.91787735, 5e-9, bind},
      {"upper_bounds", xopt_at(1.0), output_kind::value, 1089.70323606, 5e-9, bind},
      {"centre", middle, output_kind::value, 1693.34211361, 5e-9, bind},
      {"all_zero", std::vector<double>(124, 0.0), output_kind::value, 17800.8340046, 5e-8, bind},
      {"every_input_3_below", below, output_kind::trend_exactly, 0, 0, bind},
      {"every_input_3_above", above, output_kind::trend_exactly, 0, 0, bind},
      {"input_120_plus_inf", with_input(middle, 120, inf), output_kind::trend_exactly, 0, 0, bind},
      {"input_63_plus_inf", with_input(middle, 63, inf), output_kind::trend_exactly, 0, 0, bind},
      {"input_1_nan", with_input(middle, 1, std::numeric_limits<double>::quiet_NaN()), output_kind::nan, 0, 0, bind},
  };
}

model_facts make_g25_facts() {
  // With log output the result is offset + exp(trend + correlation sum). At an all-zero input the
  // trend is beta(0) alone, and 283.1 + exp(9.77096749021099) is about 17,800.8, close to the
  // reference output all_zero.
  model_facts f = g22_group_model("g25", trend_kind::linear, 1, 283.124048838488, 7.10204584434915e-05,
                                  9.77096749021099);
  f.theta = g25_theta();
  // Needed because the trend is linear: the group model leaves beta(1..124) at zero. This replaces
  // the whole vector, the constant included.
  f.beta = g25_beta();
  f.given_pcoef = g25_given_pcoef();
  f.pcoef = g25_pcoef_properties();
  f.theta_stats = g25_theta_properties();
  // Responses of at most four decimals, within 1e-13 relative: binding at the rows given in
  // full and at the named points (its own limit glim(25) = 1550.2844 at point 313), a
  // target elsewhere.
  f.sample_values = sample_value_grid{};
  f.sample_values->decimals = 4;
  f.sample_values->relative = 1e-13;
  f.sample_values->everywhere = false;
  // Points 4 and 514 bind to the four-decimal grid without a pinned number; the other four points
  // also have their value fixed below.
  f.sample_values->binding_points = {1, 4, 22, 313, 356, 514};
  f.sample_values->pinned = {{1, 1300.167}, {22, 2687.7566}, {313, 1550.2844}, {356, 1123.051}};
  f.references = g25_references();
  // A linear trend asks for more than a zero sum of the weights: their products with each input
  // must also sum to zero over the sample points, 125 conditions in all. The models with a
  // constant trend have just the first, which is why g24 can state that its column sums are not
  // zero.
  f.statements.push_back(orthogonal_to_trend(1.4e-14, 0.0, bind, source));
  // "106 of them are c/w(k)^1.9 rounded to 15 significant digits: c = 0.001 for 104
  // variables and c = 1 for variables 120 and 122"; the other 18 scaled back "lie above 0.001
  // and below 0.18".
  spread_classes unit;
  // Makes the classes compare theta(k) w(k)^1.9 instead of theta(k), so inputs of different width
  // can share a class.
  unit.design_widths = true;
  // These runs cover 104 inputs. Together with the two at one they make the 106 on the rule, and
  // the remaining 18 are the inputs whose theta g22_group_relations expects in no other model. An
  // input that moves between classes has to be moved in both places.
  unit.at_floor = input_runs({{2, 10}, {12, 53}, {55, 57}, {60, 61}, {64, 65}, {68, 68}, {70, 71}, {73, 113},
                              {121, 121}, {124, 124}});
  unit.at_one = {120, 122};
  // The widest distance checks this: 104 * 0.001 + 2 = 2.104, so the 18 others contribute about
  // 0.849 to the total of 2.953. Even across the whole box the correlation is exp(-2.953), about
  // 0.05.
  unit.others_below = 0.18;
  f.statements.push_back(theta_in_spread_classes(unit, bind, source));
  // "The largest sum possible inside the box, sum_k theta(k) w(k)^1.9, is 2.953".
  f.statements.push_back(widest_distance_within(2.9525, 2.9535, bind, source));
  // "for every sample point the nearest other one keeps at least 85 % of its weight".
  f.statements.push_back(nearest_correlations({1, 514, std::nullopt, 0.85}, aim, source));
  // "Inside the box the trend ... ranges from 6.6508 to 7.8608, and of that span design
  // variable 120 alone accounts for 0.9258": from the given beta.
  f.statements.push_back(trend_range_in_box({6.6508, 0.00005}, {7.8608, 0.00005}, bind, source));
  // The span is the slope times the width: 0.544615310450985 * 1.7 = 0.92585. The whole trend
  // spans 7.8608 - 6.6508 = 1.21, so this input makes up about three quarters of it.
  f.statements.push_back(trend_span_of_input(120, {0.9258, 0.00005}, bind, source));
  // "over the sample points the trend alone accounts for 99.88 % of the variance of yj, and
  // r(i) lies between -0.0352 and 0.0186": r(i) = yj - trend, the sum of the terms there.
  f.statements.push_back(trend_share_of_variance({0.9988, 0.00005}, aim, source));
  term_sum_shape residuals;
  // At a sample point the correlation sum is the logarithm of value minus offset, less the trend,
  // so its final value is the residual that the two figures bound.
  residuals.at_sample_points = true;
  residuals.figures = {{term_measure::final_sum, term_statistic::lowest, {-0.0352, 0.00005}},
                       {term_measure::final_sum, term_statistic::highest, {0.0186, 0.00005}}};
  f.statements.push_back(term_sums("at_sample_points", residuals, aim, source));
  // Both points are pinned above, the lowest value 1123.051 at point 356 and the highest 2687.7566
  // at point 22, so the values at all other points have to stay between these.
  f.statements.push_back(sample_value_extremes(356, 22, 0, aim, source));
  // Ties the sigmasqr passed to g22_group_model to the weights: the two cannot be changed
  // independently.
  f.statements.push_back(sigmasqr_of_weights(1e-13, aim, source));
  f.statements.push_back(weights_of_at_most_digits(15, aim, source));
  // "the mean of |pcoef(i)| lies between 0.034 and 0.065 over each block of 50 points up to
  // point 300, reaches 0.12 to 0.15 over points 351-500 and 0.33 over points 501-514".
  for (int first = 1; first < 300; first += 50)
    f.statements.push_back(block_mean_magnitude_between(first, first + 49, 0.034, 0.065, aim, source));
  // Three blocks, starting at 351, 401 and 451. Points 301 to 350 fall between the two loops and
  // get no block mean of their own.
  for (int first = 351; first < 500; first += 50)
    f.statements.push_back(block_mean_magnitude_between(first, first + 49, 0.12, 0.15, aim, source));
  // The last block has 14 points instead of 50, so the loops do not cover it. The final figure is
  // a tolerance of half a unit in the second decimal of 0.33.
  f.statements.push_back(block_mean_magnitude(501, 514, 0.33, 0.005, aim, source));
  // The seed is not the model's number here, as it is for g22, g23 and g24.
  f.recipe.seed = 106;
  f.recipe.shapes_tried = 1;
  f.recipe.response_amplitude = 0.05;
  // Of the four models g22 to g25 this is the one that sets projection_rounds, and it is also the
  // one with a linear trend.
  f.recipe.projection_rounds = 30;
  f.recipe.noise_amplitude = 0.005;
  f.recipe.lattice_values = 120;
  f.recipe.block_size = 10;
  f.recipe.residual_weight = 16.0;
  f.recipe.tolerance_share = 0.05;
  f.recipe.measured_share = 0.8;
  // Much tighter than the 0.5 that g23 uses.
  f.recipe.range_margin = 0.02;
  return f;
}

}  // namespace

const model_facts& g25_model_facts() {
  // The tables and statements are built on the first call; later calls share that one constant
  // object, whose address does not change.
  static const model_facts facts = make_g25_facts();
  return facts;
}

}  // namespace quivane::datagen
