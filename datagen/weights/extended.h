// Extended-precision helpers of the weight solver. The interpolation matrix is badly
// conditioned, so solutions and residuals are carried in binary128 (GCC's __float128,
// software arithmetic) while the stored data stays binary64.
#pragma once

#include <cstddef>
#include <vector>

namespace quivane::datagen {

using quad = __float128;

inline quad quad_abs(quad v) { return v < 0 ? -v : v; }

// a' b, summed in index order.
inline quad quad_dot(const std::vector<quad>& a, const std::vector<quad>& b) {
  quad v = 0;
  for (std::size_t i = 0; i < a.size(); ++i) v += a[i] * b[i];
  return v;
}

// The exact sum of doubles as a non-overlapping expansion, so that a sum of stored weights
// can be compared with its stated value without any rounding.
class exact_sum {
 public:
  void add(double v);
  // The sum, correctly rounded to within one unit in the last place.
  double value() const;

 private:
  std::vector<double> parts_;
};

double exact_sum_of(const std::vector<double>& values);

}  // namespace quivane::datagen
