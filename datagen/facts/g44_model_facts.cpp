// The facts of constraint model g44: 124 inputs, the 514 points of g22's set, a trend linear
// in every input and log-transformed output. theta, beta(0) and twelve slopes are given; the
// other slopes are the generalised-least-squares trend of the fit, which the generator finds
// from sample values shaped on a trend of its own within the stated rules. Its description
// keeps every stated property but the process variance. Not in the catalogue yet: with the
// committed 514-point set its values are lowest and highest at other points than the stated
// ones (300 and 95).
#include <algorithm>
#include <cmath>
#include <limits>

#include "datagen/facts/g48_group_facts.h"
#include "datagen/facts/xopt_model_facts.h"
#include "datagen/properties/index_order_trend_sums.h"
#include "datagen/properties/model_value_statements.h"
#include "datagen/properties/trend_statements.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;
const char* const source = "constraint model g44";

std::vector<double> g44_theta() {
  return {
      /*   1 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.00799511304926105,
      /*   6 */ 1.35802604201328, 0.00764185881547239, 0.000462835441774405, 0.000462835441774405, 0.000364877471230023,
      /*  11 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.00158332897308276,
      /*  16 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  21 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  26 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.00963174506604204,
      /*  31 */ 0.000462835441774405, 0.000462835441774405, 0.00831322628767337, 0.00820595673896962, 0.000462835441774405,
      /*  36 */ 0.0138147187959621, 4.62835441774405, 0.110133805455079, 0.462835441774405, 0.170899785978497,
      /*  41 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  46 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  51 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.00341551415571764, 0.000462835441774405,
      /*  56 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.0035452602039306,
      /*  61 */ 0.00653494801120572, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  66 */ 0.000462835441774405, 0.00849692294446928, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  71 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  76 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  81 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  86 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  91 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  96 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 101 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 106 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 111 */ 0.000462835441774405, 0.000462835441774405, 0.000327327309140129, 0.000462835441774405, 0.000462835441774405,
      /* 116 */ 0.000267943365634073, 0.000267943365634073, 0.000364877471230023, 0.000364877471230023, 0.000364877471230023,
      /* 121 */ 0.000364877471230023, 0.00373213196614723, 0.00373213196614723, 0.001,
  };
}

// The given slopes are 1, 2, 3, 6, 22, 29, 36 to 40 and 124.
const std::vector<int> g44_given_slopes = {1, 2, 3, 6, 22, 29, 36, 37, 38, 39, 40, 124};

std::vector<int> g44_free_slopes() {
  std::vector<int> free;
  for (int k = 1; k <= 124; ++k)
    if (std::find(g44_given_slopes.begin(), g44_given_slopes.end(), k) == g44_given_slopes.end()) free.push_back(k);
  return free;
}

