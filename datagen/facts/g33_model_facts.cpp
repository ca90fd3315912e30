// The facts of constraint model g33: 124 inputs, the 514 points of g22 to g55, a
// constant trend and plain output. Every value here is transcribed as stated; the tags say which
// properties bind the generated weights and which are targets.
#include <limits>

#include "datagen/facts/g31_group_facts.h"
#include "datagen/properties/weight_statements.h"
#include "models/model_data.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;

// 0.000462835441774405 at every input not listed.
std::vector<double> g33_theta() {
  // The table names 41 of the 124 inputs by 1-based index, which leaves the common value at the
  // other 83. Adding, dropping or merging an entry changes the counts and the repeat group in
  // g33_theta_properties, so the two must be edited together.
  return common_theta_but({
      {2, 0.000583110319447729}, {3, 0.000652539461344184}, {4, 0.00128066687863535}, {5, 0.00346200086727617},
      {10, 0.000364877471230023}, {18, 0.00399003076166049}, {21, 0.000639737190865959}, {25, 0.00091183465791669},
      {26, 0.0014163561708699}, {30, 0.00567436836389016}, {34, 0.0784632679016184}, {38, 0.00145035067426489},
      {39, 0.00439604858754938}, {40, 0.0022407609927413}, {45, 0.00408343917325755}, {48, 0.000848268925303719},
      {53, 0.00894097697685863}, {55, 0.00401888944485721}, {56, 0.0141027981894327}, {58, 0.0128602852377407},
      {59, 0.00582732165665351}, {62, 0.0241164779121331}, {64, 0.00192840410262862}, {66, 0.204470674484911},
      {67, 0.0398821761241592}, {83, 0.000723384541166264}, {95, 0.00572265997092245}, {100, 0.00110953152019639},
      {112, 0.00353158385582307}, {113, 0.000327327309140129}, {114, 0.00383307746639883}, {115, 0.00132247147660686},
      {116, 0.267943365634073}, {117, 0.000267943365634073}, {118, 0.0185653149345276}, {119, 0.297285431006011},
      {120, 0.0466736397483823}, {121, 0.000615114074325772}, {122, 2.6997430591297}, {123, 0.398190742235992},
      {124, 0.00499287194526155},
  });
}

std::vector<given_weight> g33_given_pcoef() {
  // Indices are 1-based and 514 is the last point. Weights 407 and 421 are stated here and also
  // named as the extremes in g33_pcoef_properties, so every generated weight has to fall between
  // -1412.10 and 1524.05.
  return {
      {1, -87.2541814522137},
      {2, -291.106817196708},
      {3, 66.1156603522965},
      {4, 24.390574552688},
      {5, 67.1258809290521},
      {407, 1524.04979532597},
      {421, -1412.10081020042},
      {510, 971.666003982707},
      {511, -596.917799306308},
      {512, 77.5639162817497},
      {513, -260.513661190333},
      {514, -620.418856161881},
  };
}

theta_properties g33_theta_properties() {
  theta_properties t;
  t.minimum_index = 117;
  t.maximum_index = 122;
  // The 41 listed values all differ and the common value makes the 42nd, which is why the one
  // repeat group below holds the remaining 83 indices.
  t.distinct_count = 42;
  t.repeats = {
      {{1, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 19, 20, 22, 23, 24, 27, 28, 29, 31, 32, 33, 35, 36, 37, 41, 42, 43, 44, 46, 47, 49, 50, 51, 52, 54, 57, 60, 61, 63, 65, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 96, 97, 98, 99, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111}},
  };
  t.above = 1.0;
  t.above_indices = {122};
  t.largest_two = {122, 123};
  return t;
}

pcoef_properties g33_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{421, bind};
  p.maximum_index = stated<int>{407, bind};
  // The two sign counts add up to all 514 weights (262 + 252), so they already leave no room for a
  // zero. Changing one means changing the other.
  p.positive_count = stated<int>{262, bind};
  p.negative_count = stated<int>{252, bind};
  p.none_zero = stated<bool>{true, bind};
  // "less than 1.3e-14 times the largest magnitude", pcoef(407).
  p.exact_sum = stated<approximate>{{0.0, 1.3e-14 * 1524.04979532597}, bind};
  return p;
}

std::vector<reference_output> g33_references() {
  std::vector<reference_output> r = non_finite_give_nan();
  // glim(33) at point 313, "relative difference below 1e-12".
  r.push_back({"point_313", sample_row(sample_set_g22, 514, 313), output_kind::value, 242.52582, 242.52582e-12, bind});
  // The two zeros are not an expected output: with this kind the value to meet is the trend
  // itself, beta(0) = 295.544418676591.
  r.push_back({"all_1000", every_input_at(1000.0), output_kind::trend_exactly, 0, 0, bind});
  // The square of 1e200 overflows a double, so this row also covers inputs whose squares are
  // infinite.
  r.push_back({"all_1e200", every_input_at(1e200), output_kind::trend_exactly, 0, 0, bind});
  return r;
}

model_facts make_g33_facts() {
  model_facts f = model_on_g22_set("g33", trend_kind::constant, 0, 0.0);
  f.sigmasqr = 592.43191671157;
  f.theta = g33_theta();
  // Entry 0 is the constant term and the other 124 belong to the inputs, zero under a constant
  // trend. The assign must come before the write to beta[0], which it would otherwise wipe.
  f.beta.assign(125, 0.0);
  f.beta[0] = 295.544418676591;
  f.given_pcoef = g33_given_pcoef();
  f.theta_stats = g33_theta_properties();
  f.pcoef = g33_pcoef_properties();
  f.references = g33_references();
  f.recipe.seed = 21;
  f.recipe.shapes_tried = 40;
  f.recipe.response_amplitude = 50.0;
  f.recipe.noise_amplitude = 1.0;

  return f;
}

}  // namespace

const model_facts& g33_model_facts() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  static const model_facts facts = make_g33_facts();
  return facts;
}

}  // namespace quivane::datagen
