// The facts of constraint model g5: the 96 xeeee inputs, the 188 points of g2's set, a
// constant trend and plain output. Every theta is given, each against the spread of its
// column; sixteen weights are given; the other weights' counts and ranks are targets, and
// the four-place values at the points bind at the rows given in full.
#include "datagen/facts/xeeee_group_facts.h"
#include "datagen/properties/model_value_statements.h"
#include "datagen/properties/theta_spread_classes.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

// Only the spread-class statement in make_g5_facts takes this strength; the weight figures and the
// two weight statements there take aim.
constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;

const char* const source = "constraint model g5";

// The row labels count from one, so element 0 is theta 1. The theta properties and the spread
// classes below use these one-based indices, so moving or changing a value here means rechecking
// both.
std::vector<double> g5_theta() {
  return {
      /*  1 */ 0.0249292359744833, 0.000462835441774405, 0.000462835441774405, 0.065068843949959,
      /*  5 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  9 */ 0.000462835441774405, 0.234148668413798, 0.0112698839740435, 0.023996785903118,
      /* 13 */ 0.000462835441774405, 0.460701967580229, 0.0257371542794296, 0.462835441774405,
      /* 17 */ 0.0250118722847929, 0.000462835441774405, 0.114593186742255, 0.000462835441774405,
      /* 21 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 25 */ 0.493629147530498, 0.0281395473498689, 0.00807376267197877, 0.462835441774405,
      /* 29 */ 0.000462835441774405, 0.000565413065452043, 0.000462835441774405, 0.00451036016153509,
      /* 33 */ 0.000462835441774405, 0.000462835441774405, 0.00258655405959093, 0.000462835441774405,
      /* 37 */ 0.0488757060248987, 0.134186189876574, 0.000462835441774405, 0.00172460641255392,
      /* 41 */ 0.000462835441774405, 0.0806364553176969, 0.025584694113266, 0.243968432154016,
      /* 45 */ 0.0287454157945088, 0.00550779511307918, 0.430711335579711, 0.462835441774405,
      /* 49 */ 0.00396381596169207, 0.000462835441774405, 0.000267943365634073, 0.267943365634073,
      /* 53 */ 0.0155435615984158, 0.000364877471230023, 0.000364877471230023, 0.000386171755119532,
      /* 57 */ 0.803169535204113, 0.00373213196614723, 0.001, 0.00671980121899303,
      /* 61 */ 0.00628814724861769, 0.00155735616705852, 0.00265427361052306, 0.552692500445168,
      /* 65 */ 0.0416948507099562, 0.00265427361052306, 0.111276724838745, 0.00884487010423568,
      /* 69 */ 0.00367773926885457, 0.0292787157053753, 0.00327033880843382, 0.0333535097917192,
      /* 73 */ 2.17869433859494, 0.00570309739234643, 0.0101969145569821, 0.0143063432478793,
      /* 77 */ 0.00245784744923917, 0.0333535097917192, 0.00165400050705199, 0.963865771704687,
      /* 81 */ 0.0292787157053753, 0.00671980121899303, 0.00671980121899303, 0.0292787157053753,
      /* 85 */ 0.163407276265445, 0.00583282572702404, 0.00916912006926176, 0.0341045028449769,
      /* 89 */ 0.0101969145569821, 0.0192502123790021, 0.0578266926734024, 0.00155735616705852,
      /* 93 */ 0.00671980121899303, 0.0177220886080999, 1.27375913729735, 0.00640505123854832,
  };
}

// These figures are written out by hand and have to agree with g5_theta. The distinct count
// follows from the repeat groups: they hold 22, 3, 2, 4, 2, 2, 3, 2 and 2 indices, and each group
// counts once, which removes 33 of the 96 values and leaves 63.
theta_properties g5_theta_properties() {
  theta_properties t;
  t.minimum_index = 51;
  t.maximum_index = 73;
  t.distinct_count = 63;
  t.repeats = {
      {{2, 3, 5, 6, 7, 8, 9, 13, 18, 20, 21, 22, 23, 24, 29, 31, 33, 34, 36, 39, 41, 50}},
      {{16, 28, 48}},
      {{54, 55}},
      {{60, 82, 83, 93}},
      {{62, 92}},
      {{63, 66}},
      {{70, 81, 84}},
      {{72, 78}},
      {{75, 89}},
  };
  t.above = 1.0;
  // Theta 73 is about 2.18 and theta 95 about 1.27; the next largest, theta 80 at about 0.964,
  // stays below the limit.
  t.above_indices = {73, 95};
  t.largest_two = {73, 95};
  return t;
}

