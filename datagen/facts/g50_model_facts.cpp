// The facts of constraint model g50: 124 inputs, the 514 points of sample_set_g22, a constant
// trend and plain output. Beyond the telling rows its weights are described only as targets.
#include <limits>

#include "datagen/facts/g48_group_facts.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

// In this file bind tags the x112_20 output, and aim tags the properties and statements about the
// weights.
constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;
const char* const source = "constraint model g50";

// Five values to a row, the marker giving the 1-based input of the first; the last row stops at
// input 124. The second value of the row marked 111 is therefore input 112, 2.04107688768963, the
// largest. g50_theta_properties and the x112_20 output both rely on this numbering.
std::vector<double> g50_theta() {
  return {
      /*   1 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*   6 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000364877471230023,
      /*  11 */ 0.000510793946347483, 0.000599286809345569, 0.00150492697059959, 0.000462835441774405, 0.00116653007254518,
      /*  16 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.00289109438729173, 0.000462835441774405,
      /*  21 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.00459640087804095, 0.00178349196063978,
      /*  26 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000903844284361586, 0.00152812877247616,
      /*  31 */ 0.0251434709213596, 0.0495452652456389, 0.000462835441774405, 0.00177903476851245, 0.000462835441774405,
      /*  36 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  41 */ 0.000462835441774405, 0.411800625904753, 0.00886539191777065, 0.000462835441774405, 0.00862375863923166,
      /*  46 */ 0.00424834459058145, 0.0739478109749315, 0.000462835441774405, 0.173968152991493, 0.00302207831753459,
      /*  51 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  56 */ 0.000462835441774405, 0.000776656670033996, 0.000613661698294348, 0.000462835441774405, 0.000462835441774405,
      /*  61 */ 0.000462835441774405, 0.000462835441774405, 0.0027825990726345, 0.000472709327053944, 0.000462835441774405,
      /*  66 */ 0.000462835441774405, 0.00126707804467705, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  71 */ 0.000462835441774405, 0.0275148878956748, 0.000462835441774405, 0.0442501538366692, 0.000462835441774405,
      /*  76 */ 0.0184552600944325, 0.000462835441774405, 0.000462835441774405, 0.00143840593825262, 0.000462835441774405,
      /*  81 */ 0.000462835441774405, 0.000462835441774405, 0.000796713440044338, 0.000462835441774405, 0.000462835441774405,
      /*  86 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000546659890200388,
      /*  91 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  96 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.31910659721527,
      /* 101 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 106 */ 0.000678418582440645, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 111 */ 0.000462835441774405, 2.04107688768963, 0.000471140110008959, 0.000462835441774405, 0.000462835441774405,
      /* 116 */ 0.000267943365634073, 0.000267943365634073, 0.000364877471230023, 0.000364877471230023, 0.000578183581794404,
      /* 121 */ 0.00262549565145893, 0.00560898220896609, 0.00373213196614723, 0.001,
  };
}

// Among these fifteen are the weights that the targets name: 491 is the lowest at -12052.36, 467
// the highest at 11597.70 and 236 the smallest in magnitude at -1.38. A free weight beyond these
// would contradict g50_pcoef_properties.
std::vector<given_weight> g50_given_pcoef() {
  return {
      {1, 329.307008900792}, {2, 668.333767882796}, {3, -338.082827738523}, {4, -1855.2220766081},
      {5, -77.6682016038922}, {204, -7380.86282801899}, {236, -1.38015734731218}, {467, 11597.7040728191},
      {491, -12052.3600162807}, {507, 11157.560710464}, {510, -9423.99225924138}, {511, -178.241342892845},
      {512, 10674.4317635644}, {513, 1498.05800056946}, {514, -5557.42888173818},
  };
}

// The counts cover the 514 points, 245 + 269, so none is left to be zero. The given weights take 6
// of the positive places and 9 of the negative ones, which leaves 239 and 260 to the free weights.
pcoef_properties g50_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{491, aim};
  p.maximum_index = stated<int>{467, aim};
  p.positive_count = stated<int>{245, aim};
  p.negative_count = stated<int>{269, aim};
  p.none_zero = stated<bool>{true, aim};
  p.all_distinct = stated<bool>{true, aim};
  p.smallest_magnitude_index = stated<int>{236, aim};
  // "about -1.65e-10, that is -1.37e-14 relative to the largest magnitude"
  p.exact_sum = stated<approximate>{{-1.65e-10, 0.005e-10}, aim};
  // The sum above divided by the magnitude of pcoef(491), 12052.36, gives -1.369e-14, which rounds
  // to the -1.37e-14 quoted. Changing one of the two figures means changing the other.
  p.sum_ratio_to_largest = stated<approximate>{{-1.37e-14, 0.005e-14}, aim};
  return p;
}

