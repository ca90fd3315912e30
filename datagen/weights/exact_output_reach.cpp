/*
 * Finds stated outputs that the fixed part of a predictor's sum puts out of reach. For an exact
 * output it takes the given terms at the end of the sum back off, then runs the neighbouring
 * doubles forward through the same rounded additions and compares each result with the stated
 * value. For an output stated to equal the trend, it adds each given term to the trend alone and
 * sees whether the sum changes. Unreachable exact outputs can also be turned into an exception
 * that names them.
 */
#include "datagen/weights/exact_output_reach.h"

#include <cmath>
#include <set>
#include <stdexcept>

#include "datagen/emit.h"
#include "datagen/weights/correlation.h"
#include "datagen/weights/pcoef_conditions.h"

namespace quivane::datagen {
namespace {

// The terms of the given weights after the last free one, at correlations ROW.
std::vector<double> fixed_tail(const model_facts& f, const std::vector<double>& row) {
  // Given indices count from 1 and are held here from 0. With n = 5 and weights 4 and 5 given,
  // first falls from 5 to 3 and the tail has two terms; a free last weight leaves the tail empty.
  std::set<int> given;
  for (const given_weight& g : f.given_pcoef) given.insert(g.index - 1);
  int first = f.n;
  while (first > 0 && given.count(first - 1)) --first;
  std::vector<double> value(static_cast<std::size_t>(f.n), 0.0);
  for (const given_weight& g : f.given_pcoef) value[static_cast<std::size_t>(g.index - 1)] = g.value;
  std::vector<double> tail;
  for (int i = first; i < f.n; ++i) {
    const double t = value[static_cast<std::size_t>(i)] * (1.0 - f.evp);
    tail.push_back(t * row[static_cast<std::size_t>(i)]);
  }
  return tail;
}

double output_of(const model_facts& f, double before_tail, const std::vector<double>& tail) {
  double yj = before_tail;
  for (double t : tail) yj = yj + t;
  return f.uselog == 0 ? yj : f.offset + std::exp(yj);
}

}  // namespace

std::vector<unreachable_output> unreachable_outputs(const model_facts& f, const std::vector<double>& s, int span) {
  std::vector<unreachable_output> out;
  for (const reference_output& r : f.references) {
    if (r.kind != output_kind::exact) continue;
    const std::vector<double> tail = fixed_tail(f, correlation_row(f, s, r.xin));
    double start = f.uselog == 0 ? r.value : std::log(r.value - f.offset);
    for (double t : tail) start -= t;
    // Subtracting the terms rounds differently from adding them, so start is only an estimate. The
    // scan begins span doubles below it and tries up to 2 * span + 1 in rising order, 129 for a
    // span of 64.
    for (int k = 0; k < span; ++k) start = std::nextafter(start, -HUGE_VAL);
    unreachable_output u{r.name, r.value, -HUGE_VAL, HUGE_VAL};
    bool reached = false;
    double z = start;
    for (int k = 0; k <= 2 * span && !reached; ++k, z = std::nextafter(z, HUGE_VAL)) {
      const double v = output_of(f, z, tail);
      reached = v == r.value;
      // Either bound stays infinite where no tried double lands on its side.
      if (v < r.value) u.below = std::max(u.below, v);
      if (v > r.value) u.above = std::min(u.above, v);
    }
    if (!reached) out.push_back(u);
  }
  return out;
}

std::vector<far_term> given_terms_moving_far_outputs(const model_facts& f, const std::vector<double>& s,
                                                     int table_points, const std::vector<int>& order) {
  std::vector<far_term> moving;
  for (const far_trend_output& o : far_trend_outputs(f)) {
    for (const given_weight& g : f.given_pcoef) {
      const std::size_t row = static_cast<std::size_t>(order[static_cast<std::size_t>(g.index - 1)] - 1);
      const double c = std::exp(-correlation_exponent(o.reference->xin.data(), 1, s.data(),
                                                      static_cast<std::size_t>(table_points), row, f.d, f.theta.data(), f.p));
      const double term = g.value * (1.0 - f.evp) * c;
      if (o.trend + term != o.trend) moving.push_back({g.index, std::fabs(term) / o.half_ulp});
    }
  }
  return moving;
}

void require_reachable_outputs(const model_facts& f, const std::vector<double>& s) {
  const std::vector<unreachable_output> missing = unreachable_outputs(f, s);
  if (missing.empty()) return;
  std::string text = "outputs stated bit for bit that no weights reach, the terms after the last free weight fixed:";
  for (const unreachable_output& u : missing)
    text += "\n  " + u.name + " " + shortest_decimal(u.stated) + ": nearest " + shortest_decimal(u.below) + " and " +
            shortest_decimal(u.above);
  throw std::runtime_error(text);
}

}  // namespace quivane::datagen
