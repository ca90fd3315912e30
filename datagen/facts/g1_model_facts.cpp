// The facts of constraint model g1: 91 inputs, 253 sample points, a constant trend and
// plain output. Every value here is transcribed as stated; the tags say which properties
// bind the generated weights and which are targets.
#include <limits>

#include "datagen/facts/own_set_model_facts.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

// Builds the facts of one model once and hands them out by reference. Small builders each return
// one part: the theta table, the known weights, the properties claimed for weights and thetas, and
// the reference outputs. A single assembling function puts them together with the scalar settings
// and the recipe. The parts restate one another, as the properties name positions in the tables by
// one-based index, so an edit to a table has to be carried through to them.
constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;

std::vector<double> g1_theta() {
  // Position is meaning here: the row markers give the one-based index that g1_theta_properties
  // uses, so an inserted or dropped value shifts every later index.
  return {
      /*  1 */ 0.000493629147530498, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.462835441774405,
      /*  6 */ 0.0146737266371058, 0.000462835441774405, 0.000462835441774405, 0.000434880338880443, 0.106831204952286,
      /* 11 */ 0.0535860932555853, 0.000462835441774405, 0.00430544983205813, 8.34360812212304, 0.201451766552972,
      /* 16 */ 0.13543867216038, 0.0274058424825294, 0.00810825914751762, 0.000493629147530498, 0.0232796153895266,
      /* 21 */ 0.000462835441774405, 0.000462835441774405, 0.0404998190858876, 0.000462835441774405, 0.0488518284546938,
      /* 26 */ 0.108327281764714, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000493629147530498,
      /* 31 */ 0.000462835441774405, 0.372105713462135, 0.00859184094078973, 0.0149533002277108, 0.000462835441774405,
      /* 36 */ 0.243478333348769, 0.228970791617733, 0.0203757952433355, 0.000364877471230023, 0.000462835441774405,
      /* 41 */ 0.000462835441774405, 0.000462835441774405, 0.000327327309140129, 0.242034928904678, 0.000493629147530498,
      /* 46 */ 0.00868545860131381, 0.119044105145263, 0.00496378138069869, 0.0725419817667903, 0.422515926763303,
      /* 51 */ 0.0139274569291525, 0.00322666135880787, 0.00582975821509061, 0.000364877471230023, 0.0220146014750526,
      /* 56 */ 0.000386171755119532, 0.0571673101057397, 0.00373213196614723, 0.001, 0.00671980121899303,
      /* 61 */ 1771.58687189522, 0.0192502123790021, 26.6352746903301, 0.00570309739234643, 0.0412874301497836,
      /* 66 */ 0.0292787157053753, 6.64579338505197, 1.7490481828888, 0.0242821693685264, 0.0254101194297766,
      /* 71 */ 0.0101969145569821, 1.13168598466035, 2526.51796381133, 26.4096964322441, 0.00606093951086349,
      /* 76 */ 0.0292787157053753, 0.0118212473757499, 0.0341045028449769, 0.00197323638316731, 0.0292787157053753,
      /* 81 */ 0.00570309739234643, 0.0192502123790021, 0.0341045028449769, 0.0101969145569821, 0.0242821693685264,
      /* 86 */ 0.0242821693685264, 0.00671980121899303, 0.0158252672606082, 0.0177220886080999, 0.160832199797363,
      /* 91 */ 0.0177434708467324,
  };
}

// The given weights. Only the magnitude of pcoef(22) is stated: the sign is ours, chosen
// so that the sign counts can hold with the solved weights.
std::vector<given_weight> g1_given_pcoef() {
  // These 16 entries leave 237 of the 253 weights free. Ten are positive and six negative,
  // counting 22 as negative, so counts of 125 and 128 leave 115 positive and 122 negative weights
  // to find.
  return {
      {1, -0.491385638388997},  {2, -6.36404880444972},  {3, 2.40526281169513},
      {4, 1.93406296011447},    {5, 45.9539714567978},   {6, 0.583482124560973},
      {7, -0.32133292634513},   {8, -10.6419364038855},  {9, 1.09477082873116},
      {10, 0.72382060363708},   {22, -0.0125915313635246, true},
      {194, -260.512651690579}, {216, 347.948168516859}, {251, 11.5233109010338},
      {252, 59.6863825684658},  {253, 28.1337125613506},
  };
}

