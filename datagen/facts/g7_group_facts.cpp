/*
 * Builds the pieces that the facts of g7, g8 and g9 have in common: a model head, the fixed part
 * of the input vector, whole input rows, outputs known without the weights, and the theta values
 * the models share. Input vectors hold 59 design values followed by 25 fixed ones, and the fixed
 * ones come from a single list, apart from row 1, which carries its own. The relations are split
 * in two so that those naming g8 can be taken apart from those of g7 and g9.
 */
#include "datagen/facts/g7_group_facts.h"

#include <limits>
#include <stdexcept>

#include "datagen/facts/g10_group_facts.h"
#include "datagen/facts/model_head.h"
#include "datagen/properties/theta_sharing.h"

namespace quivane::datagen {

model_facts g7_group_model(const std::string& name, int uselog, double offset, double beta0, double sigmasqr) {
  model_facts f = constant_trend_model(name, g7_group_inputs, g7_group_points, beta0, sigmasqr);
  // The set goes by the name of its first model, whichever model NAME is, so that g8 and g9 find
  // the same points.
  f.sample_set = "g7";
  f.uselog = uselog;
  f.offset = offset;
  return f;
}

// Element 0 belongs to input 60, so input k is at k - 60. The margin numbers are inputs, not
// positions.
const std::vector<double>& g7_group_fed_values() {
  static const std::vector<double> fed = {
      /* 60 */ 0.723048449, 0.37912345,  0.606549664, 1.110428158, 0.806790788,
      /* 65 */ 1.110428158, 1.110428158, 0.723048449, 0.529695378, 1.110428158,
      /* 70 */ 1.211460968, 1.211460968, 1.110428158, 0.529695378, 0.723048449,
      /* 75 */ 0.606549664, 1.211460968, 0.871430143, 0.37912345,  0.529695378,
      /* 80 */ 0.723048449, 0.723048449, 0.723048449, 0.871430143, 0.529695378,
  };
  return fed;
}

std::vector<double> g7_group_xin_at(double x) {
  // X = 0 gives 0.7, X = 0.5 gives 1.45 and X = 1 gives 2.2, up to rounding. The span is left as
  // 2.2 - 0.7 because that difference in doubles need not be exactly 1.5. X is not checked, so a
  // value outside 0..1 leaves the design range.
  std::vector<double> xin(59, (2.2 - 0.7) * x + 0.7);
  const std::vector<double>& fed = g7_group_fed_values();
  xin.insert(xin.end(), fed.begin(), fed.end());
  return xin;
}

std::vector<double> g7_group_row(int point) {
  // Row 1 is written out to input 84 because its fixed part is not the fed one: input 61 is
  // 0.371808311 here and 0.37912345 there.
  if (point == 1)
    return {
        /*  1 */ 1.2, 0.8, 1.2, 2.0, 2.0, 2.0, 0.7, 0.8, 0.7, 2.0,
        /* 11 */ 1.0, 2.0, 2.0, 2.0, 1.2, 1.4, 1.4, 1.0, 1.4, 1.2,
        /* 21 */ 2.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.7, 1.2, 1.6, 1.2,
        /* 31 */ 0.7, 1.0, 1.2, 1.2, 1.2, 1.5, 1.8, 1.5, 1.8, 1.0,
        /* 41 */ 1.7, 2.0, 1.5, 1.2, 1.45, 1.2, 1.2, 0.7, 0.9, 1.6,
        /* 51 */ 1.4, 2.1, 1.8, 1.8, 2.0, 2.0, 2.0, 1.0, 2.0,
        /* 60 */ 0.512194712, 0.371808311, 0.512194712, 1.135132644, 0.512194712,
        /* 65 */ 0.879096011, 1.135132644, 0.512194712, 0.489292537, 0.723048449,
        /* 70 */ 0.512194712, 0.723048449, 0.723048449, 0.509939797, 0.371808311,
        /* 75 */ 0.512194712, 1.135132644, 0.512194712, 0.34309981, 0.411509925,
        /* 80 */ 0.512194712, 0.502813168, 0.502813168, 0.502813168, 0.363694208,
    };
  if (point == 2) {
    std::vector<double> row = {
        /*  1 */ 0.85, 0.7, 0.9, 0.7, 0.8, 1.45, 1.4, 0.7, 0.9, 0.8,
        /* 11 */ 0.8, 0.85, 1.5, 0.85, 1.75, 0.85, 1.6, 0.7, 0.9, 0.9,
        /* 21 */ 0.85, 1.2, 1.55, 1.1, 1.95, 0.75, 0.7, 0.7, 0.95, 0.7,
        /* 31 */ 0.9, 0.7, 0.7, 0.9, 1.45, 0.75, 1.9, 0.7, 0.85, 1.4,
        /* 41 */ 1.15, 2.2, 0.75, 1.55, 0.9, 1.4, 0.7, 0.9, 1.25, 0.8,
        /* 51 */ 1.85, 1.7, 1.9, 1.65, 0.75, 2.2, 0.85, 2.2, 2.15,
    };
    const std::vector<double>& fed = g7_group_fed_values();
    row.insert(row.end(), fed.begin(), fed.end());
    return row;
  }
  // Points other than 1 and 2 end here with an exception instead of a partial row.
  throw std::invalid_argument("row " + std::to_string(point) + " of the set is not given in full here");
}

std::vector<reference_output> g7_group_references() {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  constexpr strength bind = strength::binding;
  // Only the design part is far out; the fixed inputs keep their fed values, unlike the case below
  // with all 84 inputs at 1000.
  std::vector<double> far(59, 1000.0);
  far.insert(far.end(), g7_group_fed_values().begin(), g7_group_fed_values().end());
  const std::vector<double> middle = g7_group_xin_at(0.5);
  // In the overflow case the input is finite, but 1e300 to the power 1.9 would be 1e570, beyond
  // the largest double of about 1.8e308. It therefore expects the trend, while a true infinity in
  // the same input expects NaN.
  return {
      {"design_inputs_at_1000", far, output_kind::trend_exactly, 0, 0, bind},
      {"every_input_at_1000", std::vector<double>(g7_group_inputs, 1000.0), output_kind::trend_exactly, 0, 0, bind},
      {"input_1_overflows", with_input(middle, 1, 1e300), output_kind::trend_exactly, 0, 0, bind},
      {"input_1_plus_inf", with_input(middle, 1, inf), output_kind::nan, 0, 0, bind},
      {"input_61_minus_inf", with_input(middle, 61, -inf), output_kind::nan, 0, 0, bind},
      {"input_84_nan", with_input(middle, 84, nan), output_kind::nan, 0, 0, bind},
      {"every_input_nan", std::vector<double>(g7_group_inputs, nan), output_kind::nan, 0, 0, bind},
  };
}

namespace {

// These 21 inputs serve both sets of relations, so a change here moves the agreement counts of 30
// and 26 as well.
std::vector<int> shared_by_three() {
  return {4, 7, 28, 37, 52, 62, 63, 64, 65, 67, 68, 70, 71, 73, 76, 77, 79, 80, 82, 83, 84};
}

}  // namespace

model_relations g7_group_relations() {
  constexpr strength bind = strength::binding;
  const char* const source = "sample points of g9, sharing with g7 and g8";
  // The count closes the lists: 21 shared by three and 9 by this pair make 30, so an agreement at
  // a further input would break it.
  return {
      theta_equal_at({"g7", "g9"}, shared_by_three(), bind, source),
      theta_equal_at({"g9", "g7"}, {13, 32, 42, 53, 55, 56, 57, 66, 78}, bind, source),
      theta_agreement_count("g7", "g9", 30, bind, source),
  };
}

model_relations g8_theta_relations() {
  constexpr strength bind = strength::binding;
  const char* const source = "sample points of g9, sharing with g7 and g8";
  // Here the count is 21 + 5 = 26.
  return {
      theta_equal_at({"g7", "g8", "g9"}, shared_by_three(), bind, source),
      theta_equal_at({"g9", "g8"}, {1, 27, 69, 74, 75}, bind, source),
      theta_agreement_count("g8", "g9", 26, bind, source),
  };
}

}  // namespace quivane::datagen
