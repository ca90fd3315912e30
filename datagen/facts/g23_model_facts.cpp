// The facts of constraint model g23: the 514-point set, a constant trend and log output.
// Its own description leaves the bulk of pcoef to us within the range, signs and zero sum
// it states; its values at the named points and at given inputs bind as outputs.
#include <limits>

#include "datagen/facts/g10_group_facts.h"
#include "datagen/facts/g22_group_facts.h"
#include "datagen/properties/weight_order_statements.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
// The zero sum, the counts, the extremes and the reference outputs below take bind; the statements
// about how the remaining weights are shaped take aim.
constexpr strength aim = strength::target;
constexpr const char* source = "constraint model g23";

// Entry k-1 holds theta(k), and each row label gives the input number of the row's first value, so
// the second value of row 116 is theta(117). There must be 124 entries in this order.
// g23_theta_properties describes the same table by input number, so a change here has to be
// carried over there.
std::vector<double> g23_theta() {
  return {
      /*   1 */ 0.0164828587160825, 0.00854206275085353, 0.000462835441774405, 0.00687296429924784, 0.0757343306173576,
      /*   6 */ 0.0785850707185936, 0.000462835441774405, 0.000462835441774405, 0.00173994732365257, 0.000364877471230023,
      /*  11 */ 0.00124252794327966, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  16 */ 0.00540462511255145, 0.0023750849622237, 0.00427436602646947, 0.000462835441774405, 0.000462835441774405,
      /*  21 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000672971827024541, 0.000462835441774405,
      /*  26 */ 0.00779972344562517, 0.000462835441774405, 0.0180923099400513, 0.000462835441774405, 0.000462835441774405,
      /*  31 */ 0.000834492418599961, 0.00158614353812989, 0.00283335546453425, 0.00741672294962516, 0.000462835441774405,
      /*  36 */ 0.00449564994001907, 0.0332184480784246, 0.0160970557006565, 0.000488085248845095, 0.000462835441774405,
      /*  41 */ 0.000462835441774405, 0.00104923103919222, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  46 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.00491217565811574, 0.000462835441774405,
      /*  51 */ 0.0070791245174701, 0.000462835441774405, 0.000462835441774405, 0.000555778406611109, 0.000462835441774405,
      /*  56 */ 0.000462835441774405, 0.000918786452586722, 0.0207379727154774, 0.000462835441774405, 0.000462835441774405,
      /*  61 */ 0.0631408570391659, 0.0238036283712094, 0.012635533170273, 0.000462835441774405, 0.000993650742358919,
      /*  66 */ 0.159323046509821, 0.0537794849131686, 0.000462835441774405, 0.0158645424605465, 0.000462835441774405,
      /*  71 */ 0.00123874277590393, 0.0173529136100385, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  76 */ 0.000462835441774405, 0.00345830865544925, 0.000462835441774405, 0.000462835441774405, 0.00118443134387175,
      /*  81 */ 0.000462835441774405, 0.000462835441774405, 0.000595397146840695, 0.000462835441774405, 0.00693398873648467,
      /*  86 */ 0.00173668432121171, 0.0196185397893207, 0.000462835441774405, 0.00403225926058208, 0.00129030241298427,
      /*  91 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  96 */ 0.00307710153129096, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 101 */ 0.000462835441774405, 0.000725860537895495, 0.00214449641078935, 0.000462835441774405, 0.000462835441774405,
      /* 106 */ 0.000462835441774405, 0.000695834097205642, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 111 */ 0.000462835441774405, 0.00113620864196256, 0.00125853750870123, 0.0151329168882911, 0.00489689259336995,
      /* 116 */ 0.0434190035853025, 0.000267943365634073, 0.0604681773730833, 0.364877471230023, 0.212917287812371,
      /* 121 */ 0.000364877471230023, 2.14025248375856, 0.521233106533318, 0.0495965908333182,
  };
}

