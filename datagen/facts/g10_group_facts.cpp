/*
 * Builds the facts common to a group of models: a base record that each model completes, and
 * reference outputs at extreme inputs, derived from that record's trend.
 */
#include "datagen/facts/g10_group_facts.h"

#include <limits>

#include "datagen/base/design_ranges.h"

namespace quivane::datagen {

model_facts g10_group_model(const std::string& name, trend_kind trend, int uselog, double offset, double sigmasqr) {
  model_facts f;
  f.name = name;
  f.sample_set = "g10";
  f.d = group_inputs;
  f.n = group_points;
  f.trend = trend;
  f.nused = group_points;
  f.uselog = uselog;
  f.p = 1.9;
  f.evp = 0.0;
  f.offset = offset;
  f.sigmasqr = sigmasqr;
  // 125 entries: beta(0), then one slope for each of the 124 inputs.
  f.beta.assign(group_inputs + 1, 0.0);
  return f;
}

std::vector<double> with_input(std::vector<double> xopt, int k, double v) {
  xopt[static_cast<std::size_t>(k - 1)] = v;
  return xopt;
}

// Reads only the trend kind of F, so it may run before theta and beta are filled.
std::vector<reference_output> g10_group_references(const model_facts& f) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<double> middle = xopt_at(0.5);
  // The trend adds beta(k) * x(k), so a constant trend's zero slope times infinity gives NaN.
  const output_kind infinite = f.trend == trend_kind::constant ? output_kind::nan : output_kind::trend_exactly;
  return {
      {"all_1e6", std::vector<double>(group_inputs, 1e6), output_kind::trend_exactly, 0, 0, strength::binding},
      {"input_1_at_1e300", with_input(middle, 1, 1e300), output_kind::trend_exactly, 0, 0, strength::binding},
      {"input_124_nan", with_input(middle, 124, nan), output_kind::nan, 0, 0, strength::binding},
      {"input_1_plus_inf", with_input(middle, 1, inf), infinite, 0, 0, strength::binding},
      {"input_1_minus_inf", with_input(middle, 1, -inf), infinite, 0, 0, strength::binding},
  };
}

}  // namespace quivane::datagen
