// The facts of constraint model g21: 124 inputs, the 445 points of sample_set_g21, a
// constant trend and plain output. Its weights are given at six telling points and at the
// smallest in magnitude; the rest keep the extents, the sign counts and the zero sum. Its
// values at the sample points lie within 1e-12 of two-decimal numbers: binding at the rows
// given in full (points 1, 4, 228 and 445) and at point 1, whose value is stated, stated
// as outputs at those rows; a target elsewhere, measured and not solved for, since
// two-place values at every point leave weights beyond the binding extremes. The centre of
// the design box gives about 52.14.
#include <limits>

#include "datagen/facts/own_set_model_facts.h"
#include "datagen/facts/model_head.h"
#include "datagen/facts/reference_inputs.h"
#include "datagen/properties/magnitude_sum.h"
#include "datagen/properties/sample_value_range.h"
#include "datagen/properties/sample_values_near_decimals.h"
#include "datagen/properties/theta_span_floor.h"
#include "datagen/properties/weight_statements.h"
#include "models/model_data.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;
const char* const source = "constraint model g21";

std::vector<double> g21_theta() {
  return {
      /*   1 */ 0.00195953824145512, 0.000650063441322979, 0.00171303009377746, 0.00814692750527613, 0.00918984173368702,
      /*   6 */ 0.0340710050775994, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000364877471230023,
      /*  11 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.00377632129015641, 0.000462835441774405,
      /*  16 */ 0.000462835441774405, 0.000462835441774405, 0.00109716773657487, 0.00310187359968727, 0.0139815550093694,
      /*  21 */ 0.00212756731435894, 0.00448674366035657, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  26 */ 0.000462835441774405, 0.000462835441774405, 0.139465432550362, 0.000462835441774405, 0.00615016139549049,
      /*  31 */ 0.000462835441774405, 0.0626260380350991, 0.00114446939104049, 0.00662919057382104, 0.000462835441774405,
      /*  36 */ 0.0037906641778048, 0.00227782436283993, 0.0196671901851362, 0.00154456502396673, 0.00205231524778154,
      /*  41 */ 0.000830397671558167, 0.0406804554801626, 0.019986381984352, 0.000462835441774405, 0.00437753781549724,
      /*  46 */ 0.00103894235297814, 0.000462835441774405, 0.000462835441774405, 0.0234887276299634, 0.00195547295959419,
      /*  51 */ 0.00508650660507031, 0.000462835441774405, 0.000983291749748506, 0.000462835441774405, 0.000462835441774405,
      /*  56 */ 0.000462835441774405, 0.000462835441774405, 0.00325478800712404, 0.000462835441774405, 0.000462835441774405,
      /*  61 */ 0.0225361719571369, 0.0141940364069639, 0.00625682592308901, 0.000462835441774405, 0.000462835441774405,
      /*  66 */ 0.0151688026824718, 0.000537515527268486, 0.000462835441774405, 0.0216326655123094, 0.000462835441774405,
      /*  71 */ 0.000462835441774405, 0.0102040371792607, 0.000462835441774405, 0.00145694610795336, 0.000462835441774405,
      /*  76 */ 0.000646492134129439, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  81 */ 0.000462835441774405, 0.000462835441774405, 0.0511294266330505, 0.000743772409280706, 0.021254359652855,
      /*  86 */ 0.00407677211139741, 0.0270465361748095, 0.00698067951176844, 0.00752752482703764, 0.00582946265397752,
      /*  91 */ 0.000473430545431188, 0.000926391718581402, 0.00409290333645565, 0.00349896611475715, 0.00109444088650002,
      /*  96 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.00392077971434138, 0.0154267365716262,
      /* 101 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.00135964152198985, 0.000462835441774405,
      /* 106 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 111 */ 0.000462835441774405, 0.000462835441774405, 0.000327327309140129, 0.000462835441774405, 0.000462835441774405,
      /* 116 */ 0.000267943365634073, 0.000281147507995898, 0.000364877471230023, 0.000364877471230023, 0.000364877471230023,
      /* 121 */ 0.000364877471230023, 0.00373213196614723, 0.00373213196614723, 0.001,
  };
}

std::vector<given_weight> g21_given_pcoef() {
  return {
      {1, 5.45566523836727},     {2, -31.1400129814736},   {160, -0.0467407912062427}, {193, 87.6634555499608},
      {284, -97.4664058945793},  {396, 105.264689553658},  {445, -59.3084035165348},
  };
}

