// The 27-character field in which one result value is written: fixed point with 16 decimals,
// built from the 23 significant digits of the system's decimal conversion, half up.
#pragma once

#include <string_view>

namespace quivane {

inline constexpr int result_field_width = 27;
inline constexpr int result_decimals = 16;
inline constexpr int result_significant_digits = 23;

// Writes the field of V into FIELD. Returns false only when the system's conversion did not
// give the layout the field is built from; FIELD then holds nothing to rely on.
bool format_result_field(double v, char (&field)[result_field_width]);

// The step after the conversion, apart so that tests can feed it any text. CONVERSION is
// what "%+-#31.*e" with precision 22 gives for the magnitude: "+d.<22 digits>e<sign><digits>",
// blank-filled; NEGATIVE is the sign bit of the value. Returns false when the point is not
// the 3rd character or "e" is not the 26th.
bool build_result_field(std::string_view conversion, bool negative,
                        char (&field)[result_field_width]);

}  // namespace quivane
