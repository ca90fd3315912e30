#include "datagen/facts/xopt_model_facts.h"

#include <limits>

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
  f.beta.assign(125, 0.0);
  f.beta[0] = beta0;
  return f;
}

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

}  // namespace quivane::datagen
