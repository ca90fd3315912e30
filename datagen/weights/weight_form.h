// The form in which free weights are stored: any double, or the double nearest to a decimal
// of at most DIGITS significant digits. Moves of the last bits (the exact sum, the repair of
// rounding) keep the form: a unit is one ulp, or one unit of the last decimal digit.
#pragma once

namespace quivane::datagen {

class weight_form {
 public:
  explicit weight_form(int digits = 0) : digits_(digits) {}  // 0: any double

  bool decimal() const { return digits_ > 0; }
  // V itself, or the double nearest to V's nearest decimal of DIGITS digits.
  double nearest(double v) const;
  // V moved by K units of its form; V must be in the form.
  double moved(double v, long k) const;
  // The size of one unit at V.
  double unit(double v) const;

 private:
  int digits_;
};

}  // namespace quivane::datagen
