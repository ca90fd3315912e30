// The facts of constraint model g28: the 514-point set, a constant trend and plain output.
// Its own description leaves the weights to us naming no property of them, so every
// statistic of pcoef is a target; its own limit at point 313 and its values at the rows
// given in full bind.
#include <cmath>
#include <limits>

#include "datagen/facts/g10_group_facts.h"
#include "datagen/facts/g22_group_facts.h"
#include "datagen/properties/model_value_statements.h"
#include "datagen/properties/weight_order_statements.h"
#include "datagen/properties/weight_rank_statements.h"
#include "datagen/properties/weight_statements.h"
#include "datagen/properties/weighted_pair_distances.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;
constexpr const char* source = "constraint model g28";

std::vector<double> g28_theta() {
  return {
      /*   1 */ 0.000462835441774405, 0.000462835441774405, 0.0148165168538432, 0.000462835441774405, 0.123785513782587,
      /*   6 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000364877471230023,
      /*  11 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000999481561791921, 0.000462835441774405,
      /*  16 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000610937070849669, 0.000649790894829843,
      /*  21 */ 0.000462835441774405, 0.00566448780144809, 0.000462835441774405, 0.00076109009720976, 0.00581339032615974,
      /*  26 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  31 */ 0.000462835441774405, 0.462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  36 */ 0.000462835441774405, 2.67309989186824, 0.18242444748798, 0.0648087093664275, 0.000462835441774405,
      /*  41 */ 0.000462835441774405, 0.462835441774405, 0.00133546289916368, 0.000462835441774405, 0.00354739538896445,
      /*  46 */ 0.00247429681431577, 0.000462835441774405, 0.000462835441774405, 0.0175041331335119, 0.000462835441774405,
      /*  51 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.00087452976427634, 0.000462835441774405,
      /*  56 */ 0.000462835441774405, 0.00047444410135538, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  61 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  66 */ 0.000462835441774405, 0.00050836451396921, 0.000462835441774405, 0.00897568432163814, 0.000462835441774405,
      /*  71 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.00117167792181235, 0.000462835441774405,
      /*  76 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  81 */ 0.000462835441774405, 0.000462835441774405, 0.00655962476756448, 0.000462835441774405, 0.000462835441774405,
      /*  86 */ 0.00057683644565206, 0.00167001505365161, 0.000658714374586736, 0.00248977762846202, 0.000462835441774405,
      /*  91 */ 0.000462835441774405, 0.000462835441774405, 0.000640045635475069, 0.000462835441774405, 0.000462835441774405,
      /*  96 */ 0.000462835441774405, 0.000462835441774405, 0.00131320815452855, 0.000462835441774405, 0.000462835441774405,
      /* 101 */ 0.000536969517569994, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 106 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 111 */ 0.000462835441774405, 0.000462835441774405, 0.000327327309140129, 0.000462835441774405, 0.000462835441774405,
      /* 116 */ 0.000267943365634073, 0.000267943365634073, 0.000364877471230023, 0.000364877471230023, 0.000364877471230023,
      /* 121 */ 0.000364877471230023, 0.00373213196614723, 0.00373213196614723, 0.001,
  };
}

// The first and last five weights, the eight of magnitude above 2000, the weights of the
// nine points off the 0.05 grid and the smallest magnitude.
std::vector<given_weight> g28_given_pcoef() {
  return {
      {1, 8.68343744431408},     {2, 1181.81765835124},   {3, -233.568338335678},  {4, 150.518697617195},
      {5, -52.5961722983166},    {9, -32.0690663651535},  {11, -316.150451291128}, {13, 512.108199037848},
      {17, -809.351890420518},   {21, -37.1065632618132}, {27, -404.667536499818}, {48, 1159.94264828567},
      {204, 352.985782646303},   {268, 2.53882053636937}, {348, 2674.74124390569}, {402, -2180.73663393409},
      {406, 2335.6375350385},    {422, -2290.4386853228}, {499, -2322.56018467316}, {507, -3078.13911356705},
      {508, 2054.90651135505},   {510, 1512.61571226893}, {511, -421.041652915109}, {512, -2278.79179214065},
      {513, 1891.23385041894},   {514, 156.311986545149},
  };
}

pcoef_properties g28_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{507, aim};
  p.maximum_index = stated<int>{348, aim};
  p.positive_count = stated<int>{248, aim};
  p.negative_count = stated<int>{266, aim};
  p.none_zero = stated<bool>{true, aim};
  p.all_distinct = stated<bool>{true, aim};
  p.above_magnitude = 2000.0;
  p.above_magnitude_count = stated<int>{8, aim};
  p.smallest_magnitude_index = stated<int>{268, aim};
  // "within 1e-14 of their largest magnitude, whether summed exactly or one by one".
  p.exact_sum = stated<approximate>{{0.0, 1e-14 * 3078.13911356705}, aim};
  return p;
}

