// The facts of constraint model g60: the 44 inputs of xrrrr, the 218 points of sample_set_g56,
// a trend linear in every input (all 45 coefficients given) and plain output. Its weights
// meet the 45 conditions of the linear trend; no value at its sample points is stated.
#include <limits>

#include "datagen/facts/g56_group_facts.h"
#include "datagen/properties/index_order_trend_sums.h"
#include "datagen/properties/model_value_statements.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;
const char* const source = "constraint model g60";

std::vector<double> g60_theta() {
  return {
      /*  1 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.462835441774405, 0.000462835441774405,
      /*  6 */ 4.62835441774405, 4.62835441774405, 0.000462835441774405, 0.000462835441774405, 3.39878390083924,
      /* 11 */ 0.462835441774405, 3.63209777665117, 0.000462835441774405, 0.000462835441774405, 0.285946397605663,
      /* 16 */ 0.000462835441774405, 0.000462835441774405, 4.2826669503942, 0.000462835441774405, 0.462835441774405,
      /* 21 */ 0.000462835441774405, 4.62835441774405, 0.000462835441774405, 0.462835441774405, 0.000462835441774405,
      /* 26 */ 1.9441507085922, 0.427437061841031, 4.62835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 31 */ 0.632309035648066, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 36 */ 0.327688790321975, 0.147458220007768, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 41 */ 0.000462835441774405, 0.462835441774405, 0.000462835441774405, 0.000327327309140129,
  };
}

std::vector<double> g60_beta() {
  return {
      /*  0 */ 204.720259410691,
      /*  1 */ -0.1217680172412, -0.918566110013923, -0.339180650340806, 1.73690074153819, 4.56713216448327,
      /*  6 */ 3.71993369326907, -22.4063982337725, 10.2279012851133, -19.0922494267242, 11.4451408250153,
      /* 11 */ -5.36367444342847, -15.0086732160113, -0.115501265941561, 2.32627024100494, -0.917745697033307,
      /* 16 */ 1.34704928815764, -5.43652368362236, 5.29208708830968, -9.42288841752598, -3.17366256576437,
      /* 21 */ -0.0807954687471267, 2.14310288889744, -1.03454275125002, 0.109532974797972, -3.75922971420948,
      /* 26 */ -3.26363363214851, 6.0363656075309, -1.34541134403417, 1.48320281504876, -6.37722153117535,
      /* 31 */ -27.6783297046034, 2.17139238999005, 2.12935808564268, 3.42735533715955, -17.0243713128901,
      /* 36 */ -4.36021263651416, -1.26853916554971, 0.946506211871108, -0.867152539707471, 1.25327599668454,
      /* 41 */ -0.164567293064193, -1.89900334000496, -0.679882110300244, 0.100725399449877,
  };
}

theta_properties g60_theta_properties() {
  theta_properties t;
  t.minimum_index = 44;
  t.maximum_index = 6;
  t.distinct_count = 13;
  t.repeats = {
      {{1, 2, 3, 5, 8, 9, 13, 14, 16, 17, 19, 21, 23, 25, 29, 30, 32, 33, 34, 35, 38, 39, 40, 41, 43}},
      {{4, 11, 20, 24, 42}},
      {{6, 7, 22, 28}},
  };
  t.above = 1.0;
  t.above_indices = {6, 7, 10, 12, 18, 22, 26, 28};
  t.largest_two = {22, 28};
  return t;
}

std::vector<given_weight> g60_given_pcoef() {
  return {
      {1, 11.1232743892029},    {2, 8.87535870874233},    {3, 13.7952638630828},    {4, -3.81100993653932},
      {5, 1.02564352047768},    {121, 108.412667140393},  {123, 0.0728117122010912}, {135, -79.4391566238317},
      {214, 46.1179455388585},  {215, -1.54685824162028}, {216, -10.9523948994936},  {217, -7.95772317106704},
      {218, -33.8712109344152},
  };
}

pcoef_properties g60_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{135, aim};
  p.maximum_index = stated<int>{121, aim};
  p.positive_count = stated<int>{101, aim};
  p.negative_count = stated<int>{117, aim};
  p.none_zero = stated<bool>{true, aim};
  p.smallest_magnitude_index = stated<int>{123, aim};
  // Below 4e-15 of the sum of the magnitudes, which the given weights alone put above 326:
  // within 1e-12 of zero meets it, and the trend-sums statement checks the figure itself.
  p.exact_sum = stated<approximate>{{0.0, 1e-12}, bind};
  return p;
}

// Every weighted distance above 745 leaves the trend; infinite trend terms give the
// trend's infinity, or NaN where two of opposite sign meet.
std::vector<reference_output> g60_references(const model_facts& f) {
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<reference_output> r = xrrrr_references(f);
  r.push_back({"all_1000", std::vector<double>(xrrrr_inputs, 1000.0), output_kind::trend_exactly, 0, 0, bind});
  r.push_back({"input_6_plus_inf", xrrrr_with(xrrrr_row(2), 6, inf), output_kind::trend_exactly, 0, 0, bind});
  r.push_back({"inputs_6_and_7_plus_inf", xrrrr_with(xrrrr_with(xrrrr_row(2), 6, inf), 7, inf), output_kind::nan, 0,
               0, bind});
  return r;
}

model_facts make_g60_facts() {
  model_facts f = xrrrr_model("g60", trend_kind::linear, 0, 0.0, 204.720259410691, 111.273316338525, g60_theta());
  const double inf = std::numeric_limits<double>::infinity();
  f.beta = g60_beta();
  f.given_pcoef = g60_given_pcoef();
  f.pcoef = g60_pcoef_properties();
  f.theta_stats = g60_theta_properties();
  f.references = g60_references(f);
  // "each of these sums is below 4e-15 of the corresponding sum of magnitudes, whether it is
  // taken exactly or in double precision in index order": the 45 conditions bind so.
  f.statements.push_back(orthogonal_to_trend(4e-15, 0.0, bind, source));
  f.statements.push_back(trend_sums_within(4e-15, bind, source));
  f.statements.push_back(magnitude_band_count(100.0, inf, 1, aim, source));
  f.statements.push_back(magnitude_band_count(1.0, 100.0, 203, aim, source));
  f.statements.push_back(magnitude_band_count(0.0, 1.0, 14, aim, source));
  f.statements.push_back(sigmasqr_of_weights(1e-14, aim, source));
  f.statements.push_back(weights_of_at_most_digits(15, aim, source));
  f.recipe.seed = 1;
  f.recipe.shapes_tried = 40;
  f.recipe.response_amplitude = 20.0;
  f.recipe.noise_amplitude = 2.0;
  f.recipe.weights_variance = true;
  f.recipe.band_edges = {1.0, 100.0};
  f.recipe.band_counts = {14, 203, 1};
  return f;
}

}  // namespace

const model_facts& g60_model_facts() {
  static const model_facts facts = make_g60_facts();
  return facts;
}

}  // namespace quivane::datagen
