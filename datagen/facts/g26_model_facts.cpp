// The facts of constraint model g26: the 514-point set, a trend linear in all 124 inputs
// and plain output. Its own description leaves the bulk of pcoef to us under its first two
// invariants (the zero sum and the orthogonality to every input column); the other
// statistics of the weights are targets. The values at its points bind at the rows given
// in full and at point 313, where it gives its own limit.
#include <cmath>
#include <limits>

#include "datagen/facts/g10_group_facts.h"
#include "datagen/facts/g22_group_facts.h"
#include "datagen/facts/g31_group_facts.h"
#include "datagen/facts/reference_inputs.h"
#include "datagen/properties/column_sum_statements.h"
#include "datagen/properties/magnitude_sum.h"
#include "datagen/properties/model_value_statements.h"
#include "datagen/properties/nearest_point_statements.h"
#include "datagen/properties/output_statements.h"
#include "datagen/properties/point_subset_statements.h"
#include "datagen/properties/spread_statements.h"
#include "datagen/properties/term_sum_statements.h"
#include "datagen/properties/theta_spread_classes.h"
#include "datagen/properties/theta_width_statements.h"
#include "datagen/properties/weight_rank_statements.h"
#include "datagen/properties/weight_statements.h"
#include "datagen/properties/weighted_pair_distances.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;
constexpr const char* source = "constraint model g26";

std::vector<double> g26_theta() {
  return common_theta_but({
      {5, 0.0234225564592928}, {6, 0.00371472249734282}, {10, 0.000364877471230023}, {47, 0.00054069226585581},
      {53, 0.0954960394515472}, {59, 0.00226323942160147}, {60, 0.00472175120050236}, {61, 0.462835441774405},
      {62, 0.025135941860244}, {63, 0.462835441774405}, {64, 0.00593838806839255}, {66, 0.141003909801603},
      {67, 0.0536877075645747}, {69, 0.00328805696061523}, {72, 0.0132121476065468},
      {113, 0.000327327309140129}, {115, 0.00368006850409246}, {116, 0.0393814371543095},
      {117, 0.0409163283040907}, {118, 0.000364877471230023}, {119, 0.0028989641079121},
      {120, 0.000364877471230023}, {121, 0.000364877471230023}, {122, 0.0155295482707275},
      {123, 0.00373213196614723}, {124, 0.001},
  });
}

std::vector<double> g26_beta() {
  return {
      /*   0 */ 2170.18341842193, -2.37622784187978, 2.04303831650589, -2.77887485254025, -0.491390838880335,
      /*   5 */ -11.2785603986278, -2.88223721779532, -13.0161403905719, 0.583120883309954, -0.247025189688164,
      /*  10 */ -0.211856152303045, -11.0882614348572, -1.22175841311861, -0.0273926519548644, 0.330200651237428,
      /*  15 */ 1.37263145120166, -0.507802939398411, -2.43519469636773, 1.48813861491731, 0.521283761573115,
      /*  20 */ 0.724724538954643, 1.20297173172965, -3.10641488727325, -1.66243814980257, -3.87112874798977,
      /*  25 */ -0.835363023586913, -1.67935916989928, 1.2224503769424, -1.41013323882803, -0.135714596521378,
      /*  30 */ -1.35022147460992, 0.358099441197926, -0.334620884051049, 1.21536703523793, -0.391456965811709,
      /*  35 */ 0.632250405797393, 1.95870791366091, -3.41782419731745, -10.4495658247854, -2.88714369855141,
      /*  40 */ -1.55325922614458, 0.111153777740123, -2.89194052474488, 0.359568050287709, -0.0884050918218737,
      /*  45 */ 0.670776764202285, -1.01946763127771, 0.631145310146093, 0.691187511647607, 0.981156317130543,
      /*  50 */ -0.746481750245695, -1.48413962402731, 0.929770297601992, -46.6585620295827, -3.81378779932833,
      /*  55 */ -0.449986196335423, 0.115204015416987, -0.967250169865838, -15.8815768848698, -10.3206981076926,
      /*  60 */ -15.8594017826271, 182.328297202919, -7.11980731137364, -286.407434560186, 10.546250947573,
      /*  65 */ 0.419582111715302, -67.9305596054739, -47.8016051831029, -0.0639240800234202, -9.17485745818497,
      /*  70 */ -2.33438300785542, -0.617991153392983, -19.1260147013548, -1.09130469815649, -2.43441679507156,
      /*  75 */ -1.90402031886735, 0.787907995169758, -0.588435204780691, -0.42780877841817, -0.378429617417062,
      /*  80 */ 0.322357594018173, -0.294048038122218, -0.795504100024605, -0.219682346412901, -1.43702956284749,
      /*  85 */ 1.55326771162953, 1.92762217101972, 0.643129971291951, 0.517574138968941, 1.6039517295567,
      /*  90 */ 1.23209914239633, 0.485832755044669, -0.541332458494255, 0.133087279788621, -1.9219644001548,
      /*  95 */ -0.823323652075258, 0.379513243754088, 0.76711516155849, 0.510866508869579, 0.313500400073713,
      /* 100 */ 0.165601029341528, 0.190965521239214, -1.77171673361489, -0.0462141349035499, 0.37432323350548,
      /* 105 */ -0.225969075939982, -0.651290552973383, 2.37736315332257, -1.76018788416481, -0.931420154354808,
      /* 110 */ -1.55416654444844, 0.677884489948472, -1.20076593478282, -0.864436390868325, -9.84638446856202,
      /* 115 */ -19.6625973218834, 9.59020817835819, 25.1616915253955, -0.779105440731106, -14.5451762321764,
      /* 120 */ 13.8869460228957, -2.18678105299781, -77.4964846923782, -1.887342354743, -4.69668272972774,
  };
}

