// The evaluation scheme that every constraint model follows: a kriging-type predictor, a
// linear trend plus power-exponential correlation terms over the model's sample points,
// optionally returned as offset + exp(predictor).
//
// A model is one `surrogate_model<D, N>` in static storage, filled from its built-in
// `surrogate_parameters` on first use: its arrays refer to the built-in tables, which are
// never copied. Every loop runs in the stated order and every operation is rounded once,
// so results are fixed bit for bit given libm's pow and exp.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "surrogate/model_group.h"
#include "surrogate/sample_levels.h"

namespace quivane {

// The built-in values of one model, as the generated data holds them. Arrays are column
// by column, the sample-point index varying fastest: s[(i-1) + (k-1)*N].
struct surrogate_parameters {
  int nused;
  int uselog;
  double p;
  const double* s;        // N x d
  const double* theta;    // d
  double evp;
  const double* beta;     // d + 1, beta(0) first
  double sigmasqr;
  const double* pcoef;    // N
  double offset;
  const sample_levels* levels;  // distinct values of `s`; nullptr: the plain loops
};

// Parameter set and work storage of one model with D inputs and N sample points.
// The single response index of every field is kept as an extent of one. The arrays of the
// parameter set are the built-in tables themselves (N x d, d, d + 1 and N values). The
// plain loops fill dxp whole; the distinct-value form uses its front only when the model
// forms its own terms, so a model that shares its table's terms leaves it untouched.
template <int D, int N>
struct surrogate_model {
  int loaded = 0;
  int nused[1] = {};
  int uselog[1] = {};
  double p = 0.0;
  const double* s = nullptr;
  const double* theta = nullptr;
  double evp[1] = {};
  const double* beta = nullptr;
  double sigmasqr = 0.0;
  const double* pcoef = nullptr;
  double offset[1] = {};
  double dxp[N * D] = {};
  double yj = 0.0;
  double sum = 0.0;
  // Work storage of level-coded inputs. No model has any (their range of inputs is empty),
  // so these are never set; they keep the record's shape.
  double xlev[1] = {};
  double slev[1] = {};
  double q[1] = {};
  int member = 0;  // set at load: place in the model's group, -1 where it forms its sums alone
};

// Assigns the built-in values once, in storage order; nothing is computed at load time.
template <int D, int N>
void load_surrogate(surrogate_model<D, N>& m, const surrogate_parameters& data, const model_group* group = nullptr) {
  m.loaded = 1;
  m.member = group != nullptr ? group_member(*group, data) : -1;
  m.nused[0] = data.nused;
  m.uselog[0] = data.uselog;
  m.p = data.p;
  m.s = data.s;
  m.theta = data.theta;
  m.evp[0] = data.evp;
  m.beta = data.beta;
  m.sigmasqr = data.sigmasqr;
  m.pcoef = data.pcoef;
  m.offset[0] = data.offset;
}

// The trend: every product is formed, also where beta(k) is zero.
template <int D, int N>
void add_trend(surrogate_model<D, N>& m, const double* xin) {
  m.yj = m.beta[0];
  for (int k = 0; k < D; ++k) m.yj = m.yj + m.beta[k + 1] * xin[k];
}

// One point's term; the weight is (pcoef * (1 - evp)), then times exp(-sum).
template <int D, int N>
void add_correlation_term(surrogate_model<D, N>& m, int i) {
  const double weight = m.pcoef[i] * (1.0 - m.evp[0]);
  m.yj = m.yj + weight * std::exp(-m.sum);
}

template <int D, int N>
void write_output(const surrogate_model<D, N>& m, double& gout) {
  gout = m.uselog[0] == 0 ? m.yj : m.offset[0] + std::exp(m.yj);
}

// The evaluation in its plain form: one distance term per point and input, held in dxp.
template <int D, int N>
void evaluate_surrogate_plain(surrogate_model<D, N>& m, const surrogate_parameters& data,
                              const double* xin, double& gout) {
  if (m.loaded == 0) load_surrogate(m, data);

  // Distance terms of all N points, whatever nused holds.
  for (int k = 0; k < D; ++k)
    for (int i = 0; i < N; ++i)
      m.dxp[i + k * N] = std::pow(std::fabs(xin[k] - m.s[i + k * N]), m.p);

  add_trend(m, xin);

  const int nused = m.nused[0];
  for (int i = 0; i < nused; ++i) {
    m.sum = +0.0;
    for (int k = 0; k < D; ++k) m.sum = m.sum + m.theta[k] * m.dxp[i + k * N];
    add_correlation_term(m, i);
  }

  write_output(m, gout);
}

// The products theta(k) * pow(|xin(k) - v|, p), one per distinct value v of each column:
// every pow and every product has the operands of the plain form. With a distance cache
// the terms come from the table's cache, formed again only when the input or the exponent
// differ bit for bit from those it holds; without one they are formed in the model's dxp.
template <int D, int N>
const double* level_products(surrogate_model<D, N>& m, const sample_levels& levels, const double* xin) {
  if (levels.cache == nullptr) {
    for (int k = 0; k < D; ++k)
      for (int l = levels.start[k]; l < levels.start[k + 1]; ++l)
        m.dxp[l] = m.theta[k] * std::pow(std::fabs(xin[k] - levels.value[l]), m.p);
    return m.dxp;
  }
  const distance_cache cache = levels.cache();
  const double* term = cached_distance_terms(levels, xin, D, m.p);
  for (int k = 0; k < D; ++k)
    for (int l = levels.start[k]; l < levels.start[k + 1]; ++l) cache.product[l] = m.theta[k] * term[l];
  return cache.product;
}

// The same evaluation from the distinct values of the coordinates: the products of theta
// and the distance terms are formed once per distinct value, and each point's sum adds
// them in input order, as the plain form does, so the result has the same bits.
template <int D, int N>
void evaluate_surrogate_by_levels(surrogate_model<D, N>& m, const surrogate_parameters& data,
                                  const model_group* group, const double* xin, double& gout) {
  if (m.loaded == 0) load_surrogate(m, data, group);
  if (m.member >= 0)
    if (const double* sums = group_point_sums(*group, m.member, xin, D)) {
      add_trend(m, xin);
      const int nused = m.nused[0];
      for (int i = 0; i < nused; ++i) {
        m.sum = sums[i];
        add_correlation_term(m, i);
      }
      write_output(m, gout);
      return;
    }
  const sample_levels& levels = *data.levels;
  const double* product = level_products(m, levels, xin);

  add_trend(m, xin);

  // Eight points at a time, each sum in its own register and in its own order; the terms
  // still join yj point by point.
  const auto row = [&](int i) { return levels.level + (levels.rows ? levels.rows[i] : i) * D; };
  const int nused = m.nused[0];
  int i = 0;
  for (; i + 8 <= nused; i += 8) {
    const std::uint16_t* l[8];
    for (int j = 0; j < 8; ++j) l[j] = row(i + j);
    double s[8] = {+0.0, +0.0, +0.0, +0.0, +0.0, +0.0, +0.0, +0.0};
    int k = 0;
    // Four levels of a point in one load; each sum still adds its terms in input order.
    if constexpr (std::endian::native == std::endian::little)
      for (; k + 4 <= D; k += 4) {
#pragma GCC unroll 8
        for (int j = 0; j < 8; ++j) {
          std::uint64_t w;
          std::memcpy(&w, l[j] + k, sizeof w);
          s[j] = s[j] + product[w & 0xffffu];
          s[j] = s[j] + product[(w >> 16) & 0xffffu];
          s[j] = s[j] + product[(w >> 32) & 0xffffu];
          s[j] = s[j] + product[w >> 48];
        }
      }
    for (; k < D; ++k)
#pragma GCC unroll 8
      for (int j = 0; j < 8; ++j) s[j] = s[j] + product[l[j][k]];
    for (int j = 0; j < 8; ++j) {
      m.sum = s[j];
      add_correlation_term(m, i + j);
    }
  }
  for (; i < nused; ++i) {
    const std::uint16_t* level = row(i);
    double sum = +0.0;
    for (int k = 0; k < D; ++k) sum = sum + product[level[k]];
    m.sum = sum;
    add_correlation_term(m, i);
  }

  write_output(m, gout);
}

// One evaluation at XIN (D values, read only); writes GOUT once, as the last action. A
// model of GROUP (nullptr: of none) takes its point sums from its group's quad. A build
// with QUIVANE_PLAIN_LOOPS defined evaluates by the plain loops alone, for measuring.
template <int D, int N>
void evaluate_surrogate(surrogate_model<D, N>& m, const surrogate_parameters& data, [[maybe_unused]] const model_group* group,
                        const double* xin, double& gout) {
#ifndef QUIVANE_PLAIN_LOOPS
  if (data.levels != nullptr) {
    evaluate_surrogate_by_levels(m, data, group, xin, gout);
    return;
  }
#endif
  evaluate_surrogate_plain(m, data, xin, gout);
}

template <int D, int N>
void evaluate_surrogate(surrogate_model<D, N>& m, const surrogate_parameters& data, const double* xin,
                        double& gout) {
  evaluate_surrogate(m, data, nullptr, xin, gout);
}

}  // namespace quivane
