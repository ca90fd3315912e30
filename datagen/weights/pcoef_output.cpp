// Log and exp in binary128 come from libquadmath; with plain output every function is the
// identity on the grid, computed as the solver did before log output was supported.
#include "datagen/weights/pcoef_output.h"

#include <cmath>
#include <stdexcept>

#include <quadmath.h>

namespace quivane::datagen {

namespace {

// Of a one-sided window, the share of the tolerance above the highest stated decimal that the
// predictor aims at; below it the aim falls with the decimal.
constexpr double top_aim_share = 0.6;

// A log output with a one-sided window and a stated highest value aims every predictor a
// constant step above the log of its decimal: R^-1 1 is small, so the weights stay those of
// the decimals as a fit of them is stated to, which a step growing with each decimal would
// not keep. Zero elsewhere.
quad constant_aim(const model_facts& f, const sample_value_grid& g) {
  if (f.uselog == 0 || g.window != grid_window::above) return 0;
  const convex_bounds b = binding_bounds(f);
  if (!std::isfinite(b.value_high) || !(b.value_high > f.offset)) return 0;
  return static_cast<quad>(top_aim_share * grid_tolerance(g, b.value_high) / (b.value_high - f.offset));
}

}  // namespace

output_map::output_map(const model_facts& f)
    : uselog_(f.uselog), offset_(f.offset), grid_(f.sample_values.value_or(sample_value_grid{})),
      h_(std::pow(10.0, -grid_.decimals)), aim_(constant_aim(f, grid_)) {}

quad output_map::decimal(long long units) const {
  // n / 10^decimals in binary128, not the double nearest to it.
  const quad scale = static_cast<quad>(std::llround(1.0 / h_));
  return static_cast<quad>(units) / scale;
}

double output_map::tolerance(double value) const { return grid_tolerance(grid_, value); }

quad output_map::window_middle(long long units) const {
  const quad d = decimal(units);
  if (grid_.window == grid_window::centred) return d;
  return d + tolerance(static_cast<double>(d)) / 2;
}

bool output_map::reachable(long long units) const {
  return uselog_ == 0 || window_middle(units) - static_cast<quad>(offset_) > 0;
}

quad output_map::predictor(long long units) const {
  if (uselog_ == 0) return window_middle(units);
  const quad above = (aim_ > 0 ? decimal(units) : window_middle(units)) - static_cast<quad>(offset_);
  if (!(above > 0)) throw std::runtime_error("a grid value lies at or below the offset");
  return logq(above) + aim_;
}

quad output_map::output(quad y) const { return uselog_ == 0 ? y : static_cast<quad>(offset_) + expq(y); }

long long output_map::nearest_units(quad y) const {
  const double scaled = static_cast<double>(output(y) / h_);
  return std::llround(grid_.window == grid_window::above ? std::floor(scaled) : scaled);
}

quad output_map::slope(long long units) const {
  if (uselog_ == 0) return h_;
  return h_ / (decimal(units) - static_cast<quad>(offset_));
}

quad output_map::allowance(long long units, double share) const {
  const double value = static_cast<double>(units) * h_;
  const quad w = share / 2 * tolerance(value);
  if (uselog_ == 0) return w;
  return w / (decimal(units) - static_cast<quad>(offset_));
}

double output_map::window_miss(long long units, double v) const {
  const double t = tolerance(static_cast<double>(decimal(units)));
  const double half = grid_.window == grid_window::centred ? t : t / 2;
  return static_cast<double>(quad_abs(static_cast<quad>(v) - window_middle(units))) / half;
}

std::vector<quad> output_map::predictors(const std::vector<long long>& units) const {
  std::vector<quad> y(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) y[i] = predictor(units[i]);
  return y;
}

}  // namespace quivane::datagen