// The telling rows.
std::vector<given_weight> g26_given_pcoef() {
  return {
      {1, 159.035631333444},    {2, 849.980764097664},   {3, 127.436096919897},   {4, 1192.39027421688},
      {21, 2107.3034465196},    {54, -0.3138960574218},  {179, -2.27190601517596}, {313, -238.129079826254},
      {372, -4362.28188046949}, {421, -7949.77392852909}, {435, 5985.94114912057}, {485, -5297.92434041505},
      {511, 3878.18583620593},  {512, 5707.94960928392}, {513, 1326.7552209043},  {514, 5567.66892527408},
  };
}

pcoef_properties g26_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{421, aim};
  p.maximum_index = stated<int>{435, aim};
  p.positive_count = stated<int>{263, aim};
  p.negative_count = stated<int>{251, aim};
  p.none_zero = stated<bool>{true, aim};
  p.smallest_magnitude_index = stated<int>{54, aim};
  // Invariant 1: "The exact sum of the 514 stored values is 5.0e-11", to its two digits.
  p.exact_sum = stated<approximate>{{5.0e-11, 0.05e-11}, bind};
  return p;
}

theta_properties g26_theta_properties() {
  theta_properties t;
  t.minimum_index = 113;
  t.maximum_index = 61;
  t.distinct_count = 23;
  t.repeats = {
      {{1,  2,  3,  4,  7,  8,  9,  11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,  25,  26,  27,  28,
        29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 48, 49, 50,  51,  52,  54,  55,
        56, 57, 58, 65, 68, 70, 71, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86,  87,  88,  89,  90,
        91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 114}},
      {{10, 118, 120, 121}},
      {{61, 63}},
  };
  t.above = 0.4;
  t.above_indices = {61, 63};
  // Inputs 61 and 63 share the largest value: the maximum is the first, the pair the later.
  t.largest_two = {61, 63};
  return t;
}

// Non-finite inputs: a NaN gives NaN; an infinite input makes the trend infinite, every
// correlation term being zero (beta(63) < 0, so +inf there gives -inf).
std::vector<reference_output> g26_references() {
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<double> middle = xopt_at(0.5);
  return {
      {"input_1_nan", with_input(middle, 1, std::numeric_limits<double>::quiet_NaN()), output_kind::nan, 0, 0, bind},
      {"input_63_plus_inf", with_input(middle, 63, inf), output_kind::trend_exactly, 0, 0, bind},
      {"input_61_minus_inf", with_input(middle, 61, -inf), output_kind::trend_exactly, 0, 0, bind},
  };
}

