/*
 * States the exact output of a model at a stored sample point and makes such statements available
 * to other code. The check copies the point's row out of S, evaluates the model there and compares
 * the result with the stated value. The two lookup functions recognise these statements by dynamic
 * type: one returns the value for a given point, the other turns them into reference outputs on a
 * copy of the facts.
 */
#include "datagen/properties/sample_point_statements.h"

#include <bit>
#include <cstdint>
#include <vector>

#include "datagen/emit.h"
#include "datagen/base/facts_text.h"
#include "datagen/base/model_facts.h"

namespace quivane::datagen {
namespace {

class sample_point_value final : public model_statement {
 public:
  sample_point_value(int point, double value, strength tag, std::string source)
      : model_statement(tag, std::move(source)), point_(point), value_(value) {}

  int point() const { return point_; }
  double value() const { return value_; }
  std::string name() const override { return "output.sample_point_" + std::to_string(point_); }
  std::string text() const override {
    return "value at sample point " + std::to_string(point_) + " is " + shortest_decimal(value_) + " " +
           tag_text(tag()) + "\n";
  }
  property_result check(const model_view& v) const override {
    const std::size_t n = static_cast<std::size_t>(v.facts.n);
    std::vector<double> xin(static_cast<std::size_t>(v.facts.d));
    for (std::size_t k = 0; k < xin.size(); ++k) xin[k] = v.data.s[k * n + static_cast<std::size_t>(point_ - 1)];
    const double got = v.evaluate(v.data, xin.data());
    // Comparing the bit patterns is stricter than ==: 0.0 and -0.0 differ, and a neighbouring
    // double fails. The decimals in the detail are for the reader and play no part in the verdict.
    return quivane::datagen::check(v.facts.name + "." + name(), tag(), std::bit_cast<std::uint64_t>(got) == std::bit_cast<std::uint64_t>(value_),
                                   "gives " + shortest_decimal(got) + " (stated " + shortest_decimal(value_) + ")");
  }

 private:
  int point_;
  double value_;
};

}  // namespace

std::shared_ptr<const model_statement> sample_point_value_is(int point, double value, strength tag,
                                                             std::string source) {
  return std::make_shared<sample_point_value>(point, value, tag, std::move(source));
}

// If several statements name the same point, the first one in the facts is returned.
std::optional<double> stated_sample_point_value(const model_facts& facts, int point) {
  for (const auto& statement : facts.statements)
    if (const auto* s = dynamic_cast<const sample_point_value*>(statement.get()); s && s->point() == point)
      return s->value();
  return std::nullopt;
}

model_facts with_sample_point_outputs(const model_facts& facts, const std::vector<double>& s) {
  // The caller's facts stay unchanged, and the copy keeps its statements beside the added
  // references. Applying this again to the result would therefore append the same references
  // twice.
  model_facts out = facts;
  const std::size_t n = static_cast<std::size_t>(facts.n);
  for (const auto& statement : facts.statements) {
    const auto* v = dynamic_cast<const sample_point_value*>(statement.get());
    if (!v) continue;
    std::vector<double> row(static_cast<std::size_t>(facts.d));
    // The row comes from the S passed in, not from the facts, so S must have facts.n rows for the
    // stride to be right.
    for (std::size_t k = 0; k < row.size(); ++k) row[k] = s[k * n + static_cast<std::size_t>(v->point() - 1)];
    out.references.push_back({v->name(), row, output_kind::exact, v->value(), 0, v->tag()});
  }
  return out;
}

}  // namespace quivane::datagen
