// The facts of constraint model g4: the 96 xeeee inputs, the 188 points of g2's set, a
// constant trend and plain output. Every theta is given, each against the spread of its
// column; sixteen weights are given; the other weights' counts and ranks are targets, and
// the four-place values at the points bind at the rows given in full.
#include "datagen/facts/xeeee_group_facts.h"
#include "datagen/properties/model_value_statements.h"
#include "datagen/properties/theta_spread_classes.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

// In this file bind tags the theta spread classes, and aim tags the properties and statements
// about the weights. The given thetas and weights carry no strength of their own.
constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;

const char* const source = "constraint model g4";

// Position decides the input: the marker before a row is the 1-based number of its first value, so
// the fourth value of the row marked 77 is input 80, 267.799283474551, the maximum. The indices in
// g4_theta_properties and g4_spread_classes count the same way, so a value added or dropped here
// would shift them against the list.
std::vector<double> g4_theta() {
  return {
      /*  1 */ 0.0454474680416101, 0.000462835441774405, 0.000462835441774405, 0.0574514270925273,
      /*  5 */ 0.0454752282247576, 0.0154853964531201, 0.000462835441774405, 0.000462835441774405,
      /*  9 */ 0.000462835441774405, 0.000364877471230023, 0.128578808443337, 0.000493629147530498,
      /* 13 */ 0.00110712870540838, 0.346526150086827, 0.000776766164833872, 0.238395834530323,
      /* 17 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.00578027053800091,
      /* 21 */ 0.267368323794592, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 25 */ 0.239978500743914, 0.000462835441774405, 0.000462835441774405, 0.0527250206770739,
      /* 29 */ 0.00683925537571038, 0.000565413065452043, 0.000462835441774405, 0.0140163092581294,
      /* 33 */ 0.000462835441774405, 0.00492640555362653, 0.11334959261267, 0.000462835441774405,
      /* 37 */ 0.0167410675923446, 0.0352876932462749, 0.000462835441774405, 0.000462835441774405,
      /* 41 */ 0.000462835441774405, 0.0181531151445051, 0.000462835441774405, 0.215487016367293,
      /* 45 */ 0.000493629147530498, 0.00131806908781172, 0.0207852291383516, 0.462835441774405,
      /* 49 */ 0.00305450278612829, 0.000462835441774405, 0.00181250551276854, 0.000267943365634073,
      /* 53 */ 0.000364877471230023, 0.0192507455696239, 0.000789646146095361, 0.000386171755119532,
      /* 57 */ 0.733649028078239, 0.00373213196614723, 0.0255049978499432, 0.00671980121899303,
      /* 61 */ 0.00628814724861769, 0.00155735616705852, 0.361312164356793, 0.552692500445168,
      /* 65 */ 0.0416948507099562, 0.00265427361052306, 0.111276724838745, 0.00884487010423568,
      /* 69 */ 0.00367773926885457, 1.72851907010599, 0.0330164314430007, 0.0333535097917192,
      /* 73 */ 2.17869433859494, 0.00570309739234643, 0.0101969145569821, 0.0143063432478793,
      /* 77 */ 0.00245784744923917, 0.0333535097917192, 0.0131477541982937, 267.799283474551,
      /* 81 */ 0.0292787157053753, 0.00671980121899303, 0.00671980121899303, 0.15787383604046,
      /* 85 */ 0.163407276265445, 0.00583282572702404, 0.00916912006926176, 0.0341045028449769,
      /* 89 */ 0.0101969145569821, 0.0192502123790021, 0.0578266926734024, 0.00155735616705852,
      /* 93 */ 0.00671980121899303, 0.0177220886080999, 0.338110483565361, 0.00640505123854832,
  };
}

// These figures follow from g4_theta and must change with it. The seven repeat groups have 21, 2,
// 2, 4, 2, 2 and 2 members; a group of n adds one distinct value and takes away n - 1, so 96 - 20
// - 1 - 1 - 3 - 1 - 1 - 1 = 68.
theta_properties g4_theta_properties() {
  theta_properties t;
  t.minimum_index = 52;
  t.maximum_index = 80;
  t.distinct_count = 68;
  t.repeats = {
      {{2, 3, 7, 8, 9, 17, 18, 19, 22, 23, 24, 26, 27, 31, 33, 36, 39, 40, 41, 43, 50}},
      {{10, 53}},
      {{12, 45}},
      {{60, 82, 83, 93}},
      {{62, 92}},
      {{72, 78}},
      {{75, 89}},
  };
  // Three thetas exceed 1: 1.73 at 70, 2.18 at 73 and 267.8 at 80. The pair in largest_two is in
  // order of index, not of size.
  t.above = 1.0;
  t.above_indices = {70, 73, 80};
  t.largest_two = {73, 80};
  return t;
}

