/*
 * Recomputes a linear trend at one stated input and requires the result to match a stated double
 * in every bit. The statement keeps the input's label, its values and the expected result; the
 * label becomes part of the statement's name. An input of the wrong length fails with its own
 * message.
 */
#include "datagen/properties/trend_value_statement.h"

#include <bit>
#include <cstdint>

#include "datagen/emit.h"
#include "datagen/base/facts_text.h"
#include "datagen/base/model_facts.h"

namespace quivane::datagen {
namespace {

class trend_value final : public model_statement {
 public:
  trend_value(std::string input, std::vector<double> xin, double value, strength tag, std::string source)
      : model_statement(tag, std::move(source)), input_(std::move(input)), xin_(std::move(xin)), value_(value) {}

  std::string name() const override { return "trend.at_" + input_; }
  std::string text() const override {
    std::string t = name() + " " + shortest_decimal(value_) + " at";
    for (double x : xin_) {
      t += ' ';
      t += shortest_decimal(x);
    }
    t += ' ';
    t += tag_text(tag());
    t += '\n';
    return t;
  }
  property_result check(const model_view& v) const override {
    const bool sized = static_cast<int>(xin_.size()) == v.facts.d;
    double yj = v.data.beta[0];
    // The sized test in the loop condition keeps a wrong-length input from indexing beta past its
    // d slopes. Order and rounding matter: a fused multiply-add rounds once instead of twice and
    // can change the last bit.
    for (std::size_t k = 0; sized && k < xin_.size(); ++k) yj = yj + v.data.beta[k + 1] * xin_[k];
    // Comparing bit patterns tells 0.0 from -0.0, which == would treat as equal.
    const bool held = sized && std::bit_cast<std::uint64_t>(yj) == std::bit_cast<std::uint64_t>(value_);
    return quivane::datagen::check(v.facts.name + "." + name(), tag(), held,
                                   sized ? "gives " + shortest_decimal(yj) + " (stated " + shortest_decimal(value_) + ")"
                                         : "input of " + std::to_string(xin_.size()) + " values");
  }

 private:
  std::string input_;
  std::vector<double> xin_;
  double value_;
};

}  // namespace

std::shared_ptr<const model_statement> trend_value_is(std::string input, std::vector<double> xin, double value,
                                                      strength tag, std::string source) {
  return std::make_shared<trend_value>(std::move(input), std::move(xin), value, tag, std::move(source));
}

}  // namespace quivane::datagen
