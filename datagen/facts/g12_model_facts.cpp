// The facts of constraint model g12: 124 inputs from xopt, the 544 points of its group,
// a constant trend and log output (3.96 + exp(predictor)); no value at its sample points is
// stated. Every value here is transcribed as stated; the tags say which properties bind the
// generated weights and which are targets.
#include "datagen/facts/g10_group_facts.h"
#include "datagen/base/model_facts.h"
#include "datagen/properties/model_value_statements.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;

// Element 0 holds theta(1), while the indices in g12_theta_properties count from 1, so an inserted
// or dropped entry shifts all that follow. Values that repeat, such as 0.000462835441774405 for 66
// inputs, have to stay digit for digit the same: one changed digit makes another double and moves
// the distinct count.
std::vector<double> g12_theta() {
  return {
      /*   1 */ 0.000594518504308382, 0.000462835441774405, 0.000462835441774405, 0.00111218932887889,
      /*   5 */ 0.00648995173911226, 0.00570936429389672, 0.00294988522263187, 0.000462835441774405,
      /*   9 */ 0.000462835441774405, 0.0026013168439168, 0.000462835441774405, 0.000462835441774405,
      /*  13 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  17 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  21 */ 0.000462835441774405, 0.000501872844681241, 0.000462835441774405, 0.000462835441774405,
      /*  25 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000976543578491398,
      /*  29 */ 0.000462835441774405, 0.00235115699317916, 0.000462835441774405, 0.0393489530536073,
      /*  33 */ 0.000467745071544237, 0.00268445313860965, 0.000629674398556776, 0.00504061963456712,
      /*  37 */ 0.0308612782955452, 0.0605365601532864, 0.00119875268722266, 0.00168320069756741,
      /*  41 */ 0.000462835441774405, 0.0276306174080615, 0.0120663111421308, 0.000462835441774405,
      /*  45 */ 0.00980111948603979, 0.00185629748042438, 0.000462835441774405, 0.000462835441774405,
      /*  49 */ 0.0138593262968793, 0.000913077479240877, 0.000638317766394906, 0.000462835441774405,
      /*  53 */ 0.000913394386297941, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  57 */ 0.000462835441774405, 0.00305717948772616, 0.00217606596810428, 0.000462835441774405,
      /*  61 */ 0.0730563672334139, 0.00799494322920875, 0.0227687263519047, 0.00365354334508577,
      /*  65 */ 0.000462835441774405, 0.00429710070901041, 0.000327327309140129, 0.00136321601458754,
      /*  69 */ 0.0117303640187969, 0.000462835441774405, 0.000462835441774405, 0.0123294117601253,
      /*  73 */ 0.000462835441774405, 0.000787169663694822, 0.000462835441774405, 0.000627362881719117,
      /*  77 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  81 */ 0.000462835441774405, 0.000462835441774405, 0.0141931106276735, 0.000462835441774405,
      /*  85 */ 0.00668948039284571, 0.00211628094013878, 0.0174006517735001, 0.00275834209122199,
      /*  89 */ 0.00323246608514306, 0.00191201703469564, 0.000462835441774405, 0.000462835441774405,
      /*  93 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  97 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000860269469516115,
      /* 101 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000541182807461675,
      /* 105 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 109 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 113 */ 0.000327327309140129, 0.000462835441774405, 0.000462835441774405, 0.000285729436149869,
      /* 117 */ 0.000267943365634073, 0.000364877471230023, 0.000364877471230023, 0.000364877471230023,
      /* 121 */ 0.000364877471230023, 0.00373213196614723, 0.00373213196614723, 0.001,
  };
}