// The first and last six weights and the other four of the six largest magnitudes.
std::vector<given_weight> g23_given_pcoef() {
  // Each pair is a sample point counted from 1 and its weight. These numbers have to agree with
  // the properties and statements below: pcoef(512) = -9.83408004372831 and pcoef(514) =
  // 13.1717561348675 are the extremes named there, so a weight that is not given must fall between
  // them.
  return {
      {1, 0.0704611018682322},  {2, 2.01433616137267},   {3, 0.19431465144745},   {4, -1.17413914682684},
      {5, 0.255284989905106},   {6, 0.594839239930229},  {401, -5.62282310156893}, {467, -5.51706811062588},
      {478, -5.39685844518408}, {491, 5.07985670372361}, {509, 1.27577165007187},  {510, -4.93392593704086},
      {511, -1.20710269759164}, {512, -9.83408004372831}, {513, 2.05089587617208}, {514, 13.1717561348675},
  };
}

pcoef_properties g23_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{512, bind};
  p.maximum_index = stated<int>{514, bind};
  // 252 + 262 = 514, one sign for each sample point, so the two counts already leave no room for a
  // zero weight.
  p.positive_count = stated<int>{252, bind};
  p.negative_count = stated<int>{262, bind};
  p.none_zero = stated<bool>{true, bind};
  // With a constant trend the weights of a kriging model sum to zero; the second number is the
  // tolerance that rounding is allowed.
  p.exact_sum = stated<approximate>{{0.0, 6e-14}, bind};
  return p;
}

theta_properties g23_theta_properties() {
  theta_properties t;
  t.minimum_index = 117;
  t.maximum_index = 122;
  // The count follows from the groups below: 62 inputs share one value and 2 share another, which
  // leaves 60 single ones, and 60 + 2 = 62.
  t.distinct_count = 62;
  t.repeats = {
      {{3,  7,  8,  12, 13, 14, 15, 19, 20, 21, 22, 23, 25, 27, 29, 30, 35,  40,  41,  43,  44,
        45, 46, 47, 48, 50, 52, 53, 55, 56, 59, 60, 64, 68, 70, 73, 74, 75,  76,  78,  79,  81,
        82, 84, 88, 91, 92, 93, 94, 95, 97, 98, 99, 100, 101, 104, 105, 106, 108, 109, 110, 111}},
      {{10, 121}},
  };
  t.above = 1.0;
  t.above_indices = {122};
  // In descending order: theta(122) = 2.14025248375856, the sole weight above 1, then theta(123) =
  // 0.521233106533318.
  t.largest_two = {122, 123};
  return t;
}

// Outputs to ten significant digits: half a unit of the tenth digit.
std::vector<reference_output> g23_references() {
  // Base for the cases that move one input. The weights explain their different outcome: a
  // difference of 10 adds 0.000268 * 10^1.9, about 0.02, to the weighted distance through input
  // 117, but 2.14 * 10^1.9, about 170, through input 122. The first barely moves the output, while
  // the second makes the correlations vanish against the trend.
  const std::vector<double> low = xopt_at(0.0);
  std::vector<reference_output> out = {
      {"lower_bounds", low, output_kind::value, 148.7726124, 5e-8, bind},
      {"upper_bounds", xopt_at(1.0), output_kind::value, 97.83367956, 5e-9, bind},
      {"centre", xopt_at(0.5), output_kind::value, 113.9879088, 5e-8, bind},
      {"lower_bounds_input_117_at_10", with_input(low, 117, 10.0), output_kind::value, 148.1640403, 5e-8, bind},
      // Far from every point: offset + exp(beta(0)) = 127.3565459, exactly.
      {"every_input_10", std::vector<double>(124, 10.0), output_kind::trend_exactly, 0, 0, bind},
      {"every_input_minus_10", std::vector<double>(124, -10.0), output_kind::trend_exactly, 0, 0, bind},
      {"lower_bounds_input_122_at_10", with_input(low, 122, 10.0), output_kind::trend_exactly, 0, 0, bind},
  };
  // Input 5 carries the NaN and the infinity. Under this constant trend beta(5) is zero, so zero
  // times infinity gives NaN there as for any other input.
  for (const reference_output& r : g22_group_non_finite(low, 5)) out.push_back(r);
  return out;
}

