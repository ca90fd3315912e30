/*
 * Builds what the models on the 514-point set have in common, so that a model's own source
 * supplies only its differences. It starts a model_facts with the shared sizes and scalars, fills
 * theta from one common value and a list of exceptions, and makes inputs from the design ranges,
 * some of them with the NaN outputs they must give.
 */
#include "datagen/facts/g31_group_facts.h"

#include <limits>

#include "datagen/base/design_ranges.h"

namespace quivane::datagen {

model_facts model_on_g22_set(std::string name, trend_kind trend, int uselog, double offset) {
  model_facts f;
  f.name = std::move(name);
  f.sample_set = "g22";
  f.d = 124;
  f.n = 514;
  f.trend = trend;
  f.nused = 514;
  f.uselog = uselog;
  f.p = 1.9;
  f.evp = 0.0;
  f.offset = offset;
  return f;
}

std::vector<double> common_theta_but(const std::vector<std::pair<int, double>>& others) {
  std::vector<double> theta(124, 0.000462835441774405);
  // K must be 1 to 124, as it is not checked; a repeated k keeps its last value.
  for (const auto& [k, v] : others) theta[static_cast<std::size_t>(k - 1)] = v;
  return theta;
}

std::vector<double> bounds_shifted(bool upper, double shift) {
  std::vector<double> x;
  for (const design_range& r : design_ranges()) x.push_back((upper ? r.upp : r.low) + shift);
  return x;
}

std::vector<double> lower_bounds_but(int k, double v) {
  std::vector<double> x = bounds_shifted(false, 0.0);
  x[static_cast<std::size_t>(k - 1)] = v;
  return x;
}

std::vector<reference_output> non_finite_give_nan() {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  return {
      {"one_nan", lower_bounds_but(1, nan), output_kind::nan, 0, 0, strength::binding},
      {"one_plus_inf", lower_bounds_but(1, inf), output_kind::nan, 0, 0, strength::binding},
      {"one_minus_inf", lower_bounds_but(124, -inf), output_kind::nan, 0, 0, strength::binding},
      {"all_nan", every_input_at(nan), output_kind::nan, 0, 0, strength::binding},
  };
}

}  // namespace quivane::datagen
