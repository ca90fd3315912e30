#include "surrogate/model_group.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "surrogate/lane_outputs.h"
#include "surrogate/surrogate_model.h"

namespace quivane {
namespace {

// The values of one pass and the input they were formed for.
struct pass_storage {
  const model_group* group = nullptr;  // nullptr: nothing held
  int first = 0;                       // the pass's first member
  double p = 0.0;
  double x[max_lane_inputs];
  double value[max_lanes];
};

thread_local pass_storage held;

bool same_bits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

bool holds(const pass_storage& q, const model_group& group, int first, double p, const double* xin, int d) {
  return q.group == &group && q.first == first && same_bits(q.p, p) &&
         std::memcmp(q.x, xin, sizeof(double) * static_cast<std::size_t>(d)) == 0;
}

bool same_table(const sample_levels& a, const sample_levels& b) {
  return a.start == b.start && a.value == b.value && a.level == b.level && a.cache == b.cache;
}

lane_model lane_of(const surrogate_parameters& m) {
  return {m.nused, m.uselog, m.theta, m.evp, m.beta, m.pcoef, m.offset, m.levels->rows};
}

}  // namespace

int group_member(const model_group& group, const surrogate_parameters& data) {
  for (int j = 0; j < group.count; ++j)
    if (group.member[j] == &data) return j;
  return -1;
}

const double* group_output(const model_group& group, int member, const double* xin, int d) {
  const surrogate_parameters& own = *group.member[member];
  const int first = member - member % max_lanes;
  const int count = std::min(max_lanes, group.count - first);
  pass_storage& q = held;
  if (holds(q, group, first, own.p, xin, d)) return &q.value[member - first];

  if (d > max_lane_inputs || own.levels->cache == nullptr) return nullptr;
  lane_model lane[max_lanes];
  for (int j = 0; j < count; ++j) {
    const surrogate_parameters& m = *group.member[first + j];
    if (!same_table(*m.levels, *own.levels) || !same_bits(m.p, own.p)) return nullptr;
    lane[j] = lane_of(m);
  }

  q.group = nullptr;
  const double* term = cached_distance_terms(*own.levels, xin, d, own.p);
  if (!lane_outputs(*own.levels, term, xin, d, lane, count, q.value)) return nullptr;
  q.first = first;
  q.p = own.p;
  std::memcpy(q.x, xin, sizeof(double) * static_cast<std::size_t>(d));
  q.group = &group;
  return &q.value[member - first];
}

}  // namespace quivane