model_facts make_g23_facts() {
  // The last three arguments are offset, sigmasqr and beta(0). All are plain doubles, so the
  // compiler does not notice a swap. With log output a value y stands for ln(y - offset): 93.88076
  // becomes ln 66.49281, about 4.20.
  model_facts f = g22_group_model("g23", trend_kind::constant, 1, 27.38795, 0.0120345981630228, 4.60485609607209);
  f.theta = g23_theta();
  f.given_pcoef = g23_given_pcoef();
  f.pcoef = g23_pcoef_properties();
  f.theta_stats = g23_theta_properties();
  // Each value within 1e-13 (relative) of a decimal of at most eight significant digits:
  // five places for every stated value (93.88076 to 160.37357). It binds at the rows given
  // in full and at the four named points.
  f.sample_values = sample_value_grid{};
  // The arrow needs the grid that the line before puts in place. The settings after it narrow that
  // grid and must follow it.
  f.sample_values->decimals = 5;
  f.sample_values->relative = 1e-13;
  f.sample_values->everywhere = false;
  // Points 4 and 313 bind without a pinned value: the five-decimal grid holds there, but the
  // number itself is open.
  f.sample_values->binding_points = {1, 4, 15, 247, 313, 514};
  f.sample_values->pinned = {{1, 122.26062}, {15, 93.88076}, {247, 160.37357}, {514, 108.07774}};
  f.references = g23_references();
  // Fifteen significant decimal digits survive the way into a double and back, so a weight printed
  // that way reads back as the same decimal.
  f.statements.push_back(weights_of_at_most_digits(15, aim, source));
  // The two halves cancel, as the zero sum demands. Their tolerance of 5e-8 is far wider than the
  // 6e-14 on the whole sum, so they do not replace it.
  f.statements.push_back(signed_sum(true, 172.1615298, 5e-8, aim, source));
  f.statements.push_back(signed_sum(false, -172.1615298, 5e-8, aim, source));
  // Points 1 to 312 hold the smaller weights; the given pcoef(2) = 2.01433616137267 fits the
  // range.
  f.statements.push_back(block_range(1, 312, -2.85070337401596, 2.62988315699382, aim, source));
  // The rest of the set, 514 - 312 = 202 points. Both loop bounds are inclusive, and the start
  // must stay one past the end of the block above.
  std::vector<int> late;
  for (int i = 313; i <= 514; ++i) late.push_back(i);
  f.statements.push_back(largest_at(20, late, aim, source));
  // Listed by falling magnitude, from 13.17 down to 5.08. The given pcoef(510) = -4.93 comes just
  // after them, and no weight that is not given may exceed pcoef(491) in magnitude.
  f.statements.push_back(largest_at(6, {514, 512, 401, 467, 478, 491}, aim, source));
  f.recipe.seed = 23;
  f.recipe.shapes_tried = 40;
  f.recipe.response_amplitude = 0.1;
  f.recipe.noise_amplitude = 0.006;
  f.recipe.lattice_values = 120;
  f.recipe.block_size = 10;
  f.recipe.residual_weight = 16.0;
  f.recipe.tolerance_share = 0.05;
  f.recipe.pins_in_shape = true;
  f.recipe.measured_share = 0.8;
  // g24 leaves this setting and measured_share at their defaults.
  f.recipe.range_margin = 0.5;
  return f;
}

}  // namespace

const model_facts& g23_model_facts() {
  // Built on the first call and kept until the program ends, so callers may hold the reference;
  // initialisation of a local static is thread-safe.
  static const model_facts facts = make_g23_facts();
  return facts;
}

}  // namespace quivane::datagen
