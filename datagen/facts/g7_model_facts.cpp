// The facts of constraint model g7: 84 inputs from xssss, the 812 points of its group, a
// constant trend and plain output. Its description fixes the bounds of the weights, so
// their extremes bind; the model's values near a multiple of 0.01 bind at the rows given in
// full.
#include "datagen/facts/g7_group_facts.h"
#include "datagen/properties/column_sum_magnitudes.h"
#include "datagen/properties/distinct_magnitudes.h"
#include "datagen/properties/theta_decimal_relations.h"
#include "datagen/properties/theta_span_ends.h"
#include "datagen/properties/weight_statements.h"
#include "datagen/properties/weighted_pair_distances.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;

const char* const source = "constraint model g7";

// Inputs 1 to 59 are design values and 60 to 84 fixed ones. Input 61, at 1550.8, is more than
// three hundred times the next largest and is no slip of the decimal point: the facts below name
// it as the maximum.
std::vector<double> g7_theta() {
  return {
      /*  1 */ 0.00752083057077736, 0.000462835441774405, 0.0150173160762132, 0.000462835441774405,
      /*  5 */ 0.000462835441774405, 0.00929671210224325, 0.000462835441774405, 0.000462835441774405,
      /*  9 */ 0.0267568415496546, 0.0289261339350517, 0.00227293027902159, 0.0111371099437222,
      /* 13 */ 0.000462835441774405, 0.00602579859255998, 0.291623877667183, 0.00403824892348399,
      /* 17 */ 0.0533526010042184, 0.0232305973117334, 0.0017249288925151, 0.0106052836117397,
      /* 21 */ 0.0495214721986233, 0.00595454734320692, 0.0028280015350326, 0.0595386467697122,
      /* 25 */ 0.00944781901269788, 0.00201574371502817, 0.0016540779160316, 0.000462835441774405,
      /* 29 */ 0.204423472091283, 0.00130599589925638, 0.0209843921465903, 0.000462835441774405,
      /* 33 */ 0.0414494428303223, 0.0104651357872722, 0.0272425790820462, 0.000911131741874434,
      /* 37 */ 0.000462835441774405, 0.000462835441774405, 0.00841455274313617, 0.184119400186302,
      /* 41 */ 0.0457255163066128, 0.462835441774405, 0.0335690876877503, 0.0107574670350572,
      /* 45 */ 0.00498443417947317, 0.00323991107663656, 0.0521836779568006, 0.0153985022478321,
      /* 49 */ 0.000462835441774405, 0.0010098575103136, 0.103271577515995, 0.000462835441774405,
      /* 53 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 57 */ 0.000462835441774405, 0.00387178832462427, 0.00449841044593427, 0.0192502123790021,
      /* 61 */ 1550.77671141994, 0.0412874301497836, 0.0778971160083907, 0.0101969145569821,
      /* 65 */ 0.0151722797434567, 0.0778971160083907, 0.0192502123790021, 0.444444341855253,
      /* 69 */ 0.11932333271875, 0.00197323638316731, 0.0039021602824347, 0.1052721507415,
      /* 73 */ 1.73057078399883, 0.0719861302714647, 4.75253646413474, 0.0778971160083907,
      /* 77 */ 0.00671980121899303, 0.552692500445168, 0.0578266926734024, 0.0192502123790021,
      /* 81 */ 0.0447588255354984, 0.0177220886080999, 0.00640505123854832, 0.030324162612143,
  };
}

theta_properties g7_theta_properties() {
  theta_properties t;
  // Seventeen inputs tie at the minimum, the first group of repeats; the lowest index stands for
  // them.
  t.minimum_index = 2;
  t.maximum_index = 61;
  // The three groups hold 17 + 3 + 3 = 23 inputs, so 84 - 23 + 3 = 64 values differ.
  t.distinct_count = 64;
  t.repeats = {
      {{2, 4, 5, 7, 8, 13, 28, 32, 37, 38, 49, 52, 53, 54, 55, 56, 57}},
      {{60, 67, 80}},
      {{63, 66, 76}},
  };
  t.above = 1.0;
  t.above_indices = {61, 73, 75};
  t.largest_two = {61, 75};
  return t;
}

// Besides both ends of the list, these cover the points that the facts of the set single out: the
// close triple 319, 328 and 338, and the pairs 282 with 356 and 287 with 376, which agree in the
// design inputs.
std::vector<given_weight> g7_given_pcoef() {
  return {
      {1, 8.78935799121706},    {2, 314.055570722916},   {3, 39.7243166382649},   {4, 14.352864270369},
      {5, 10.8978467645646},    {78, -0.423384519288327}, {282, 189.523110000763}, {287, 188.506371758303},
      {319, 6102.78783297159},  {328, -2751.71309747191}, {338, -2766.76689884777}, {356, 231.239623928473},
      {368, 5816.21589275267},  {376, -317.436559438095}, {540, -5922.58668415922}, {563, 4864.18104648189},
      {595, 5452.53059085731},  {808, 1096.47247256868},  {809, 3299.348147417},    {810, -1042.90515307164},
      {811, -556.596610475247}, {812, -673.708586889393},
  };
}

