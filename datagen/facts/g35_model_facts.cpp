// The facts of constraint model g35: 124 inputs, the 514 points of g22 to g55, a
// constant trend and plain output. Every value here is transcribed as stated; the tags say which
// properties bind the generated weights and which are targets.
#include <limits>

#include "datagen/facts/g31_group_facts.h"
#include "datagen/properties/weight_order_statements.h"
#include "datagen/properties/weight_statements.h"
#include "models/model_data.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;

// 0.000462835441774405 at every input not listed.
std::vector<double> g35_theta() {
  // Here 38 inputs are listed and 86 keep the common value. Input 113 has the smallest entry,
  // 0.000327, just under the 0.000365 of input 10, so a small edit to either can move the stated
  // minimum.
  return common_theta_but({
      {2, 0.000581663286506928}, {4, 0.00583275042799417}, {5, 0.00722794527366091}, {6, 0.000773729060441141},
      {8, 0.00720985297030808}, {10, 0.000364877471230023}, {17, 0.000529536173456498}, {26, 0.0012417367889089},
      {28, 0.00801877501052908}, {38, 0.00724415725494842}, {40, 0.00575282332116313}, {53, 0.00429581197298638},
      {54, 0.0011743546669036}, {55, 0.00759071641894683}, {58, 0.0264025343095166}, {59, 0.00235668391760237},
      {61, 0.00098832186610144}, {62, 0.0172644140019004}, {63, 0.000509830693530669}, {66, 0.14740543134583},
      {67, 0.0151897664284077}, {68, 0.00101740773764479}, {72, 0.000483685650876839}, {76, 0.00211398939732439},
      {107, 0.00239363646094806}, {108, 0.00175996680701742}, {113, 0.000327327309140129}, {114, 0.0109945440264327},
      {115, 0.0131521405662199}, {116, 0.267943365634073}, {117, 0.00615276597143902}, {118, 0.0446243425096098},
      {119, 0.0688858066408976}, {120, 0.112325522538771}, {121, 0.000511964585769983}, {122, 3.3793771545015},
      {123, 0.362329819467406}, {124, 0.00370073597809049},
  });
}

std::vector<given_weight> g35_given_pcoef() {
  // Weights 407 and 421 bound all the others, as the binding extremes below require: no generated
  // weight may leave the range from -1923.98 to 1785.71.
  return {
      {1, -92.3263702130715},
      {2, -441.184315517651},
      {3, 37.5122286563528},
      {4, -13.9880947432454},
      {5, 25.2536105825944},
      {6, -0.178213552680407},
      {407, 1785.71004959523},
      {421, -1923.97762403833},
      {509, -1740.12832078163},
      {510, -1621.69121992326},
      {511, -1360.54765282632},
      {512, 780.035094013292},
      {513, -127.892649730987},
      {514, 1151.25128254968},
  };
}

theta_properties g35_theta_properties() {
  theta_properties t;
  t.minimum_index = 113;
  t.maximum_index = 122;
  // The 38 listed values are all different, and the common value is the 39th.
  t.distinct_count = 39;
  t.repeats = {
      {{1, 3, 7, 9, 11, 12, 13, 14, 15, 16, 18, 19, 20, 21, 22, 23, 24, 25, 27, 29, 30, 31, 32, 33, 34, 35, 36, 37, 39, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 56, 57, 60, 64, 65, 69, 70, 71, 73, 74, 75, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 109, 110, 111, 112}},
  };
  t.above = 1.0;
  t.above_indices = {122};
  t.largest_two = {122, 123};
  return t;
}

pcoef_properties g35_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{421, bind};
  p.maximum_index = stated<int>{407, bind};
  // 241 positive and 273 negative weights account for all 514, which agrees with none being zero.
  p.positive_count = stated<int>{241, bind};
  p.negative_count = stated<int>{273, bind};
  p.none_zero = stated<bool>{true, bind};
  p.exact_sum = stated<approximate>{{-1.63e-11, 0.005e-11}, aim};
  // The divisor is the largest magnitude, which belongs to the minimum, weight 421, and not to the
  // maximum. -1.63e-11 / 1923.978 is about -8.47e-15 and falls in the stated range; dividing by
  // weight 407 would give -9.13e-15 and miss it.
  p.sum_ratio_to_largest = stated<approximate>{{-8.5e-15, 0.05e-15}, aim};
  return p;
}

std::vector<reference_output> g35_references() {
  // The shared non-finite cases come first and the rows of this model are appended to them.
  std::vector<reference_output> r = non_finite_give_nan();
  // glim(35) at point 313, "relative difference below 1e-12".
  r.push_back({"point_313", sample_row(sample_set_g22, 514, 313), output_kind::value, 230.407939999999, 230.407939999999e-12, bind});
  // Far from the points the expected value is the trend, beta(0) = 287.608704095229, to the last
  // bit. The zeros only fill the value and tolerance fields.
  r.push_back({"all_1000", every_input_at(1000.0), output_kind::trend_exactly, 0, 0, bind});
  r.push_back({"all_1e200", every_input_at(1e200), output_kind::trend_exactly, 0, 0, bind});
  return r;
}

model_facts make_g35_facts() {
  model_facts f = model_on_g22_set("g35", trend_kind::constant, 0, 0.0);
  f.sigmasqr = 732.249285911221;
  f.theta = g35_theta();
  // Sized for the constant term plus 124 inputs. It has to run before beta[0] is set, because
  // assign replaces the whole contents.
  f.beta.assign(125, 0.0);
  f.beta[0] = 287.608704095229;
  f.given_pcoef = g35_given_pcoef();
  f.theta_stats = g35_theta_properties();
  f.pcoef = g35_pcoef_properties();
  f.references = g35_references();
  // The digit limit is a target here, while g34 makes the same limit binding.
  f.statements.push_back(weights_of_at_most_digits(15, aim, "constraint model g35, weights"));
  // "The weighted sums are not zero (for input 1 about 483)."
  f.statements.push_back(column_sums_not_zero(0.0, aim, "constraint model g35, weights"));
  // A constant trend forces only the plain sum of the weights to zero, up to rounding; sums
  // weighted by an input's coordinates are free, and a linear trend would be needed to cancel
  // them. The accepted range for input 1 is 482.5 to 483.5.
  f.statements.push_back(column_sum(1, 483.0, 0.5, aim, "constraint model g35, weights"));
  f.recipe.seed = 41;
  f.recipe.shapes_tried = 40;
  f.recipe.response_amplitude = 50.0;
  f.recipe.noise_amplitude = 1.0;

  return f;
}

}  // namespace

const model_facts& g35_model_facts() {
  // The one instance is shared by all callers and is const, so none of them can alter the facts
  // seen by another.
  static const model_facts facts = make_g35_facts();
  return facts;
}

}  // namespace quivane::datagen
