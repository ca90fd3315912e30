// Comparing results where bit-exactness is the contract.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

namespace quivane {

inline std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// Bit for bit, except that which NaN an addition of two NaNs passes on is the compiler's
// choice of operand order; every NaN prints alike.
inline bool same_result(double a, double b) { return bits(a) == bits(b) || (std::isnan(a) && std::isnan(b)); }

}  // namespace quivane
