/*
 * Supplies what models on sample set g22 have in common: the shared header settings, and the NaN
 * outputs expected when one input is not finite.
 */
#include "datagen/facts/g22_group_facts.h"

#include <limits>

#include "datagen/facts/g10_group_facts.h"

namespace quivane::datagen {

model_facts g22_group_model(const std::string& name, trend_kind trend, int uselog, double offset, double sigmasqr,
                            double beta0) {
  model_facts f;
  f.name = name;
  f.sample_set = "g22";
  f.d = 124;
  f.n = 514;
  f.trend = trend;
  f.nused = 514;
  f.uselog = uselog;
  f.p = 1.9;
  f.evp = 0.0;
  f.offset = offset;
  f.sigmasqr = sigmasqr;
  // One constant and 124 input coefficients; a model with a non-constant trend must fill in the
  // rest afterwards.
  f.beta.assign(125, 0.0);
  f.beta[0] = beta0;
  return f;
}

// k becomes part of the case names, as in input_7_nan, so calls with different k do not clash.
std::vector<reference_output> g22_group_non_finite(const std::vector<double>& base, int k) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  return {
      {"input_" + std::to_string(k) + "_nan", with_input(base, k, nan), output_kind::nan, 0, 0, strength::binding},
      {"input_" + std::to_string(k) + "_plus_inf", with_input(base, k, inf), output_kind::nan, 0, 0,
       strength::binding},
      {"input_" + std::to_string(k) + "_minus_inf", with_input(base, k, -inf), output_kind::nan, 0, 0,
       strength::binding},
  };
}

}  // namespace quivane::datagen
