// The facts of constraint model g32: 124 inputs, the 514 points of g22 to g55, a
// constant trend and plain output. Every value here is transcribed as stated; the tags say which
// properties bind the generated weights and which are targets.
#include <limits>

#include "datagen/facts/g31_group_facts.h"
#include "datagen/properties/sample_point_statements.h"
#include "datagen/properties/sample_value_range.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;

// 0.000462835441774405 at every input not listed.
std::vector<double> g32_theta() {
  // 45 inputs are listed and 79 keep the common value. Input 61 has the same digits as the common
  // value but is 1000 times larger, which makes it the second largest after input 37.
  return common_theta_but({
      {2, 0.0005804115052132}, {5, 0.0191352988523655}, {10, 0.000364877471230023}, {31, 0.000867470339184318},
      {32, 0.326804202455161}, {33, 0.0222971840469557}, {34, 0.00642929472001074}, {37, 2.12035487780714},
      {38, 0.189358733670779}, {39, 0.0480808260352291}, {42, 0.319302648322275}, {45, 0.00193905255775545},
      {47, 0.00111885651192214}, {49, 0.0107856304757039}, {53, 0.00238716415208924}, {54, 0.000547435743212802},
      {61, 0.462835441774405}, {62, 0.0167325696541897}, {63, 0.0237049088498795}, {64, 0.00235273875190262},
      {66, 0.000542696355471684}, {67, 0.000327327309140129}, {69, 0.00234651515686831}, {72, 0.00903832586642003},
      {76, 0.00153379163518811}, {82, 0.00509640603973486}, {83, 0.00315018202320816}, {87, 0.00699457914626213},
      {89, 0.0182124079936288}, {90, 0.00611220779485066}, {95, 0.000600927505287831}, {103, 0.000500341965273937},
      {104, 0.000746875723567534}, {106, 0.000997987104162664}, {111, 0.00290743873753674}, {113, 0.000327327309140129},
      {116, 0.000267943365634073}, {117, 0.000267943365634073}, {118, 0.000364877471230023}, {119, 0.000364877471230023},
      {120, 0.000364877471230023}, {121, 0.000647663384062525}, {122, 0.00373213196614723}, {123, 0.00373213196614723},
      {124, 0.001},
  });
}

// Weights by 1-based index, 19 of the 514. They include the stated extremes, 401 (-4231.28) and
// 354 (6418.59), and the five largest magnitudes named in make_g32_facts. Changing one of them can
// therefore contradict several facts further down.
std::vector<given_weight> g32_given_pcoef() {
  return {
      {1, -84.8103813720077},
      {2, 446.218582204431},
      {3, -476.023732607949},
      {4, -705.72040786396},
      {9, 35.4898377350048},
      {11, 137.277766060881},
      {13, -86.6429701937643},
      {17, -241.579777197283},
      {21, 3175.59506435685},
      {27, -1418.15664458149},
      {48, -264.903556240198},
      {204, -1407.49042322541},
      {354, 6418.58985861779},
      {362, 3760.32581374519},
      {401, -4231.27900477864},
      {442, 4351.10786839288},
      {512, 3729.96267448302},
      {513, 2339.5420005243},
      {514, -1097.16671195285},
  };
}

theta_properties g32_theta_properties() {
  theta_properties t;
  t.minimum_index = 116;
  t.maximum_index = 37;
  // The five lists below cover 79, 4, 2, 2 and 2 inputs, 89 in all. The 35 values that occur once
  // and the 5 repeated ones give 40.
  t.distinct_count = 40;
  t.repeats = {
      {{1, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 35, 36, 40, 41, 43, 44, 46, 48, 50, 51, 52, 55, 56, 57, 58, 59, 60, 65, 68, 70, 71, 73, 74, 75, 77, 78, 79, 80, 81, 84, 85, 86, 88, 91, 92, 93, 94, 96, 97, 98, 99, 100, 101, 102, 105, 107, 108, 109, 110, 112, 114, 115}},
      {{10, 118, 119, 120}},
      {{67, 113}},
      {{116, 117}},
      {{122, 123}},
  };
  t.above = 1.0;
  t.above_indices = {37};
  t.largest_two = {37, 61};
  return t;
}

pcoef_properties g32_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{401, bind};
  p.maximum_index = stated<int>{354, bind};
  p.positive_count = stated<int>{245, bind};
  p.negative_count = stated<int>{269, bind};
  p.none_zero = stated<bool>{true, bind};
  p.all_distinct = stated<bool>{true, aim};
  // The exact sum of the stored doubles is this double itself.
  p.exact_sum = stated<approximate>{{-5.861588991962208e-11, 0.0}, bind};
  return p;
}

