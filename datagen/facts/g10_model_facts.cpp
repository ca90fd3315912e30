// The facts of constraint model g10: 124 inputs from xopt, the 544 points of its group, a
// constant trend and log output (2.66 + exp(predictor)). Its description leaves the free
// weights to us as the kriging weights of two-decimal values at every sample point: those
// values (never below their decimal), the zero sum, the fit of the weights and beta(0) to the
// values and sigmasqr's relation to the weights bind; the other figures of the weights are
// targets.
#include <cmath>

#include "datagen/facts/g10_group_facts.h"
#include "datagen/base/model_facts.h"
#include "datagen/facts/reference_inputs.h"
#include "datagen/properties/kriging_weights.h"
#include "datagen/properties/magnitude_sum.h"
#include "datagen/properties/model_value_statements.h"
#include "datagen/properties/nearest_point_statements.h"
#include "datagen/properties/output_statements.h"
#include "datagen/properties/sample_value_range.h"
#include "datagen/properties/term_sum_statements.h"
#include "datagen/properties/theta_spread_classes.h"
#include "datagen/properties/theta_width_statements.h"
#include "datagen/properties/weight_statements.h"
#include "datagen/properties/weighted_pair_distances.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;
const char* const source = "constraint model g10";

constexpr double g10_beta0 = 1.82157633174711;

std::vector<double> g10_theta() {
  return {
      /*   1 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*   5 */ 0.0116058630715802, 0.00319646542454971, 0.000462835441774405, 0.000462835441774405,
      /*   9 */ 0.000462835441774405, 0.000364877471230023, 0.000624276166573572, 0.000462835441774405,
      /*  13 */ 0.000462835441774405, 0.0154615979027713, 0.00118568348560475, 0.000462835441774405,
      /*  17 */ 0.00924027111813253, 0.00151137956949047, 0.000462835441774405, 0.000462835441774405,
      /*  21 */ 0.0197716154700374, 0.00741921011647036, 0.000462835441774405, 0.00046490732893117,
      /*  25 */ 0.000462835441774405, 0.00231011162802593, 0.000462835441774405, 0.000467924276402668,
      /*  29 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.00905749000588758,
      /*  33 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  37 */ 0.0599530699522664, 0.0096961718240872, 0.00224986588495628, 0.000462835441774405,
      /*  41 */ 0.00203070935712147, 0.00640165067573216, 0.00335710150198575, 0.000462835441774405,
      /*  45 */ 0.00242479521390939, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  49 */ 0.00675693777629834, 0.00373906744141397, 0.00259801755553672, 0.000462835441774405,
      /*  53 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  57 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  61 */ 0.00106535178752305, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  65 */ 0.000462835441774405, 0.000462835441774405, 0.000327327309140129, 0.000462835441774405,
      /*  69 */ 0.00125656484561305, 0.000511273086059883, 0.000462835441774405, 0.00126931117272606,
      /*  73 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.0227561952313566,
      /*  77 */ 0.000462835441774405, 0.012367272728178, 0.000462835441774405, 0.000462835441774405,
      /*  81 */ 0.000462835441774405, 0.000462835441774405, 0.00927220144501856, 0.000462835441774405,
      /*  85 */ 0.000931279767408896, 0.0018936586269266, 0.00300162110919483, 0.00181957815212749,
      /*  89 */ 0.00326575758810165, 0.0145208829087807, 0.00349260738234445, 0.0122363144140686,
      /*  93 */ 0.0064230989296793, 0.000462835441774405, 0.00281749924244337, 0.000667292699096464,
      /*  97 */ 0.00509635984407531, 0.00058910255776045, 0.00137129153426778, 0.045104720213635,
      /* 101 */ 0.000462835441774405, 0.000883715193411516, 0.000462835441774405, 0.000875688522284335,
      /* 105 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000885448960979742,
      /* 109 */ 0.000462835441774405, 0.00493652135192349, 0.000514189152807989, 0.0863914004656772,
      /* 113 */ 0.000327327309140129, 0.000462835441774405, 0.000462835441774405, 0.000267943365634073,
      /* 117 */ 0.000267943365634073, 0.000364877471230023, 0.000364877471230023, 0.000364877471230023,
      /* 121 */ 0.000364877471230023, 0.00373213196614723, 0.00373213196614723, 0.001,
  };
}

// The 73 inputs where theta(k) (xupp(k) - xlow(k))^1.9 is 0.001 to 15 digits: those 1.5 wide
// but the 51 with weights of their own, and every input of another width.
std::vector<int> g10_floor_inputs() {
  return input_runs({{1, 4},     {7, 10},    {12, 13},   {16, 16},   {19, 20},  {23, 23},   {25, 25},
                     {27, 27},   {29, 31},   {33, 36},   {40, 40},   {44, 44},  {46, 48},   {52, 60},
                     {62, 68},   {71, 71},   {73, 75},   {77, 77},   {79, 82},  {84, 84},   {94, 94},
                     {101, 101}, {103, 103}, {105, 107}, {109, 109}, {113, 124}});
}

