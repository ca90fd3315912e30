// Range shapes found by linear programs: a point of the windows by the largest margin up to
// a cap, or none where the windows exclude the conditions; the least distance outside soft
// windows; and bands per group, found from a ranking that starts wrong, with the signs, the
// counts and a block's mean magnitude held and every value inside its window.
#include "datagen/weights/range_lp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "datagen/weights/range_band_program.h"
#include "datagen/weights/range_band_windows.h"
#include "range_box_checks.h"
#include "synthetic_model.h"

namespace quivane::datagen {
namespace {

bool is_free(const range_box& b, std::size_t i) { return b.weight_low[i] != b.weight_high[i]; }

// BOX with every window of nonzero width narrowed by SHARE of its width at each end.
range_box inset_box(range_box b, double share) {
  const auto inset = [share](std::vector<double>& low, std::vector<double>& high) {
    for (std::size_t i = 0; i < low.size(); ++i) {
      const double w = high[i] - low[i];
      low[i] += share * w;
      high[i] -= share * w;
    }
  };
  inset(b.weight_low, b.weight_high);
  inset(b.value_low, b.value_high);
  return b;
}

// The largest residual of the system's conditions, relative to the largest weight.
double largest_residual(const pcoef_system& sys, const std::vector<quad>& p) {
  double r = 0.0, scale = 1.0;
  for (quad v : sys.residuals(p)) r = std::max(r, std::fabs(static_cast<double>(v)));
  for (quad v : p) scale = std::max(scale, std::fabs(static_cast<double>(v)));
  return r / scale;
}

TEST(RangeLp, FindsAPointOfTheWindowsByTheLargestMarginOrShowsThereIsNone) {
  const synthetic_model m = make_synthetic_model({});
  const pcoef_system sys(m.facts, m.s);
  const std::vector<quad> centre = feasible_weights(sys);
  const range_box box = box_around(sys, centre, 0.5);
  // The centre of every window meets the conditions: the cap of 0.2 is reached.
  const std::optional<range_lp_point> r = range_lp(sys, box, {}, 0.2);
  ASSERT_TRUE(r);
  EXPECT_NEAR(r->margin, 0.2, 1e-9);
  EXPECT_LE(largest_outside(inset_box(box, 0.2), r->pcoef, range_values(sys, r->pcoef)), 1e-7);
  EXPECT_LE(largest_residual(sys, r->pcoef), 1e-8);

  // A free weight held 0.3 above its centre by an extra row: 0.2 of its window is left
  // above it, and no larger margin exists; the row holds.
  std::size_t j = 0;
  while (!is_free(box, j)) ++j;
  extra_condition held{std::vector<double>(centre.size(), 0.0), centre[j] + 0.3};
  held.row[j] = 1.0;
  const std::optional<range_lp_point> off = range_lp(sys, box, {held}, 0.4);
  ASSERT_TRUE(off);
  EXPECT_LE(off->margin, 0.2 + 1e-9);
  EXPECT_GT(off->margin, 0.0);
  EXPECT_NEAR(static_cast<double>(off->pcoef[j] - centre[j]), 0.3, 1e-9);
  EXPECT_LE(largest_outside(inset_box(box, off->margin), off->pcoef, range_values(sys, off->pcoef)), 1e-7);

  // The free weights summing to more than their windows reach: no point.
  extra_condition beyond{std::vector<double>(centre.size(), 0.0), 0};
  for (std::size_t i = 0; i < centre.size(); ++i)
    if (is_free(box, i)) {
      beyond.row[i] = 1.0;
      beyond.value += box.weight_high[i] + 1.0;
    }
  EXPECT_FALSE(range_lp(sys, box, {beyond}, 0.2));
}

TEST(RangeLp, SoftWindowsLeaveTheLeastDistanceOutsideThem) {
  const synthetic_model m = make_synthetic_model({});
  const pcoef_system sys(m.facts, m.s);
  const std::vector<quad> centre = feasible_weights(sys);
  const range_box hard = box_around(sys, centre, 0.5);
  // Soft windows around the same centre: a point inside them, by the margin held.
  const range_box near = box_around(sys, centre, 0.2);
  const std::optional<range_lp_point> inside = range_lp(sys, hard, {}, 0.1, &near);
  ASSERT_TRUE(inside);
  EXPECT_LE(inside->outside, 1e-9);
  EXPECT_DOUBLE_EQ(inside->margin, 0.1);
  range_box soft_weights = inset_box(near, 0.1);
  soft_weights.value_low = hard.value_low;
  soft_weights.value_high = hard.value_high;
  EXPECT_LE(largest_outside(soft_weights, inside->pcoef, range_values(sys, inside->pcoef)), 1e-7);

  // One free weight's soft window beyond its hard one: the weight goes to the end of the
  // hard window less the margin, and the distance left is from there to the soft window.
  std::size_t j = 0;
  while (!is_free(hard, j)) ++j;
  range_box far = hard;
  far.weight_low[j] = hard.weight_high[j] + 1.0;
  far.weight_high[j] = hard.weight_high[j] + 2.0;
  const std::optional<range_lp_point> r = range_lp(sys, hard, {}, 0.1, &far);
  ASSERT_TRUE(r);
  const double top = hard.weight_high[j] - 0.1;
  EXPECT_NEAR(static_cast<double>(r->pcoef[j]), top, 1e-7);
  EXPECT_NEAR(r->outside, far.weight_low[j] + 0.1 - top, 1e-7);
  EXPECT_LE(largest_outside(inset_box(hard, 0.1), r->pcoef, range_values(sys, r->pcoef)), 1e-7);
}

TEST(RangeBandProgram, MeetsEachGroupsCountsSignsAndMeanWithTheValuesInside) {
  const synthetic_model m = make_synthetic_model({});
  const pcoef_system sys(m.facts, m.s);
  const std::vector<quad> q = feasible_weights(sys);
  range_box box = box_around(sys, q, 0.5);
  // Band edges between the free weights' magnitudes in Q, a third and two thirds up.
  std::vector<double> magnitudes;
  for (std::size_t i = 0; i < q.size(); ++i)
    if (is_free(box, i)) magnitudes.push_back(std::fabs(static_cast<double>(q[i])));
  std::sort(magnitudes.begin(), magnitudes.end());
  const auto edge_at = [&](std::size_t k) { return (magnitudes[k - 1] + magnitudes[k]) / 2; };
  const std::vector<double> edges = {edge_at(magnitudes.size() / 3), edge_at(2 * magnitudes.size() / 3)};
  const double least = 0.01;
  const double largest = magnitudes.back();
  for (std::size_t i = 0; i < q.size(); ++i)
    if (is_free(box, i)) {
      box.weight_low[i] = -largest - 1.0;
      box.weight_high[i] = largest + 1.0;
    }
  // Two groups, the free points in the first and second half, counted by band as they are in
  // Q; the start P has Q's signs, but its magnitudes reversed within each group and sign, so
  // that the first ranking is wrong.
  std::vector<range_band_group> groups(2);
  for (std::size_t i = 0; i < q.size(); ++i)
    if (is_free(box, i)) groups[2 * i >= q.size()].points.push_back(static_cast<int>(i) + 1);
  const auto band_of = [&](quad v) {
    const double a = std::fabs(static_cast<double>(v));
    return static_cast<std::size_t>(std::count_if(edges.begin(), edges.end(), [a](double e) { return a > e; }));
  };
  std::vector<quad> p = q;
  for (range_band_group& g : groups) {
    g.counts.assign(edges.size() + 1, 0);
    for (int point : g.points) ++g.counts[band_of(q[static_cast<std::size_t>(point - 1)])];
    for (bool positive : {true, false}) {
      std::vector<std::size_t> side;
      for (int point : g.points)
        if ((q[static_cast<std::size_t>(point - 1)] > 0) == positive) side.push_back(static_cast<std::size_t>(point - 1));
      std::vector<std::size_t> by_size = side;
      std::sort(by_size.begin(), by_size.end(), [&](std::size_t x, std::size_t y) { return quad_abs(q[x]) < quad_abs(q[y]); });
      for (std::size_t k = 0; k < by_size.size(); ++k) p[by_size[k]] = q[by_size[by_size.size() - 1 - k]];
    }
  }
  // The first group's mean magnitude as in Q, over its span of points.
  const range_mean_magnitude mean{groups[0].points.front(), groups[0].points.back(), 0.0};
  double sum = 0.0;
  for (int i = mean.first; i <= mean.last; ++i) sum += std::fabs(static_cast<double>(q[static_cast<std::size_t>(i - 1)]));
  const range_mean_magnitude stated{mean.first, mean.last, sum / (mean.last - mean.first + 1)};
  std::vector<extra_condition> rows = mean_magnitude_rows({stated}, p);
  // The first group's largest weight in Q held there by a row: the reversed start ranks it
  // in the lowest band, which the first round cannot meet.
  const std::size_t top = static_cast<std::size_t>(*std::max_element(
                              groups[0].points.begin(), groups[0].points.end(),
                              [&](int x, int y) { return quad_abs(q[x - 1]) < quad_abs(q[y - 1]); })) - 1;
  rows.push_back({std::vector<double>(q.size(), 0.0), q[top]});
  rows.back().row[top] = 1.0;

  const std::optional<band_program_result> r = grouped_band_program(sys, box, edges, least, groups, rows, p, 8, 0.01, 0.05);
  ASSERT_TRUE(r);
  std::printf("  bands found in %d rounds, margin %.4g\n", r->rounds, r->margin);
  EXPECT_GE(r->rounds, 2);
  EXPECT_NEAR(static_cast<double>(r->pcoef[top] - q[top]), 0.0, 1e-9);
  EXPECT_GT(r->margin, 0.0);
  EXPECT_LE(largest_outside(r->box, r->pcoef, range_values(sys, r->pcoef)), 1e-7);
  EXPECT_LE(largest_residual(sys, r->pcoef), 1e-8);
  for (const range_band_group& g : groups) {
    std::vector<int> counts(edges.size() + 1, 0);
    for (int point : g.points) {
      const std::size_t i = static_cast<std::size_t>(point - 1);
      EXPECT_EQ(r->pcoef[i] > 0, p[i] > 0) << point;
      EXPECT_GE(std::fabs(static_cast<double>(r->pcoef[i])), least - 1e-9) << point;
      ++counts[band_of(r->pcoef[i])];
    }
    EXPECT_EQ(counts, g.counts);
  }
  double got = 0.0;
  for (int i = stated.first; i <= stated.last; ++i) got += std::fabs(static_cast<double>(r->pcoef[static_cast<std::size_t>(i - 1)]));
  EXPECT_NEAR(got / (stated.last - stated.first + 1), stated.mean, 1e-9);
}

}  // namespace
}  // namespace quivane::datagen
