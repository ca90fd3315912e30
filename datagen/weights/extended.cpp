// The expansion sum: each two_sum is exact under round-to-nearest, so the parts
// hold the sum of everything added without error.
#include "datagen/weights/extended.h"

namespace quivane::datagen {
namespace {

void two_sum(double a, double b, double& s, double& e) {
  s = a + b;
  const double bv = s - a;
  const double av = s - bv;
  e = (a - av) + (b - bv);
}

}  // namespace

void exact_sum::add(double v) {
  std::vector<double> next;
  next.reserve(parts_.size() + 1);
  double q = v;
  for (double part : parts_) {
    double s, e;
    two_sum(q, part, s, e);
    if (e != 0.0) next.push_back(e);
    q = s;
  }
  if (q != 0.0) next.push_back(q);
  parts_ = std::move(next);
}

double exact_sum::value() const {
  // Parts are ordered by magnitude, smallest first; summing from the largest down loses
  // at most one rounding of the result.
  quad s = 0;
  for (auto it = parts_.rbegin(); it != parts_.rend(); ++it) s += *it;
  return static_cast<double>(s);
}

double exact_sum_of(const std::vector<double>& values) {
  exact_sum s;
  for (double v : values) s.add(v);
  return s.value();
}

}  // namespace quivane::datagen