pcoef_properties g1_pcoef_properties() {
  pcoef_properties p;
  // With both extremes among the given weights, the free ones have to stay between
  // -260.512651690579 and 347.948168516859.
  p.minimum_index = stated<int>{194, bind};
  p.maximum_index = stated<int>{216, bind};
  // The two counts add up to 253, the number of points, which leaves no room for a zero weight.
  p.positive_count = stated<int>{125, aim};
  p.negative_count = stated<int>{128, aim};
  p.none_zero = stated<bool>{true, aim};
  p.all_distinct = stated<bool>{true, aim};
  p.above_magnitude = 100.0;
  // Of the given weights only 194 and 216 exceed 100 in magnitude, so eleven of the free ones must
  // do so too.
  p.above_magnitude_count = stated<int>{13, aim};
  p.smallest_magnitude_index = stated<int>{22, aim};
  // "about -9.9e-14": what rounds to two digits, and keeps the ratio at 2.8e-16.
  p.exact_sum = stated<approximate>{{-9.9e-14, 0.05e-14}, bind};
  // The ratio follows from the sum above and the weight at 216: -9.9e-14 / 347.948 is about
  // -2.845e-16, close to the edge of the tolerance, so the two figures should change together.
  p.sum_ratio_to_largest = stated<approximate>{{-2.8e-16, 0.05e-16}, aim};
  return p;
}

theta_properties g1_theta_properties() {
  theta_properties t;
  t.minimum_index = 43;
  t.maximum_index = 73;
  // The ten groups below hold 39 of the 91 values, so 91 - 39 + 10 = 62 distinct ones.
  t.distinct_count = 62;
  // Members of a group are equal to the last digit. Index 5 stays out of the first group:
  // 0.462835441774405 shows the same digits but is a thousand times larger.
  t.repeats = {
      {{2, 3, 4, 7, 8, 12, 21, 22, 24, 27, 28, 29, 31, 35, 40, 41, 42}},
      {{1, 19, 30, 45}},
      {{39, 54}},
      {{60, 87}},
      {{62, 82}},
      {{64, 81}},
      {{66, 76, 80}},
      {{69, 85, 86}},
      {{71, 84}},
      {{78, 83}},
  };
  t.above = 1.0;
  t.above_indices = {14, 61, 63, 67, 68, 72, 73, 74};
  // Listed by index, not by size: the value at 73 is the larger.
  t.largest_two = {61, 73};
  return t;
}

std::vector<reference_output> g1_references() {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A correlation exp(-s) becomes exactly 0 once s passes about 745, which leaves the bare trend.
  // Infinite and NaN inputs give NaN instead, because the zero slopes still multiply them and 0.0
  // * inf is NaN.
  return {
      {"all_zero", std::vector<double>(91, 0.0), output_kind::trend_exactly, 0, 0, bind},
      {"all_100", std::vector<double>(91, 100.0), output_kind::trend_exactly, 0, 0, bind},
      {"all_inf", std::vector<double>(91, inf), output_kind::nan, 0, 0, bind},
      {"all_nan", std::vector<double>(91, nan), output_kind::nan, 0, 0, bind},
  };
}

model_facts make_g1_facts() {
  model_facts f;
  f.name = "g1";
  f.sample_set = "g1";
  f.d = 91;
  f.n = 253;
  f.trend = trend_kind::constant;
  f.nused = 253;
  // Without the log and with a zero offset the predictor is itself the output, so far from the
  // points the result is beta[0].
  f.uselog = 0;
  f.p = 1.9;
  f.evp = 0.0;
  f.offset = 0.0;
  f.sigmasqr = 5.17455688197841;
  f.theta = g1_theta();
  // One constant plus 91 slopes; a constant trend keeps the slopes at zero.
  f.beta.assign(92, 0.0);
  f.beta[0] = 28.4718040387352;
  f.given_pcoef = g1_given_pcoef();
  f.pcoef = g1_pcoef_properties();
  f.theta_stats = g1_theta_properties();
  // The grid has to be assigned first, since the lines after it reach into the held value through
  // ->.
  f.sample_values = sample_value_grid{};
  f.sample_values->decimals = 5;
  f.sample_values->significant_digits = 10;
  f.sample_values->tag = bind;
  f.references = g1_references();
  f.far_sums = {{0.0, {917.0, 0.5}, aim}};
  // "none needs more than 15 significant digits": the decimal form of the invented weights.
  f.statements.push_back(weights_of_at_most_digits(15, aim, "constraint model g1, values of the set"));
  f.recipe.seed = 1;
  f.recipe.shapes_tried = 40;
  f.recipe.response_amplitude = 2.0;
  f.recipe.noise_amplitude = 0.3;
  f.recipe.lattice_values = 120;
  f.recipe.block_size = 10;
  f.recipe.residual_weight = 256.0;
  f.recipe.tolerance_share = 0.05;
  return f;
}

}  // namespace

const model_facts& g1_model_facts() {
  // Built on the first call, with initialisation that is thread-safe by the language; later calls
  // return the same object.
  static const model_facts facts = make_g1_facts();
  return facts;
}

}  // namespace quivane::datagen
