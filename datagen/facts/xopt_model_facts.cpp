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
  std::vector<double> both = midpoint_with(37, inf);
  both[static_cast<std::size_t>(rising - 1)] = inf;
  r.push_back({up + "_x37_inf", both, output_kind::nan, 0, 0, strength::binding});
  r.push_back({"x5_nan", midpoint_with(5, std::numeric_limits<double>::quiet_NaN()), output_kind::nan, 0, 0,
               strength::binding});
  return r;
}

}  // namespace quivane::datagen
