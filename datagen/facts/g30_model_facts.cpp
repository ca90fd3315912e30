// The facts of constraint model g30: the 514-point set, a constant trend and plain output.
// It states no grid of its values at its points; it gives its own limit at point 313,
// which binds as an output at that point's input.
#include <limits>

#include "datagen/facts/g10_group_facts.h"
#include "datagen/facts/g22_group_facts.h"
#include "datagen/properties/weight_statements.h"
#include "models/model_data.h"

namespace quivane::datagen {
namespace {

// Facts tagged bind have to hold for the generated weights, while those tagged aim are targets to
// come close to.
constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;
constexpr const char* source = "constraint model g30";

// All 124 values are written out, five to a row, and a row's label is the 1-based index of its
// first value. The indices in g30_theta_properties count the same way, so adding or dropping a
// value shifts those after it: the second value of row 36 is input 37, the stated maximum.
std::vector<double> g30_theta() {
  return {
      /*   1 */ 0.0021826270809513, 0.000462835441774405, 0.000937190936790687, 0.000462835441774405, 0.123685703578842,
      /*   6 */ 0.0173530016909865, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000364877471230023,
      /*  11 */ 0.00724758441862111, 0.000657981568379519, 0.000661447691766476, 0.000462835441774405, 0.000462835441774405,
      /*  16 */ 0.00550206851898896, 0.000462835441774405, 0.00975277333041321, 0.00542163264229628, 0.000462835441774405,
      /*  21 */ 0.000462835441774405, 0.0010669878796165, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  26 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.00139786080345089,
      /*  31 */ 0.000462835441774405, 0.0398669369784986, 0.0012399995199529, 0.000462835441774405, 0.00265339438929123,
      /*  36 */ 0.000462835441774405, 1.97873963301201, 0.293681682402018, 0.0590019310742648, 0.000462835441774405,
      /*  41 */ 0.000462835441774405, 0.0295123023919497, 0.000462835441774405, 0.00186156587620422, 0.0266791731894507,
      /*  46 */ 0.00876960831699575, 0.000462835441774405, 0.000462835441774405, 0.0159220423285979, 0.0118137371946462,
      /*  51 */ 0.000462835441774405, 0.000462835441774405, 0.00501739450955366, 0.000462835441774405, 0.000462835441774405,
      /*  56 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000511460690467111, 0.0007993458235197,
      /*  61 */ 0.0717340821950304, 0.000462835441774405, 0.000462835441774405, 0.0150561025518347, 0.000462835441774405,
      /*  66 */ 0.260260643561253, 0.0815967021370777, 0.00382211223153929, 0.000462835441774405, 0.000462835441774405,
      /*  71 */ 0.000462835441774405, 0.0676072616156284, 0.000462835441774405, 0.000462835441774405, 0.0120267370011391,
      /*  76 */ 0.000462835441774405, 0.000913004694586147, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  81 */ 0.00144733848613287, 0.00150311371705632, 0.00261847171254615, 0.000462835441774405, 0.000462835441774405,
      /*  86 */ 0.000462835441774405, 0.0014355391178945, 0.000462835441774405, 0.000462835441774405, 0.0160028898802549,
      /*  91 */ 0.00169494335096213, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.00171045134487933,
      /*  96 */ 0.000462835441774405, 0.000843422632646015, 0.000462835441774405, 0.000462835441774405, 0.00104614251828855,
      /* 101 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 106 */ 0.000560654847089997, 0.000462835441774405, 0.00562559944923685, 0.000462835441774405, 0.000462835441774405,
      /* 111 */ 0.000462835441774405, 0.000647127113237758, 0.000327327309140129, 0.000462835441774405, 0.000462835441774405,
      /* 116 */ 0.000267943365634073, 0.000267943365634073, 0.000364877471230023, 0.00599433472235447, 0.000364877471230023,
      /* 121 */ 0.000364877471230023, 0.0502133046022828, 0.0143093847420419, 0.00359939150676865,
  };
}

// Pairs of 1-based index and weight for 20 of the 514 weights. Entries 507 and 509 are the stated
// minimum and maximum, so the other weights have to stay between -7190.5429160027 and
// 5837.40442065689. Entry 231 is the target for the smallest magnitude, 0.331706171211966.
std::vector<given_weight> g30_given_pcoef() {
  return {
      {1, -67.7104576099858},   {2, 476.061153798047},   {3, -344.347663508558},   {4, -1569.87395665261},
      {5, -86.2455002376737},   {11, -3837.41992984158}, {17, 3412.3766117676},    {27, -2998.37431295071},
      {204, 3874.6112654802},   {231, -0.331706171211966}, {505, -1292.70193167992}, {506, -2143.02791427589},
      {507, -7190.5429160027},  {508, 1396.16706829971}, {509, 5837.40442065689},  {510, -4317.87235431179},
      {511, 1575.74446659766},  {512, 1910.64172776656}, {513, 1590.85487342006},  {514, -3711.08855334918},
  };
}

pcoef_properties g30_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{507, bind};
  p.maximum_index = stated<int>{509, bind};
  // 250 positive and 264 negative weights make 514, which leaves no room for a zero.
  p.positive_count = stated<int>{250, bind};
  p.negative_count = stated<int>{264, bind};
  p.none_zero = stated<bool>{true, bind};
  p.smallest_magnitude_index = stated<int>{231, aim};
  // "about 1.3e-11, less than 2e-15 of the largest magnitude": the bound binds.
  p.exact_sum = stated<approximate>{{1.3e-11, 0.05e-11}, aim};
  // Value and tolerance give the range 0 to 2e-15, which is how "less than 2e-15" is expressed.
  // The largest magnitude is 7190.54 at weight 507, so the sum may reach about 1.44e-11; the
  // target of 1.3e-11 gives a ratio of about 1.8e-15 and fits.
  p.sum_ratio_to_largest = stated<approximate>{{1e-15, 1e-15}, bind};
  return p;
}

theta_properties g30_theta_properties() {
  theta_properties t;
  t.minimum_index = 116;
  t.maximum_index = 37;
  // Agrees with the lists below: they hold 66, 4 and 2 inputs, 72 in all, so 52 values occur once
  // and the three repeated ones bring the count to 55.
  t.distinct_count = 55;
  t.repeats = {
      {{2,  4,  7,  8,  9,  14, 15, 17, 20, 21, 23, 24, 25,  26,  27,  28,  29,  31,  34,  36,  40,  41,
        43, 47, 48, 51, 52, 54, 55, 56, 57, 58, 62, 63, 65,  69,  70,  71,  73,  74,  76,  78,  79,  80,
        84, 85, 86, 88, 89, 92, 93, 94, 96, 98, 99, 101, 102, 103, 104, 105, 107, 109, 110, 111, 114, 115}},
      {{10, 118, 120, 121}},
      {{116, 117}},
  };
  t.above = 1.0;
  t.above_indices = {37};
  t.largest_two = {37, 38};
  return t;
}

// Copies one point out of the flat table, which stores the 514 values of input 1 first, then those
// of input 2, and so on. Input 2 of point 313 is therefore at 312 + 514 = 826. POINT is 1-based
// and not checked: it must be 1 to 514, as 515 would start at input 2 of point 1.
std::vector<double> point_of_set(int point) {
  std::vector<double> x(124);
  for (int k = 0; k < 124; ++k) x[static_cast<std::size_t>(k)] = sample_set_g22[(point - 1) + k * 514];
  return x;
}

std::vector<reference_output> g30_references() {
  // Base input for the far-away cases, which move only the first or the last input to 1e6. That is
  // so far from the points that their weights add nothing and the trend must come out exactly,
  // with tolerance 0. At point 313 the tolerance is the relative 1e-12 multiplied by the value,
  // since the field is an absolute amount.
  const std::vector<double> low = xopt_at(0.0);
  // glim(30) = 273.58575 at point 313, "relative difference below 1e-12".
  std::vector<reference_output> out = {
      {"point_313", point_of_set(313), output_kind::value, 273.58575, 273.58575e-12, bind},
      {"input_1_at_1e6", with_input(low, 1, 1e6), output_kind::trend_exactly, 0, 0, bind},
      {"input_124_at_1e6", with_input(low, 124, 1e6), output_kind::trend_exactly, 0, 0, bind},
  };
  for (const reference_output& r : g22_group_non_finite(low, 30)) out.push_back(r);
  return out;
}

model_facts make_g30_facts() {
  // This call has to come first, since it creates the object that the lines below complete.
  model_facts f = g22_group_model("g30", trend_kind::constant, 0, 0.0, 4616.98183215121, 495.146306851043);
  f.theta = g30_theta();
  f.given_pcoef = g30_given_pcoef();
  f.pcoef = g30_pcoef_properties();
  f.theta_stats = g30_theta_properties();
  f.references = g30_references();
  f.statements.push_back(weights_of_at_most_digits(15, aim, source));
  f.recipe.seed = 30;
  f.recipe.shapes_tried = 40;
  // Little noise: the weights stay near those the given ones impose, and the values at the
  // points near the trend (from -996 to 2055; with noise 5 they spread from -6118 to 8110).
  f.recipe.response_amplitude = 2.0;
  f.recipe.noise_amplitude = 0.005;
  return f;
}

}  // namespace

// The facts are built on the first call and kept until the program ends, so callers share one
// object and may hold the reference. Building them on demand also avoids relying on the order in
// which static data of different sources is initialised.
const model_facts& g30_model_facts() {
  static const model_facts facts = make_g30_facts();
  return facts;
}

}  // namespace quivane::datagen
