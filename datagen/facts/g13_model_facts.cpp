// The facts of constraint model g13: 124 inputs from xopt, the 544 points of its group,
// a trend linear in every input and log output (-4.75 + exp(predictor)), near the 0.01 grid
// at its sample points, with ten outputs stated bit for bit. Every value here is
// transcribed as stated; the tags say which properties bind the generated weights and
// which are targets.
#include <limits>

#include "datagen/facts/g10_group_facts.h"
#include "datagen/base/model_facts.h"
#include "datagen/properties/model_value_statements.h"
#include "datagen/properties/sample_point_statements.h"
#include "datagen/properties/sample_value_range.h"
#include "datagen/properties/trend_statements.h"
#include "datagen/properties/trend_value_statement.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;
const char* const source = "constraint model g13";

// theta(100) and theta(112), 0.462835441774405, are a thousand times the value that 91 other
// inputs share. The two literals look alike except for the zeros after the point, and
// maximum_index, largest_two and the pair {100, 112} in g13_theta_properties all rest on that
// difference.
std::vector<double> g13_theta() {
  return {
      /*   1 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*   5 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*   9 */ 0.000462835441774405, 0.000364877471230023, 0.000462835441774405, 0.000462835441774405,
      /*  13 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  17 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  21 */ 0.0621711324956084, 0.00353923513450725, 0.000462835441774405, 0.000462835441774405,
      /*  25 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  29 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  33 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  37 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  41 */ 0.000462835441774405, 0.00128106608090938, 0.000462835441774405, 0.000462835441774405,
      /*  45 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  49 */ 0.00377109405791386, 0.00428284371578531, 0.00590397177589032, 0.000462835441774405,
      /*  53 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  57 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  61 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  65 */ 0.000462835441774405, 0.000462835441774405, 0.000327327309140129, 0.000462835441774405,
      /*  69 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  73 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.262503493313747,
      /*  77 */ 0.0225984958126788, 0.0473381944272485, 0.0114564993212706, 0.000462835441774405,
      /*  81 */ 0.000462835441774405, 0.000462835441774405, 0.0148470273304347, 0.000462835441774405,
      /*  85 */ 0.000462835441774405, 0.000462835441774405, 0.00118353130204152, 0.000462835441774405,
      /*  89 */ 0.00649400066208823, 0.0399628292601397, 0.0202365784034367, 0.00167277280252311,
      /*  93 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  97 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.462835441774405,
      /* 101 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.00187860065534935,
      /* 105 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.00806296042827266,
      /* 109 */ 0.000462835441774405, 0.000462835441774405, 0.0130849856982134, 0.462835441774405,
      /* 113 */ 0.00284140814615832, 0.000462835441774405, 0.000462835441774405, 0.000267943365634073,
      /* 117 */ 0.000267943365634073, 0.000364877471230023, 0.000364877471230023, 0.000364877471230023,
      /* 121 */ 0.000364877471230023, 0.00373213196614723, 0.00373213196614723, 0.001,
  };
}