// Pairs of 1-based point number and weight. They already hold the weights that g4_pcoef_properties
// names: 188 is the lowest, 100 the highest and 7 the smallest in magnitude, so the free weights
// have to stay inside those bounds for the targets to hold.
std::vector<given_weight> g4_given_pcoef() {
  return {
      {1, -720.10833975542},    {2, -78.6551744682251},   {3, -1080.85195751093},  {4, -169.296067023508},
      {7, -0.372880714378004},  {45, -12041.877769457},   {72, -7627.87910434395},  {100, 7040.61581051411},
      {109, 6449.00225098974},  {114, 5542.82812773422},  {179, -5634.96596932576}, {182, 6161.45529452125},
      {185, 6938.83853619348},  {186, -2431.76211924249}, {187, 691.930188250021},  {188, -12734.9339948281},
  };
}

// The counts must fit together: 95 positive and 93 negative make 188, which leaves no room for a
// zero. Of the 70 magnitudes above 1000, eleven are among the given weights, so 59 fall to the
// free ones.
pcoef_properties g4_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{188, aim};
  p.maximum_index = stated<int>{100, aim};
  p.positive_count = stated<int>{95, aim};
  p.negative_count = stated<int>{93, aim};
  p.none_zero = stated<bool>{true, aim};
  p.above_magnitude = 1000.0;
  p.above_magnitude_count = stated<int>{70, aim};
  p.smallest_magnitude_index = stated<int>{7, aim};
  // "about -5.5e-11, below 1e-10 in magnitude and about 4.3e-15 of the largest magnitude"
  p.exact_sum = stated<approximate>{{-5.5e-11, 0.05e-11}, aim};
  // Follows from the sum above: -5.5e-11 over the magnitude of pcoef(188), 12734.93, is -4.32e-15,
  // inside -4.3e-15 give or take 0.05e-15. The second number is half a unit of the last digit
  // quoted.
  p.sum_ratio_to_largest = stated<approximate>{{-4.3e-15, 0.05e-15}, aim};
  return p;
}

// The lists hold 1-based input numbers and do not overlap; they name 58 + 1 + 1 = 60 of the 96
// inputs, and 14 and 15 are in none of them. Theta alone does not decide the class: input 73 with
// 2.18 is in at_floor, while input 48 with 0.46 is in at_one.
spread_classes g4_spread_classes() {
  spread_classes c;
  c.at_floor = {2,  3,  7,  8,  9,  10, 12, 17, 18, 19, 22, 23, 24, 26, 27, 30, 31, 33, 36, 39,
                40, 41, 43, 45, 50, 52, 53, 56, 58, 60, 61, 62, 64, 65, 66, 67, 69, 72, 73, 74,
                75, 76, 77, 78, 81, 82, 83, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 96};
  c.off_by_one = {68};
  c.at_one = {48};
  // "from about 0.0017 (k = 15) to about 0.70 (k = 14)"
  c.lowest_at = 15;
  c.lowest = {0.0017, 0.00005};
  c.highest_at = 14;
  c.highest = {0.70, 0.005};
  return c;
}

// xeeee_model returns a whole model_facts, so it comes first and the later lines fill in or
// replace fields of that object. Called before them, it cannot overwrite what they set.
model_facts make_g4_facts() {
  model_facts f = xeeee_model("g4", 197.041279165543, 17524.3053318165);
  f.theta = g4_theta();
  f.theta_stats = g4_theta_properties();
  f.given_pcoef = g4_given_pcoef();
  f.pcoef = g4_pcoef_properties();
  f.sample_values = xeeee_four_places(false);
  f.references = xeeee_references(false);
  f.statements.push_back(theta_in_spread_classes(g4_spread_classes(), bind, source));
  // The largest magnitudes in order: pcoef(188), then the "other large ones" with pcoef(100).
  f.statements.push_back(largest_weights({188, 45, 72, 100, 185, 109, 182, 179, 114}, aim, source));
  f.statements.push_back(weights_of_at_most_digits(15, aim, source));
  f.recipe.seed = 1;
  f.recipe.shapes_tried = 40;
  f.recipe.response_amplitude = 60.0;
  f.recipe.noise_amplitude = 10.0;
  // The program's own rounding of sums of weights in the thousands is a good part of 1e-10.
  f.recipe.tolerance_share = 0.5;
  f.recipe.pulled_back = 17;
  return f;
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference. The
// language runs this initialisation once even when threads arrive together, and tries again at the
// next call if it threw.
const model_facts& g4_model_facts() {
  static const model_facts facts = make_g4_facts();
  return facts;
}

}  // namespace quivane::datagen