// The trend the sample values are shaped on: the given coefficients, and the other slopes
// drawn once (seed 44), to six digits: seven negative ones in [0.0011, 0.0023) at inputs of
// range 1.5, one of -6.1e-6, 22 in [1.5e-5, 9e-5) and 82 in [1e-4, 1e-3), 51 of those 104
// positive, the positive ones summing to 0.0168 and the negative ones to -0.0242, so that the
// trend spans 8.391 to 11.045 over the box and input 37 carries 89.27% of the unit-scale
// magnitudes.
std::vector<double> g44_shape_beta() {
  return {
      /*   0 */ 12.2336433592822, -0.000452721671554989, -0.000131894205983557, -0.000604191359507958, 0.00053966,
      /*   5 */ -0.000110209, -0.0319015288128143, -0.000517169, 0.000136511, 0.000223072,
      /*  10 */ -2.34797e-05, 3.86031e-05, -5.67282e-05, 0.000191288, 0.000793349,
      /*  15 */ 0.000334256, -2.68736e-05, 0.000321315, -0.000134393, 0.000516115,
      /*  20 */ 0.000171279, -0.000115831, 0.00101781185910425, 0.000211007, -6.31973e-05,
      /*  25 */ 8.05374e-05, 0.000212864, -0.000360144, -0.000359916, 2.26139904548618e-06,
      /*  30 */ 0.000371512, 0.000872862, -0.00177594, 2.65707e-05, 0.000258708,
      /*  35 */ -0.000182802, -0.0023830798750332, -1.57950885070323, -0.00397049188766793, -0.104587484388432,
      /*  40 */ -0.00321940242731953, 0.000139598, 0.000297623, -0.00116208, 1.728e-05,
      /*  45 */ -0.00218831, -0.000224906, -0.00110439, 0.000663145, -0.000501424,
      /*  50 */ -0.00036248, -7.64941e-05, 0.000229959, -0.000213139, -8.13839e-05,
      /*  55 */ -0.000398702, 0.000714881, -0.000270568, -0.000110246, 0.000139726,
      /*  60 */ 0.000191603, -0.000595092, -0.000400925, 0.000680806, -0.000197328,
      /*  65 */ -0.000186342, -1.70964e-05, -0.000329227, 0.000531175, 2.2721e-05,
      /*  70 */ 2.4408e-05, -3.14075e-05, 0.000185855, -0.00023624, -0.00189186,
      /*  75 */ 5.10283e-05, 0.000761691, 0.000147036, 0.000789408, 4.37306e-05,
      /*  80 */ 0.000672137, -0.000416539, -0.00216989, 0.000197542, 0.000234461,
      /*  85 */ 0.000172482, -0.000129168, 0.000237132, -0.000664014, -0.000309091,
      /*  90 */ -0.000355543, 0.000350374, 7.68777e-05, -0.000537323, -2.97452e-05,
      /*  95 */ 0.000504083, -0.000152531, -0.000250262, 0.000251663, -0.000398952,
      /* 100 */ 0.000192126, -0.000191291, -4.09166e-05, -0.000292901, 0.000863773,
      /* 105 */ -3.65149e-05, -0.000261987, 0.0001939, 0.000813575, 0.000673759,
      /* 110 */ -1.92615e-05, -0.00115237, -0.000246738, -8.41719e-05, -0.000110051,
      /* 115 */ 0.000235251, -0.000240125, 0.00019968, -0.000438345, -0.000665536,
      /* 120 */ -0.000376245, -0.00012887, -6.1e-06, -0.000189198, 0.000297596450046032,
  };
}

