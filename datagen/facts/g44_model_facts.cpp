// The facts of constraint model g44: 124 inputs, the 514 points of g22's set, a trend linear
// in every input and log-transformed output. theta, beta(0) and twelve slopes are given; the
// other slopes are the generalised-least-squares trend of the fit, which the generator finds
// from sample values shaped on a trend of its own within the stated rules. Its description
// keeps every stated property but the process variance. The range shape's pins hold its
// values lowest at point 300 and highest at point 95, and the pass over the magnitude bands
// keeps the counts of weights above 0.1, 0.5 and 1, the weights above 0.5 at the crowded
// points only (the nine off-grid points and points 313 to 514) and the two blocks' stated
// mean magnitudes, in bands that linear programs find group by group.
#include <algorithm>
#include <cmath>

#include "datagen/facts/g48_group_facts.h"
#include "datagen/facts/xopt_model_facts.h"
#include "datagen/properties/index_order_trend_sums.h"
#include "datagen/properties/model_value_statements.h"
#include "datagen/properties/spread_statements.h"
#include "datagen/properties/trend_statements.h"
#include "datagen/properties/weight_rank_statements.h"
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
      /*   0 */ 12.2336433592822, -0.000452721671554989, -0.000131894205983557, -0.000604191359507958, 0.000539681164494634,
      /*   5 */ -0.000110175235403771, -0.0319015288128143, -0.00051705854172651, 0.000136618068112574, 0.000222966967449106,
      /*  10 */ -2.3427157877116e-05, 3.84972565329701e-05, -5.68121026884038e-05, 0.000191404276618713, 0.000793264369399448,
      /*  15 */ 0.000334336609105752, -2.69367003966413e-05, 0.000321288012339175, -0.000134611968745313, 0.000516112447309468,
      /*  20 */ 0.000171283021927505, -0.000115687489944154, 0.00101781185910425, 0.000211013510026777, -6.32650033003049e-05,
      /*  25 */ 8.04307558725953e-05, 0.000212878322388574, -0.000360057707264113, -0.000359891535941584, 2.26139904548618e-06,
      /*  30 */ 0.000371513696765149, 0.000872789332981777, -0.00177591412097305, 2.65148526044051e-05, 0.000258804471822611,
      /*  35 */ -0.000182845288094747, -0.0023830798750332, -1.57950885070323, -0.00397049188766793, -0.104587484388432,
      /*  40 */ -0.00321940242731953, 0.000139662644865531, 0.000297595195732587, -0.00116205600553773, 1.72354884395925e-05,
      /*  45 */ -0.00218832375895386, -0.000224831608270588, -0.00110446773741468, 0.000663132201790321, -0.000501469230088379,
      /*  50 */ -0.000362498759823596, -7.65339497376854e-05, 0.000229941859593737, -0.000213016735820526, -8.12497626057392e-05,
      /*  55 */ -0.000398748954343878, 0.000714846052637709, -0.000270597361751599, -0.000110271845449551, 0.000139664534523464,
      /*  60 */ 0.000191609152423076, -0.000595209022223621, -0.00040099232749475, 0.000680835483643608, -0.000197338350137154,
      /*  65 */ -0.000186313839606038, -1.70594100379544e-05, -0.000329319997309859, 0.000530976179229118, 2.26823727626716e-05,
      /*  70 */ 2.43508869750933e-05, -3.14651739282255e-05, 0.000185818525806711, -0.000236203597818229, -0.00189175033228917,
      /*  75 */ 5.10999811815405e-05, 0.000761698888008954, 0.000147055970787965, 0.00078946264126777, 4.37269777399132e-05,
      /*  80 */ 0.00067216198466007, -0.00041658272917713, -0.00216986555804916, 0.000197447728924016, 0.000234444480429366,
      /*  85 */ 0.00017248191808868, -0.000129171187439067, 0.000237209375757154, -0.000664105543866466, -0.00030907407719887,
      /*  90 */ -0.000355519531968077, 0.000350395057362381, 7.67917789792071e-05, -0.000537244822685386, -2.9806686910758e-05,
      /*  95 */ 0.000504039958686168, -0.000152422899206427, -0.000250282197249247, 0.000251510348509377, -0.000398965244916235,
      /* 100 */ 0.000192095414061988, -0.000191380696315874, -4.0850453072581e-05, -0.000292930999472424, 0.000863843949253557,
      /* 105 */ -3.63783504339613e-05, -0.000262007964859092, 0.00019381098143359, 0.000813565291113713, 0.000673868155771099,
      /* 110 */ -1.92146627731542e-05, -0.00115237086199654, -0.000246586292511503, -8.42132757044475e-05, -0.000110113466666971,
      /* 115 */ 0.000235221458895955, -0.000240120699625728, 0.000199662716531815, -0.000438325488796123, -0.00066560847550177,
      /* 120 */ -0.000376138726854507, -0.000128875136453288, -5.91743685556697e-06, -0.000189007485814972, 0.000297596450046032,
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