model_facts make_g26_facts() {
  model_facts f = g22_group_model("g26", trend_kind::linear, 0, 0.0, 4139.56881769992, 2170.18341842193);
  f.theta = g26_theta();
  f.beta = g26_beta();
  f.given_pcoef = g26_given_pcoef();
  f.pcoef = g26_pcoef_properties();
  f.theta_stats = g26_theta_properties();
  // "Every fitted response y(i) is a multiple of 0.0001 to within 1e-10": binding at the
  // rows given in full and at point 313, where it is glim(26) = 1231.50739999999.
  f.sample_values = sample_value_grid{};
  f.sample_values->decimals = 4;
  f.sample_values->absolute = 1e-10;
  f.sample_values->tag = aim;
  f.sample_values->everywhere = false;
  f.sample_values->binding_points = {1, 4, 514};
  f.sample_values->pinned = {{313, 1231.5074}};
  f.references = g26_references();
  // Invariant 2: "at most 6.1e-10 in magnitude and at most 2.0e-15 of the sum of the
  // magnitudes of its terms".
  f.statements.push_back(orthogonal_to_trend(2.0e-15, 6.1e-10, bind, source));
  f.statements.push_back(weights_of_at_most_digits(15, aim, source));
  // "1 weight below 1, 8 from 1 to 10, 74 from 10 to 100, 359 from 100 to 1000 and 72
  // above 1000".
  f.statements.push_back(magnitude_band_count(0.0, 1.0, 1, aim, source));
  f.statements.push_back(magnitude_band_count(1.0, 10.0, 8, aim, source));
  f.statements.push_back(magnitude_band_count(10.0, 100.0, 74, aim, source));
  f.statements.push_back(magnitude_band_count(100.0, 1000.0, 359, aim, source));
  f.statements.push_back(magnitude_band_count(1000.0, HUGE_VAL, 72, aim, source));
  // The five largest magnitudes (421, then 435, 512, 514 and 485) and the fifteen largest
  // all at points 372 to 514.
  f.statements.push_back(largest_at(5, {421, 435, 512, 514, 485}, aim, source));
  std::vector<int> late;
  for (int i = 372; i <= 514; ++i) late.push_back(i);
  f.statements.push_back(largest_at(15, late, aim, source));
  // Invariant 3: 514 sigmasqr = pcoef' R pcoef "to 7e-14 relative".
  f.statements.push_back(sigmasqr_of_weights(7e-14, aim, source));
  // "The positive weights add up to about 1.57e5 and the negative ones to the same amount
  // with the opposite sign"; their magnitudes sum to 3.14e5.
  f.statements.push_back(signed_sum(true, 1.57e5, 0.005e5, aim, source));
  f.statements.push_back(signed_sum(false, -1.57e5, 0.005e5, aim, source));
  f.statements.push_back(magnitude_sum_is(3.14e5, 0.005e5, aim, source));
  // "added one after another in index order in double precision they give about 4.5e-11".
  f.statements.push_back(index_order_sum({4.5e-11, 0.05e-11}, aim, source));
  // The invariants "do not extend to other functions of the inputs (the sum of
  // pcoef(i) s(i,1)^2 is about -2.16e3)".
  f.statements.push_back(square_column_sum(1, {-2.16e3, 0.005e3}, aim, source));
  // Points 314 to 514 against 1 to 313: "their mean magnitude is 1.10e3 against 299".
  f.statements.push_back(block_mean_magnitude(314, 514, 1.10e3, 0.005e3, aim, source));
  f.statements.push_back(block_mean_magnitude(1, 313, 299.0, 0.5, aim, source));
  // "they run from about 1.0e3 (point 343, the smallest) to about 1.9e3 (point 296)".
  f.statements.push_back(sample_value_extremes(343, 296, 0, aim, source));
  // "Of points 1 to 312, 24 have a fitted response below that limit and 288 above it; of
  // points 314 to 514, 157 below and 44 above."
  f.statements.push_back(sample_values_below(1, 312, 1231.50739999999, 24, aim, source));
  f.statements.push_back(sample_values_below(314, 514, 1231.50739999999, 157, aim, source));
  // The nine points off the 0.05 grid "carry weights of ordinary size: from 169.317231064881
  // to 2107.3034465196 in magnitude, three positive and six negative"; pcoef(21) "the
  // largest among the off-grid points".
  const std::vector<int> off_grid = {4, 9, 11, 13, 17, 21, 27, 48, 204};
  f.statements.push_back(weights_at_points("off_grid", off_grid, 169.317231064881, 2107.3034465196, 3, aim, source));
  f.statements.push_back(largest_weight_among("off_grid", off_grid, 21, aim, source));
  // "454 of the 514 need all 15 digits"; pcoef(179) the second smallest in magnitude; "66 of
  // the 72 weights above 1000 in magnitude are theirs" (points 314 to 514).
  f.statements.push_back(weights_of_digits(15, 454, aim, source));
  f.statements.push_back(magnitude_ranks({{179, 513}}, aim, source));
  f.statements.push_back(large_weights_in(314, 514, 1000.0, 66, aim, source));
  f.statements.push_back(lowest_numbered_of_largest(15, 372, aim, source));
  // Rule 1: on the unit scale theta(k) w(k)^1.9 lies between 0.001 and 1: 105 inputs at the
  // lower end, 61 and 63 at the upper, 17 strictly between, from input 66 (0.14 to 0.31) down
  // to input 47 (below 0.03).
  spread_classes unit;
  unit.design_widths = true;
  unit.at_floor = input_runs({{1, 4}, {7, 46}, {48, 52}, {54, 58}, {65, 65}, {68, 68}, {70, 71}, {73, 114},
                              {118, 118}, {120, 121}, {123, 124}});
  unit.at_one = {61, 63};
  unit.lowest_at = 47;
  unit.lowest = {0.015, 0.015};
  unit.highest_at = 66;
  unit.highest = {0.225, 0.085};
  f.statements.push_back(theta_in_spread_classes(unit, bind, source));
  // "the sum of the 124 weights in design units, which is below 3.28".
  f.statements.push_back(widest_distance_within(0.0, 3.28, bind, source));
  // The Trend step alone at the design of zeros and of ones, bit for bit.
  f.statements.push_back(trend_exactly("lower_bounds", xopt_at(0.0), 1750.359090937104, bind, source));
  f.statements.push_back(trend_exactly("upper_bounds", xopt_at(1.0), 1083.6055365964776, bind, source));
  // The strongest correlation of a point with any other: median 0.985 over points 314 to 514,
  // 0.899 over 1 to 313; "847 pairs above 0.99".
  f.statements.push_back(nearest_correlations({314, 514, approximate{0.985, 0.0005}, std::nullopt}, aim, source));
  f.statements.push_back(nearest_correlations({1, 313, approximate{0.899, 0.0005}, std::nullopt}, aim, source));
  pair_distance_shape close;
  close.below = -std::log(0.99);
  close.below_count = 847;
  f.statements.push_back(weighted_pair_distances(close, aim, source));
  // "At each sample point the magnitudes of the 514 weighted terms add up to between 8.7e4
  // and 2.5e5, while their sum, y(i) - t(i), lies between -91 and 221; the median ratio of
  // the two is about 2.8e3 and the largest about 3.5e5."
  term_sum_shape terms;
  terms.at_sample_points = true;
  terms.figures = {{term_measure::magnitude_sum, term_statistic::lowest, {8.7e4, 0.05e4}},
                   {term_measure::magnitude_sum, term_statistic::highest, {2.5e5, 0.05e5}},
                   {term_measure::final_sum, term_statistic::lowest, {-91.0, 0.5}},
                   {term_measure::final_sum, term_statistic::highest, {221.0, 0.5}},
                   {term_measure::magnitude_ratio, term_statistic::median, {2.8e3, 0.05e3}},
                   {term_measure::magnitude_ratio, term_statistic::highest, {3.5e5, 0.05e5}}};
  f.statements.push_back(term_sums("at_sample_points", terms, aim, source));
  f.recipe.seed = 26;
  f.recipe.shapes_tried = 10;
  f.recipe.response_amplitude = 30.0;
  f.recipe.noise_amplitude = 0.35;
  f.recipe.lattice_values = 120;
  f.recipe.block_size = 10;
  f.recipe.residual_weight = 256.0;
  f.recipe.tolerance_share = 0.5;
  f.recipe.grid_only_where_binding = true;
  f.recipe.measured_share = 0.8;
  return f;
}

}  // namespace

const model_facts& g26_model_facts() {
  static const model_facts facts = make_g26_facts();
  return facts;
}

}  // namespace quivane::datagen