// The magnitude of weight 319, repeated from the list above; the two have to change together. It
// exceeds the 5922.59 of the minimum at 540, so it sets the scale for the sum.
constexpr double largest_weight = 6102.78783297159;

// The bounds of the weights are fixed: the extremes bind. The smallest magnitude and the
// counts are statistics, targets.
pcoef_properties g7_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{540, bind};
  p.maximum_index = stated<int>{319, bind};
  p.smallest_magnitude_index = stated<int>{78, aim};
  // Together the counts cover the 812 points, 400 + 412, in keeping with the absence of zeros.
  p.positive_count = stated<int>{400, aim};
  p.negative_count = stated<int>{412, aim};
  p.none_zero = stated<bool>{true, aim};
  p.all_distinct = stated<bool>{true, aim};
  // "less than 1.1e-14 times the largest magnitude".
  p.exact_sum = stated<approximate>{{0.0, 1.1e-14 * largest_weight}, aim};
  return p;
}

// Within 1e-10 of a multiple of 0.01 at every point; it binds at the rows given in full.
sample_value_grid g7_sample_values() {
  sample_value_grid g;
  // With two decimals and this tolerance a value of 60.27 + 5e-11 passes and 60.27 + 2e-10 does
  // not.
  g.decimals = 2;
  g.absolute = 1e-10;
  // The property is stated for the whole set, but with this off only the points listed next are
  // held to it strictly.
  g.everywhere = false;
  g.binding_points = {1, 2, 31, 233, 812};
  return g;
}

model_facts make_g7_facts() {
  // USELOG 0 means plain output, so the offset of 0.0 plays no part. The call sets the whole of f
  // and has to precede the other assignments.
  model_facts f = g7_group_model("g7", 0, 0.0, 60.2661669925074, 715.621179838809);
  f.theta = g7_theta();
  f.theta_stats = g7_theta_properties();
  f.given_pcoef = g7_given_pcoef();
  f.pcoef = g7_pcoef_properties();
  f.sample_values = g7_sample_values();
  f.references = g7_group_references();
  // The first list starts with the 17 design inputs at the smallest theta and goes on with 19 of
  // the fixed inputs; the second holds input 42 alone. For a design input the span is 1.5, and 1.5
  // to the power 1.9 is about 2.1606: 0.000462835 times that is about 0.001, and the 0.462835 of
  // input 42 gives about 1.
  f.statements.push_back(theta_at_span_ends({2, 4, 5, 7, 8, 13, 28, 32, 37, 38, 49, 52, 53, 54, 55, 56, 57, 60, 62,
                                             63, 64, 65, 66, 67, 68, 70, 71, 73, 76, 77, 78, 79, 80, 82, 83, 84},
                                            {42}, 3e-15, bind, source));
  // Input 42 repeats the digits of input 2 with the point moved three places, 0.462835441774405
  // against 0.000462835441774405.
  f.statements.push_back(theta_thousand_times(42, 2, false, bind, source));
  pair_distance_shape closest;
  // The three pairs that can be formed from points 319, 328 and 338. The other fields of the shape
  // keep their defaults, so nothing more is asked of the distances.
  closest.closest = {{319, 328}, {319, 338}, {328, 338}};
  f.statements.push_back(weighted_pair_distances(closest, aim, source));
  // "between 1.2 (input 78) and 957 (input 26)": half a unit of the last figure.
  f.statements.push_back(column_sum_magnitudes(78, {1.2, 0.05}, 26, {957.0, 0.5}, aim, source));
  // This goes further than all_distinct above: two weights such as 5.0 and -5.0 are distinct in
  // value but not in magnitude.
  f.statements.push_back(weights_distinct_in_magnitude(aim, source));
  f.statements.push_back(weights_of_at_most_digits(15, aim, source));
  // The recipe steers how the model is made and states nothing about it; the facts proper end
  // above.
  f.recipe.seed = 1;
  f.recipe.shapes_tried = 12;
  f.recipe.response_amplitude = 2.0;
  f.recipe.noise_amplitude = 0.2;
  f.recipe.lattice_values = 120;
  f.recipe.block_size = 10;
  f.recipe.residual_weight = 256.0;
  f.recipe.tolerance_share = 0.5;
  f.recipe.pulled_back = 23;
  return f;
}

}  // namespace

const model_facts& g7_model_facts() {
  // Built once, on first use, and shared by later callers.
  static const model_facts facts = make_g7_facts();
  return facts;
}

}  // namespace quivane::datagen
