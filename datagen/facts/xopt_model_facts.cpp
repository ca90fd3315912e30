/*
 * Builds the records that the models on the 124 design values start from, and the reference
 * outputs they can state at extreme inputs. One function fills the common sizes and scalars, and
 * the log-model frame calls it first, then replaces the trend and adds the grid and recipe. The
 * other two return lists of binding outputs for a constant and a linear trend.
 */
#include "datagen/facts/xopt_model_facts.h"

#include <limits>

#include "datagen/facts/g48_group_facts.h"
#include "datagen/facts/reference_inputs.h"

namespace quivane::datagen {

model_facts xopt_model_base(const std::string& name, double beta0) {
  model_facts f;
  f.name = name;
  f.sample_set = "g22";
  f.d = 124;
  f.n = 514;
  f.trend = trend_kind::constant;
  f.nused = 514;
  f.p = 1.9;
  f.evp = 0.0;
  // One constant plus one slope per input: the generator writes d + 1 entries from this vector, so
  // its size must follow d. Theta is left for the caller to fill.
  f.beta.assign(125, 0.0);
  f.beta[0] = beta0;
  return f;
}

// FAR must be finite: 0.0 times 1e4 adds nothing to the trend, but 0.0 times infinity is NaN.
std::vector<reference_output> far_and_non_finite(double far) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  return {
      {"all_far", std::vector<double>(124, far), output_kind::trend_exactly, 0, 0, strength::binding},
      {"all_inf", std::vector<double>(124, inf), output_kind::nan, 0, 0, strength::binding},
      {"all_minus_inf", std::vector<double>(124, -inf), output_kind::nan, 0, 0, strength::binding},
      {"all_nan", std::vector<double>(124, nan), output_kind::nan, 0, 0, strength::binding},
  };
}

model_facts linear_log_grid_frame(const std::string& name, double beta0, double offset, double sigmasqr,
                                  double tolerance) {
  model_facts f = xopt_model_base(name, beta0);
  f.trend = trend_kind::linear;
  f.uselog = 1;
  f.offset = offset;
  f.sigmasqr = sigmasqr;
  // Set before the lines below, which write through it.
  f.sample_values = sample_value_grid{};
  f.sample_values->decimals = 3;
  f.sample_values->absolute = tolerance;
  f.sample_values->everywhere = true;
  f.recipe.seed = 1;
  f.recipe.shapes_tried = 3;
  f.recipe.lattice_values = 220;
  f.recipe.tolerance_share = 0.5;
  // A further lattice round would move the fitted slopes: the program's own rounding is
  // accepted where every value stays within 0.95 of its tolerance.
  f.recipe.measured_share = 0.95;
  f.recipe.block_size = 10;
  f.recipe.range_margin = 0.05;
  f.recipe.response_amplitude = 0.05;
  f.recipe.noise_amplitude = 0.02;
  return f;
}

std::vector<reference_output> linear_trend_far_outputs(double far37, int rising) {
  const double inf = std::numeric_limits<double>::infinity();
  std::string up = "x";
  up += std::to_string(rising);
  std::vector<reference_output> r;
  r.push_back({"x37_far", midpoint_with(37, far37), output_kind::trend_exactly, 0, 0, strength::binding});
  std::vector<double> beyond = xopt_at(1.0);
  for (double& x : beyond) x += 20.0;
  r.push_back({"xupp_plus_20", beyond, output_kind::trend_exactly, 0, 0, strength::binding});
  r.push_back({"x37_inf", midpoint_with(37, inf), output_kind::trend_exactly, 0, 0, strength::binding});
  r.push_back({"x37_minus_inf", midpoint_with(37, -inf), output_kind::trend_exactly, 0, 0, strength::binding});
  r.push_back({up + "_inf", midpoint_with(rising, inf), output_kind::trend_exactly, 0, 0, strength::binding});
  // The negative slope at 37 gives -infinity and the positive one +infinity, and their sum is NaN.
  // RISING must therefore differ from 37.
  std::vector<double> both = midpoint_with(37, inf);
  // Inputs count from 1, elements from 0: RISING 12 sets element 11.
  both[static_cast<std::size_t>(rising - 1)] = inf;
  r.push_back({up + "_x37_inf", both, output_kind::nan, 0, 0, strength::binding});
  // NaN times any slope, even 0.0, is NaN, so the fitted slope of input 5 does not matter.
  r.push_back({"x5_nan", midpoint_with(5, std::numeric_limits<double>::quiet_NaN()), output_kind::nan, 0, 0,
               strength::binding});
  return r;
}

}  // namespace quivane::datagen
