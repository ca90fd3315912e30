#include "datagen/properties/signed_index_order_sums.h"

#include <bit>
#include <cstdint>

#include "datagen/emit.h"
#include "datagen/base/facts_text.h"
#include "datagen/base/model_facts.h"

namespace quivane::datagen {
namespace {

class signed_index_order_sum_statement final : public model_statement {
 public:
  signed_index_order_sum_statement(bool positive, double value, strength tag, std::string source)
      : model_statement(tag, std::move(source)), positive_(positive), value_(value) {}

  std::string name() const override {
    return positive_ ? "pcoef.positive_index_order_sum" : "pcoef.negative_index_order_sum";
  }
  std::string text() const override {
    return name() + " " + shortest_decimal(value_) + " " + tag_text(tag()) + "\n";
  }
  property_result check(const model_view& v) const override {
    const std::vector<double> p(v.data.pcoef, v.data.pcoef + v.facts.n);
    const double s = signed_index_order_sum(p, positive_);
    return quivane::datagen::check(v.facts.name + "." + name(), tag(),
                                   std::bit_cast<std::uint64_t>(s) == std::bit_cast<std::uint64_t>(value_),
                                   std::string(positive_ ? "positive" : "negative") + " weights sum in index order to " +
                                       shortest_decimal(s) + " (stated " + shortest_decimal(value_) + ")");
  }
  stated_signed_index_order_sum stated() const { return {positive_, value_}; }

 private:
  bool positive_;
  double value_;
};

}  // namespace

double signed_index_order_sum(const std::vector<double>& pcoef, bool positive) {
  double s = +0.0;
  for (double v : pcoef)
    if (positive ? v > 0 : v < 0) s = s + v;
  return s;
}

std::shared_ptr<const model_statement> signed_index_order_sum_is(bool positive, double value, strength tag,
                                                                 std::string source) {
  return std::make_shared<signed_index_order_sum_statement>(positive, value, tag, std::move(source));
}

std::vector<stated_signed_index_order_sum> stated_signed_index_order_sums(const model_facts& facts) {
  std::vector<stated_signed_index_order_sum> out;
  for (const auto& s : facts.statements)
    if (const auto* sum = dynamic_cast<const signed_index_order_sum_statement*>(s.get())) out.push_back(sum->stated());
  return out;
}

}  // namespace quivane::datagen
