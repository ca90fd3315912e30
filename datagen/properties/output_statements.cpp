/*
 * Judges one figure at one given input, either the model's full output or its linear trend alone.
 * The text is built first because it lists the input, which is then moved into the lambda. That
 * lambda runs when a model view is available and reports the computed value beside the stated one.
 */
#include "datagen/properties/output_statements.h"

#include <cmath>

#include "datagen/emit.h"
#include "datagen/properties/judged_statement.h"

namespace quivane::datagen {

std::shared_ptr<const model_statement> output_about(std::string label, std::vector<double> xin, approximate value,
                                                    strength tag, std::string source) {
  std::string text = list(shortest_decimal(value.value) + " +- " + shortest_decimal(value.half_width) + " at", xin);
  text.pop_back();  // the line's end comes with the tag
  return judged_by(
      "output." + label, text,
      [xin = std::move(xin), value](const model_view& v) {
        const double out = v.evaluate(v.data, xin.data());
        // The equality test is needed for infinities: inf - inf is NaN, which no half width
        // admits.
        const bool held = out == value.value || std::fabs(out - value.value) <= value.half_width;
        return judged{held, "output " + shortest_decimal(out) + " (stated " + shortest_decimal(value.value) +
                                (value.half_width > 0 ? " +- " + shortest_decimal(value.half_width) : "") + ")"};
      },
      tag, std::move(source));
}

std::shared_ptr<const model_statement> trend_exactly(std::string label, std::vector<double> xin, double value,
                                                     strength tag, std::string source) {
  std::string text = list(shortest_decimal(value) + " at", xin);
  text.pop_back();
  return judged_by(
      "trend." + label, text,
      [xin = std::move(xin), value](const model_view& v) {
        double yj = v.data.beta[0];
        // Exact equality depends on this order and on rounding at each step. The length of xin
        // sets the number of terms, so beta must hold one more element than xin.
        for (std::size_t k = 0; k < xin.size(); ++k) yj += v.data.beta[k + 1] * xin[k];
        return judged{yj == value, "trend " + shortest_decimal(yj) + " (stated " + shortest_decimal(value) + ")"};
      },
      tag, std::move(source));
}

}  // namespace quivane::datagen
