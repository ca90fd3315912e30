// A linear trend whose slopes are partly the fit's own: the free slopes are the
// generalised-least-squares trend of the sample values, so the weights
// pcoef = R^-1 (y - F beta) are orthogonal to every free trend column whatever y is, and
// only the given trend coefficients leave conditions on y. With G = R^-1 F_U and
// M = F_U' R^-1 F_U, the weights of y are P (y - trend) with P = R^-1 - G M^-1 G'; P F_U = 0,
// so the free slopes of TREND do not matter.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "datagen/weights/dense_solver.h"
#include "datagen/weights/extended.h"

namespace quivane::datagen {

class free_slope_projection {
 public:
  // FREE: the 1-based inputs whose slopes the fit sets; S is N x d, column by column.
  free_slope_projection(const refined_solver& solver, const std::vector<double>& s, int d, std::vector<int> free);

  const std::vector<int>& free_inputs() const { return free_; }

  // P v, given R^-1 v.
  std::vector<quad> project(const std::vector<quad>& v, const std::vector<quad>& r_inv_v) const;
  // F_k for each free input, in the order of FREE.
  const std::vector<std::vector<double>>& free_columns() const { return f_; }
  // The change of the free slopes, from those of the trend T to the generalised-least-squares
  // ones of Y: M^-1 G' (y - t), one value per free input in the order of FREE.
  std::vector<quad> slope_change(const std::vector<quad>& y_minus_trend) const;

 private:
  std::vector<quad> solve_m(std::vector<quad> b) const;

  int n_;
  std::vector<int> free_;
  std::vector<std::vector<double>> f_;  // F_k for each free input
  std::vector<std::vector<quad>> g_;    // R^-1 F_k
  std::vector<quad> m_factor_;        // lower Cholesky factor of M
};

// The facts' slopes are not those fitted to the solved values: BETA holds the fitted ones,
// for the facts to take (the solver's values do not depend on the facts' free slopes).
struct fitted_slopes_differ : std::runtime_error {
  fitted_slopes_differ(const std::string& what, std::vector<double> fitted)
      : std::runtime_error(what), beta(std::move(fitted)) {}
  std::vector<double> beta;
};

// The generalised-least-squares slopes of the free inputs for sample values Y over the trend
// of BETA (d + 1 values), written as the double nearest to their decimal of DIGITS
// significant digits: BETA with those slopes in place.
std::vector<double> fitted_slopes(const free_slope_projection& proj, const std::vector<double>& beta,
                                  const std::vector<quad>& y_minus_trend, int digits);

}  // namespace quivane::datagen