theta_properties g10_theta_properties() {
  theta_properties t;
  t.minimum_index = 116;
  t.maximum_index = 112;
  t.distinct_count = 57;
  t.repeats = {
      {{1,  2,  3,  4,  7,  8,  9,  12, 13, 16, 19, 20, 23, 25, 27, 29,  30,  31,  33,  34,  35,
        36, 40, 44, 46, 47, 48, 52, 53, 54, 55, 56, 57, 58, 59, 60, 62,  63,  64,  65,  66,  68,
        71, 73, 74, 75, 77, 79, 80, 81, 82, 84, 94, 101, 103, 105, 106, 107, 109, 114, 115}},
      {{10, 118, 119, 120, 121}},
      {{67, 113}},
      {{116, 117}},
      {{122, 123}},
  };
  t.above = 1.0;
  t.above_indices = {};
  t.largest_two = {37, 112};
  return t;
}

// The telling rows.
std::vector<given_weight> g10_given_pcoef() {
  return {
      {1, 0.390514794258646},   {2, 0.599947292383827},  {3, -0.358495227211195},
      {4, -5.54034796120371},   {5, 1.16503331816657},   {11, 2.19831820435458},
      {17, 12.1433672246133},   {24, -6.32358490796943}, {53, -12.6574787928285},
      {182, -0.000211200476911354}, {207, 14.2874651474621}, {424, 6.8995509077102},
      {543, -6.72357494200054}, {544, -16.9247522979455},
  };
}

// The extremes, counts and sum figures of the weights are targets: what the free weights must
// keep is the zero sum (the kriging sum every model keeps), their fit to the values at the
// sample points and sigmasqr's relation to them.
pcoef_properties g10_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{544, aim};
  p.maximum_index = stated<int>{207, aim};
  p.positive_count = stated<int>{277, aim};
  p.negative_count = stated<int>{267, aim};
  p.none_zero = stated<bool>{true, aim};
  p.smallest_magnitude_index = stated<int>{182, aim};
  // "The exact sum of the 544 stored doubles is 1.14e-13, that is 6.8e-15 of the largest
  // magnitude".
  p.exact_sum = stated<approximate>{{1.14e-13, 0.005e-13}, aim};
  p.sum_ratio_to_largest = stated<approximate>{{6.8e-15, 0.05e-15}, aim};
  return p;
}

// Every value at a sample point exceeds a two-place decimal r(i) by at most 2.7e-12 and never
// falls below it; r(i) is stated at six points.
sample_value_grid g10_sample_values() {
  sample_value_grid g;
  g.decimals = 2;
  g.absolute = 2.7e-12;
  g.window = grid_window::above;
  g.tag = bind;
  g.pinned = {{1, 14.07}, {2, 14.06}, {207, 15.6}, {232, 24.08}, {462, 13.37}, {544, 13.83}};
  // The rows given in full never leave the grid; the exact conditions of the weights (the 14
  // given, the zero sum and sigmasqr) set one value each.
  g.binding_points = {1, 4, 16, 312, 316, 544};
  g.off_grid_at_most = 16;
  return g;
}

// The statements of how far theta reaches, all of them following from the given values.
void add_theta_statements(model_facts& f) {
  spread_classes widths;
  widths.design_widths = true;
  widths.at_floor = g10_floor_inputs();
  widths.lowest_at = 24;
  widths.lowest = {0.00100448, 0.000000005};
  widths.highest_at = 112;
  widths.highest = {0.186657, 0.0000005};
  f.statements.push_back(theta_in_spread_classes(widths, bind, source));
  f.statements.push_back(widest_distance_within(0.997165, 0.997175, bind, source));
  // "every sum(i) is at most 0.8122 (reached at the corner of the bounds farthest from sample
  // point 362)": the points are the set's, so a target.
  f.statements.push_back(corner_distances_below(0.81225, aim, source));
}

// sum(i,j) over the points: the closest pair, the farthest and the median correlation
// exp(-sum(i,j)) of 0.8318; the ten off-grid points within 0.0114 of one another, five of
// them within 2.4e-4.
void add_distance_statements(model_facts& f) {
  pair_distance_shape pairs;
  pairs.ranked = {{1, 11, 53, approximate{5.46e-5, 0.005e-5}}};
  pairs.median = approximate{(-std::log(0.83185) - std::log(0.83175)) / 2, (std::log(0.83185) - std::log(0.83175)) / 2};
  pairs.farthest = ranked_pair{0, 1, 327, approximate{0.4818, 0.00005}};
  f.statements.push_back(weighted_pair_distances(pairs, aim, source));
  f.statements.push_back(pairwise_correlations_above({4, 9, 11, 13, 17, 21, 24, 37, 53, 207}, std::exp(-0.0114), aim,
                                                     source));
  f.statements.push_back(pairwise_correlations_above({11, 17, 24, 53, 207}, std::exp(-2.45e-4), aim, source));
}

