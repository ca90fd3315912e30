#include "surrogate/lane_outputs.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if __has_include(<sys/platform/x86.h>)
#include <sys/platform/x86.h>
#endif

#include "surrogate/scheme_steps.h"

namespace quivane {
namespace {

using lanes = double __attribute__((vector_size(4 * sizeof(double))));

// One thread's work storage of a pass: the lanes' thetas, input by input, and the sums of
// the lanes that keep them until the pass ends. Only what a pass uses is ever touched.
struct pass_work {
  alignas(32) double theta[max_lane_inputs * max_lanes];
  double sum[max_lanes * max_lane_points];
};

thread_local pass_work work;

// The rows a pass runs over: those every lane shares, else all the table's rows up to the
// last one a lane reads.
struct pass_rows {
  const int* rows;  // nullptr: row i
  int n;
};

pass_rows rows_of_pass(const lane_model* lane, int count) {
  bool shared = true;
  for (int j = 1; j < count; ++j) shared = shared && lane[j].rows == lane[0].rows;
  int n = 0;
  for (int j = 0; j < count; ++j) {
    if (shared || lane[j].rows == nullptr) {
      n = std::max(n, lane[j].nused);
      continue;
    }
    for (int i = 0; i < lane[j].nused; ++i) n = std::max(n, lane[j].rows[i] + 1);
  }
  return {shared ? lane[0].rows : nullptr, n};
}

// ACC plus, lane by lane, the lane's theta times the term.
[[gnu::always_inline]] inline void add_products(lanes& acc, const lanes& theta, double term) {
  acc = acc + theta * lanes{term, term, term, term};
}

// The sums of POINTS rows of the pass from row I0 on (rows past the last repeat it; their
// sums are not read), V vectors of four lanes each: S[p][j] is lane j's sum of row I0 + p.
// Each lane adds its products in input order; each level is read where its term is.
template <int V, int POINTS>
[[gnu::always_inline]] inline void block_sums(const std::uint16_t* level, pass_rows pass, int d, int i0,
                                              const double* theta, const double* term, double (*s)[4 * V]) {
  const std::uint16_t* l[POINTS];
  for (int p = 0; p < POINTS; ++p) {
    const int i = std::min(i0 + p, pass.n - 1);
    l[p] = level + static_cast<std::size_t>(pass.rows != nullptr ? pass.rows[i] : i) * d;
  }
  lanes acc[POINTS][V];
  for (auto& point : acc)
    for (lanes& a : point) a = lanes{+0.0, +0.0, +0.0, +0.0};
  int k = 0;
  for (; k + 4 <= d; k += 4) {
    lanes t[4][V];
    std::memcpy(t, theta + k * 4 * V, sizeof t);
#pragma GCC unroll 8
    for (int p = 0; p < POINTS; ++p)
      for (int c = 0; c < 4; ++c)
        for (int v = 0; v < V; ++v) add_products(acc[p][v], t[c][v], term[l[p][k + c]]);
  }
  for (; k < d; ++k) {
    lanes t[V];
    std::memcpy(t, theta + k * 4 * V, sizeof t);
#pragma GCC unroll 8
    for (int p = 0; p < POINTS; ++p)
      for (int v = 0; v < V; ++v) add_products(acc[p][v], t[v], term[l[p][k]]);
  }
  for (int p = 0; p < POINTS; ++p) std::memcpy(s[p], acc[p], sizeof acc[p]);
}

// YJ plus the terms of COUNT points in their order, from PCOEF and the sums S[0], S[STRIDE],
// ...: a function of its own, so that the values a call of exp clobbers are few.
[[gnu::noinline]] double add_correlation_terms(double yj, const double* pcoef, double evp, const double* s, int stride,
                                               int count) {
  for (int p = 0; p < count; ++p) yj = add_correlation_term(yj, pcoef[p], evp, s[static_cast<std::size_t>(p) * stride]);
  return yj;
}

// One pass of V vectors of lanes: the trends, the sums a block of rows at a time, each
// lane's terms added in its points' order, the outputs.
template <int V>
[[gnu::always_inline]] inline void pass_outputs(const sample_levels& levels, const double* term, const double* xin,
                                                int d, const lane_model* lane, int count, pass_rows pass,
                                                double* out) {
  constexpr int width = 4 * V;
  constexpr int points = V == 1 ? 8 : V == 2 ? 4 : 2;
  for (int k = 0; k < d; ++k)
    for (int j = 0; j < width; ++j) work.theta[k * width + j] = j < count ? lane[j].theta[k] : 0.0;
  // A lane that keeps its sums has the next slot of pass.n sums, so that the kept sums of
  // every pass lie together from the start of the storage.
  double yj[max_lanes];
  double* kept[max_lanes];
  int slots = 0;
  for (int j = 0; j < count; ++j) {
    yj[j] = trend_value(lane[j].beta, xin, d);
    kept[j] = lane[j].rows != pass.rows ? work.sum + static_cast<std::size_t>(slots++) * pass.n : nullptr;
  }
  // The sums of a chunk of rows first, then each lane's terms of the chunk in one run.
  constexpr int chunk = 16;
  for (int c0 = 0; c0 < pass.n; c0 += chunk) {
    double s[chunk][width];
    const int rows = std::min(chunk, pass.n - c0);
    // Each lane reads its weights a chunk at a time, too few for the processor to fetch them
    // ahead: the lines of the chunk after next are asked for while this one is summed.
    for (int j = 0; j < count; ++j)
      if (kept[j] == nullptr && c0 + 2 * chunk < lane[j].nused) {
        __builtin_prefetch(lane[j].pcoef + c0 + 2 * chunk);
        __builtin_prefetch(lane[j].pcoef + c0 + 2 * chunk + 8);
      }
    // So are the level rows of the next chunk: in a selection's order they lie apart, and in
    // the table's order the processor's own fetching stops at each page.
    for (int i = c0 + chunk; i < std::min(c0 + 2 * chunk, pass.n); ++i) {
      const std::uint16_t* row = levels.level + static_cast<std::size_t>(pass.rows != nullptr ? pass.rows[i] : i) * d;
      for (int k = 0; k < d; k += 32) __builtin_prefetch(row + k);
      __builtin_prefetch(row + d - 1);
    }
    for (int p = 0; p < rows; p += points) block_sums<V, points>(levels.level, pass, d, c0 + p, work.theta, term, s + p);
    for (int j = 0; j < count; ++j) {
      if (kept[j] != nullptr) {
        for (int p = 0; p < rows; ++p) kept[j][c0 + p] = s[p][j];
        continue;
      }
      const int end = std::min(rows, lane[j].nused - c0);
      if (end > 0) yj[j] = add_correlation_terms(yj[j], lane[j].pcoef + c0, lane[j].evp, &s[0][j], width, end);
    }
  }
  for (int j = 0; j < count; ++j) {
    if (kept[j] != nullptr)
      for (int i = 0; i < lane[j].nused; ++i)
        yj[j] = add_correlation_term(yj[j], lane[j].pcoef[i], lane[j].evp,
                                     kept[j][lane[j].rows != nullptr ? lane[j].rows[i] : i]);
    out[j] = model_output(yj[j], lane[j].uselog, lane[j].offset);
  }
}

// One body for both instruction sets: the operations and their order are the same.
[[gnu::always_inline]] inline bool outputs(const sample_levels& levels, const double* term, const double* xin, int d,
                                           const lane_model* lane, int count, double* out) {
  const pass_rows pass = rows_of_pass(lane, count);
  if (d > max_lane_inputs || pass.n > max_lane_points || count < 1 || count > max_lanes) return false;
  if (count <= 4)
    pass_outputs<1>(levels, term, xin, d, lane, count, pass, out);
  else if (count <= 8)
    pass_outputs<2>(levels, term, xin, d, lane, count, pass, out);
  else if (count <= 12)
    pass_outputs<3>(levels, term, xin, d, lane, count, pass, out);
  else
    pass_outputs<4>(levels, term, xin, d, lane, count, pass, out);
  return true;
}

}  // namespace

bool lane_outputs_baseline(const sample_levels& levels, const double* term, const double* xin, int d,
                           const lane_model* lane, int count, double* out) {
  return outputs(levels, term, xin, d, lane, count, out);
}

[[gnu::target("avx2")]] bool lane_outputs_avx2(const sample_levels& levels, const double* term, const double* xin,
                                               int d, const lane_model* lane, int count, double* out) {
  return outputs(levels, term, xin, d, lane, count, out);
}

// glibc's own reading of the processor where it offers it: no further cpuid at start-up.
bool runs_avx2() {
#ifdef CPU_FEATURE_ACTIVE
  return CPU_FEATURE_ACTIVE(AVX2);
#else
  return __builtin_cpu_supports("avx2") != 0;
#endif
}

bool lane_outputs(const sample_levels& levels, const double* term, const double* xin, int d, const lane_model* lane,
                  int count, double* out) {
  if (runs_avx2()) return lane_outputs_avx2(levels, term, xin, d, lane, count, out);
  return lane_outputs_baseline(levels, term, xin, d, lane, count, out);
}

}  // namespace quivane
