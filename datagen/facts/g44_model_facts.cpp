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
      /*   0 */ 12.2336433592822, -0.000452721671554989, -0.000131894205983557, -0.000604191359507958, 0.00053970434738228,
      /*   5 */ -0.000110282110587323, -0.0319015288128143, -0.000517202640963627, 0.000136401555133874, 0.000222971798964745,
      /*  10 */ -2.3481192380351e-05, 3.86884854161409e-05, -5.67931073522057e-05, 0.000191308307857044, 0.000793320366884174,
      /*  15 */ 0.000334227843737045, -2.68765625178031e-05, 0.000321171213721356, -0.000134444275434381, 0.000516045217340226,
      /*  20 */ 0.000171360025304961, -0.000115837823563276, 0.00101781185910425, 0.000210973804582948, -6.32455182197937e-05,
      /*  25 */ 8.03175009397534e-05, 0.000212898829198213, -0.000360161905120404, -0.000359942235813604, 2.26139904548618e-06,
      /*  30 */ 0.000371481410427592, 0.000872869121684401, -0.00177597226459612, 2.66469229225519e-05, 0.000258724382691723,
      /*  35 */ -0.000182949169147763, -0.0023830798750332, -1.57950885070323, -0.00397049188766793, -0.104587484388432,
      /*  40 */ -0.00321940242731953, 0.000139494158599964, 0.000297593021371706, -0.00116214723406425, 1.71646217200412e-05,
      /*  45 */ -0.0021883921535698, -0.000224824137515557, -0.00110446543019053, 0.000663150307451094, -0.000501473195018574,
      /*  50 */ -0.000362492410796156, -7.65977370517992e-05, 0.000229991293430284, -0.000213196766655671, -8.14023848786412e-05,
      /*  55 */ -0.000398777612303693, 0.000714928080962925, -0.000270468840928974, -0.000110227648873066, 0.000139770418006668,
      /*  60 */ 0.000191611881893864, -0.000595138907940053, -0.00040085877166389, 0.000680753740953145, -0.000197411552228204,
      /*  65 */ -0.000186319493745788, -1.71237426176013e-05, -0.000329208419063687, 0.000531073878400523, 2.26911338271519e-05,
      /*  70 */ 2.44303425766698e-05, -3.13371622156526e-05, 0.000185838447292994, -0.000236214692371284, -0.00189186430863301,
      /*  75 */ 5.10089043365653e-05, 0.000761680101203977, 0.000147075197183158, 0.000789289861697259, 4.3761466442998e-05,
      /*  80 */ 0.000672199498793415, -0.00041659792016356, -0.00216984390107302, 0.000197412010470358, 0.000234387520577036,
      /*  85 */ 0.00017235196455359, -0.000129117193754247, 0.000237221837441248, -0.000663975914113372, -0.000308985291291373,
      /*  90 */ -0.000355358451735244, 0.000350327448817449, 7.69042763437489e-05, -0.000537272544222152, -2.98173390456217e-05,
      /*  95 */ 0.000503984936072244, -0.000152634728913622, -0.000250109968088657, 0.000251594433392418, -0.00039897405330671,
      /* 100 */ 0.000192158840652914, -0.000191230913971085, -4.08928719100971e-05, -0.000292946338514174, 0.000863807570414261,
      /* 105 */ -3.64120532665267e-05, -0.000262131263972407, 0.000193861319900135, 0.000813608115636152, 0.000673818722866798,
      /* 110 */ -1.93155967254045e-05, -0.00115250640384504, -0.000246720495541165, -8.41614781122402e-05, -0.000110021657924295,
      /* 115 */ 0.000235185524502535, -0.000240033081475715, 0.000199777792199864, -0.000438216799283282, -0.000665538714444038,
      /* 120 */ -0.000376144741504337, -0.00012883685978546, -6.08133734378759e-06, -0.000188640202275926, 0.000297596450046032,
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
