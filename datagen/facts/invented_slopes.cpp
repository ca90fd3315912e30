/*
 * Fills the slopes not given by drawing magnitudes and signs from one seeded generator, then
 * scaling the magnitudes of one sign so that the total fits. Given slopes go in first, since they
 * decide which places are free and which values are taken. Rounding comes after the scaling, so
 * range and sum are tested on the values returned.
 */
#include "datagen/facts/invented_slopes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <stdexcept>
#include <string>

namespace quivane::datagen {
namespace {

// The double nearest to V's nearest decimal of DIGITS significant digits.
double to_digits(double v, int digits) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*e", digits - 1, v);
  return std::strtod(text, nullptr);
}

}  // namespace

std::vector<double> invent_slopes(const slope_rule& r) {
  std::vector<double> beta(static_cast<std::size_t>(r.d), 0.0);
  std::set<double> taken;
  for (const auto& [k, v] : r.given) {
    beta[static_cast<std::size_t>(k - 1)] = v;
    taken.insert(v);
  }
  std::vector<std::size_t> free;
  // Zero marks a place still to fill, so a given slope has to be nonzero.
  for (std::size_t i = 0; i < beta.size(); ++i)
    if (beta[i] == 0.0) free.push_back(i);
  if (static_cast<int>(free.size()) != r.positive + r.negative)
    throw std::runtime_error(std::to_string(free.size()) + " slopes to invent, not " +
                             std::to_string(r.positive + r.negative));
  std::mt19937_64 rng(r.seed);
  // The top 53 bits give a value in [0, 1) that depends on the seed alone, where
  // std::uniform_real_distribution may differ between standard libraries.
  const auto uniform = [&rng] { return static_cast<double>(rng() >> 11) * 0x1p-53; };
  const double lo = std::log(r.smallest), hi = std::log(r.largest);
  std::vector<double> magnitude(free.size());
  for (double& m : magnitude) m = std::exp(lo + (hi - lo) * uniform());
  // The signs in a seeded order: the first POSITIVE of a shuffled list are positive.
  std::vector<std::size_t> order(free.size());
  for (std::size_t j = 0; j < order.size(); ++j) order[j] = j;
  for (std::size_t j = order.size(); j > 1; --j)
    std::swap(order[j - 1], order[static_cast<std::size_t>(uniform() * static_cast<double>(j))]);
  std::vector<double> sign(free.size(), -1.0);
  for (int j = 0; j < r.positive; ++j) sign[order[static_cast<std::size_t>(j)]] = 1.0;
  // Shrink one side towards twice the smallest magnitude, so that no magnitude leaves the
  // range at either end, until the slopes sum to the stated value.
  const double floor = 2.0 * r.smallest;
  double pos = 0.0, neg = 0.0;
  int n_pos = 0, n_neg = 0;
  for (std::size_t j = 0; j < free.size(); ++j) {
    (sign[j] > 0 ? pos : neg) += magnitude[j];
    (sign[j] > 0 ? n_pos : n_neg) += 1;
  }
  // Positives of 10 and negatives of 4 for a sum of 2 shrink the positives to 6; with two of them
  // and a floor of 0.5 the factor is (6 - 1) / (10 - 1) = 5/9.
  const bool shrink_positive = pos - neg > r.sum;
  const double side = shrink_positive ? pos : neg, count = shrink_positive ? n_pos : n_neg;
  const double want = shrink_positive ? r.sum + neg : pos - r.sum;
  const double factor = (want - count * floor) / (side - count * floor);
  // The negated test also refuses NaN, which 0 / 0 gives when the side to shrink has no slopes.
  if (!(factor > 0.0 && factor <= 1.0))
    throw std::runtime_error("the invented slopes cannot sum to " + std::to_string(r.sum));
  double total = 0.0;
  for (std::size_t j = 0; j < free.size(); ++j) {
    if ((sign[j] > 0) == shrink_positive) magnitude[j] = floor + factor * (magnitude[j] - floor);
    // A value already taken grows by a relative 1e-12 and is rounded again until it is new.
    double v = to_digits(sign[j] * magnitude[j], r.digits);
    while (!taken.insert(v).second) v = to_digits(v * (1 + 1e-12), r.digits);
    if (!(std::fabs(v) > r.smallest && std::fabs(v) < r.largest))
      throw std::runtime_error("an invented slope, " + std::to_string(v) + ", leaves the range of magnitudes");
    beta[free[j]] = v;
    total += v;
  }
  // The tolerance has to cover what rounding and those small moves add to the sum.
  if (std::fabs(total - r.sum) > r.tolerance)
    throw std::runtime_error("the invented slopes sum to " + std::to_string(total) + ", not " + std::to_string(r.sum));
  return beta;
}

}  // namespace quivane::datagen