// The extents, the counts and the zero sum bind: the free weights must keep them.
pcoef_properties g21_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{284, bind};
  p.maximum_index = stated<int>{396, bind};
  p.positive_count = stated<int>{217, bind};
  p.negative_count = stated<int>{228, bind};
  p.none_zero = stated<bool>{true, bind};
  p.smallest_magnitude_index = stated<int>{160, bind};
  // "about -4.3e-14": what rounds to two digits.
  p.exact_sum = stated<approximate>{{-4.3e-14, 0.05e-14}, bind};
  return p;
}

theta_properties g21_theta_properties() {
  theta_properties t;
  t.minimum_index = 116;
  t.maximum_index = 28;
  t.distinct_count = 64;
  t.repeats = {
      {{7,  8,  9,  11, 12, 13, 15, 16, 17, 23, 24, 25, 26, 27,  29,  31,  35,  44,  47,  48,  52,  54,  55,  56, 57,
        59, 60, 64, 65, 68, 70, 71, 73, 75, 77, 78, 79, 80, 81,  82,  96,  97,  98,  101, 102, 103, 105, 106, 107,
        108, 109, 110, 111, 112, 114, 115}},
      {{10, 118, 119, 120, 121}},
      {{122, 123}},
  };
  t.above = 1.0;
  t.largest_two = {28, 32};
  return t;
}

// Far inputs give the trend exactly once every term is below half an ulp of beta(0); a
// coordinate above about 1.7e162 makes its distance terms infinite. An infinite
// coordinate zeroes every correlation factor, yet the trend's 0.0 * inf gives NaN.
std::vector<reference_output> g21_references() {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  return {
      {"all_1e6", every_input_at(1.0e6), output_kind::trend_exactly, 0, 0, bind},
      {"all_minus_1e6", every_input_at(-1.0e6), output_kind::trend_exactly, 0, 0, bind},
      {"x1_1e163", box_centre_with(1, 1e163), output_kind::trend_exactly, 0, 0, bind},
      {"x28_nan", box_centre_with(28, nan), output_kind::nan, 0, 0, bind},
      {"x28_inf", box_centre_with(28, inf), output_kind::nan, 0, 0, bind},
      {"x1_minus_inf", box_centre_with(1, -inf), output_kind::nan, 0, 0, bind},
      // "ends near 52.14": read as what rounds to 52.14.
      {"box_centre", box_centre(), output_kind::value, 52.14, 0.005, bind},
      // The rows given in full give two-decimal values within 1e-12: point 1 its stated
      // 49.68, the others decimals of ours inside the stated range.
      {"point_1", sample_row(sample_set_g21, 445, 1), output_kind::value, 49.68, 1e-12, bind},
      {"point_4", sample_row(sample_set_g21, 445, 4), output_kind::value, 50.37, 1e-12, bind},
      {"point_228", sample_row(sample_set_g21, 445, 228), output_kind::value, 49.91, 1e-12, bind},
      {"point_445", sample_row(sample_set_g21, 445, 445), output_kind::value, 51.06, 1e-12, bind},
  };
}


model_facts make_g21_facts() {
  model_facts f = constant_trend_model("g21", 124, 445, 44.1307768287099, 1.75627570389109);
  f.theta = g21_theta();
  f.given_pcoef = g21_given_pcoef();
  f.pcoef = g21_pcoef_properties();
  f.theta_stats = g21_theta_properties();
  f.references = g21_references();
  f.statements.push_back(theta_at_least_span_floor(67, 28, {0.301, 0.0005}, bind, source));
  f.statements.push_back(magnitude_sum_is(5935.0, 0.5, aim, source));
  f.statements.push_back(sample_values_near_decimals(2, 1e-12, aim, source));
  f.statements.push_back(sample_values_between(47.4, 52.42, 2, aim, source));
  f.statements.push_back(weights_of_at_most_digits(15, aim, source));
  f.recipe.seed = 21;
  f.recipe.shapes_tried = 40;
  f.recipe.response_amplitude = 0.5;
  return f;
}

}  // namespace

const model_facts& g21_model_facts() {
  static const model_facts facts = make_g21_facts();
  return facts;
}

}  // namespace quivane::datagen
