// The facts of constraint model g38: 124 inputs, the 514 points of g22 to g55, a
// constant trend and plain output. Every value here is transcribed as stated; the tags say which
// properties bind the generated weights and which are targets.
#include <limits>

#include "datagen/facts/g31_group_facts.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

// Builds the record that describes g38 to the data generator: the input weights theta, the
// constant beta(0), twelve point weights known in full, and statements the remaining weights are
// held to or steered towards. make_g38_facts starts from the frame model_on_g22_set gives and
// fills it from the helpers; g38_model_facts builds the record on its first call and hands out
// that same one afterwards. Inputs and points are numbered from 1, while beta is indexed from 0
// with the constant first. The given values and the statistics stated of them must agree, so a
// change to one means checking the other.
constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;

// 0.000462835441774405 at every input not listed.
std::vector<double> g38_theta() {
  // Thirty inputs are listed, so 94 keep the common value. Inputs 20, 47 and 103 differ from it
  // only from the ninth or tenth significant digit on; rounding them would merge them with the
  // common value and break the distinct count.
  return common_theta_but({
      {10, 0.000364877471230023}, {17, 0.000665461382747119}, {20, 0.000462835441874053}, {22, 0.462835441774405},
      {26, 0.0121002283402052}, {27, 0.00192140117901293}, {47, 0.000462835442791034}, {51, 0.00162050790771143},
      {54, 0.000606281894842392}, {67, 0.000327327309140129}, {73, 0.000671123272230077}, {74, 0.00299045216233363},
      {76, 0.0127866313751169}, {99, 0.00714606794034039}, {100, 0.462835441774405}, {103, 0.000462835441858989},
      {104, 0.0016293201618391}, {108, 0.016978429140714}, {110, 0.000862810794540503}, {112, 2.17963708076169},
      {113, 0.000327327309140129}, {116, 0.000267943365634073}, {117, 0.000267943365634073}, {118, 0.000452374988348253},
      {119, 0.000364877471230023}, {120, 0.000364877471230023}, {121, 0.000364877471230023}, {122, 0.00373213196614723},
      {123, 0.00373213196614723}, {124, 0.001},
  });
}

std::vector<given_weight> g38_given_pcoef() {
  return {
      {1, -147.641254541693},
      {2, 718.083251283604},
      {3, 103.877640872568},
      {4, -843.65982352302},
      {5, 2.82679033643614},
      {6, 124.155174820072},
      {220, 0.125758709310969},
      {281, -10624.2888299107},
      {402, 12336.3197046386},
      {507, -9744.84431033167},
      {508, -8681.84582091367},
      {514, 11695.1389685296},
  };
}

theta_properties g38_theta_properties() {
  theta_properties t;
  t.minimum_index = 116;
  t.maximum_index = 112;
  // The six groups below hold 94, 4, 2, 2, 2 and 2 inputs, 106 in all. The other 18 inputs each
  // have a value of their own, and 6 + 18 = 24.
  t.distinct_count = 24;
  t.repeats = {
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 18, 19, 21, 23, 24, 25, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 48, 49, 50, 52, 53, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 68, 69, 70, 71, 72, 75, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 101, 102, 105, 106, 107, 109, 111, 114, 115}},
      {{10, 119, 120, 121}},
      {{22, 100}},
      {{67, 113}},
      {{116, 117}},
      {{122, 123}},
  };
  t.above = 1.0;
  t.above_indices = {112};
  // In order of input number, not of size: theta(112) is about 2.18, theta(100) about 0.463. Input
  // 22 holds exactly the value of input 100, so second place is a tie.
  t.largest_two = {100, 112};
  return t;
}

pcoef_properties g38_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{281, bind};
  p.maximum_index = stated<int>{402, bind};
  p.positive_count = stated<int>{251, bind};
  // 251 + 263 = 514, which leaves no room for a zero weight. The given weights supply 7 positive
  // and 5 negative, so the 502 free ones need 244 and 258.
  p.negative_count = stated<int>{263, bind};
  p.none_zero = stated<bool>{true, bind};
  p.all_distinct = stated<bool>{true, bind};
  p.smallest_magnitude_index = stated<int>{220, bind};
  p.exact_sum = stated<approximate>{{-7.9e-11, 0.05e-11}, aim};
  // This agrees with the sum above: -7.9e-11 / 12336.32 is about -6.40e-15.
  p.sum_ratio_to_largest = stated<approximate>{{-6.4e-15, 0.05e-15}, aim};
  return p;
}

std::vector<reference_output> g38_references() {
  std::vector<reference_output> r = non_finite_give_nan();
  r.push_back({"all_1000", every_input_at(1000.0), output_kind::trend_exactly, 0, 0, bind});
  // With the power 1.9, a distance of 1e200 gives 1e380, beyond the range of a double. The
  // infinite distance makes the correlations zero and leaves the trend alone.
  r.push_back({"input_1_at_1e200", lower_bounds_but(1, 1e200), output_kind::trend_exactly, 0, 0, bind});
  return r;
}

model_facts make_g38_facts() {
  model_facts f = model_on_g22_set("g38", trend_kind::constant, 0, 0.0);
  f.sigmasqr = 5583.67990426611;
  f.theta = g38_theta();
  // One constant and 124 slopes; the trend is constant, so the slopes stay zero.
  f.beta.assign(125, 0.0);
  f.beta[0] = 492.183880497206;
  f.given_pcoef = g38_given_pcoef();
  f.theta_stats = g38_theta_properties();
  f.pcoef = g38_pcoef_properties();
  // Within 1.1e-10 of five decimals at every point: the properties given bind.
  f.sample_values = sample_value_grid{};
  f.sample_values->decimals = 5;
  f.sample_values->significant_digits = 13;
  f.sample_values->absolute = 1.1e-10;
  f.sample_values->tag = bind;
  f.sample_values->everywhere = true;
  f.sample_values->pinned = {{313, 261.61307}};
  f.references = g38_references();
  // The points run by falling magnitude, whatever the sign: 12336, 11695, 10624, 9745, 8682.
  f.statements.push_back(largest_at(5, {402, 514, 281, 507, 508}, bind, "constraint model g38, weights"));
  f.statements.push_back(weights_of_at_most_digits(15, aim, "constraint model g38, weights"));
  f.recipe.seed = 71;
  f.recipe.shapes_tried = 3;
  f.recipe.response_amplitude = 100.0;
  f.recipe.noise_amplitude = 1.0;
  f.recipe.lattice_values = 240;
  f.recipe.block_size = 20;
  f.recipe.residual_weight = 256.0;
  f.recipe.tolerance_share = 0.5;
  f.recipe.ridge = 1e-2;

  return f;
}

}  // namespace

const model_facts& g38_model_facts() {
  static const model_facts facts = make_g38_facts();
  return facts;
}

}  // namespace quivane::datagen