// Each entry pairs a one-based point index with its weight. The list includes all eight weights
// that g5_pcoef_properties expects above 1000 in magnitude, as well as its minimum, maximum and
// smallest magnitude.
std::vector<given_weight> g5_given_pcoef() {
  return {
      {1, -136.90957738686},    {2, -58.9994005557162},  {3, 303.143883271935},   {4, -17.9853645133305},
      {67, 1037.73340781632},   {100, 1291.30422240016}, {108, 1421.31455812884}, {123, 1227.34688772614},
      {125, -1.32841585797205}, {179, -2071.50015826218}, {183, 1350.78421566462}, {184, 1404.07182126316},
      {185, 612.161794097322},  {186, -135.372366485629}, {187, 806.871951234018},  {188, -3389.14493652823},
  };
}

pcoef_properties g5_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{188, aim};
  p.maximum_index = stated<int>{108, aim};
  // With no weight zero, the two sign counts have to add up to the number of points: 89 + 99 =
  // 188. Changing one alone makes the targets contradict each other.
  p.positive_count = stated<int>{89, aim};
  p.negative_count = stated<int>{99, aim};
  p.none_zero = stated<bool>{true, aim};
  // Magnitude ignores sign, so weights 179 and 188 count although they are negative. Weight 67, at
  // 1037.7, is the smallest given one that passes; weight 187, at 806.9, does not.
  p.above_magnitude = 1000.0;
  p.above_magnitude_count = stated<int>{8, aim};
  p.smallest_magnitude_index = stated<int>{125, aim};
  // "about 9.8e-12, below 1e-11 in magnitude and about 2.9e-15 of the largest magnitude"
  p.exact_sum = stated<approximate>{{9.8e-12, 0.05e-12}, aim};
  // Consistent with the sum above: 9.8e-12 over the largest magnitude, 3389.14 at point 188, is
  // about 2.89e-15, inside the 0.05e-15 allowed.
  p.sum_ratio_to_largest = stated<approximate>{{2.9e-15, 0.05e-15}, aim};
  return p;
}

// The three lists share no index and cover 63 + 2 + 5 = 70 of the 96 inputs. The other 26 lie
// between the extremes given for k = 40 and k = 14.
spread_classes g5_spread_classes() {
  spread_classes c;
  // Membership depends on the spread of the input's column, not on the size of theta alone: theta
  // 73, the largest at 2.18, is here beside theta 2 at 0.00046.
  c.at_floor = {2,  3,  5,  6,  7,  8,  9,  13, 18, 20, 21, 22, 23, 24, 29, 30, 31, 33, 34, 36, 39,
                41, 50, 51, 54, 55, 56, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 69, 70, 71, 72, 73,
                74, 75, 76, 77, 78, 79, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 96};
  c.off_by_one = {68, 80};
  c.at_one = {16, 25, 28, 48, 52};
  // "from about 0.0037 (k = 40) to about 0.93 (k = 14)"
  c.lowest_at = 40;
  // The second number is half a unit in the last quoted digit, so 0.0037 admits 0.00365 to
  // 0.00375; likewise 0.93 below admits 0.925 to 0.935.
  c.lowest = {0.0037, 0.00005};
  c.highest_at = 14;
  c.highest = {0.93, 0.005};
  return c;
}

// The frame has to come first, since the later lines overwrite its fields. Statements are appended
// instead, which keeps those already in the frame.
model_facts make_g5_facts() {
  model_facts f = xeeee_model("g5", 83.4632241949127, 2528.97782538914);
  f.theta = g5_theta();
  f.theta_stats = g5_theta_properties();
  f.given_pcoef = g5_given_pcoef();
  f.pcoef = g5_pcoef_properties();
  f.sample_values = xeeee_four_places(false);
  f.references = xeeee_references(false);
  f.statements.push_back(theta_in_spread_classes(g5_spread_classes(), bind, source));
  // The eight magnitudes above 1000, in decreasing order.
  f.statements.push_back(largest_weights({188, 179, 108, 184, 183, 100, 123, 67}, aim, source));
  // The given weights already fit: 303.143883271935 has 15 significant digits and -136.90957738686
  // has 14.
  f.statements.push_back(weights_of_at_most_digits(15, aim, source));
  f.recipe.seed = 1;
  f.recipe.shapes_tried = 40;
  f.recipe.response_amplitude = 20.0;
  f.recipe.noise_amplitude = 4.0;
  // The program's own rounding of sums of weights in the thousands is a good part of 1e-10.
  f.recipe.tolerance_share = 0.5;
  f.recipe.pulled_back = 17;
  return f;
}

}  // namespace

// The facts are built on the first call and then shared; the reference stays valid until static
// objects are destroyed at program exit.
const model_facts& g5_model_facts() {
  static const model_facts facts = make_g5_facts();
  return facts;
}

}  // namespace quivane::datagen
