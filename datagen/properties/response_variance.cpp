/*
 * Checks a model's variance against responses rebuilt from its own outputs. The check evaluates
 * the model at its sample points, snaps the outputs to the stated decimal grid, turns them into
 * fitted responses, subtracts the trend and takes the weighted mean. The sum itself is a free
 * function, usable without a statement. stated_response_variance finds the statement among a
 * model's facts by its dynamic type and hands out the same relation as a target for the sum.
 */
#include "datagen/properties/response_variance.h"

#include <algorithm>
#include <cmath>

#include "datagen/base/facts_text.h"
#include "datagen/properties/model_checks.h"
#include "datagen/properties/real_text.h"

namespace quivane::datagen {
namespace {

// The trend at sample point I, as the evaluation forms it.
double trend_at_point(const model_facts& f, const surrogate_parameters& d, std::size_t i) {
  // The additions run in double and in this order, so the rounding is part of the result. S is
  // stored column by column, with input k of point i at i + k * n.
  double y = d.beta[0];
  for (std::size_t k = 0; k < static_cast<std::size_t>(f.d); ++k)
    y = y + d.beta[k + 1] * d.s[i + k * static_cast<std::size_t>(f.n)];
  return y;
}

// Half a unit of the DIGITS-th significant digit of V.
double half_unit(double v, int digits) {
  // For 0.0345 and 3 digits, the floor of the logarithm is -2, the exponent is -2 - 3 + 1 = -4,
  // and the result is 0.00005. A zero V gives a width of zero, so it would demand an exact match.
  return 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(v))) - digits + 1);
}

class response_variance final : public model_statement {
 public:
  response_variance(int digits, strength tag, std::string source)
      : model_statement(tag, std::move(source)), digits_(digits) {}
  std::string name() const override { return "sigmasqr.of_responses"; }
  std::string text() const override {
    return name() + " to " + std::to_string(digits_) + " digits " + tag_text(tag()) + "\n";
  }
  int digits() const { return digits_; }

  property_result check(const model_view& v) const override {
    const model_facts& f = v.facts;
    const std::string name = f.name + "." + this->name();
    // Without a stated grid the responses cannot be recovered, so the statement fails instead of
    // being skipped.
    if (!f.sample_values) return quivane::datagen::check(name, tag(), false, "the model states no grid of responses");
    const std::vector<double> values = sample_point_values(f, v.data, v.evaluate);
    quad scale = 1;
    for (int k = 0; k < f.sample_values->decimals; ++k) scale *= 10;
    std::vector<long double> decimals(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
      long long units = 0;
      // Called for the unit count it leaves in its last argument; how far the value lies from the
      // grid is not judged here.
      grid_miss(*f.sample_values, values[i], units);
      decimals[i] = static_cast<long double>(static_cast<quad>(units) / scale);
    }
    const std::vector<long double> y = fitted_responses(f, v.data, values, decimals);
    std::vector<quad> z(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) z[i] = static_cast<quad>(y[i]) - static_cast<quad>(trend_at_point(f, v.data, i));
    const std::vector<double> pcoef(v.data.pcoef, v.data.pcoef + f.n);
    // The sum is taken in binary128 because terms of opposite sign can cancel; it is narrowed to
    // double after the division by N.
    const double mean = static_cast<double>(response_variance_sum(pcoef, z) / f.n);
    const double miss = std::fabs(mean - v.data.sigmasqr);
    return quivane::datagen::check(name, tag(), miss <= half_unit(v.data.sigmasqr, digits_),
                                   "(1/N) sum pcoef (y - trend) = " + real_text(mean) + " against sigmasqr " +
                                       real_text(v.data.sigmasqr) + ": off by " + real_text(miss) +
                                       " (want at most " + real_text(half_unit(v.data.sigmasqr, digits_)) + ")");
  }

 private:
  int digits_;
};

}  // namespace

std::shared_ptr<const model_statement> sigmasqr_of_responses(int digits, strength tag, std::string source) {
  return std::make_shared<response_variance>(digits, tag, std::move(source));
}

std::optional<approximate> stated_response_variance(const model_facts& f) {
  for (const auto& statement : f.statements)
    if (const auto* r = dynamic_cast<const response_variance*>(statement.get()))
      return approximate{f.n * f.sigmasqr, f.n * half_unit(f.sigmasqr, r->digits())};
  return std::nullopt;
}

quad response_variance_sum(const std::vector<double>& pcoef, const std::vector<quad>& y_minus_trend) {
  quad sum = 0;
  for (std::size_t i = 0; i < pcoef.size(); ++i) sum += static_cast<quad>(pcoef[i]) * y_minus_trend[i];
  return sum;
}

}  // namespace quivane::datagen