// These figures follow from g12_theta and have to change with it. The four repeat groups cover 66
// + 2 + 4 + 2 = 74 inputs, the other 50 inputs hold a value of their own, and 50 + 4 gives the 54
// distinct values.
theta_properties g12_theta_properties() {
  theta_properties t;
  // theta(117) is the smallest by itself here, since theta(116) is 0.000285729436149869; in g11
  // and g13 the two are equal.
  t.minimum_index = 117;
  t.maximum_index = 61;
  t.distinct_count = 54;
  t.repeats = {
      {{2, 3, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 24, 25, 26, 27, 29, 31, 41, 44, 47, 48, 52, 54, 55, 56, 57, 60, 65, 70, 71, 73, 75, 77, 78, 79, 80, 81, 82, 84, 91, 92, 93, 94, 95, 96, 97, 98, 99, 101, 102, 103, 105, 106, 107, 108, 109, 110, 111, 112, 114, 115}},
      {{67, 113}},
      {{118, 119, 120, 121}},
      {{122, 123}},
  };
  t.above = 1.0;
  // Empty because the largest value, theta(61) = 0.0730563672334139, is well below 1.0.
  t.above_indices = {};
  // In index order, not by size: input 61 holds the larger value and input 38 follows with
  // 0.0605365601532864.
  t.largest_two = {38, 61};
  return t;
}

const char* const source = "constraint model g12";

// Pairs of a point number, counted from 1, and its weight. These 12 add up to about 20.896, so a
// zero sum over all 544 points leaves about -20.896 for the other 532 together.
std::vector<given_weight> g12_given_pcoef() {
  return {
      {1, 1.36550887188999},   {2, 0.229730943390657},  {3, 0.803895812692064},  {4, 2.16955924975257},
      {5, 1.36573207748683},   {53, -15.6643512788329}, {207, 22.0516989272094}, {540, 5.97375734878883},
      {541, 1.79027014590998}, {542, 8.13707032659962}, {543, -13.9574765020008}, {544, 6.63050894672665},
  };
}

pcoef_properties g12_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{53, aim};
  p.maximum_index = stated<int>{207, aim};
  // 271 + 273 = 544 fits none_zero. Ten of the given weights are positive and two negative, which
  // leaves 261 positive and 271 negative among the free ones.
  p.positive_count = stated<int>{271, aim};
  p.negative_count = stated<int>{273, aim};
  p.none_zero = stated<bool>{true, aim};
  p.all_distinct = stated<bool>{true, aim};
  // "The weights sum to zero: their exact sum, and their sum added in index order in double
  // precision from 0.0, are both below 5e-15 times the largest weight in magnitude": the
  // zero sum binds as the kriging sum every model keeps; the figures are targets.
  p.exact_sum = stated<approximate>{{0.0, 5e-15 * 22.0516989272094}, aim};
  // The limit of exact_sum as a ratio: 5e-15 * 22.0516989272094 is about 1.1e-13, and dividing by
  // the largest magnitude gives 5e-15 again, as long as point 207 keeps the largest weight.
  p.sum_ratio_to_largest = stated<approximate>{{0.0, 5e-15}, aim};
  return p;
}

model_facts make_g12_facts() {
  model_facts f = g10_group_model("g12", trend_kind::constant, 1, 3.96, 0.0177434094669514);
  f.theta = g12_theta();
  // Writes into a beta that g10_group_model must already have sized; a constant trend needs just
  // this coefficient. Where the weights contribute nothing, the output is 3.96 +
  // exp(1.31127143354381), about 7.671.
  f.beta[0] = 1.31127143354381;
  f.given_pcoef = g12_given_pcoef();
  f.pcoef = g12_pcoef_properties();
  f.theta_stats = g12_theta_properties();
  // Takes the facts built so far, so whatever it reads of them has to be set above this line.
  f.references = g10_group_references(f);
  // 5e-15 of the largest weight, 22.0516989272094.
  f.statements.push_back(index_order_sum({0.0, 5e-15 * 22.0516989272094}, aim, source));
  // Fifteen significant decimal digits survive conversion to a double and back, and the 12 given
  // weights already keep to that length.
  f.statements.push_back(weights_of_at_most_digits(15, aim, source));
  f.recipe.seed = 1;
  f.recipe.shapes_tried = 40;
  f.recipe.response_amplitude = 0.04;
  f.recipe.noise_amplitude = 0.002;
  return f;
}

}  // namespace

// The facts are built once, on the first call, and concurrent first callers wait for that to
// finish. Later calls return the same object, so callers may keep the reference while the program
// runs.
const model_facts& g12_model_facts() {
  static const model_facts facts = make_g12_facts();
  return facts;
}

}  // namespace quivane::datagen
