/*
 * States what the magnitudes of a model's weights add up to, and uses that statement in two ways.
 * The check sums the stored weights and compares the total, while add_bounds hands the same value
 * and tolerance to a convex_bounds.
 */
#include "datagen/properties/magnitude_sum.h"

#include <cmath>
#include <vector>

#include "datagen/emit.h"
#include "datagen/base/facts_text.h"
#include "datagen/base/model_facts.h"
#include "datagen/weights/extended.h"

namespace quivane::datagen {
namespace {

class magnitude_sum_statement final : public model_statement {
 public:
  magnitude_sum_statement(double value, double tolerance, strength tag, std::string source)
      : model_statement(tag, std::move(source)), value_(value), tolerance_(tolerance) {}

  std::string name() const override { return "pcoef.magnitude_sum"; }
  std::string text() const override {
    return name() + " " + shortest_decimal(value_) + " +- " + shortest_decimal(tolerance_) + " " + tag_text(tag()) +
           "\n";
  }
  property_result check(const model_view& v) const override {
    // Works on a copy because the signs are dropped in place before summing; weights 2, -3 and 1
    // give 6, not 0.
    std::vector<double> magnitudes(v.data.pcoef, v.data.pcoef + v.facts.n);
    for (double& m : magnitudes) m = std::fabs(m);
    const double got = exact_sum_of(magnitudes);
    return quivane::datagen::check(v.facts.name + "." + name(), tag(), std::fabs(got - value_) <= tolerance_,
                                   "sum of magnitudes " + shortest_decimal(got) + " (stated about " +
                                       shortest_decimal(value_) + ")");
  }
  // Assigns and does not accumulate, so of several such statements applied to one object the last
  // sets both fields. Changing the stated value or tolerance changes this bound as well as the
  // check.
  void add_bounds(convex_bounds& b) const override {
    b.magnitude_sum = value_;
    b.magnitude_tolerance = tolerance_;
  }

 private:
  double value_, tolerance_;
};

}  // namespace

std::shared_ptr<const model_statement> magnitude_sum_is(double value, double tolerance, strength tag,
                                                        std::string source) {
  return std::make_shared<magnitude_sum_statement>(value, tolerance, tag, std::move(source));
}

}  // namespace quivane::datagen
