/*
 * Supplies the data and statements for a group of constant-trend models that share the g2 sample
 * set. Inputs split into free design inputs, 1 to 59, and fixed ones from 60 on, whose values come
 * from one shared table. That table completes the base point, from which the reference outputs are
 * derived, and also feeds the share statements. The sample points are likewise split into groups,
 * each with its own share windows.
 */
#include "datagen/facts/xeeee_group_facts.h"

#include <algorithm>
#include <limits>

#include "datagen/facts/g10_group_facts.h"
#include "datagen/facts/model_head.h"
#include "datagen/properties/fixed_share_statements.h"
#include "datagen/properties/theta_relations.h"

namespace quivane::datagen {

model_facts xeeee_model(const std::string& name, double beta0, double sigmasqr) {
  model_facts f = constant_trend_model(name, xeeee_inputs, xeeee_points, beta0, sigmasqr);
  f.sample_set = "g2";
  return f;
}

// Must return one static vector: xeeee_point_3 takes begin and end from separate calls, and both
// iterators have to belong to the same container.
const std::vector<double>& xeeee_fed_values() {
  static const std::vector<double> fed = {
      /* 60 */ 0.871430143, 0.357418513, 0.357418513, 0.723048449, 0.37912345, 0.37912345, 0.529695378, 0.806790788,
      /* 68 */ 0.806790788, 0.606549664, 0.357418513, 0.529695378, 0.529695378, 0.529695378, 0.406802796, 0.529695378,
      /* 76 */ 0.406802796, 1.110428158, 0.529695378, 1.110428158, 0.529695378, 0.357418513, 0.871430143, 0.871430143,
      /* 84 */ 0.357418513, 0.357418513, 0.806790788, 0.723048449, 0.871430143, 0.806790788, 0.529695378, 0.529695378,
      /* 92 */ 0.529695378, 0.871430143, 0.723048449, 0.723048449, 0.723048449,
  };
  return fed;
}

std::vector<double> xeeee_point_3() {
  std::vector<double> x = {
      0.7,  1.25, 0.7,  0.7, 0.85, 1.15, 1.25, 0.7,  1.85, 2.15, 0.9, 0.7,  0.7,  1.7,  0.7,
      1.25, 0.7,  1.35, 2.05, 1.5, 2.15, 1.45, 1.6,  0.75, 1.6,  1.35, 0.7, 0.9,  2.05, 0.7,
      0.7,  1.35, 0.7,  0.7,  0.7, 1.0,  0.75, 0.85, 1.8,  1.0,  0.7,  2.05, 1.9, 1.2,  0.7,
      0.7,  1.65, 1.6,  2.35, 3.0, 1.85, 1.5,  2.5,  3.55, 3.55, 2.5,  2.0,  1.5, 2.35,
  };
  // The 59 design values above and the 37 fed values make 96 inputs, in input order.
  x.insert(x.end(), xeeee_fed_values().begin(), xeeee_fed_values().end());
  return x;
}

std::vector<reference_output> xeeee_references(bool design_at_20_stated) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<double> base = xeeee_point_3();
  std::vector<double> design_at_20 = base;
  // Only the design inputs move to 20; the fixed inputs keep their fed values.
  for (int k = 0; k < xeeee_first_fixed - 1; ++k) design_at_20[static_cast<std::size_t>(k)] = 20.0;
  const strength bind = strength::binding;
  // Finite inputs far from the base must give exactly the trend, even 1e200 and -1e308, whose
  // squares overflow a double. Infinite or NaN inputs must give NaN instead. Both design and fixed
  // inputs are covered.
  std::vector<reference_output> out = {
      {"input_51_at_1e4", with_input(base, 51, 1e4), output_kind::trend_exactly, 0, 0, bind},
      {"input_1_at_minus_1e4", with_input(base, 1, -1e4), output_kind::trend_exactly, 0, 0, bind},
      {"input_60_at_1e200", with_input(base, 60, 1e200), output_kind::trend_exactly, 0, 0, bind},
      {"input_96_at_minus_1e308", with_input(base, 96, -1e308), output_kind::trend_exactly, 0, 0, bind},
      {"input_30_plus_inf", with_input(base, 30, inf), output_kind::nan, 0, 0, bind},
      {"input_73_minus_inf", with_input(base, 73, -inf), output_kind::nan, 0, 0, bind},
      {"input_2_nan", with_input(base, 2, nan), output_kind::nan, 0, 0, bind},
  };
  if (design_at_20_stated) out.push_back({"design_inputs_at_20", design_at_20, output_kind::trend_exactly, 0, 0, bind});
  return out;
}

sample_value_grid xeeee_four_places(bool everywhere) {
  sample_value_grid g;
  g.decimals = 4;
  g.absolute = 1e-10;
  g.tag = strength::binding;
  g.everywhere = everywhere;
  // Particular points are named only when the grid is not binding everywhere.
  if (!everywhere) g.binding_points = {1, 3, 188};
  return g;
}