// The constant term comes first, so there are 125 entries and entry k is the slope of input k,
// whereas theta and the input vectors hold input k at position k - 1. The trend values in
// make_g13_facts are stated bit for bit, so a change in the last digit of a slope can already
// break them.
std::vector<double> g13_beta() {
  return {
      /* beta(0) */ 1.36400902700818,
      /*   1 */ 0.00210353951796956, 0.000112889150901154, 9.3534641015412e-05, 0.00142180231008714,
      /*   5 */ 0.000839039880312506, 0.00146011782740463, -0.000291206495579004, -0.000376946372911072,
      /*   9 */ -3.14554724243585e-05, -0.000235782761001371, 0.00157020515063149, -0.000363180660963817,
      /*  13 */ -0.000473227740239433, 0.00584297265097296, 0.00113144852000991, -0.000709160125553803,
      /*  17 */ 0.00321230701751746, 5.30169344772049e-05, -0.00122826919723972, 0.000238372711776843,
      /*  21 */ 0.0487419523234954, 0.00759193340411466, -0.000332936045626849, 0.00170874330777952,
      /*  25 */ 0.00395183834502475, 0.00178071056434969, 0.00178884533842375, 0.00121990371868768,
      /*  29 */ 0.000820685542157427, 0.000985174999790185, 0.000407669748679324, 0.0157310833122736,
      /*  33 */ 0.000409504797446834, 0.000355010480810556, -0.00088503567414812, 0.00118334932356466,
      /*  37 */ 0.00031357433509464, 2.52859278869174e-05, 0.00250342636417857, -1.39530465627194e-05,
      /*  41 */ 0.00396960878574341, 0.0109984541234902, 0.0121770416030988, -0.000252716727469734,
      /*  45 */ 0.00411413070298884, 0.00362572284087937, -0.000286809376925308, 0.000742842898341664,
      /*  49 */ 0.0146521508929801, 0.0102945452946917, 0.00673377593535771, 0.00029557595245286,
      /*  53 */ 0.00048440420790051, -0.000237404321766455, 0.000803012154930686, 0.000708635148726469,
      /*  57 */ -0.00075260892003622, 0.000343695409445657, 0.000926001985778632, -0.000375603255737685,
      /*  61 */ -0.000867946261995642, 0.0028209021049141, 0.00212889292003145, 0.00171579660786174,
      /*  65 */ 0.000549333552866428, 0.00096182665109151, 0.000751153365901421, -0.000991628884934406,
      /*  69 */ 0.00061983207454117, 0.000758738178932839, -0.000168125086968738, 0.00183873080415384,
      /*  73 */ 0.000670177826807902, 0.00285506344078233, 0.000680014050305096, 0.177684018995346,
      /*  77 */ 0.0154433595559557, 0.0405541943653674, -0.000880163707386365, 0.00161227487997026,
      /*  81 */ 0.00340048981236835, 2.10898935676247e-05, 0.0241659523885457, 0.00274037204206661,
      /*  85 */ 0.00315273650841264, 0.00953514658214197, 0.00902975170642378, 0.00844911400195558,
      /*  89 */ 0.00906326998296718, 0.0518274410325936, 0.0252447315805017, 0.0109935161145133,
      /*  93 */ 0.00480312609710792, 0.000805867573626776, 0.0011765881087837, -0.000214914029460736,
      /*  97 */ 0.00165371967325425, 0.000411197915742987, 0.00533294216904978, 0.144869279063322,
      /* 101 */ 0.000738012924593974, 0.00387565271958063, 0.000713421393376325, 0.00734695267323248,
      /* 105 */ 0.00085750187092701, 0.00208549892476917, 0.000914724106092873, -0.00124627014443741,
      /* 109 */ -0.000259470791769527, 0.00275723527740218, 0.00041194763515241, 0.126343408440719,
      /* 113 */ 0.00463421678626431, -0.000467884134162773, -0.00033406277224977, 5.57989594018922e-05,
      /* 117 */ -0.000159553613394625, 0.00069121117968216, -0.000636343551070552, 0.00034162062351622,
      /* 121 */ -0.000346107647574485, -0.000334916659826275, -0.000421836587989094, 0.000343949625539211,
  };
}

// The five repeat groups cover 91 + 5 + 2 + 2 + 2 = 102 inputs, and the other 22 hold a value of
// their own: 22 + 5 = 27 distinct values.
theta_properties g13_theta_properties() {
  theta_properties t;
  // Both extremes are ties, 116 with 117 and 100 with 112, and the index given is the lower of
  // each pair.
  t.minimum_index = 116;
  t.maximum_index = 100;
  t.distinct_count = 27;
  t.repeats = {
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 43, 44, 45, 46, 47, 48, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 68, 69, 70, 71, 72, 73, 74, 75, 80, 81, 82, 84, 85, 86, 88, 93, 94, 95, 96, 97, 98, 99, 101, 102, 103, 105, 106, 107, 109, 110, 114, 115}},
      {{10, 118, 119, 120, 121}},
      {{100, 112}},
      {{116, 117}},
      {{122, 123}},
  };
  t.above = 1.0;
  t.above_indices = {};
  t.largest_two = {100, 112};
  return t;
}

