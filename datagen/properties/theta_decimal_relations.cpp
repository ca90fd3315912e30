#include "datagen/properties/theta_decimal_relations.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "datagen/emit.h"
#include "datagen/base/facts_text.h"
#include "datagen/base/model_facts.h"
#include "datagen/properties/judged_statement.h"

namespace quivane::datagen {
namespace {

// The double of V written to 15 significant digits (V given in long double).
double fifteen_digits(long double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.14Le", v);
  return std::strtod(text, nullptr);
}

// Signed distance in units in the last place between two positive doubles.
long long ulps_between(double a, double b) {
  return static_cast<long long>(std::bit_cast<std::uint64_t>(a)) - static_cast<long long>(std::bit_cast<std::uint64_t>(b));
}

class thousand_times_statement final : public model_statement {
 public:
  thousand_times_statement(int of, int base, bool quotient_exact, strength tag, std::string source)
      : model_statement(tag, std::move(source)), of_(of), base_(base), quotient_exact_(quotient_exact) {}

  std::string name() const override {
    return "theta(" + std::to_string(of_) + ").thousand_times(" + std::to_string(base_) + ")";
  }
  std::string text() const override {
    return name() + (quotient_exact_ ? " quotient exact " : " ") + tag_text(tag()) + "\n";
  }
  property_result check(const model_view& v) const override {
    const double of = v.data.theta[of_ - 1], base = v.data.theta[base_ - 1];
    const double want = fifteen_digits(static_cast<long double>(base) * 1000.0L);
    bool held = of == want;
    if (quotient_exact_) held = held && of / 1000.0 == base && of * 0.001 == base;
    return quivane::datagen::check(v.facts.name + "." + name(), tag(), held,
                                   shortest_decimal(of) + " against " + shortest_decimal(want) + "; / 1000 gives " +
                                       shortest_decimal(of / 1000.0));
  }

 private:
  int of_, base_;
  bool quotient_exact_;
};

class quotient_statement final : public model_statement {
 public:
  quotient_statement(int k, double numerator, double width, int ulps, strength tag, std::string source)
      : model_statement(tag, std::move(source)), k_(k), numerator_(numerator), width_(width), ulps_(ulps) {}

  std::string name() const override { return "theta(" + std::to_string(k_) + ").decimal_of_quotient"; }
  std::string text() const override {
    return name() + " " + shortest_decimal(numerator_) + " / " + shortest_decimal(width_) + "^p " +
           std::to_string(ulps_) + " ulps " + tag_text(tag()) + "\n";
  }
  property_result check(const model_view& v) const override {
    const double theta = v.data.theta[k_ - 1];
    const double quotient = numerator_ / std::pow(width_, v.data.p);
    const long long apart = ulps_between(theta, quotient);
    const bool held = theta == fifteen_digits(quotient) && std::llabs(apart) == ulps_;
    return quivane::datagen::check(v.facts.name + "." + name(), tag(), held,
                                   shortest_decimal(theta) + ", " + std::to_string(apart) + " ulps from " +
                                       shortest_decimal(quotient));
  }

 private:
  int k_;
  double numerator_, width_;
  int ulps_;
};

}  // namespace

std::shared_ptr<const model_statement> theta_thousand_times(int of, int base, bool quotient_exact, strength tag,
                                                            std::string source) {
  return std::make_shared<thousand_times_statement>(of, base, quotient_exact, tag, std::move(source));
}

std::shared_ptr<const model_statement> theta_decimal_of_quotient(int k, double numerator, double width, int ulps,
                                                                 strength tag, std::string source) {
  return std::make_shared<quotient_statement>(k, numerator, width, ulps, tag, std::move(source));
}

std::shared_ptr<const model_statement> theta_thousand_apart(int of, int base, strength tag, std::string source) {
  return judged_by(
      "theta(" + std::to_string(of) + ").thousand_apart(" + std::to_string(base) + ")", "exact both ways",
      [=](const model_view& v) {
        const double high = v.data.theta[of - 1], low = v.data.theta[base - 1];
        return judged{high / 1000.0 == low && low * 1000.0 == high,
                      shortest_decimal(high) + " / 1000 gives " + shortest_decimal(high / 1000.0) + "; " +
                          shortest_decimal(low) + " * 1000 gives " + shortest_decimal(low * 1000.0)};
      },
      tag, std::move(source));
}

}  // namespace quivane::datagen
