// Reals as the data report writes them. Every NaN is "NaN", whatever its sign bit: the C
// library writes "-nan" for the NaN that 0/0 and inf - inf give, and a sign on NaN means
// nothing to a reader of the report.
#pragma once

#include <string>

namespace quivane::datagen {

// The shortest decimal that reads back as V ("2.0", "1e-05", "NaN", "-inf").
std::string real_text(double v);

// V to SIGNIFICANT digits, as %g writes it ("0.3", "NaN", "inf").
std::string real_text(double v, int significant);

}  // namespace quivane::datagen
