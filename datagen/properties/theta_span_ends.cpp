/*
 * Judges whether the theta values of a model, each scaled by the spread of its own column, stay
 * between 0.001 and 1 and touch those ends at exactly the stated inputs. The factory at the end
 * wraps the two input lists and the tolerance in a statement. Its check scales theta input by
 * input, sorts the inputs into classes and compares those classes with the lists.
 */
#include "datagen/properties/theta_span_ends.h"

#include <algorithm>
#include <cmath>

#include "datagen/emit.h"
#include "datagen/base/facts_text.h"
#include "datagen/base/model_facts.h"

namespace quivane::datagen {
namespace {

// theta(k) w(k)^p in long double, w(k) the column's spread.
long double scaled_theta(const model_view& v, int k) {
  // The table is stored column by column, so with n = 50 the points of input 3 start at element
  // 100.
  const double* col = v.data.s + static_cast<std::size_t>(k - 1) * v.facts.n;
  const auto [lo, hi] = std::minmax_element(col, col + v.facts.n);
  const long double w = static_cast<long double>(*hi) - static_cast<long double>(*lo);
  return static_cast<long double>(v.data.theta[k - 1]) * std::pow(w, static_cast<long double>(v.data.p));
}

class span_ends_statement final : public model_statement {
 public:
  span_ends_statement(std::vector<int> lower, std::vector<int> upper, double relative, strength tag,
                      std::string source)
      : model_statement(tag, std::move(source)), lower_(std::move(lower)), upper_(std::move(upper)),
        relative_(relative) {}

  std::string name() const override { return "theta.span_ends"; }
  std::string text() const override {
    return name() + " within " + shortest_decimal(relative_) + " " + tag_text(tag()) + "\n" +
           list(" lower", lower_) + list(" upper", upper_);
  }
  property_result check(const model_view& v) const override {
    std::vector<int> lower, upper, outside;
    for (int k = 1; k <= v.facts.d; ++k) {
      const long double t = scaled_theta(v, k);
      // The ends are tested before the open interval, so a value slightly past an end still counts
      // as at it: with relative 0.01, 1.005 goes to upper. The negated last test also sends a NaN
      // to outside.
      if (std::fabs(t / 0.001L - 1) <= relative_)
        lower.push_back(k);
      else if (std::fabs(t - 1) <= relative_)
        upper.push_back(k);
      else if (!(t > 0.001L && t < 1))
        outside.push_back(k);
    }
    // Both lists are filled in increasing k, so the stated lists must be increasing and free of
    // repeats to compare equal.
    const bool held = lower == lower_ && upper == upper_ && outside.empty();
    return quivane::datagen::check(v.facts.name + "." + name(), tag(), held,
                                   std::to_string(lower.size()) + " at 0.001 (want " + std::to_string(lower_.size()) +
                                       "), " + std::to_string(upper.size()) + " at 1 (want " +
                                       std::to_string(upper_.size()) + "), " + std::to_string(outside.size()) +
                                       " outside");
  }

 private:
  std::vector<int> lower_, upper_;
  double relative_;
};

}  // namespace

std::shared_ptr<const model_statement> theta_at_span_ends(std::vector<int> lower, std::vector<int> upper,
                                                          double relative, strength tag, std::string source) {
  return std::make_shared<span_ends_statement>(std::move(lower), std::move(upper), relative, tag, std::move(source));
}

}  // namespace quivane::datagen
