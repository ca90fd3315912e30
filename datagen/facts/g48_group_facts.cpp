/*
 * Builds what the models on the 514-point set have in common: a partly filled model_facts, input
 * vectors taken from the design bounds or full rows, and expected outputs for far and non-finite
 * inputs. A model starts from the frame and then adds its own weights, statistics and statements.
 * Input numbers are 1-based, vector positions 0-based.
 */
#include "datagen/facts/g48_group_facts.h"

#include <cstdio>
#include <limits>
#include <stdexcept>

#include "datagen/base/design_ranges.h"
#include "datagen/facts/g10_set_structure.h"

namespace quivane::datagen {

// The 514-point set begins with the first 12 points of the 544-point table and ends with
// its last 10, in the same order.
std::vector<double> full_row_of_g22(int point) {
  const g10_structure& g = g10_set_structure();
  if (point == 1) return row_values(g.row1);
  if (point == 4) return row_values(g.row4);
  if (point == 514) return row_values(g.row544);
  throw std::logic_error("row " + std::to_string(point) + " of the 514-point set is not given in full");
}

std::vector<reference_output> far_and_non_finite_outputs(const std::vector<double>& fills) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<reference_output> out;
  for (double fill : fills) {
    char name[32];
    // %g drops trailing zeros, so a fill of 1000.0 is named all_1000.
    std::snprintf(name, sizeof name, "all_%g", fill);
    out.push_back({name, std::vector<double>(124, fill),
                   output_kind::trend_exactly, 0, 0, strength::binding});
  }
  for (const auto& [name, v] : {std::pair{"one_inf", inf}, std::pair{"one_minus_inf", -inf}, std::pair{"one_nan", nan}})
    out.push_back({name, midpoint_with(61, v), output_kind::nan, 0, 0, strength::binding});
  return out;
}

std::vector<double> midpoint_with(int k, double v) {
  std::vector<double> x = xopt_at(0.5);
  // k must be 1 to 124; 0 would wrap round to a huge index.
  x[static_cast<std::size_t>(k - 1)] = v;
  return x;
}

model_facts group_frame(const std::string& name, int uselog, double beta0, double sigmasqr, double offset,
                        std::vector<double> theta) {
  model_facts f;
  f.name = name;
  f.sample_set = "g22";
  f.d = 124;
  f.n = 514;
  f.trend = trend_kind::constant;
  f.nused = 514;
  f.uselog = uselog;
  f.p = 1.9;
  f.evp = 0.0;
  f.offset = offset;
  f.sigmasqr = sigmasqr;
  f.theta = std::move(theta);
  // One constant and 124 slopes, which stay zero under the constant trend.
  f.beta.assign(125, 0.0);
  f.beta[0] = beta0;
  return f;
}

}  // namespace quivane::datagen
