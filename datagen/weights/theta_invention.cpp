/*
 * Fills the vector of theta values in a fixed order: given values, shared groups, bands, then the
 * inputs still open. The flags in SET record which inputs are settled, and the set TAKEN, shared
 * with the value source, keeps a drawn value from repeating a given or earlier drawn one. All
 * draws come from one seeded generator, so changing the order of the steps changes the values a
 * seed produces.
 */
#include "datagen/weights/theta_invention.h"

#include <cmath>
#include <random>
#include <set>
#include <stdexcept>
#include <string>

#include "datagen/weights/weight_form.h"

namespace quivane::datagen {
namespace {

constexpr int draws_per_value = 1000;

class value_source {
 public:
  value_source(const theta_rule& r, std::set<double>& taken) : rule_(r), taken_(taken), rng_(r.seed), form_(r.digits) {}

  // A new value inside (LOW, HIGH), in the decimal form, equal to no value taken so far.
  double next() { return next(rule_.low, rule_.high); }
  double next(double low, double high) {
    const double lo = std::log(low), hi = std::log(high);
    for (int t = 0; t < draws_per_value; ++t) {
      // The top 53 bits scaled by 2^-53 give a uniform number from 0 up to but not including 1.
      const double u = static_cast<double>(rng_() >> 11) * 0x1p-53;
      const double v = form_.nearest(std::exp(lo + (hi - lo) * u));
      // Rounding to the decimal form can land on or past an edge, so the range is tested after it.
      // The insertion comes last, so that a value outside the range is not recorded as taken.
      if (v > low && v < high && taken_.insert(v).second) return v;
    }
    throw std::runtime_error("no new theta value found inside the range");
  }

 private:
  const theta_rule& rule_;
  std::set<double>& taken_;
  std::mt19937_64 rng_;
  weight_form form_;
};

}  // namespace

std::vector<double> invent_theta(const theta_rule& r) {
  if (!(r.low > 0 && r.high > r.low)) throw std::runtime_error("theta range must be positive and non-empty");
  std::vector<double> theta(static_cast<std::size_t>(r.d), 0.0);
  std::vector<bool> set(static_cast<std::size_t>(r.d), false);
  std::set<double> taken;
  for (const auto& [k, v] : r.given) {
    theta[static_cast<std::size_t>(k - 1)] = v;
    set[static_cast<std::size_t>(k - 1)] = true;
    taken.insert(v);
  }
  value_source source(r, taken);
  for (const std::vector<int>& group : r.shared) {
    // Zero marks a group without a value yet; an invented value is above zero.
    double value = 0.0;
    for (int k : group)
      if (set[static_cast<std::size_t>(k - 1)]) value = theta[static_cast<std::size_t>(k - 1)];
    if (value == 0.0) value = source.next();
    for (int k : group) {
      const std::size_t i = static_cast<std::size_t>(k - 1);
      // With 0.3 and 0.4 given in one group, the later member sets the value to 0.4 and the member
      // with 0.3 fails here.
      if (set[i] && theta[i] != value) throw std::runtime_error("input " + std::to_string(k) + " is given another value than its group");
      theta[i] = value;
      set[i] = true;
    }
  }
  for (const theta_band& band : r.bands) {
    if (!(band.low > 0 && band.high > band.low)) throw std::runtime_error("theta band must be positive and non-empty");
    for (int k : band.inputs) {
      const std::size_t i = static_cast<std::size_t>(k - 1);
      // This also catches an input already set by a shared group or an earlier band.
      if (set[i]) throw std::runtime_error("input " + std::to_string(k) + " is given and in a band");
      theta[i] = source.next(band.low, band.high);
      set[i] = true;
    }
  }
  for (std::size_t i = 0; i < theta.size(); ++i)
    if (!set[i]) theta[i] = source.next();
  const std::set<double> distinct(theta.begin(), theta.end());
  if (r.distinct > 0 && static_cast<int>(distinct.size()) != r.distinct)
    throw std::runtime_error("the given values and groups leave " + std::to_string(distinct.size()) +
                             " distinct theta values, not the " + std::to_string(r.distinct) + " stated");
  return theta;
}

}  // namespace quivane::datagen