// The fitted trend: beta(0) and the given slopes, the others the generalised-least-squares
// slopes of the generator's sample values, as it names them (to 15 digits).
std::vector<double> g44_beta() {
  return {
      /* 0 */ 12.2336433592822, -0.000452721671554989, -0.000131894205983557, -0.000604191359507958, 0.000539724913515487,
      /* 5 */ -0.000110122917387823, -0.0319015288128143, -0.000517196732813947, 0.0001367932559574, 0.000223059273019046,
      /* 10 */ -2.35965291313786e-05, 3.86353362259034e-05, -5.71724579384229e-05, 0.000191528308215264, 0.00079339137208083,
      /* 15 */ 0.000334158476099448, -2.66042467911771e-05, 0.000321739939131213, -0.000134749690277979, 0.000516220836192563,
      /* 20 */ 0.000171524000784802, -0.000115864451189356, 0.00101781185910425, 0.000211372195153746, -6.37788166768431e-05,
      /* 25 */ 8.05093026059969e-05, 0.000213031879349571, -0.000360237250509724, -0.00035999679973442, 2.26139904548618e-06,
      /* 30 */ 0.000371456043097229, 0.000872959149982611, -0.00177592741408609, 2.65726260788969e-05, 0.00025880229446355,
      /* 35 */ -0.0001827646619963, -0.0023830798750332, -1.57950885070323, -0.00397049188766793, -0.104587484388432,
      /* 40 */ -0.00321940242731953, 0.000139611069260732, 0.000297497543371383, -0.00116206491712059, 1.69072430907122e-05,
      /* 45 */ -0.00218851106953145, -0.000225307848833473, -0.00110429848505885, 0.00066314388917449, -0.000501486835757995,
      /* 50 */ -0.000362346286365076, -7.63574384547235e-05, 0.00022960748594642, -0.000213150618716985, -8.1193002873665e-05,
      /* 55 */ -0.000398648961809107, 0.000714801218956184, -0.000270573807957415, -0.000110018095749123, 0.000139853736611757,
      /* 60 */ 0.000191421382190836, -0.000594818547554223, -0.000401082976082993, 0.000680916137772355, -0.000196845762318101,
      /* 65 */ -0.000186513456872285, -1.71235720368666e-05, -0.000329186925693397, 0.000530744387212057, 2.28095251202069e-05,
      /* 70 */ 2.4503269783069e-05, -3.16848861658938e-05, 0.000185947407681785, -0.000236306574711887, -0.00189171040934305,
      /* 75 */ 5.12930443245103e-05, 0.000761856126274099, 0.000146721700010111, 0.000789040594506953, 4.3786073285661e-05,
      /* 80 */ 0.000671863867637269, -0.000416071991201251, -0.00216985599615203, 0.000197819751935574, 0.000234382484211343,
      /* 85 */ 0.000172520947416, -0.00012864169722105, 0.000237393906012366, -0.000664344259022616, -0.000308904598874259,
      /* 90 */ -0.00035625801770552, 0.000350346349020435, 7.69454008582379e-05, -0.00053737197004119, -2.9593727595112e-05,
      /* 95 */ 0.000504302089230514, -0.000152716139241141, -0.000250135204351215, 0.000251772327068921, -0.000399052275285294,
      /* 100 */ 0.000192293669068251, -0.000191337683381525, -4.08723608548717e-05, -0.000292737013678188, 0.000863626608642486,
      /* 105 */ -3.66621541098823e-05, -0.000261739824626008, 0.000194035824444396, 0.000813411204594835, 0.000674136426728571,
      /* 110 */ -1.94700233492703e-05, -0.00115244114708309, -0.000246543739141093, -8.41508802316713e-05, -0.000110013625650558,
      /* 115 */ 0.000235005383468503, -0.00024014261796498, 0.000199682712388213, -0.000438509331750118, -0.000665409124848992,
      /* 120 */ -0.000376110103648426, -0.000128819378166251, -7.33113063036338e-06, -0.000188840727610694, 0.000297596450046032,
  };
}

theta_properties g44_theta_properties() {
  theta_properties t;
  t.minimum_index = 116;
  t.maximum_index = 37;
  t.distinct_count = 22;
  t.repeats = {
      {{1, 2, 3, 4, 8, 9, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31, 32, 35, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 55, 56, 57, 58, 59, 62, 63, 64, 65, 66, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 114, 115}},
      {{10, 118, 119, 120, 121}},
      {{116, 117}},
      {{122, 123}},
  };
  t.above = 0.1;
  t.above_indices = {6, 37, 38, 39, 40};
  t.largest_two = {6, 37};
  return t;
}

std::vector<given_weight> g44_given_pcoef() {
  return {
      {1, -0.0408789704689694}, {2, 0.291916163403635},   {3, 0.0484354827566693},    {17, 1.38501286475864},
      {21, -1.17649852629742},  {184, -0.000563878924734392}, {396, -1.04172839033647}, {465, 1.06946082259554},
      {512, 1.81060886392186},  {514, -1.11402246043825},
  };
}

pcoef_properties g44_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{21, bind};
  p.maximum_index = stated<int>{512, bind};
  p.positive_count = stated<int>{261, bind};
  p.negative_count = stated<int>{253, bind};
  p.none_zero = stated<bool>{true, bind};
  p.smallest_magnitude_index = stated<int>{184, bind};
  // "They sum to zero": the exact sum within the relative 1e-13 the description keeps (the
  // sum of the magnitudes is about 1e2).
  p.exact_sum = stated<approximate>{{0.0, 1e-12}, bind};
  return p;
}

