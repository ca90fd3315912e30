#include "datagen/properties/trend_statements.h"

#include <cmath>
#include <set>

#include "datagen/emit.h"
#include "datagen/facts/facts_text.h"
#include "datagen/facts/model_facts.h"

namespace quivane::datagen {
namespace {

class slopes_within_statement final : public model_statement {
 public:
  slopes_within_statement(double low, double high, strength tag, std::string source)
      : model_statement(tag, std::move(source)), low_(low), high_(high) {}
  std::string name() const override { return "beta.slopes_within"; }
  std::string text() const override {
    return name() + " " + shortest_decimal(low_) + " " + shortest_decimal(high_) + " " + tag_text(tag()) + "\n";
  }
  property_result check(const model_view& v) const override {
    int outside = 0, first = 0;
    for (int k = 1; k <= v.facts.d; ++k) {
      const double b = v.data.beta[k];
      if (b != 0.0 && b >= low_ && b <= high_) continue;
      ++outside;
      if (first == 0) first = k;
    }
    return quivane::datagen::check(v.facts.name + "." + name(), tag(), outside == 0,
                                   std::to_string(outside) + " slopes zero or outside [" + shortest_decimal(low_) +
                                       ", " + shortest_decimal(high_) + "]" +
                                       (first ? ", first beta(" + std::to_string(first) + ")" : ""));
  }

 private:
  double low_, high_;
};

class slope_counts_statement final : public model_statement {
 public:
  slope_counts_statement(int negative, int positive, int smallest, strength tag, std::string source)
      : model_statement(tag, std::move(source)), negative_(negative), positive_(positive), smallest_(smallest) {}
  std::string name() const override { return "beta.slope_counts"; }
  std::string text() const override {
    return name() + " " + std::to_string(negative_) + " " + std::to_string(positive_) + " " +
           std::to_string(smallest_) + " " + tag_text(tag()) + "\n";
  }
  property_result check(const model_view& v) const override {
    int negative = 0, positive = 0, smallest = 1;
    std::set<double> distinct;
    for (int k = 1; k <= v.facts.d; ++k) {
      const double b = v.data.beta[k];
      negative += b < 0;
      positive += b > 0;
      distinct.insert(b);
      if (std::fabs(b) < std::fabs(v.data.beta[smallest])) smallest = k;
    }
    const bool held = negative == negative_ && positive == positive_ &&
                      static_cast<int>(distinct.size()) == v.facts.d && (smallest_ == 0 || smallest == smallest_);
    return quivane::datagen::check(v.facts.name + "." + name(), tag(), held,
                                   std::to_string(negative) + " negative, " + std::to_string(positive) +
                                       " positive, " + std::to_string(distinct.size()) +
                                       " distinct, smallest in magnitude beta(" + std::to_string(smallest) + ")");
  }

 private:
  int negative_, positive_, smallest_;
};

}  // namespace

std::shared_ptr<const model_statement> slopes_within(double low, double high, strength tag, std::string source) {
  return std::make_shared<slopes_within_statement>(low, high, tag, std::move(source));
}

std::shared_ptr<const model_statement> slope_counts(int negative, int positive, int smallest, strength tag,
                                                    std::string source) {
  return std::make_shared<slope_counts_statement>(negative, positive, smallest, tag, std::move(source));
}

}  // namespace quivane::datagen
