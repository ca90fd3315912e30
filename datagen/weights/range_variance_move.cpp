#include "datagen/weights/range_variance_move.h"

#include <quadmath.h>

#include <algorithm>

#include "datagen/weights/weights_variance_condition.h"

namespace quivane::datagen {
namespace {

constexpr int above_tries = 8;  // points of the windows tried above the stated p' R p

// How far weights P with values Y lie outside BOX.
double box_excess(const range_box& box, const std::vector<quad>& p, const std::vector<quad>& y) {
  quad worst = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    worst = std::max({worst, static_cast<quad>(box.weight_low[i]) - p[i], p[i] - static_cast<quad>(box.weight_high[i]),
                      static_cast<quad>(box.value_low[i]) - y[i], y[i] - static_cast<quad>(box.value_high[i])});
  }
  return static_cast<double>(worst);
}

}  // namespace

bool onto_weights_variance_segment(const pcoef_system& sys, std::vector<quad>& p, const std::vector<quad>& q) {
  std::vector<quad> d(p.size());
  for (std::size_t i = 0; i < p.size(); ++i) d[i] = q[i] - p[i];
  const std::vector<quad> rp = sys.solver.multiply(p), rd = sys.solver.multiply(d);
  // (p + t d)' R (p + t d) = T: a t^2 + b t + c = 0.
  const quad a = quad_dot(d, rd), b = 2 * quad_dot(d, rp), c = quad_dot(p, rp) - weights_variance_total(sys);
  const quad disc = b * b - 4 * a * c;
  if (!(a > 0) || disc < 0) return false;
  const quad root = sqrtq(disc);
  const quad low = (-b - root) / (2 * a), high = (-b + root) / (2 * a);
  const quad t = fabsq(low) <= fabsq(high) ? low : high;
  for (std::size_t i = 0; i < p.size(); ++i) p[i] += t * d[i];
  return true;
}

range_variance_result range_variance_weights(const pcoef_system& sys, const range_box& unsigned_box,
                                             const std::vector<extra_condition>& extra, std::vector<quad> p,
                                             int rounds, int iterations, double tolerance) {
  const std::vector<quad> lowest = lowest_variance_weights(sys, extra);
  const quad total = weights_variance_total(sys);
  // Every free weight held to the sign it has at the least p' R p, the stated counts kept.
  const range_box box = signed_range_box(sys, unsigned_box, lowest);
  const range_shape_result from_p = range_shape(sys, box, range_values(sys, p), p, iterations, tolerance);
  p = from_p.pcoef;
  range_variance_result out;
  out.excess = from_p.excess;
  // Points of the windows from the least p' R p, then from halfway back to it, until one lies
  // below the stated p' R p: the windows are convex, so the segment from P to it meets the
  // stated value inside them.
  std::vector<quad> best = p, q = lowest;
  quad best_variance = weights_variance(sys, p);
  for (int round = 0; round < rounds && best_variance > total; ++round) {
    if (round > 0)
      for (std::size_t i = 0; i < q.size(); ++i) q[i] += (lowest[i] - q[i]) / 2;
    const range_shape_result shape = range_shape(sys, box, range_values(sys, q), q, iterations, tolerance);
    q = shape.pcoef;
    const quad v = weights_variance(sys, q);
    if (shape.excess <= tolerance && v < best_variance) {
      best = q;
      best_variance = v;
      out.excess = std::max(out.excess, shape.excess);
    }
  }
  out.lowest_in_windows = best_variance;
  if (weights_variance(sys, p) < total) {
    // P itself lies below: a point of the windows above, further from the least p' R p along
    // the way to P, and the segment from it back to P.
    std::vector<quad> up(p.size());
    for (int growth = 1; growth <= above_tries; ++growth) {
      const quad reach = static_cast<quad>((1 << growth) - 1);
      for (std::size_t i = 0; i < p.size(); ++i) up[i] = p[i] + reach * (p[i] - lowest[i]);
      const range_shape_result shape = range_shape(sys, box, range_values(sys, up), up, iterations, tolerance);
      if (shape.excess <= tolerance && weights_variance(sys, shape.pcoef) > total) {
        std::vector<quad> moved = shape.pcoef;
        if (onto_weights_variance_segment(sys, moved, p)) p = std::move(moved);
        break;
      }
    }
  } else if (best_variance < total) {
    onto_weights_variance_segment(sys, p, best);
  }
  out.excess = std::max(out.excess, box_excess(box, p, range_values(sys, p)));
  out.variance = weights_variance(sys, p);
  out.pcoef = std::move(p);
  return out;
}

}  // namespace quivane::datagen
