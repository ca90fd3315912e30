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
        const bool held = out == value.value || std::fabs(out - value.value) <= value.half_width;
        return judged{held, "output " + shortest_decimal(out) + " (stated " + shortest_decimal(value.value) +
                                (value.half_width > 0 ? " +- " + shortest_decimal(value.half_width) : "") + ")"};
      },
      tag, std::move(source));
}

}  // namespace quivane::datagen
