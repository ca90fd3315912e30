/*
 * Evaluates a model at its own sample points, rounds the values to a stated number of decimals and
 * holds the least and greatest against a stated range. The factory at the end hands out the one
 * statement class behind its base type. Its check measures the values, while add_bounds passes the
 * same two limits on as convex bounds without evaluating anything.
 */
#include "datagen/properties/sample_value_range.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "datagen/emit.h"
#include "datagen/base/facts_text.h"
#include "datagen/base/model_facts.h"
#include "datagen/properties/model_checks.h"

namespace quivane::datagen {
namespace {

class sample_value_range_statement final : public model_statement {
 public:
  sample_value_range_statement(double low, double high, int decimals, strength tag, std::string source)
      : model_statement(tag, std::move(source)), low_(low), high_(high), decimals_(decimals) {}

  std::string name() const override { return "sample_values.range"; }
  std::string text() const override {
    return name() + " " + shortest_decimal(low_) + " to " + shortest_decimal(high_) + " at " +
           std::to_string(decimals_) + " places " + tag_text(tag()) + "\n";
  }
  property_result check(const model_view& v) const override {
    const std::vector<double> y = sample_point_values(v.facts, v.data, v.evaluate);
    // Multiplying by this power of ten turns rounding to a decimal place into rounding to a whole
    // number. With 2 places and a lower limit of 41, a value of 40.996 goes to 4099.6, 4100 and
    // 41.00 and is within; 40.994 ends at 40.99 and is not.
    const long double scale = std::pow(10.0L, decimals_);
    long double lo = HUGE_VALL, hi = -HUGE_VALL;
    int not_finite = 0;
    for (double value : y) {
      not_finite += !std::isfinite(value);
      const long double rounded = std::nearbyint(static_cast<long double>(value) * scale) / scale;
      lo = std::min(lo, rounded);
      hi = std::max(hi, rounded);
    }
    // std::min and std::max pass over a NaN, so it is counted on its own.
    // The bounds are decimals too: read at the same scale, a value on a bound is within it.
    const long double low = std::nearbyint(static_cast<long double>(low_) * scale) / scale;
    const long double high = std::nearbyint(static_cast<long double>(high_) * scale) / scale;
    // Without values lo stays at plus infinity and hi at minus infinity, which would pass both
    // comparisons, so an empty table has to fail by its own term.
    const bool held = !y.empty() && not_finite == 0 && lo >= low && hi <= high;
    return quivane::datagen::check(v.facts.name + "." + name(), tag(), held,
                                   "from " + shortest_decimal(static_cast<double>(lo)) + " to " +
                                       shortest_decimal(static_cast<double>(hi)) + " (stated " +
                                       shortest_decimal(low_) + " to " + shortest_decimal(high_) + "), " +
                                       std::to_string(not_finite) + " not finite");
  }
  void add_bounds(convex_bounds& b) const override {
    // Keeps the tighter of the limit already in b and this one, so the ranges of several
    // statements intersect whatever their order.
    b.value_low = std::max(b.value_low, low_);
    b.value_high = std::min(b.value_high, high_);
  }

 private:
  double low_, high_;
  int decimals_;
};

}  // namespace

std::shared_ptr<const model_statement> sample_values_between(double low, double high, int decimals, strength tag,
                                                             std::string source) {
  return std::make_shared<sample_value_range_statement>(low, high, decimals, tag, std::move(source));
}

}  // namespace quivane::datagen
