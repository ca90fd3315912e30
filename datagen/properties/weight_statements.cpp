#include "datagen/properties/weight_statements.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <string>

#include "datagen/emit.h"
#include "datagen/facts/facts_text.h"
#include "datagen/facts/model_facts.h"
#include "datagen/weights/extended.h"

namespace quivane::datagen {

trend_orthogonality_measure measure_trend_orthogonality(const double* pcoef, const double* s, int n, int d) {
  trend_orthogonality_measure out;
  std::vector<double> terms;
  for (int k = 0; k < d; ++k) {
    terms.clear();
    long double magnitude = 0;
    for (int i = 0; i < n; ++i) {
      // The product of two doubles is exact in binary128 and splits exactly into two doubles.
      const quad t = static_cast<quad>(pcoef[i]) * s[static_cast<std::size_t>(i) + static_cast<std::size_t>(k) * n];
      const double hi = static_cast<double>(t);
      terms.push_back(hi);
      terms.push_back(static_cast<double>(t - hi));
      magnitude += std::fabs(static_cast<long double>(hi));
    }
    const double sum = std::fabs(exact_sum_of(terms));
    const double ratio = magnitude > 0 ? static_cast<double>(sum / magnitude) : 0.0;
    if (ratio > out.worst_ratio || k == 0) {
      out.worst_ratio = ratio;
      out.worst_input = k + 1;
    }
    out.worst_absolute = std::max(out.worst_absolute, sum);
  }
  return out;
}

int significant_digits(double v) {
  // The shortest round-trip form in scientific notation has no leading or trailing zeros.
  char text[64];
  const char* end = std::to_chars(text, text + sizeof text, std::fabs(v), std::chars_format::scientific).ptr;
  int digits = 0;
  for (const char* c = text; c != end && *c != 'e'; ++c) digits += *c >= '0' && *c <= '9';
  return digits;
}

namespace {

class trend_orthogonality final : public model_statement {
 public:
  trend_orthogonality(double fraction, double absolute, strength tag, std::string source)
      : model_statement(tag, std::move(source)), fraction_(fraction), absolute_(absolute) {}

  std::string name() const override { return "pcoef.trend_orthogonality"; }
  std::string text() const override {
    return "orthogonal to the trend within " + shortest_decimal(fraction_) + " of the magnitudes, " +
           shortest_decimal(absolute_) + " absolute, " + tag_text(tag()) + "\n";
  }
  property_result check(const model_view& v) const override {
    const trend_orthogonality_measure m = measure_trend_orthogonality(v.data.pcoef, v.data.s, v.facts.n, v.facts.d);
    const bool held = m.worst_ratio <= fraction_ && (absolute_ <= 0 || m.worst_absolute <= absolute_);
    return check_result(held, "largest ratio " + shortest_decimal(m.worst_ratio) + " (input " +
                                  std::to_string(m.worst_input) + ", want at most " + shortest_decimal(fraction_) +
                                  "), largest |sum| " + shortest_decimal(m.worst_absolute), v);
  }

 private:
  property_result check_result(bool held, std::string detail, const model_view& v) const {
    return quivane::datagen::check(v.facts.name + "." + name(), tag(), held, std::move(detail));
  }
  double fraction_, absolute_;
};

class weight_digits final : public model_statement {
 public:
  weight_digits(int digits, strength tag, std::string source) : model_statement(tag, std::move(source)), digits_(digits) {}

  int digits() const { return digits_; }
  std::string name() const override { return "pcoef.decimal_form"; }
  std::string text() const override {
    return "weights of at most " + std::to_string(digits_) + " significant digits " + tag_text(tag()) + "\n";
  }
  property_result check(const model_view& v) const override {
    int over = 0, worst = 0, worst_index = 0;
    for (int i = 0; i < v.facts.n; ++i) {
      const int digits = significant_digits(v.data.pcoef[i]);
      over += digits > digits_;
      if (digits > worst) {
        worst = digits;
        worst_index = i + 1;
      }
    }
    return quivane::datagen::check(v.facts.name + "." + name(), tag(), over == 0,
                 std::to_string(over) + " of " + std::to_string(v.facts.n) + " weights need more than " +
                     std::to_string(digits_) + " digits; most " + std::to_string(worst) + " (pcoef(" +
                     std::to_string(worst_index) + "))");
  }

 private:
  int digits_;
};

class index_order_sum final : public model_statement {
 public:
  index_order_sum(double value, strength tag, std::string source) : model_statement(tag, std::move(source)), value_(value) {}

  double value() const { return value_; }
  std::string name() const override { return "pcoef.index_order_sum"; }
  std::string text() const override {
    return "weights sum in index order to " + shortest_decimal(value_) + " " + tag_text(tag()) + "\n";
  }
  property_result check(const model_view& v) const override {
    double s = +0.0;
    for (int i = 0; i < v.facts.n; ++i) s = s + v.data.pcoef[i];
    return quivane::datagen::check(v.facts.name + "." + name(), tag(),
                                   std::bit_cast<std::uint64_t>(s) == std::bit_cast<std::uint64_t>(value_),
                                   "sums to " + shortest_decimal(s) + " (stated " + shortest_decimal(value_) + ")");
  }

 private:
  double value_;
};

}  // namespace

std::shared_ptr<const model_statement> index_order_sum_is(double value, strength tag, std::string source) {
  return std::make_shared<index_order_sum>(value, tag, std::move(source));
}

std::optional<double> stated_index_order_sum(const model_facts& facts) {
  for (const auto& statement : facts.statements)
    if (const auto* sum = dynamic_cast<const index_order_sum*>(statement.get())) return sum->value();
  return std::nullopt;
}

std::shared_ptr<const model_statement> orthogonal_to_trend(double fraction, double absolute, strength tag,
                                                           std::string source) {
  return std::make_shared<trend_orthogonality>(fraction, absolute, tag, std::move(source));
}

std::shared_ptr<const model_statement> weights_of_at_most_digits(int digits, strength tag, std::string source) {
  return std::make_shared<weight_digits>(digits, tag, std::move(source));
}

}  // namespace quivane::datagen

namespace quivane::datagen {

int stated_weight_digits(const model_facts& facts) {
  for (const auto& statement : facts.statements)
    if (const auto* form = dynamic_cast<const weight_digits*>(statement.get())) return form->digits();
  return 0;
}

}  // namespace quivane::datagen