void add_weight_statements(model_facts& f) {
  const double inf = HUGE_VAL;
  // "In magnitude 50 lie below 0.1, 270 between 0.1 and 1, 204 between 1 and 5, 16 between 5
  // and 10 and 4 above 10".
  f.statements.push_back(magnitude_band_count(0.0, 0.1, 50, aim, source));
  f.statements.push_back(magnitude_band_count(0.1, 1.0, 270, aim, source));
  f.statements.push_back(magnitude_band_count(1.0, 5.0, 204, aim, source));
  f.statements.push_back(magnitude_band_count(5.0, 10.0, 16, aim, source));
  f.statements.push_back(magnitude_band_count(10.0, inf, 4, aim, source));
  // The four above 10: pcoef(544), the largest magnitude, pcoef(207), then 53 and 17, the
  // third and the fourth.
  f.statements.push_back(largest_weights({544, 207, 53, 17}, aim, source));
  f.statements.push_back(signed_sum(true, 359.7514833011, 0.5e-10, aim, source));
  f.statements.push_back(signed_sum(false, -359.7514833011, 0.5e-10, aim, source));
  f.statements.push_back(magnitude_sum_is(719.503, 0.0005, aim, source));
  // "Added one by one in index order in binary64 they give 9.9e-14."
  f.statements.push_back(index_order_sum({9.9e-14, 0.05e-14}, aim, source));
  f.statements.push_back(weights_of_at_most_digits(15, aim, source));
}

// With y(i) = ln(r(i) - 2.66): pcoef = R^-1 (y - beta(0) 1) to 5.4e-10 in every element,
// beta(0) the generalised-least-squares mean of y to 1.8e-13 (the kind takes it relative to
// beta(0)), and sigmasqr = (1/544) pcoef' R pcoef to a relative 5e-13.
void add_fit_statements(model_facts& f) {
  f.statements.push_back(kriging_weights_of_decimals(2, 5.4e-10, 1.8e-13 / g10_beta0, bind, source));
  f.statements.push_back(sigmasqr_of_weights(5e-13, bind, source));
  // The range of the values, 13.37 at point 462 to 24.08 at point 232; the count of distinct
  // decimals is a target.
  f.statements.push_back(sample_value_extremes(462, 232, 0, bind, source));
  f.statements.push_back(sample_values_between(13.37, 24.08, 2, bind, source));
  f.statements.push_back(sample_value_extremes(462, 232, 355, aim, source));
  // At the sample points the magnitudes of the 544 terms add up to 509 to 664, and their sum,
  // yhat(i) - beta(0), lies between 0.5496 and 1.2427.
  term_sum_shape own;
  own.at_sample_points = true;
  own.figures = {{term_measure::magnitude_sum, term_statistic::lowest, {509.0, 0.5}},
                 {term_measure::magnitude_sum, term_statistic::highest, {664.0, 0.5}},
                 {term_measure::final_sum, term_statistic::lowest, {0.5496, 0.00005}},
                 {term_measure::final_sum, term_statistic::highest, {1.2427, 0.00005}}};
  f.statements.push_back(term_sums("at_sample_points", own, aim, source));
  // At the corners and the centre of the box the magnitudes add up to about 490 to 630, and
  // the sum ends less than 1.6 away from zero.
  term_sum_shape box;
  box.inputs = {xopt_at(0.0), xopt_at(1.0), xopt_at(0.5)};
  box.figures = {{term_measure::magnitude_sum, term_statistic::lowest, {490.0, 5.0}},
                 {term_measure::magnitude_sum, term_statistic::highest, {630.0, 5.0}},
                 {term_measure::final_magnitude, term_statistic::highest, {0.8, 0.8}}};
  f.statements.push_back(term_sums("corners_and_centre", box, aim, source));
}

model_facts make_g10_facts() {
  model_facts f = g10_group_model("g10", trend_kind::constant, 1, 2.66, 0.0157448301820952);
  f.theta = g10_theta();
  f.beta[0] = g10_beta0;
  f.given_pcoef = g10_given_pcoef();
  f.pcoef = g10_pcoef_properties();
  f.theta_stats = g10_theta_properties();
  f.sample_values = g10_sample_values();
  f.references = g10_group_references(f);
  // One input far out, the others finite: every term is +0.0.
  const std::vector<double> far_112 = with_input(xopt_at(0.5), 112, 1000.0);
  f.references.push_back({"input_1_at_1e6", with_input(xopt_at(0.5), 1, 1e6), output_kind::trend_exactly, 0, 0, bind});
  f.references.push_back({"input_112_at_1000", far_112, output_kind::trend_exactly, 0, 0, bind});
  // 2.66 + exp(beta(0)) = 8.84159501831160 to 15 significant digits.
  f.statements.push_back(output_about("far_value_input_112", far_112, {8.84159501831160, 0.5e-14}, bind, source));
  add_theta_statements(f);
  add_distance_statements(f);
  add_weight_statements(f);
  add_fit_statements(f);
  f.recipe.seed = 1;
  f.recipe.shapes_tried = 40;
  f.recipe.weights_variance = true;
  f.recipe.convex_values = true;
  f.recipe.measured_share = 0.97;
  return f;
}

}  // namespace

const model_facts& g10_model_facts() {
  static const model_facts facts = make_g10_facts();
  return facts;
}

}  // namespace quivane::datagen
