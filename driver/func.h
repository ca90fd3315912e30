// One evaluation of a design: scaling onto the physical ranges, the model input vectors,
// the linear objective, the 68 constraint models and the signing and normalisation of
// their values.
#pragma once

namespace quivane {

// N design values X (0 = lower bound, 1 = upper bound, not clamped) give the objective F
// and the 68 normalised constraint values G. Only N = 124 and M = 68 are defined; M is
// not used. Not re-entrant: the tables, input vectors and models live in static storage.
void func(const int& n, const int& m, const double* x, double& f, double* g);

}  // namespace quivane