// The 13 given weights add up to about -1.964, so the other 531 have to bring about +1.964 to
// reach the zero sum. A linear trend asks for more than that sum: the weights must also balance
// against each input's column of the sample points.
std::vector<given_weight> g13_given_pcoef() {
  return {
      {1, -0.00842010703286197}, {2, -0.0597424690019982}, {3, -0.401923995973319}, {4, 0.636208677172497},
      {5, 0.195397187826447},    {11, 11.7974431990014},   {17, -6.30967394228509}, {53, -9.60651661970131},
      {207, 3.58942732449515},   {340, 3.78860152748334},  {542, -0.116245618489356}, {543, -3.13271794885442},
      {544, -2.33541792580796},
  };
}

// The zero sum binds to 1e-15 of the sum of the magnitudes of the weights, which the given
// weights alone make more than 41.9.
constexpr double balance = 1e-15 * 41.9;

pcoef_properties g13_pcoef_properties() {
  pcoef_properties p;
  // The range of the weights binds: every weight within [pcoef(53), pcoef(11)].
  p.minimum_index = stated<int>{53, bind};
  // Binding, unlike the same property in g11 and g12: a free weight above 11.7974431990014, or
  // below the -9.60651661970131 of point 53, breaks a stated fact and not merely a target.
  p.maximum_index = stated<int>{11, bind};
  // 277 + 267 = 544, so no weight is left to be zero. Eight given weights are negative and five
  // positive, which leaves 269 negative and 262 positive among the free ones.
  p.negative_count = stated<int>{277, aim};
  p.positive_count = stated<int>{267, aim};
  p.none_zero = stated<bool>{true, aim};
  // Seven given weights exceed 1 in magnitude (points 11, 17, 53, 207, 340, 543 and 544), so 63 of
  // the free ones should as well.
  p.above_magnitude_count = stated<int>{70, aim};
  p.above_magnitude = 1.0;
  // An absolute limit of 4.19e-14. The magnitudes of all 544 weights add up to at least those of
  // the given ones, about 41.98, so a sum within this limit meets the relative statement whatever
  // the free weights turn out to be.
  p.exact_sum = stated<approximate>{{0.0, balance}, bind};
  return p;
}

// Within 7.3e-13 of a multiple of 0.01 at every point: it binds at the rows given in full
// and at the points whose values are stated.
sample_value_grid g13_sample_values() {
  sample_value_grid g;
  g.decimals = 2;
  // The stated values use part of this room: 17.550000000000352 at point 232 lies about 3.5e-13
  // from 17.55, and 7.550000000000168 at point 1 about 1.7e-13 from 7.55.
  g.absolute = 7.3e-13;
  // Limits the binding to the points listed next; g11 leaves this field alone and caps the points
  // off its grid instead.
  g.everywhere = false;
  g.binding_points = {1, 2, 3, 4, 86, 232, 316, 544};
  return g;
}

// xopt at the lower bound where beta(k) has sign NEGATIVE_UP's opposite, at the upper bound
// where it has that sign: the corners of the box where the trend is least and largest.
std::vector<double> trend_corner(const std::vector<double>& beta, bool negative_up) {
  // The argument is a fraction of each input's range, 0.0 for the lower bound and 1.0 for the
  // upper one.
  const std::vector<double> low = xopt_at(0.0), upp = xopt_at(1.0);
  std::vector<double> x(low.size());
  // A linear trend is a sum of separate terms, so choosing the better bound input by input gives
  // the extreme of the whole box. For the least trend, beta(7) = -0.000291206495579004 puts x[6]
  // at its upper bound and beta(76) = 0.177684018995346 puts x[75] at its lower one. Beta needs
  // one entry more than x, and a slope of zero would count as positive.
  for (std::size_t k = 0; k < x.size(); ++k) x[k] = (beta[k + 1] < 0) == negative_up ? upp[k] : low[k];
  return x;
}