theta_properties g28_theta_properties() {
  theta_properties t;
  t.minimum_index = 116;
  t.maximum_index = 37;
  t.distinct_count = 35;
  t.repeats = {
      {{1,  2,  4,  6,  7,  8,  9,  11, 12, 13, 15, 16, 17,  18,  21,  23,  26,  27,  28,  29,  30,
        31, 33, 34, 35, 36, 40, 41, 44, 47, 48, 50, 51, 52,  53,  55,  56,  58,  59,  60,  61,  62,
        63, 64, 65, 66, 68, 70, 71, 72, 73, 75, 76, 77, 78,  79,  80,  81,  82,  84,  85,  90,  91,
        92, 94, 95, 96, 97, 99, 100, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 114, 115}},
      {{10, 118, 119, 120, 121}},
      {{32, 42}},
      {{116, 117}},
      {{122, 123}},
  };
  t.above = 1.0;
  t.above_indices = {37};
  // Inputs 32 and 42 share the second largest value; the check takes the later one.
  t.largest_two = {37, 42};
  return t;
}

std::vector<reference_output> g28_references() {
  const std::vector<double> low = xopt_at(0.0);
  const std::vector<double> upp = xopt_at(1.0);
  std::vector<reference_output> out = {
      {"input_37_at_100", with_input(low, 37, 100.0), output_kind::trend_exactly, 0, 0, bind},
      {"input_1_at_1e300", with_input(low, 1, 1e300), output_kind::trend_exactly, 0, 0, bind},
      {"input_1_at_minus_1e300", with_input(low, 1, -1e300), output_kind::trend_exactly, 0, 0, bind},
      {"input_124_1e6_above_its_bound", with_input(low, 124, upp[123] + 1e6), output_kind::trend_exactly, 0,
       0, bind},
  };
  for (const reference_output& r : g22_group_non_finite(upp, 60)) out.push_back(r);
  return out;
}

model_facts make_g28_facts() {
  model_facts f = g22_group_model("g28", trend_kind::constant, 0, 0.0, 1780.13021064464, 314.691750549031);
  f.theta = g28_theta();
  f.given_pcoef = g28_given_pcoef();
  f.pcoef = g28_pcoef_properties();
  f.theta_stats = g28_theta_properties();
  // "to within 3e-11, a response with at most five decimal places": binding at the rows
  // given in full and at point 313, where it is its own limit glim(28) = 180.997729999999.
  f.sample_values = sample_value_grid{};
  f.sample_values->decimals = 5;
  f.sample_values->absolute = 3e-11;
  f.sample_values->everywhere = false;
  f.sample_values->binding_points = {1, 4, 313, 514};
  f.sample_values->pinned = {{313, 180.99773}};
  f.references = g28_references();
  f.statements.push_back(partial_sum(514, 0.0, 1e-14 * 3078.13911356705, aim, source));
  f.statements.push_back(magnitude_band_count(0.0, 10.0, 16, aim, source));
  f.statements.push_back(magnitude_band_count(10.0, 100.0, 164, aim, source));
  f.statements.push_back(magnitude_band_count(100.0, 1000.0, 284, aim, source));
  f.statements.push_back(magnitude_band_count(1000.0, HUGE_VAL, 50, aim, source));
  f.statements.push_back(largest_at(8, {507, 348, 406, 499, 422, 512, 402, 508}, aim, source));
  std::vector<int> late = {2, 48, 287};
  for (int i = 313; i <= 514; ++i) late.push_back(i);
  f.statements.push_back(largest_at(50, late, aim, source));
  f.statements.push_back(column_sums_not_zero(0.0, aim, source));
  f.statements.push_back(weights_of_at_most_digits(15, aim, source));
  // "471 weights need 15 digits, 39 need 14, 4 need 13".
  f.statements.push_back(weights_of_digits(15, 471, aim, source));
  f.statements.push_back(weights_of_digits(14, 39, aim, source));
  f.statements.push_back(weights_of_digits(13, 4, aim, source));
  // The ranks by magnitude of the nine points off the grid, and of points 2 and 287 (the
  // other two of magnitude 1000 or more before point 313).
  f.statements.push_back(magnitude_ranks({{48, 36}, {17, 59}, {13, 102}, {27, 132}, {204, 152}, {11, 161}, {4, 273},
                                          {21, 444}, {9, 447}, {2, 33}, {287, 50}},
                                         aim, source));
  // "sigmasqr equals (1/514) sum_ij pcoef(i) R(i,j) pcoef(j) to a relative 2e-13", and "to all
  // of its 15 digits": half a unit of the 15th digit of 1780.13021064464, 2.8e-15 of it.
  f.statements.push_back(sigmasqr_of_weights(2.8e-15, aim, source));
  // "200 pairs, points 11 and 48 the closest of them, have a correlation above 0.99".
  pair_distance_shape close;
  close.ranked = {{1, 11, 48, std::nullopt}};
  close.below = -std::log(0.99);
  close.below_count = 200;
  f.statements.push_back(weighted_pair_distances(close, aim, source));
  f.recipe.seed = 28;
  f.recipe.shapes_tried = 40;
  f.recipe.response_amplitude = 2.0;
  f.recipe.noise_amplitude = 5.0;
  f.recipe.lattice_values = 120;
  f.recipe.block_size = 10;
  f.recipe.residual_weight = 256.0;
  f.recipe.tolerance_share = 0.05;
  f.recipe.pins_in_shape = true;
  f.recipe.measured_share = 0.8;
  return f;
}

}  // namespace

const model_facts& g28_model_facts() {
  static const model_facts facts = make_g28_facts();
  return facts;
}

}  // namespace quivane::datagen
