#include "datagen/properties/spread_statements.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "datagen/base/facts_text.h"
#include "datagen/base/model_facts.h"
#include "datagen/properties/judged_statement.h"
#include "datagen/properties/model_checks.h"
#include "datagen/properties/real_text.h"

namespace quivane::datagen {
namespace {

double mean_magnitude_of(const double* pcoef, int first, int last) {
  long double total = 0;
  for (int i = first; i <= last; ++i) total += std::fabs(pcoef[i - 1]);
  return static_cast<double>(total / (last - first + 1));
}

class mean_magnitude final : public model_statement {
 public:
  mean_magnitude(int first, int last, double value, double tolerance, strength tag, std::string source)
      : model_statement(tag, std::move(source)), first_(first), last_(last), value_(value), tolerance_(tolerance) {}
  std::string name() const override {
    return "pcoef.mean_magnitude(" + std::to_string(first_) + ".." + std::to_string(last_) + ")";
  }
  std::string text() const override {
    return "mean magnitude of " + std::to_string(first_) + ".." + std::to_string(last_) + " " +
           shortest_decimal(value_) + " +- " + shortest_decimal(tolerance_) + " " + tag_text(tag()) + "\n";
  }
  property_result check(const model_view& v) const override {
    const double mean = mean_magnitude_of(v.data.pcoef, first_, last_);
    return quivane::datagen::check(v.facts.name + "." + name(), tag(), std::fabs(mean - value_) <= tolerance_,
                                   "mean |pcoef| " + real_text(mean) + " (stated " + real_text(value_) + " +- " +
                                       real_text(tolerance_) + ")");
  }
  range_mean_magnitude stated() const { return {first_, last_, value_}; }

 private:
  int first_, last_;
  double value_, tolerance_;
};

class value_centre final : public model_statement {
 public:
  value_centre(double mean, double mean_tolerance, double median, double median_tolerance, strength tag,
               std::string source)
      : model_statement(tag, std::move(source)),
        mean_(mean),
        mean_tolerance_(mean_tolerance),
        median_(median),
        median_tolerance_(median_tolerance) {}
  std::string name() const override { return "sample_values.centre"; }
  std::string text() const override {
    return "sample values mean " + shortest_decimal(mean_) + " +- " + shortest_decimal(mean_tolerance_) + " median " +
           shortest_decimal(median_) + " +- " + shortest_decimal(median_tolerance_) + " " + tag_text(tag()) + "\n";
  }
  property_result check(const model_view& v) const override {
    std::vector<double> y = sample_point_values(v.facts, v.data, v.evaluate);
    long double total = 0;
    for (double value : y) total += value;
    const double mean = static_cast<double>(total / static_cast<long double>(y.size()));
    std::sort(y.begin(), y.end());
    const std::size_t half = y.size() / 2;
    const double median = y.size() % 2 != 0 ? y[half] : (y[half - 1] + y[half]) / 2;
    const bool held = std::fabs(mean - mean_) <= mean_tolerance_ && std::fabs(median - median_) <= median_tolerance_;
    return quivane::datagen::check(v.facts.name + "." + name(), tag(), held,
                                   "mean " + real_text(mean) + " (stated " + real_text(mean_) + "), median " +
                                       real_text(median) + " (stated " + real_text(median_) + ")");
  }

 private:
  double mean_, mean_tolerance_, median_, median_tolerance_;
};

}  // namespace

std::shared_ptr<const model_statement> block_mean_magnitude(int first, int last, double value, double tolerance,
                                                            strength tag, std::string source) {
  return std::make_shared<mean_magnitude>(first, last, value, tolerance, tag, std::move(source));
}

std::vector<range_mean_magnitude> stated_mean_magnitudes(const model_facts& facts) {
  std::vector<range_mean_magnitude> out;
  for (const auto& statement : facts.statements)
    if (const auto* m = dynamic_cast<const mean_magnitude*>(statement.get())) out.push_back(m->stated());
  return out;
}

std::shared_ptr<const model_statement> block_mean_magnitude_between(int first, int last, double low, double high,
                                                                    strength tag, std::string source) {
  const std::string block = std::to_string(first) + ".." + std::to_string(last);
  return judged_by(
      "pcoef.mean_magnitude(" + block + ")", "in [" + shortest_decimal(low) + ", " + shortest_decimal(high) + ")",
      [=](const model_view& v) {
        const double mean = mean_magnitude_of(v.data.pcoef, first, last);
        return judged{mean >= low && mean < high, "mean |pcoef| " + real_text(mean) + " (stated from " +
                                                      real_text(low) + " to below " + real_text(high) + ")"};
      },
      tag, std::move(source));
}

std::shared_ptr<const model_statement> sample_value_centre(double mean, double mean_tolerance, double median,
                                                           double median_tolerance, strength tag,
                                                           std::string source) {
  return std::make_shared<value_centre>(mean, mean_tolerance, median, median_tolerance, tag, std::move(source));
}

}  // namespace quivane::datagen
