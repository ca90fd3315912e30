// The facts of constraint model g45: 124 inputs, the 514 points of g22's set, a trend linear
// in every input and log-transformed output. Of the trend, beta(0) and eleven slopes are
// given; the other slopes are ours, within the stated range. Its description lists what the
// supplied data keeps: the range of the slopes and the weights orthogonal to the trend.
#include "datagen/facts/g48_group_facts.h"
#include "datagen/facts/xopt_model_facts.h"
#include "datagen/properties/model_value_statements.h"
#include "datagen/properties/trend_statements.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

// Bind tags the slope range, the zero sum, the absolute orthogonality bound and the reference
// outputs. Aim tags the counts, the ranks, the relative bound and the digit limit.
constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;
const char* const source = "constraint model g45";

// Entry k - 1 belongs to input k, while the row labels and the index lists in g45_theta_properties
// are 1-based.
std::vector<double> g45_theta() {
  return {
      /*   1 */ 0.000462835441774405, 0.000462835441774405, 0.0421500443455534, 0.000462835441774405, 0.132090774467369,
      /*   6 */ 0.0230526211559503, 0.000462835441774405, 0.0036543462746427, 0.000462835441774405, 0.000364877471230023,
      /*  11 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  16 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  21 */ 0.000462835441774405, 0.00509430244204606, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  26 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.0213285396985645,
      /*  31 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  36 */ 0.00309709778766897, 0.462835441774405, 0.288295073545007, 0.25858174158982, 0.121834614023712,
      /*  41 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  46 */ 0.00346413522923947, 0.000462835441774405, 0.000462835441774405, 0.00381397173074292, 0.00543191119336602,
      /*  51 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  56 */ 0.000462835441774405, 0.000462835441774405, 0.138578945020889, 0.0245551946787365, 0.000462835441774405,
      /*  61 */ 0.000462835441774405, 0.0159189072469877, 0.174653920211141, 0.000462835441774405, 0.000462835441774405,
      /*  66 */ 0.000462835441774405, 0.000327327309140129, 0.000462835441774405, 0.00525978235213466, 0.000462835441774405,
      /*  71 */ 0.000462835441774405, 0.00658585719661421, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  76 */ 0.000462835441774405, 0.000462835441774405, 0.0155353900570879, 0.000462835441774405, 0.000462835441774405,
      /*  81 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  86 */ 0.000462835441774405, 0.0026938326870433, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  91 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  96 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 101 */ 0.000462835441774405, 0.000462835441774405, 0.00292060548624856, 0.000462835441774405, 0.000462835441774405,
      /* 106 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.00153269045034664,
      /* 111 */ 0.000462835441774405, 0.000462835441774405, 0.000327327309140129, 0.00701848513137324, 0.000462835441774405,
      /* 116 */ 0.170328547027995, 0.000267943365634073, 0.000364877471230023, 0.042037647073121, 0.0133829889129643,
      /* 121 */ 0.000364877471230023, 0.00373213196614723, 0.512865430833668, 0.001,
  };
}

