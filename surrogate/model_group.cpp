#include "surrogate/model_group.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "surrogate/lane_outputs.h"
#include "surrogate/surrogate_model.h"

namespace quivane {
namespace {

constexpr int max_group_members = 64;

// The values of one group's members at one input, as its passes have formed them.
struct group_storage {
  const model_group* group = nullptr;  // nullptr: nothing held
  double p = 0.0;
  double x[max_lane_inputs];
  bool held[max_group_members];
  double value[max_group_members];
};

thread_local group_storage held;

bool same_bits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// The members of MEMBER's pass into PASS, in call order; returns their count. The members
// of one row selection form passes of max_lanes in call order; what each selection leaves
// after its full passes joins, in call order, passes of max_lanes over all the table's rows.
int pass_of(const model_group& group, int member, int* pass) {
  const int* rows[max_group_members];
  int rank[max_group_members] = {}, kind[max_group_members] = {}, size[max_group_members] = {};
  int kinds = 0;
  for (int j = 0; j < group.count; ++j) {
    const int* r = group.member[j]->levels->rows;
    kind[j] = 0;
    while (kind[j] < kinds && rows[kind[j]] != r) ++kind[j];
    if (kind[j] == kinds) rows[kinds++] = r;
    rank[j] = size[kind[j]]++;
  }
  const auto left_over = [&](int j) { return rank[j] >= size[kind[j]] / max_lanes * max_lanes; };
  int count = 0;
  if (!left_over(member)) {
    for (int j = 0; j < group.count; ++j)
      if (kind[j] == kind[member] && rank[j] / max_lanes == rank[member] / max_lanes) pass[count++] = j;
    return count;
  }
  int place = 0;
  for (int j = 0; j < member; ++j) place += left_over(j) ? 1 : 0;
  int index = 0;
  for (int j = 0; j < group.count; ++j) {
    if (!left_over(j)) continue;
    if (index / max_lanes == place / max_lanes) pass[count++] = j;
    ++index;
  }
  return count;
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
  if (group.count > max_group_members || d > max_lane_inputs || own.levels->cache == nullptr) return nullptr;
  group_storage& q = held;
  const std::size_t bytes = sizeof(double) * static_cast<std::size_t>(d);
  if (q.group != &group || !same_bits(q.p, own.p) || std::memcmp(q.x, xin, bytes) != 0) {
    q.group = &group;
    q.p = own.p;
    std::memcpy(q.x, xin, bytes);
    std::fill(q.held, q.held + group.count, false);
  }
  if (q.held[member]) return &q.value[member];

  int pass[max_lanes];
  const int count = pass_of(group, member, pass);
  lane_model lane[max_lanes];
  for (int j = 0; j < count; ++j) {
    const surrogate_parameters& m = *group.member[pass[j]];
    if (!same_table(*m.levels, *own.levels) || !same_bits(m.p, own.p)) return nullptr;
    lane[j] = lane_of(m);
  }
  const double* term = cached_distance_terms(*own.levels, xin, d, own.p);
  double value[max_lanes];
  if (!lane_outputs(*own.levels, term, xin, d, lane, count, value)) return nullptr;
  for (int j = 0; j < count; ++j) {
    q.value[pass[j]] = value[j];
    q.held[pass[j]] = true;
  }
  return &q.value[member];
}

}  // namespace quivane