model_facts make_g13_facts() {
  model_facts f = g10_group_model("g13", trend_kind::linear, 1, -4.75, 0.0019831385981751);
  f.theta = g13_theta();
  // Has to come before the two trend corners below, which read the signs of the slopes from
  // f.beta.
  f.beta = g13_beta();
  f.given_pcoef = g13_given_pcoef();
  f.pcoef = g13_pcoef_properties();
  f.theta_stats = g13_theta_properties();
  f.sample_values = g13_sample_values();
  f.references = g10_group_references(f);
  // So far from the sample points the correlations vanish and the trend alone remains. It is about
  // 144871.7 here, far beyond the 709.78 or so at which exp of a double overflows, so the output
  // itself cannot show the trend's digits; the trend_value_is statement for the same input gives
  // them.
  f.references.push_back({"input_100_at_1e6", with_input(xopt_at(0.5), 100, 1e6), output_kind::trend_exactly, 0, 0,
                          bind});
  f.references.push_back({"input_100_at_minus_1e6", with_input(xopt_at(0.5), 100, -1e6), output_kind::trend_exactly, 0,
                          0, bind});
  // The fraction 10.0 lies nine whole ranges beyond the upper bound in every input, far outside
  // the box.
  f.references.push_back({"all_10", xopt_at(10.0), output_kind::trend_exactly, 0, 0, bind});
  // Stated bit for bit, with correctly rounded pow and exp as with this libm.
  f.references.push_back({"all_lower", xopt_at(0.0), output_kind::exact, 3.0414164245336712, 0, bind});
  f.references.push_back({"all_upper", xopt_at(1.0), output_kind::exact, 24.492168703755386, 0, bind});
  f.references.push_back({"all_middle", xopt_at(0.5), output_kind::exact, 12.183103830404377, 0, bind});
  // The negative slopes, 30 in number, sit at the upper bound here, which takes the trend about
  // 0.02083 below its value at all_lower; the highest corner lies above all_upper by the same
  // amount.
  f.references.push_back({"lowest_trend_corner", trend_corner(f.beta, true), output_kind::exact, 2.8792990121690805,
                          0, bind});
  f.references.push_back({"highest_trend_corner", trend_corner(f.beta, false), output_kind::exact, 24.65549750675251,
                          0, bind});
  // The trend at the inputs of the stated outputs and at far inputs, bit for bit.
  f.statements.push_back(trend_value_is("all_lower", xopt_at(0.0), 1.9823515754950123, bind, source));
  f.statements.push_back(trend_value_is("all_upper", xopt_at(1.0), 3.31154872338481, bind, source));
  // Halfway between the trends at the two bounds, as a linear trend requires: (1.98235 + 3.31155)
  // / 2 = 2.64695.
  f.statements.push_back(trend_value_is("all_middle", xopt_at(0.5), 2.646950149439912, bind, source));
  f.statements.push_back(trend_value_is("lowest_trend_corner", trend_corner(f.beta, true), 1.9615216250430911, bind,
                                        source));
  f.statements.push_back(trend_value_is("highest_trend_corner", trend_corner(f.beta, false), 3.332378673836731, bind,
                                        source));
  // Half the difference between this value and the one at -1e6 is 144869.279063322, which is
  // beta(100) times 1e6; half their sum, about 2.43689, is what the constant term and the other
  // inputs contribute.
  f.statements.push_back(trend_value_is("input_100_at_1e6", with_input(xopt_at(0.5), 100, 1e6), 144871.7159530168,
                                        bind, source));
  f.statements.push_back(trend_value_is("input_100_at_minus_1e6", with_input(xopt_at(0.5), 100, -1e6),
                                        -144866.8421736272, bind, source));
  // The trend runs on in a straight line: 1.98235 at the lower bound plus ten times the rise of
  // 1.32920 to the upper bound gives 15.27432.
  f.statements.push_back(trend_value_is("all_10", xopt_at(10.0), 15.274323054393001, bind, source));
  f.statements.push_back(sample_point_value_is(1, 7.550000000000168, bind, source));
  // The trailing digits count. Doubles near 10 are about 1.8e-15 apart, so shortening this literal
  // to 10.04 would state a different number, one that the bitwise comparison tells apart.
  f.statements.push_back(sample_point_value_is(2, 10.04000000000021, bind, source));
  f.statements.push_back(sample_point_value_is(3, 11.7100000000002, bind, source));
  f.statements.push_back(sample_point_value_is(86, 6.400000000000121, bind, source));
  f.statements.push_back(sample_point_value_is(232, 17.550000000000352, bind, source));
  // That they are the extremes over the sample points is a target.
  f.statements.push_back(sample_value_extremes(86, 232, 0, aim, source));
  // The limits are the rounded values of points 86 and 232. Those two outputs bind, while keeping
  // the remaining points between them is a target.
  f.statements.push_back(sample_values_between(6.40, 17.55, 2, aim, source));
  // With a linear trend this stands for 125 conditions on the weights, one for the constant term
  // and one for each input. Changing a single weight on its own therefore breaks the balance;
  // corrections have to move several together.
  f.statements.push_back(orthogonal_to_trend(1e-15, 0.0, bind, source));
  // Listed by falling magnitude, from 11.80 at point 11 to 3.59 at point 207. It can only be a
  // target, as the recipe's range for free weights, -8.6 to 10.79, admits larger ones than 3.59.
  f.statements.push_back(largest_weights({11, 53, 17, 340, 207}, aim, source));
  // The ends are beta(108) and beta(76). This statement and the count of 30 negative, 94 positive
  // and no zero slopes depend on g13_beta alone, so they catch a slip in that table whatever
  // weights are generated.
  f.statements.push_back(slopes_within(-0.00124627014443741, 0.177684018995346, bind, source));
  f.statements.push_back(slope_counts(30, 94, 0, bind, source));
  f.recipe.seed = 14;
  f.recipe.shapes_tried = 1;
  f.recipe.response_amplitude = 0.05;
  f.recipe.noise_amplitude = 0.004;
  f.recipe.lattice_values = 120;
  f.recipe.block_size = 10;
  f.recipe.residual_weight = 256.0;
  f.recipe.tolerance_share = 1.0;
  f.recipe.grid_only_where_binding = true;
  f.recipe.resum_after_outputs = true;
  f.recipe.reach_checked = true;
  // The ten outputs stated bit for bit met together: one after another, each move undoes another.
  f.recipe.joint_exact_walk = true;
  // A shape inside the stated ranges: every predictor of log(6.405 + 4.75) to log(17.545 + 4.75),
  // the extremes held at points 86 and 232, every free weight a margin inside pcoef(53) and
  // pcoef(11), 267 positive, 70 above 1 in magnitude; the values where the grid binds at their
  // decimals, the others kept where the shape puts them.
  f.recipe.projection_rounds = 1;
  f.recipe.range_iterations = 3000;
  // log(11.155). The range stops 0.005, half a step of the 0.01 grid, inside each extreme, so a
  // value rounded to two decimals cannot pass below 6.40 or above 17.55.
  f.recipe.range_value_low = 2.4118878278844957;
  f.recipe.range_value_high = 3.10436243807944;
  // Both limits stay about 1.007 inside the extreme given weights, -9.6065 and 11.7974, which
  // leaves room for later corrections before a free weight would break the binding range.
  f.recipe.range_weight_low = -8.6;
  f.recipe.range_weight_high = 10.79;
  f.recipe.range_least_magnitude = 0.02;
  f.recipe.range_magnitude_count = true;
  f.recipe.off_grid_from_shape = true;
  f.recipe.range_grid_binding = true;
  // These two values lie just outside the range set for the predictors, 6.40 below 6.405 and 17.55
  // above 17.545, so they need pins of their own to become the extremes.
  f.recipe.range_pins = {{86, 6.40}, {232, 17.55}};
  return f;
}

}  // namespace

// Built on the first call and shared from then on. The object is const, so a caller that wants
// other settings has to change a copy.
const model_facts& g13_model_facts() {
  static const model_facts facts = make_g13_facts();
  return facts;
}

}  // namespace quivane::datagen
