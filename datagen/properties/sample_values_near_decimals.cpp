/*
 * Measures how far each of a model's sample point values lies from the nearest decimal of a stated
 * length, and holds only if all of them are within an absolute tolerance. The result carries the
 * count that met it and a worst point, so a failed statement still shows the share that lies on
 * the grid.
 */
#include "datagen/properties/sample_values_near_decimals.h"

#include <cmath>
#include <vector>

#include "datagen/emit.h"
#include "datagen/base/facts_text.h"
#include "datagen/base/model_facts.h"
#include "datagen/properties/model_checks.h"

namespace quivane::datagen {
namespace {

class near_decimals_statement final : public model_statement {
 public:
  near_decimals_statement(int decimals, double tolerance, strength tag, std::string source)
      : model_statement(tag, std::move(source)), decimals_(decimals), tolerance_(tolerance) {}

  std::string name() const override { return "sample_values.near_decimals"; }
  std::string text() const override {
    return name() + " " + std::to_string(decimals_) + " places within " + shortest_decimal(tolerance_) + " " +
           tag_text(tag()) + "\n";
  }
  property_result check(const model_view& v) const override {
    const std::vector<double> y = sample_point_values(v.facts, v.data, v.evaluate);
    const long double scale = std::pow(10.0L, decimals_);
    int near = 0, worst_point = 0;
    long double worst = 0;
    for (std::size_t i = 0; i < y.size(); ++i) {
      const long double x = static_cast<long double>(y[i]);
      // The distance to the nearest multiple of 1/scale. With 2 places, 41.375 is off by 0.005,
      // while the double closest to 41.37 is off by at most about 4e-15, so a tolerance has to
      // leave room for the storage error of a double. An infinite value gives infinity minus
      // infinity, a NaN, and is not counted as near.
      const long double miss = std::fabs(x - std::nearbyint(x * scale) / scale);
      near += miss <= tolerance_;  // false for a NaN
      // Points are reported from 1, so worst point 0 says that no value was off at all.
      if (!(miss <= worst)) {
        worst = miss;
        worst_point = static_cast<int>(i) + 1;
      }
    }
    return quivane::datagen::check(v.facts.name + "." + name(), tag(), near == static_cast<int>(y.size()),
                                   std::to_string(near) + " of " + std::to_string(y.size()) +
                                       " within the tolerance; worst point " + std::to_string(worst_point) +
                                       " off by " + shortest_decimal(static_cast<double>(worst)));
  }

 private:
  int decimals_;
  double tolerance_;
};

}  // namespace

std::shared_ptr<const model_statement> sample_values_near_decimals(int decimals, double tolerance, strength tag,
                                                                   std::string source) {
  return std::make_shared<near_decimals_statement>(decimals, tolerance, tag, std::move(source));
}

}  // namespace quivane::datagen