// beta(0), beta(1), beta(2), beta(5), beta(27), beta(37) to beta(40), beta(63), beta(123)
// and beta(124) are given; the others are the generator's, drawn once (seed 45) with 64
// negative and 49 positive, magnitudes log-uniform in [1e-4, 0.032] to six digits, so that
// the stated counts, distinctness and extremes of the slopes hold.
std::vector<double> g45_beta() {
  // Entry 0 is the constant and entry k the slope of input k, so the vector has 125 values and is
  // indexed without the shift that theta needs.
  return {
      /*   0 */ 6.35306349291616, -0.00570693289128447, -0.00241643839120183, 0.00027361, 0.000343572,
      /*   5 */ -0.0786321172582168, -0.00014375, 0.000169453, 0.00538522, -0.0278648,
      /*  10 */ 0.00970463, 0.000256582, 0.00459685, -0.00448202, -0.00589245,
      /*  15 */ -0.0138111, -0.0178218, -0.00420901, 0.000493741, 0.00824878,
      /*  20 */ -0.016275, 0.000255357, 0.0020597, -0.000118895, -0.000635068,
      /*  25 */ -0.00400447, 0.0268725, 3.66210504127077e-05, -0.00108934, -0.000635921,
      /*  30 */ -0.00124385, 0.002734, 0.0107726, 0.0223149, 0.0202289,
      /*  35 */ -0.00222215, 0.00010063, 0.128754282691146, 0.0967647473903628, -0.107806329895254,
      /*  40 */ -0.118594723703612, 0.0010759, 0.000121172, -0.0132496, 0.0138229,
      /*  45 */ -0.00147122, 0.0103098, -0.00462983, 0.000382311, -0.00273014,
      /*  50 */ -0.0173104, -0.000142776, -0.000163517, -0.00929155, -0.00266329,
      /*  55 */ -0.000507369, 0.000611926, 0.00133428, -0.00206896, 0.0053994,
      /*  60 */ -0.00304951, 0.00620463, 0.0010251, -0.0844362291452272, 0.00445356,
      /*  65 */ 0.00724068, -0.000880238, 0.000128464, 0.000412304, -0.00089875,
      /*  70 */ 0.000161516, 0.0242148, 0.000462204, -0.0124063, -0.000234135,
      /*  75 */ -0.000660031, 0.000105079, 0.000660928, 0.000215991, 0.000146964,
      /*  80 */ -0.0034425, 0.00724959, -0.00330996, 0.00989989, -0.0129854,
      /*  85 */ 0.00219693, -0.000217923, -0.0076165, -0.000404382, 0.000160639,
      /*  90 */ -0.000106612, -0.000213388, 0.000598585, -0.00405945, -0.0103944,
      /*  95 */ -0.00242756, 0.0266997, 0.00362296, -0.00713641, -0.000996688,
      /* 100 */ -0.00867218, 0.000459741, -0.00036606, -0.000332695, 0.000174393,
      /* 105 */ -0.000130513, 0.00166875, 0.00342679, -0.00241329, -0.000668756,
      /* 110 */ -0.0189348, -0.00855483, -0.000459343, -0.000479509, -0.000107003,
      /* 115 */ -0.00108464, -0.000799988, -0.00162007, -0.000509492, -0.00691565,
      /* 120 */ -0.00916403, -0.00026366, -0.00328377, 0.146692067577892, -0.00260814887328869,
  };
}

// These figures are written out by hand, not computed from g45_theta, so a changed theta value has
// to be carried over here as well.
theta_properties g45_theta_properties() {
  theta_properties t;
  t.minimum_index = 117;
  t.maximum_index = 123;
  // 32 values occur once and three are shared, by 87, 3 and 2 inputs: 32 + 3 = 35 distinct values,
  // and 32 + 87 + 3 + 2 = 124 inputs. Input 37 is not in the group of 87, because its
  // 0.462835441774405 is a thousand times the shared value.
  t.distinct_count = 35;
  t.repeats = {
      {{1, 2, 4, 7, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 24, 25, 26, 27, 28, 29, 31, 32, 33, 34, 35, 41, 42, 43, 44, 45, 47, 48, 51, 52, 53, 54, 55, 56, 57, 60, 61, 64, 65, 66, 68, 70, 71, 73, 74, 75, 76, 77, 79, 80, 81, 82, 83, 84, 85, 86, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 104, 105, 106, 107, 108, 109, 111, 112, 115}},
      {{10, 118, 121}},
      {{67, 113}},
  };
  // The smallest of the nine listed values is 0.1218 at input 40; the next one down is 0.04215 at
  // input 3.
  t.above = 0.1;
  t.above_indices = {5, 37, 38, 39, 40, 58, 63, 116, 123};
  // Input 123 has the largest value, 0.5129, and input 37 the second, 0.4628; the pair is in index
  // order, not largest first.
  t.largest_two = {37, 123};
  return t;
}

// Pairs of 1-based point number and weight. Ten of the 514 weights are fixed here, which leaves
// 504 to be found.
std::vector<given_weight> g45_given_pcoef() {
  return {
      {1, -0.318444315025499}, {2, -0.0789436085824844}, {11, 3.65523971773667}, {17, 3.21126104908062},
      {21, -3.57069733144986}, {465, 3.73702629520551}, {502, 3.22308079994612}, {511, -4.35938857001721},
      {512, -7.0970657727073}, {514, 2.93377593968282},
  };
}

pcoef_properties g45_pcoef_properties() {
  pcoef_properties p;
  // Both extremes are given weights, -7.097 at point 512 and 3.737 at point 465, so these two
  // ranks hold only if every other weight stays between them.
  p.minimum_index = stated<int>{512, aim};
  p.maximum_index = stated<int>{465, aim};
  // 251 + 263 = 514, so the two counts can hold together only if no weight is zero.
  p.positive_count = stated<int>{251, aim};
  p.negative_count = stated<int>{263, aim};
  p.none_zero = stated<bool>{true, aim};
  p.all_distinct = stated<bool>{true, aim};
  // "the sum of all 514 weights is 0 ... to within 3e-13"
  p.exact_sum = stated<approximate>{{0.0, 3e-13}, bind};
  return p;
}

