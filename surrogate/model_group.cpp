#include "surrogate/model_group.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "surrogate/surrogate_model.h"

namespace quivane {
namespace {

constexpr int quad = 4;
constexpr int max_inputs = 128;
constexpr int max_points = 1024;

using lanes = double __attribute__((vector_size(quad * sizeof(double))));

// One quad's thetas and sums, and the input they were formed for.
struct quad_storage {
  const model_group* group = nullptr;  // nullptr: nothing held
  int first = 0;                       // the quad's first member
  int n = 0;                           // points summed, the largest nused of the quad
  double p = 0.0;
  double x[max_inputs];
  alignas(32) double theta[quad * max_inputs];  // input by input, one lane per member
  double sum[quad * max_points];
};

thread_local quad_storage storage;

// The four lanes' thetas of input K.
[[gnu::always_inline]] inline void load_lanes(lanes& v, const double* theta, int k) {
  std::memcpy(&v, theta + k * quad, sizeof v);
}

// S plus, lane by lane, the lane's theta of the input times the term of distinct value LEVEL.
[[gnu::always_inline]] inline void add_products(lanes& s, const lanes& theta, const double* term,
                                                std::uint64_t level) {
  const double t = term[level];
  s = s + theta * lanes{t, t, t, t};
}

bool holds(const quad_storage& q, const model_group& group, int first, double p, const double* xin, int d) {
  return q.group == &group && q.first == first &&
         std::bit_cast<std::uint64_t>(q.p) == std::bit_cast<std::uint64_t>(p) &&
         std::memcmp(q.x, xin, sizeof(double) * static_cast<std::size_t>(d)) == 0;
}

// Eight points at a time, each lane's sum in its own order; four levels of a point in one load.
// One body for both instruction sets: the operations and their order are the same.
[[gnu::always_inline]] inline void point_sums(const std::uint16_t* level, const int* rows, int d, int n,
                                              const double* theta, const double* term, double* sum) {
  const auto row = [&](int i) { return level + static_cast<std::size_t>(rows != nullptr ? rows[i] : i) * d; };
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const std::uint16_t* l[8];
    lanes s[8];
    for (int j = 0; j < 8; ++j) {
      l[j] = row(i + j);
      s[j] = lanes{+0.0, +0.0, +0.0, +0.0};
    }
    int k = 0;
    if constexpr (std::endian::native == std::endian::little)
      for (; k + 4 <= d; k += 4) {
        lanes t0, t1, t2, t3;
        load_lanes(t0, theta, k);
        load_lanes(t1, theta, k + 1);
        load_lanes(t2, theta, k + 2);
        load_lanes(t3, theta, k + 3);
#pragma GCC unroll 8
        for (int j = 0; j < 8; ++j) {
          std::uint64_t w;
          std::memcpy(&w, l[j] + k, sizeof w);
          add_products(s[j], t0, term, w & 0xffffu);
          add_products(s[j], t1, term, (w >> 16) & 0xffffu);
          add_products(s[j], t2, term, (w >> 32) & 0xffffu);
          add_products(s[j], t3, term, w >> 48);
        }
      }
    for (; k < d; ++k) {
      lanes t;
      load_lanes(t, theta, k);
#pragma GCC unroll 8
      for (int j = 0; j < 8; ++j) add_products(s[j], t, term, l[j][k]);
    }
    for (int j = 0; j < 8; ++j)
      for (int lane = 0; lane < quad; ++lane) sum[lane * n + i + j] = s[j][lane];
  }
  for (; i < n; ++i) {
    const std::uint16_t* l = row(i);
    lanes s = {+0.0, +0.0, +0.0, +0.0};
    for (int k = 0; k < d; ++k) {
      lanes t;
      load_lanes(t, theta, k);
      add_products(s, t, term, l[k]);
    }
    for (int lane = 0; lane < quad; ++lane) sum[lane * n + i] = s[lane];
  }
}

}  // namespace

void quad_point_sums_baseline(const std::uint16_t* level, const int* rows, int d, int n, const double* theta,
                              const double* term, double* sum) {
  point_sums(level, rows, d, n, theta, term, sum);
}

[[gnu::target("avx2")]] void quad_point_sums_avx2(const std::uint16_t* level, const int* rows, int d, int n,
                                                  const double* theta, const double* term, double* sum) {
  point_sums(level, rows, d, n, theta, term, sum);
}

bool runs_avx2() {
  static const bool avx2 = __builtin_cpu_supports("avx2") != 0;
  return avx2;
}

void quad_point_sums(const std::uint16_t* level, const int* rows, int d, int n, const double* theta,
                     const double* term, double* sum) {
  if (runs_avx2())
    quad_point_sums_avx2(level, rows, d, n, theta, term, sum);
  else
    quad_point_sums_baseline(level, rows, d, n, theta, term, sum);
}

int group_member(const model_group& group, const surrogate_parameters& data) {
  for (int j = 0; j < group.count; ++j)
    if (group.member[j] == &data) return j;
  return -1;
}

const double* group_point_sums(const model_group& group, int member, const double* xin, int d) {
  const surrogate_parameters& own = *group.member[member];
  const sample_levels& levels = *own.levels;
  const int first = member - member % quad;
  const int count = std::min(quad, group.count - first);
  quad_storage& q = storage;
  if (holds(q, group, first, own.p, xin, d)) return q.sum + (member - first) * q.n;

  if (d > max_inputs || levels.cache == nullptr) return nullptr;
  int n = 0;
  for (int j = 0; j < count; ++j) {
    const surrogate_parameters& m = *group.member[first + j];
    if (m.levels != own.levels || std::bit_cast<std::uint64_t>(m.p) != std::bit_cast<std::uint64_t>(own.p))
      return nullptr;
    n = std::max(n, m.nused);
  }
  if (n > max_points) return nullptr;

  q.group = nullptr;
  const double* term = cached_distance_terms(levels, xin, d, own.p);
  // Lanes past the last member sum zeros times the terms; nothing reads them.
  for (int k = 0; k < d; ++k)
    for (int j = 0; j < quad; ++j) q.theta[k * quad + j] = j < count ? group.member[first + j]->theta[k] : 0.0;
  quad_point_sums(levels.level, levels.rows, d, n, q.theta, term, q.sum);
  q.first = first;
  q.n = n;
  q.p = own.p;
  std::memcpy(q.x, xin, sizeof(double) * static_cast<std::size_t>(d));
  q.group = &group;
  return q.sum + (member - first) * n;
}

}  // namespace quivane