std::vector<reference_output> g32_references() {
  // The shared NaN cases fit this model because its slopes are zero, and zero times infinity is
  // NaN.
  std::vector<reference_output> r = non_finite_give_nan();
  // Stated for correctly rounded pow and exp; this libm may differ in the last units.
  r.push_back({"lower_bounds", bounds_shifted(false, 0.0), output_kind::exact, 691.0099389448181, 0, bind});
  // The inputs from here on are finite, so zero slopes leave the trend at its constant,
  // 529.226749219015. The weights drop out because the distance term is huge: for a difference
  // near 100, input 37 alone gives about 2.12 * 100^1.9, or 13,400, and exp of minus that is 0. At
  // 1e300 the power overflows to infinity, with the same result.
  r.push_back({"all_100", every_input_at(100.0), output_kind::trend_exactly, 0, 0, bind});
  r.push_back({"all_1000", every_input_at(1000.0), output_kind::trend_exactly, 0, 0, bind});
  r.push_back({"all_1e6", every_input_at(1e6), output_kind::trend_exactly, 0, 0, bind});
  r.push_back({"input_1_at_1e300", lower_bounds_but(1, 1e300), output_kind::trend_exactly, 0, 0, bind});
  r.push_back({"input_1_at_minus_1e300", lower_bounds_but(1, -1e300), output_kind::trend_exactly, 0, 0, bind});
  return r;
}

model_facts make_g32_facts() {
  model_facts f = model_on_g22_set("g32", trend_kind::constant, 0, 0.0);
  f.sigmasqr = 5689.50808357254;
  f.theta = g32_theta();
  // A constant trend still gets all 125 coefficients, with the constant at index 0 and explicit
  // zeros for the inputs. Those zeros are what the NaN cases in g32_references depend on.
  f.beta.assign(125, 0.0);
  f.beta[0] = 529.226749219015;
  f.given_pcoef = g32_given_pcoef();
  f.theta_stats = g32_theta_properties();
  f.pcoef = g32_pcoef_properties();
  f.sample_values = sample_value_grid{};
  f.sample_values->decimals = 5;
  f.sample_values->significant_digits = 13;
  // An absolute tolerance, unlike the relative one of g31. The exact outputs stated below fit it:
  // 572.2994999999904 at point 1 is about 1e-11 from 572.2995, and 300.1520099999641 at point 514
  // about 3.6e-11 from 300.15201.
  f.sample_values->absolute = 1e-10;
  f.sample_values->tag = aim;
  f.sample_values->everywhere = false;
  f.sample_values->binding_points = {1, 4, 514};
  // Points 1, 4 and 514 are stated to the last bit below, on the grid within its tolerance.
  f.sample_values->pinned = {{313, 309.93292}};
  f.references = g32_references();
  // Stated to the last bit, "with correctly rounded pow and exp": bit for bit with this libm.
  f.statements.push_back(sample_point_value_is(1, 572.2994999999904, bind, "constraint model g32, edge cases"));
  f.statements.push_back(sample_point_value_is(4, 282.8844599999751, bind, "constraint model g32, edge cases"));
  f.statements.push_back(sample_point_value_is(514, 300.1520099999641, bind, "constraint model g32, edge cases"));
  f.statements.push_back(sample_values_between(211.05719, 793.92047, 5, aim, "constraint model g32, weights"));
  // The whole sum is only about -5.9e-11, so the positive and the negative weights add up to the
  // same magnitude to within that amount.
  f.statements.push_back(signed_sum(true, 144606.39562668683, 0.0, aim, "constraint model g32, weights"));
  // Ordered by magnitude, whatever the sign: 6418.59, 4351.11, 4231.28 (a negative weight),
  // 3760.33 and 3729.96. Weights not listed here should stay below the last of these in magnitude.
  f.statements.push_back(largest_at(5, {354, 442, 401, 362, 512}, aim, "constraint model g32, weights"));
  f.recipe.seed = 11;
  f.recipe.shapes_tried = 10;
  f.recipe.response_amplitude = 100.0;
  f.recipe.noise_amplitude = 1.0;
  f.recipe.lattice_values = 120;
  f.recipe.block_size = 10;
  f.recipe.residual_weight = 256.0;
  f.recipe.tolerance_share = 1.0;
  f.recipe.ridge = 1e-2;
  // Goes with the grid settings above, where only points 1, 4 and 514 bind.
  f.recipe.grid_only_where_binding = true;

  return f;
}

}  // namespace

// Later calls return the object built by the first one.
const model_facts& g32_model_facts() {
  static const model_facts facts = make_g32_facts();
  return facts;
}

}  // namespace quivane::datagen