std::vector<reference_output> g44_references() {
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<reference_output> r;
  // Input 37 beyond 16.71: its term alone exceeds 745 at every point, so every correlation
  // term is 0 and the value is offset + exp(trend).
  r.push_back({"x37_far", midpoint_with(37, 16.75), output_kind::trend_exactly, 0, 0, bind});
  std::vector<double> beyond = xopt_at(1.0);
  for (double& x : beyond) x += 20.0;
  r.push_back({"xupp_plus_20", beyond, output_kind::trend_exactly, 0, 0, bind});
  // One infinite input: the trend takes the sign of beta(k) xin(k): exactly the offset for
  // +inf at input 37, +inf for -inf there and for +inf at input 22; both of these: NaN.
  r.push_back({"x37_inf", midpoint_with(37, inf), output_kind::trend_exactly, 0, 0, bind});
  r.push_back({"x37_minus_inf", midpoint_with(37, -inf), output_kind::trend_exactly, 0, 0, bind});
  r.push_back({"x22_inf", midpoint_with(22, inf), output_kind::trend_exactly, 0, 0, bind});
  std::vector<double> both = midpoint_with(37, inf);
  both[21] = inf;
  r.push_back({"x22_x37_inf", both, output_kind::nan, 0, 0, bind});
  r.push_back({"x5_nan", midpoint_with(5, std::numeric_limits<double>::quiet_NaN()), output_kind::nan, 0, 0, bind});
  return r;
}

model_facts make_g44_facts() {
  model_facts f = xopt_model_base("g44", 12.2336433592822);
  f.trend = trend_kind::linear;
  f.uselog = 1;
  f.offset = 7234.63344372176;
  f.sigmasqr = 0.000412158443416699;
  f.theta = g44_theta();
  f.beta = g44_beta();
  f.theta_stats = g44_theta_properties();
  f.given_pcoef = g44_given_pcoef();
  f.pcoef = g44_pcoef_properties();
  f.references = g44_references();
  // "within 3.3e-9 of a multiple of 0.001" at every sample point.
  f.sample_values = sample_value_grid{};
  f.sample_values->decimals = 3;
  f.sample_values->absolute = 3.3e-9;
  f.sample_values->everywhere = true;
  f.statements.push_back(slopes_within(-1.57950885070323, 0.00101781185910425, bind, source));
  f.statements.push_back(slope_counts(70, 54, 29, bind, source));
  // Properties 1 and 2 to the relative 1e-13 the description keeps; 1.2e-14 as stated.
  f.statements.push_back(trend_sums_within(1e-13, bind, source));
  f.statements.push_back(orthogonal_to_trend(1.2e-14, 0.0, aim, source));
  f.statements.push_back(sample_value_extremes(300, 95, 0, bind, source));
  f.statements.push_back(magnitude_band_count(0.1, HUGE_VAL, 202, bind, source));
  f.statements.push_back(magnitude_band_count(0.5, HUGE_VAL, 31, bind, source));
  f.statements.push_back(magnitude_band_count(1.0, HUGE_VAL, 6, bind, source));
  f.statements.push_back(sigmasqr_of_weights(1.1e-13, aim, source));
  f.statements.push_back(weights_of_at_most_digits(15, aim, source));
  f.recipe.seed = 1;
  f.recipe.shapes_tried = 3;
  f.recipe.lattice_values = 220;
  f.recipe.tolerance_share = 0.5;
  // A further lattice round would move the fitted slopes: the program's own rounding is
  // accepted where every value stays within 0.95 of its tolerance.
  f.recipe.measured_share = 0.95;
  f.recipe.block_size = 10;
  f.recipe.range_margin = 0.05;
  f.recipe.band_edges = {0.1, 0.5, 1.0};
  f.recipe.band_counts = {312, 171, 25, 6};
  f.recipe.response_amplitude = 0.05;
  f.recipe.noise_amplitude = 0.02;
  f.recipe.free_slopes = g44_free_slopes();
  f.recipe.shape_beta = g44_shape_beta();
  return f;
}

}  // namespace

const model_facts& g44_model_facts() {
  static const model_facts facts = make_g44_facts();
  return facts;
}

}  // namespace quivane::datagen
