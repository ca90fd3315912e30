// Inputs of the 124-variable models at which outputs are stated: every coordinate one
// value, or the centre of the design box ((xlow + xupp) / 2 in doubles) with one
// coordinate set apart, or a sample point.
#pragma once

#include <vector>

namespace quivane::datagen {

std::vector<double> every_input_at(double v);
// xopt for every design value equal to X (0 the lower bound, 1 the upper), as the driver
// scales it: (upp - low) * X + low.
std::vector<double> xopt_at(double x);
std::vector<double> box_centre();
// The centre with input K (1-based) at V.
std::vector<double> box_centre_with(int k, double v);
// Row I (1-based) of the N-point table S, stored column by column.
std::vector<double> sample_row(const double* s, int n, int i);

}  // namespace quivane::datagen
