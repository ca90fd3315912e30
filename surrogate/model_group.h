// The models over one sample set of one distinct-value table, in the order they are called.
// Their point sums are formed four models at a time: a vector of four lanes holds one sum
// of each model, and each lane adds that model's products in input order, as the model's
// own loop would, so every sum keeps its bits. One pass over the levels then serves four
// models, and the next three models of a quad find their sums ready.
#pragma once

#include <cstdint>

#include "surrogate/sample_levels.h"

namespace quivane {

struct surrogate_parameters;

struct model_group {
  const surrogate_parameters* const* member;  // call order; all over one `sample_levels`
  int count;
};

// The place of DATA in GROUP, or -1.
int group_member(const model_group& group, const surrogate_parameters& data);

// The sums of every point of member MEMBER of GROUP at XIN (D values), from the calling
// thread's storage: formed for the member's quad unless they are there for this input
// bit for bit. nullptr where the quad cannot be formed together (members that differ in
// table or exponent, more inputs or points than the storage holds, a table without a
// distance cache): the model then forms its own.
const double* group_point_sums(const model_group& group, int member, const double* xin, int d);

// The sums of N points (rows ROWS of the level table LEVEL, D levels a row; nullptr: point i
// is row i), four models to a point: lane j adds THETA[k * 4 + j] times the term TERM of
// each level, and SUM gets model j's sums at SUM[j * n + i].
// AVX2 where the processor has it (runs_avx2()), else the baseline instructions; both give
// the same bits.
void quad_point_sums(const std::uint16_t* level, const int* rows, int d, int n, const double* theta,
                     const double* term, double* sum);
void quad_point_sums_baseline(const std::uint16_t* level, const int* rows, int d, int n, const double* theta,
                              const double* term, double* sum);
void quad_point_sums_avx2(const std::uint16_t* level, const int* rows, int d, int n, const double* theta,
                          const double* term, double* sum);
bool runs_avx2();

}  // namespace quivane