const std::vector<int>& xeeee_varied_points() {
  static const std::vector<int> points = {
      1,  2,  4,  5,  7,  8,  9,  10, 11, 13, 14, 15, 16, 18, 19, 21, 22, 23,  25,  26,  27,  29,  30,  31,  33, 34,
      36, 37, 39, 40, 42, 43, 44, 46, 47, 49, 50, 51, 53, 54, 55, 57, 59, 60,  61,  63,  64,  66,  68,  69,  71, 73,
      74, 76, 78, 80, 82, 84, 86, 88, 90, 92, 94, 97, 99, 101, 103, 106, 108, 110, 112, 114, 116, 118, 120, 123, 127, 149,
  };
  return points;
}

std::vector<int> xeeee_pattern_points() {
  std::vector<int> out;
  // Drops the six varied points that add_xeeee_shares handles in separate statements, leaving 72
  // of the 78. A point given its own statement there must be excluded here too.
  for (int i : xeeee_varied_points())
    if (i != 1 && i != 13 && i != 26 && i != 9 && i != 114 && i != 149) out.push_back(i);
  return out;
}

// The complement of the varied points within 1 to xeeee_points, so each sample point is either
// base or varied.
std::vector<int> xeeee_base_points() {
  std::vector<int> out;
  const std::vector<int>& varied = xeeee_varied_points();
  for (int i = 1; i <= xeeee_points; ++i)
    if (std::find(varied.begin(), varied.end(), i) == varied.end()) out.push_back(i);
  return out;
}

// Appends to the statements already in f. The groups (base; 9, 114, 149; 26; 1, 13; pattern) do
// not overlap and together cover all sample points.
void add_xeeee_shares(model_facts& f, const xeeee_share_figures& x, const std::string& source) {
  const fixed_inputs fixed{xeeee_first_fixed, xeeee_fed_values()};
  const strength bind = strength::binding;
  // Taking the array by reference to exactly two elements makes the compiler reject a figure of
  // any other length.
  const auto w = [](const double (&a)[2]) { return share_window{a[0], a[1]}; };
  // No double lies between 0 and denorm_min, so this is the narrowest window that starts at zero.
  const share_window zero{0.0, std::numeric_limits<double>::denorm_min()};
  f.statements.push_back(fixed_share_between("base", fixed, xeeee_base_points(), false, zero, zero, bind, source));
  const std::vector<int> apart = {9, 114, 149};
  f.statements.push_back(fixed_share_between("9", fixed, apart, false, w(x.share_9), w(x.share_9), bind, source));
  f.statements.push_back(fixed_share_between("9", fixed, apart, true, w(x.exp_9), w(x.exp_9), bind, source));
  f.statements.push_back(fixed_share_between("26", fixed, {26}, false, w(x.share_26), w(x.share_26), bind, source));
  f.statements.push_back(fixed_share_between("26", fixed, {26}, true, w(x.exp_26), w(x.exp_26), bind, source));
  f.statements.push_back(fixed_share_between("1", fixed, {1, 13}, true, w(x.exp_1), w(x.exp_1), bind, source));
  // Unlike the statements above, this one has different low and high windows and is a target, not
  // binding.
  f.statements.push_back(fixed_share_between("pattern", fixed, xeeee_pattern_points(), true, w(x.pattern_low),
                                             w(x.pattern_high), strength::target, source));
}

generator_recipe xeeee_range_recipe(double value_low, double value_high, double weight_bound) {
  generator_recipe r;
  r.seed = 1;
  r.shapes_tried = 3;
  r.response_amplitude = 50.0;
  r.noise_amplitude = 5.0;
  r.tolerance_share = 0.5;
  r.range_iterations = 20000;
  r.range_value_low = value_low;
  r.range_value_high = value_high;
  // The weight range is symmetric about zero, so weight_bound must not be negative: 40 gives -40
  // to 40, while -40 would reverse the ends.
  r.range_weight_low = -weight_bound;
  r.range_weight_high = weight_bound;
  r.range_least_magnitude = 0.5;
  return r;
}

model_relations xeeee_relations(bool with_g2_g3) {
  const strength bind = strength::binding;
  const std::vector<int> thousand = {61, 62, 64, 65, 66, 69, 72, 73, 74, 75, 76, 82, 85, 90, 91};
  const std::string g2 = "constraint model g2", g3 = "constraint model g3";
  // Without g2 and g3, only the equality among g4, g5 and g6 remains.
  if (!with_g2_g3) return {theta_equal_at({"g4", "g5", "g6"}, thousand, bind, g2)};
  // Here g3 joins that equality, and g2 is tied to both g4 and g3. The g2 to g3 list is the 15
  // inputs of thousand plus 21, 27 and 79, so a change to thousand has to be repeated there.
  return {
      theta_equal_at({"g3", "g4", "g5", "g6"}, thousand, bind, g2),
      theta_thousand_times_at("g2", "g4", thousand, -1, bind, g2),
      theta_thousand_times_at("g2", "g3", {21, 27, 61, 62, 64, 65, 66, 69, 72, 73, 74, 75, 76, 79, 82, 85, 90, 91}, 8,
                              bind, g3),
      theta_agreement_count("g2", "g3", 33, bind, g3),
  };
}

}  // namespace quivane::datagen
