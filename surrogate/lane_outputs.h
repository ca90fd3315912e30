// The values of up to sixteen models over one table of distinct values, formed in one pass
// over the table's rows: a vector of lanes holds one point sum of each model, each lane
// adding its model's products theta(k) * term in input order, as the model's own loop
// would, so every sum, and with it every value, keeps the plain loops' bits. One pass then
// reads the levels and the terms once for all its models.
#pragma once

#include "surrogate/sample_levels.h"

namespace quivane {

inline constexpr int max_lanes = 16;
inline constexpr int max_lane_inputs = 128;
inline constexpr int max_lane_points = 1024;

// What the sums and the value of one model read: its loaded values and its points' rows.
struct lane_model {
  int nused;
  int uselog;
  const double* theta;  // d
  double evp;
  const double* beta;   // d + 1, beta(0) first
  const double* pcoef;  // nused at least
  double offset;
  const int* rows;      // the table row of each point; nullptr: point i is row i
};

// The values of the COUNT models LANE (1 to max_lanes) at XIN (D values) into OUT, each one
// what the plain loops give it. TERM holds pow(|xin(k) - v|, p) for every distinct value v
// of LEVELS, in the order of its values. The pass runs over the rows that every lane shares,
// or over all the table's rows when their rows differ; the lanes whose points are the pass's
// rows add their terms as the pass goes, the others keep their sums until it ends.
// False, with nothing written, where D or the rows exceed the fixed storage.
bool lane_outputs(const sample_levels& levels, const double* term, const double* xin, int d,
                  const lane_model* lane, int count, double* out);

// The same on the baseline instructions and on AVX2; lane_outputs takes the AVX2 one where
// the processor has it (runs_avx2()). Both give the same bits.
bool lane_outputs_baseline(const sample_levels& levels, const double* term, const double* xin, int d,
                           const lane_model* lane, int count, double* out);
bool lane_outputs_avx2(const sample_levels& levels, const double* term, const double* xin, int d,
                       const lane_model* lane, int count, double* out);
bool runs_avx2();

}  // namespace quivane