// The shared far_and_non_finite_outputs does not fit here: it expects NaN for one infinite input,
// whereas the nonzero slopes of this linear trend give a definite limit.
std::vector<reference_output> g45_references() {
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<reference_output> r;
  // Every input 20 beyond its upper bound is at least 20 from every sample coordinate.
  std::vector<double> beyond = xopt_at(1.0);
  for (double& x : beyond) x += 20.0;
  // The thetas sum to about 2.56 and 20^1.9 is about 296, so with that exponent each correlation
  // is at most exp(-757). That is below the smallest positive double and becomes 0, which leaves
  // the trend alone.
  r.push_back({"xupp_plus_20", beyond, output_kind::trend_exactly, 0, 0, bind});
  // One infinite input: every correlation term is 0 and the trend takes the sign of
  // beta(k) xin(k): +inf for input 123, exactly the offset for input 40; both: NaN.
  r.push_back({"x123_inf", midpoint_with(123, inf), output_kind::trend_exactly, 0, 0, bind});
  // beta(40) is negative, so the predictor is -inf, its exp is 0 and only -163.85562 remains.
  r.push_back({"x40_inf", midpoint_with(40, inf), output_kind::trend_exactly, 0, 0, bind});
  // midpoint_with sets a single input, so the second is set by hand, index 39 being input 40. The
  // trend then adds +inf and -inf, which has no value.
  std::vector<double> both = midpoint_with(123, inf);
  both[39] = inf;
  r.push_back({"x40_x123_inf", both, output_kind::nan, 0, 0, bind});
  r.push_back({"x61_nan", midpoint_with(61, std::numeric_limits<double>::quiet_NaN()), output_kind::nan, 0, 0, bind});
  return r;
}

// The base comes first because the assignments after it replace what it set, the trend kind and
// beta among them.
model_facts make_g45_facts() {
  // The same constant is entry 0 of g45_beta, so the two literals must be changed together.
  model_facts f = xopt_model_base("g45", 6.35306349291616);
  f.trend = trend_kind::linear;
  f.uselog = 1;
  // The output is offset + exp(predictor): a predictor equal to beta(0) gives about 574.25 -
  // 163.86 = 410.39.
  f.offset = -163.85562;
  f.sigmasqr = 0.00371395210471992;
  f.theta = g45_theta();
  f.beta = g45_beta();
  f.theta_stats = g45_theta_properties();
  f.given_pcoef = g45_given_pcoef();
  f.pcoef = g45_pcoef_properties();
  f.references = g45_references();
  // The ends are the given beta(40) and beta(123). The drawn slopes stay at or below 0.032 in
  // magnitude, well inside them.
  f.statements.push_back(slopes_within(-0.118594723703612, 0.146692067577892, bind, source));
  // Seven given slopes and 64 drawn ones are negative, 71 in all; four given and 49 drawn are
  // positive, 53 in all. beta(27), at 3.66e-05, is the smallest in magnitude, below the 1e-4 where
  // the drawn ones start.
  f.statements.push_back(slope_counts(71, 53, 27, aim, source));
  // "each to within 3e-13 (below 2e-15 relative to the sum of the magnitudes of its terms)"
  f.statements.push_back(orthogonal_to_trend(1.0, 3e-13, bind, source));
  // The same orthogonality is stated twice: the absolute bound above must hold, while this
  // relative one is only aimed at.
  f.statements.push_back(orthogonal_to_trend(2e-15, 0.0, aim, source));
  // In descending magnitude, from 7.097 at point 512 to 3.211 at point 17. The given weight 514,
  // at 2.934, is not listed, so no free weight may exceed 3.211 either.
  f.statements.push_back(largest_weights({512, 511, 465, 11, 21, 502, 17}, aim, source));
  f.statements.push_back(magnitude_band_count(1.0, HUGE_VAL, 60, aim, source));
  // These 16 are also among the 60 above 1. Eight are given weights, so eight free ones must lie
  // between 2 and 3.211.
  f.statements.push_back(magnitude_band_count(2.0, HUGE_VAL, 16, aim, source));
  f.statements.push_back(weights_of_at_most_digits(15, aim, source));
  // This seed does not affect the slopes: they were drawn with seed 45 and are stored as literals.
  f.recipe.seed = 1;
  f.recipe.shapes_tried = 40;
  f.recipe.response_amplitude = 0.5;
  f.recipe.noise_amplitude = 0.01;
  return f;
}

}  // namespace

// The facts are built on the first call and kept until the program ends, so callers may hold the
// reference.
const model_facts& g45_model_facts() {
  static const model_facts facts = make_g45_facts();
  return facts;
}

}  // namespace quivane::datagen
