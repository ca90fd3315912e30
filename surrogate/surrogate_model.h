// The evaluation scheme that every constraint model follows: a kriging-type predictor, a
// linear trend plus power-exponential correlation terms over the model's sample points,
// optionally returned as offset + exp(predictor).
//
// A model is one `surrogate_model<D, N>` in static storage, filled from its built-in
// `surrogate_parameters` on first use. Every loop runs in the stated order and every
// operation is rounded once, so results are fixed bit for bit given libm's pow and exp.
#pragma once

#include <algorithm>
#include <cmath>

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
// The single response index of every field is kept as an extent of one.
template <int D, int N>
struct surrogate_model {
  int loaded = 0;
  int nused[1] = {};
  int uselog[1] = {};
  double p = 0.0;
  double s[N * D] = {};
  double theta[D] = {};
  double evp[1] = {};
  double beta[D + 1] = {};
  double sigmasqr = 0.0;
  double pcoef[N] = {};
  double offset[1] = {};
  double dxp[N * D] = {};
  double yj = 0.0;
  double sum = 0.0;
  // Work storage of level-coded inputs. No model has any (their range of inputs is empty),
  // so these are never set; they keep the record's shape.
  double xlev[1] = {};
  double slev[1] = {};
  double q[1] = {};
};

// Assigns the built-in values once, in storage order; nothing is computed at load time.
template <int D, int N>
void load_surrogate(surrogate_model<D, N>& m, const surrogate_parameters& data) {
  m.loaded = 1;
  m.nused[0] = data.nused;
  m.uselog[0] = data.uselog;
  m.p = data.p;
  std::copy(data.s, data.s + N * D, m.s);
  std::copy(data.theta, data.theta + D, m.theta);
  m.evp[0] = data.evp;
  std::copy(data.beta, data.beta + D + 1, m.beta);
  m.sigmasqr = data.sigmasqr;
  std::copy(data.pcoef, data.pcoef + N, m.pcoef);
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

// The same evaluation with one distance term per distinct coordinate value, held at the
// front of dxp's storage: every term is the pow of the same operands as in the plain form
// and every sum keeps its order, so the result has the same bits.
template <int D, int N>
void evaluate_surrogate_by_levels(surrogate_model<D, N>& m, const surrogate_parameters& data,
                                  const double* xin, double& gout) {
  if (m.loaded == 0) load_surrogate(m, data);
  const sample_levels& levels = *data.levels;

  for (int k = 0; k < D; ++k)
    for (int l = levels.start[k]; l < levels.start[k + 1]; ++l)
      m.dxp[l] = std::pow(std::fabs(xin[k] - levels.value[l]), m.p);

  add_trend(m, xin);

  // Four points at a time, each sum in its own register and in its own order; the terms
  // still join yj point by point.
  const int nused = m.nused[0];
  int i = 0;
  for (; i + 4 <= nused; i += 4) {
    const std::uint16_t* l0 = levels.level + i * D;
    const std::uint16_t* l1 = l0 + D;
    const std::uint16_t* l2 = l1 + D;
    const std::uint16_t* l3 = l2 + D;
    double s0 = +0.0, s1 = +0.0, s2 = +0.0, s3 = +0.0;
    for (int k = 0; k < D; ++k) {
      const double t = m.theta[k];
      s0 = s0 + t * m.dxp[l0[k]];
      s1 = s1 + t * m.dxp[l1[k]];
      s2 = s2 + t * m.dxp[l2[k]];
      s3 = s3 + t * m.dxp[l3[k]];
    }
    const double sums[4] = {s0, s1, s2, s3};
    for (int j = 0; j < 4; ++j) {
      m.sum = sums[j];
      add_correlation_term(m, i + j);
    }
  }
  for (; i < nused; ++i) {
    const std::uint16_t* level = levels.level + i * D;
    double sum = +0.0;
    for (int k = 0; k < D; ++k) sum = sum + m.theta[k] * m.dxp[level[k]];
    m.sum = sum;
    add_correlation_term(m, i);
  }

  write_output(m, gout);
}

// One evaluation at XIN (D values, read only); writes GOUT once, as the last action.
template <int D, int N>
void evaluate_surrogate(surrogate_model<D, N>& m, const surrogate_parameters& data,
                        const double* xin, double& gout) {
  if (data.levels != nullptr)
    evaluate_surrogate_by_levels(m, data, xin, gout);
  else
    evaluate_surrogate_plain(m, data, xin, gout);
}

}  // namespace quivane