// Derived from g50_theta. The large group has 80 members, the others 3 and 2, so 124 - 79 - 2 - 1
// = 42 distinct values. The minimum occurs twice, at 116 and 117, and minimum_index names the
// first.
theta_properties g50_theta_properties() {
  theta_properties t;
  t.minimum_index = 116;
  t.maximum_index = 112;
  t.distinct_count = 42;
  t.repeats = {
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 16, 17, 18, 20, 21, 22, 23, 26, 27, 28, 33, 35, 36, 37, 38, 39, 40, 41, 44, 48, 51, 52, 53, 54, 55, 56, 59, 60, 61, 62, 65, 66, 68, 69, 70, 71, 73, 75, 77, 78, 80, 81, 82, 84, 85, 86, 87, 88, 89, 91, 92, 93, 94, 95, 96, 97, 98, 99, 101, 102, 103, 104, 105, 107, 108, 109, 110, 111, 114, 115}},
      {{10, 118, 119}},
      {{116, 117}},
  };
  // The four thetas above 0.1 are 0.41 at 42, 0.17 at 49, 0.32 at 100 and 2.04 at 112; the next,
  // 0.074 at 47, stays below the limit.
  t.above = 0.1;
  t.above_indices = {42, 49, 100, 112};
  t.largest_two = {42, 112};
  return t;
}

// Starts from the far and non-finite outputs, with 1e6 as the far value, and adds one case that
// moves a single input. Input 112 has the largest theta, so it is the one that needs the least
// distance to make the correlations vanish. Even 514 terms with weights near 12,000 then add up to
// less than 1e-193, which is lost beside a trend of ordinary size.
std::vector<reference_output> g50_references() {
  std::vector<reference_output> r = far_and_non_finite_outputs({1e6});
  // Input 112 at 20, the others inside their ranges: every term below 1e-200.
  r.push_back({"x112_20", midpoint_with(112, 20.0), output_kind::trend_exactly, 0, 0, bind});
  return r;
}

// Theta goes in through group_frame, so it is not assigned again below; the weights, statistics,
// references and recipe are added to the frame it returns.
model_facts make_g50_facts() {
  model_facts f = group_frame("g50", 0, 680.888598994938, 10754.0646469001, 0.0, g50_theta());
  f.given_pcoef = g50_given_pcoef();
  f.pcoef = g50_pcoef_properties();
  f.theta_stats = g50_theta_properties();
  f.references = g50_references();
  const double inf = std::numeric_limits<double>::infinity();
  f.statements.push_back(sign_runs(262, aim, source));
  // The four bands are open above and so nest: 443 contains the 136, that the 18, and that the 4.
  // By difference 71 weights lie below 100, 307 from 100 to 1000, 118 from there to 5000, 14 up to
  // 10000 and 4 beyond.
  f.statements.push_back(magnitude_band_count(100.0, inf, 443, aim, source));
  f.statements.push_back(magnitude_band_count(1000.0, inf, 136, aim, source));
  f.statements.push_back(magnitude_band_count(5000.0, inf, 18, aim, source));
  f.statements.push_back(magnitude_band_count(10000.0, inf, 4, aim, source));
  // Names the same four weights that the band from 10000 counts. All four are given in
  // g50_given_pcoef, so no free weight may reach 10674.43, the smallest of them.
  f.statements.push_back(largest_at(4, {467, 491, 507, 512}, aim, source));
  // The whole sum is almost zero, so the weights of one sign total about 2.69e5 and those of the
  // other sign cancel them. One side's figure therefore fixes both, to within 500.
  f.statements.push_back(signed_sum(true, 2.69e5, 0.005e5, aim, source));
  f.recipe.seed = 1;
  f.recipe.shapes_tried = 40;
  f.recipe.response_amplitude = 200.0;
  f.recipe.noise_amplitude = 2.0;
  return f;
}

}  // namespace

// The facts are built at the first call and shared afterwards; the reference stays valid until the
// program ends.
const model_facts& g50_model_facts() {
  static const model_facts facts = make_g50_facts();
  return facts;
}

}  // namespace quivane::datagen
