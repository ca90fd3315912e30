// The 27-character field in which one result value is written: fixed point with 16 decimals,
// built from the 23 significant digits of the system's decimal conversion, half up.
#pragma once

namespace quivane {

inline constexpr int result_field_width = 27;
inline constexpr int result_decimals = 16;
inline constexpr int result_significant_digits = 23;

// Writes the field of V into FIELD. Returns false only when the system's conversion did not
// give the layout the field is built from; FIELD is then unspecified.
bool format_result_field(double v, char (&field)[result_field_width]);

}  // namespace quivane