// Input 37 beyond 16.71: its term alone exceeds 745 at every point, so every correlation
// term is 0 and the value is offset + exp(trend); +inf at input 22 rises with its slope.
std::vector<reference_output> g44_references() { return linear_trend_far_outputs(16.75, 22); }

// The bands of the free weights by group: two of the off-grid points' and 23 of points 313 to
// 514 above 0.5, most of the band from 0.1 to 0.5 in 313 to 514 too, none above 0.5 elsewhere;
// the two blocks' mean magnitudes held as they are stated.
std::vector<range_band_group> g44_band_groups() {
  const std::vector<int> off_grid = {4, 9, 11, 13, 27, 48, 204};  // 17 and 21 are given
  std::vector<int> crowded, others;
  for (int i = 313; i <= 514; ++i) crowded.push_back(i);
  for (int i = 1; i <= 312; ++i)
    if (std::find(off_grid.begin(), off_grid.end(), i) == off_grid.end() && i != 17 && i != 21) others.push_back(i);
  return {{off_grid, {3, 2, 2, 0}}, {crowded, {25, 150, 23, 0}}, {others, {281, 18, 0, 0}}};
}

model_facts make_g44_facts() {
  // "within 3.3e-9 of a multiple of 0.001" at every sample point.
  model_facts f = linear_log_grid_frame("g44", 12.2336433592822, 7234.63344372176, 0.000412158443416699, 3.3e-9);
  f.theta = g44_theta();
  f.beta = g44_beta();
  f.theta_stats = g44_theta_properties();
  f.given_pcoef = g44_given_pcoef();
  f.pcoef = g44_pcoef_properties();
  f.references = g44_references();
  f.statements.push_back(slopes_within(-1.57950885070323, 0.00101781185910425, bind, source));
  f.statements.push_back(slope_counts(70, 54, 29, bind, source));
  // Properties 1 and 2 to the relative 1e-13 the description keeps; 1.2e-14 as stated.
  f.statements.push_back(trend_sums_within(1e-13, bind, source));
  f.statements.push_back(orthogonal_to_trend(1.2e-14, 0.0, aim, source));
  f.statements.push_back(sample_value_extremes(300, 95, 0, bind, source));
  f.statements.push_back(magnitude_band_count(0.1, HUGE_VAL, 202, bind, source));
  f.statements.push_back(magnitude_band_count(0.5, HUGE_VAL, 31, bind, source));
  f.statements.push_back(magnitude_band_count(1.0, HUGE_VAL, 6, bind, source));
  // With the counts above: the 31 weights above 0.5 are 4 of the off-grid points' and 27 of
  // points 313 to 514, and the 6 above 1 those named.
  f.statements.push_back(large_weights_at("off_grid", {4, 9, 11, 13, 17, 21, 27, 48, 204}, 0.5, 4, bind, source));
  f.statements.push_back(large_weights_in(313, 514, 0.5, 27, bind, source));
  f.statements.push_back(large_weights_at("above_1", {17, 21, 396, 465, 512, 514}, 1.0, 6, bind, source));
  f.statements.push_back(block_mean_magnitude(313, 514, 0.264, 0.0005, bind, source));
  f.statements.push_back(block_mean_magnitude(1, 312, 0.075, 0.0005, bind, source));
  f.statements.push_back(sigmasqr_of_weights(1.1e-13, aim, source));
  f.statements.push_back(weights_of_at_most_digits(15, aim, source));
  f.recipe.band_edges = {0.1, 0.5, 1.0};
  f.recipe.band_counts = {312, 171, 25, 6};
  f.recipe.free_slopes = g44_free_slopes();
  f.recipe.shape_beta = g44_shape_beta();
  f.recipe.range_iterations = 20000;
  f.recipe.range_value_low = 8.4283;
  f.recipe.range_value_high = 11.061;
  f.recipe.range_weight_low = -1.0;
  f.recipe.range_weight_high = 1.0;
  f.recipe.range_least_magnitude = 0.0025;
  f.recipe.range_pins = {{300, 11800}, {95, 71000}};
  f.recipe.range_free_columns = true;
  f.recipe.range_band_windows = true;
  f.recipe.range_band_groups = g44_band_groups();
  f.recipe.range_mean_magnitudes = {{313, 514, 0.264}, {1, 312, 0.075}};
  return f;
}

}  // namespace

const model_facts& g44_model_facts() {
  static const model_facts facts = make_g44_facts();
  return facts;
}

}  // namespace quivane::datagen
