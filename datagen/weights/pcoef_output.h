// The model's output at its sample points against the predictor the weights make. With
// plain output the two are the same; with log output the value is offset + exp(predictor),
// so a grid value v asks for the predictor log(v - offset), taken in binary128, and one
// grid step moves the predictor by a different amount at every value.
#pragma once

#include <vector>

#include "datagen/weights/extended.h"
#include "datagen/base/model_facts.h"

namespace quivane::datagen {

class output_map {
 public:
  explicit output_map(const model_facts& facts);

  double step() const { return h_; }
  // The decimal of UNITS grid steps, exactly as far as binary128 holds it.
  quad decimal(long long units) const;
  // The grid's tolerance at the output VALUE.
  double tolerance(double value) const;
  // Whether a grid value can be reached: with log output it must lie above the offset.
  bool reachable(long long units) const;

  // The predictor whose output is the middle of the window of UNITS: the decimal itself, or
  // half a tolerance above it for a one-sided window; with log output and a stated highest
  // value, a one-sided window's aim is a constant step above the log of the decimal.
  quad predictor(long long units) const;
  // The output of predictor Y, and its nearest grid value.
  quad output(quad y) const;
  long long nearest_units(quad y) const;
  // The change of the predictor per grid step at UNITS (the tangent; exact for plain output).
  quad slope(long long units) const;
  // Output allowance SHARE/2 of the tolerance at UNITS, carried to the predictor.
  quad allowance(long long units, double share) const;

  std::vector<quad> predictors(const std::vector<long long>& units) const;

  const sample_value_grid& grid() const { return grid_; }
  // |V - the middle of the window of UNITS|, of the window's half-width.
  double window_miss(long long units, double v) const;

 private:
  quad window_middle(long long units) const;


  int uselog_;
  double offset_;
  sample_value_grid grid_;  // a default grid where the model states none
  double h_;
  quad aim_;  // > 0: the constant step of every predictor above the log of its decimal
};

}  // namespace quivane::datagen
