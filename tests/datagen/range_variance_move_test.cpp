// A range shape's weights moved onto a stated p' R p inside their windows: the signed windows
// of the least p' R p, every condition and the stated value met together, and the weights
// left inside those windows where no point of them lies below the stated value. Weights
// below the stated value move up onto it from a point of the windows above.
#include "datagen/weights/range_variance_move.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "datagen/weights/weight_projection.h"
#include "datagen/weights/weights_variance_condition.h"
#include "range_box_checks.h"
#include "synthetic_model.h"

namespace quivane::datagen {
namespace {

double largest_condition_miss(const pcoef_system& sys, const std::vector<quad>& p) {
  double worst = 0.0;
  for (const pcoef_condition& c : sys.conditions) {
    quad v = 0;
    for (std::size_t i = 0; i < p.size(); ++i) v += static_cast<quad>(c.row[i]) * p[i];
    worst = std::max(worst, static_cast<double>(quad_abs(v - c.value)));
  }
  return worst;
}

TEST(RangeVarianceMove, MeetsTheStatedVarianceInsideTheSignedWindowsOrLeavesTheWeightsThere) {
  synthetic_model m = make_synthetic_model({});
  const pcoef_system probe(m.facts, m.s);
  // Weights meeting every condition, far from those of least p' R p, and windows around them
  // that reach half the way to the least: the least lies outside them.
  std::vector<quad> p(static_cast<std::size_t>(probe.n));
  for (int i = 0; i < probe.n; ++i) p[static_cast<std::size_t>(i)] = 3.0 * std::sin(1.7 * i);
  p = project_onto_conditions(probe, p);
  const std::vector<quad> lowest = lowest_variance_weights(probe);
  const std::vector<quad> y = range_values(probe, p), y_lowest = range_values(probe, lowest);
  range_box box;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const double w = 0.5 * static_cast<double>(quad_abs(lowest[i] - p[i])) + 0.05;
    const double v = 0.5 * static_cast<double>(quad_abs(y_lowest[i] - y[i])) + 0.05;
    box.weight_low.push_back(static_cast<double>(p[i]) - w);
    box.weight_high.push_back(static_cast<double>(p[i]) + w);
    box.value_low.push_back(static_cast<double>(y[i]) - v);
    box.value_high.push_back(static_cast<double>(y[i]) + v);
  }
  for (const given_weight& g : m.facts.given_pcoef)
    box.weight_low[static_cast<std::size_t>(g.index - 1)] = box.weight_high[static_cast<std::size_t>(g.index - 1)] = g.value;
  const range_box signed_box = signed_range_box(probe, box, lowest);

  // Nothing lies below zero: the weights stay in the signed windows, above it.
  m.facts.sigmasqr = 0.0;
  const range_variance_result stay = range_variance_weights(pcoef_system(m.facts, m.s), box, {}, p, 1, 5000, 1e-9);
  EXPECT_LE(largest_outside(signed_box, stay.pcoef, range_values(probe, stay.pcoef)), 1e-9);
  EXPECT_LE(largest_condition_miss(probe, stay.pcoef), 1e-12);
  const quad above = stay.variance, below = stay.lowest_in_windows;
  ASSERT_LT(below, above);
  EXPECT_GT(below, lowest_weights_variance(probe) * (1 + 1e-6));  // the least itself lies outside

  // Halfway between: met to binary128 accuracy, every condition and window kept.
  m.facts.sigmasqr = static_cast<double>((above + below) / 2 / m.facts.n);
  const pcoef_system sys(m.facts, m.s);
  const range_variance_result met = range_variance_weights(sys, box, {}, p, 1, 5000, 1e-9);
  const quad total = weights_variance_total(sys);
  EXPECT_LE(static_cast<double>(quad_abs(met.variance - total) / total), 1e-25);
  EXPECT_LE(static_cast<double>(quad_abs(weights_variance(sys, met.pcoef) - total) / total), 1e-25);
  EXPECT_LE(largest_outside(signed_box, met.pcoef, range_values(sys, met.pcoef)), 1e-9);
  EXPECT_LE(met.excess, 1e-9);
  EXPECT_LE(largest_condition_miss(sys, met.pcoef), 1e-12);

  // A little above the weights' own: met from above, inside the windows.
  m.facts.sigmasqr = static_cast<double>(above * 1.05 / m.facts.n);
  const pcoef_system up_sys(m.facts, m.s);
  const range_variance_result up = range_variance_weights(up_sys, box, {}, p, 1, 5000, 1e-9);
  const quad up_total = weights_variance_total(up_sys);
  EXPECT_LE(static_cast<double>(quad_abs(weights_variance(up_sys, up.pcoef) - up_total) / up_total), 1e-25);
  EXPECT_LE(largest_outside(signed_box, up.pcoef, range_values(up_sys, up.pcoef)), 1e-9);
  EXPECT_LE(largest_condition_miss(up_sys, up.pcoef), 1e-12);
}

}  // namespace
}  // namespace quivane::datagen
