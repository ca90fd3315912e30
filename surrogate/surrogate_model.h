// The evaluation scheme that every constraint model follows: a kriging-type predictor, a
// linear trend plus power-exponential correlation terms over the model's sample points,
// optionally returned as offset + exp(predictor).
//
// A model is one `surrogate_model<D, N>` in static storage (`model_record`), filled from
// its built-in `surrogate_parameters` on first use: its arrays refer to the built-in tables,
// which are never copied. Every loop runs in the stated order and every operation is
// rounded once, so results are fixed bit for bit given libm's pow and exp.
#pragma once

#include <array>
#include <cmath>

#include "surrogate/lane_outputs.h"
#include "surrogate/model_group.h"
#include "surrogate/sample_levels.h"
#include "surrogate/scheme_steps.h"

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

// Where one call's distance terms are held: the full N x d array `dxp` of the plain loops,
// or none, where they are formed per table of distinct values (the program's form).
enum class distance_storage { full, none };

// Parameter set and work storage of one model with D inputs and N sample points.
// The single response index of every field is kept as an extent of one. The arrays of the
// parameter set are the built-in tables themselves (N x d, d, d + 1 and N values). `dxp`
// comes last, so that the fields a call reads share their pages with no large array; a
// record without it is a few cache lines.
template <int D, int N, distance_storage S = distance_storage::full>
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
  double yj = 0.0;
  double sum = 0.0;
  // Work storage of level-coded inputs. No model has any (their range of inputs is empty),
  // so these are never set; they keep the record's shape.
  double xlev[1] = {};
  double slev[1] = {};
  double q[1] = {};
  int member = 0;  // set at load: place in the model's group, -1 where it forms its value alone
  std::array<double, S == distance_storage::full ? N * D : 0> dxp = {};
};

// The record a model routine holds: the program's form keeps no N x d array; a build that
// evaluates by the plain loops alone keeps it.
#ifdef QUIVANE_PLAIN_LOOPS
inline constexpr distance_storage routine_distance_storage = distance_storage::full;
#else
inline constexpr distance_storage routine_distance_storage = distance_storage::none;
#endif
template <int D, int N>
using model_record = surrogate_model<D, N, routine_distance_storage>;

// Assigns the built-in values once, in storage order; nothing is computed at load time.
template <int D, int N, distance_storage S>
void load_surrogate(surrogate_model<D, N, S>& m, const surrogate_parameters& data,
                    const model_group* group = nullptr) {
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

// The evaluation in its plain form. With `dxp`: one distance term per point and input, all
// N points' terms first; without it, each term where its point's sum adds it (the same pow
// of the same operands, so the same bits).
template <int D, int N, distance_storage S>
void evaluate_surrogate_plain(surrogate_model<D, N, S>& m, const surrogate_parameters& data, const double* xin,
                              double& gout) {
  if (m.loaded == 0) load_surrogate(m, data);
  const auto term = [&](int i, int k) {
    if constexpr (S == distance_storage::full)
      return m.dxp[i + k * N];
    else
      return std::pow(std::fabs(xin[k] - m.s[i + k * N]), m.p);
  };
  if constexpr (S == distance_storage::full)
    for (int k = 0; k < D; ++k)
      for (int i = 0; i < N; ++i) m.dxp[i + k * N] = std::pow(std::fabs(xin[k] - m.s[i + k * N]), m.p);

  m.yj = trend_value(m.beta, xin, D);
  const int nused = m.nused[0];
  for (int i = 0; i < nused; ++i) {
    m.sum = +0.0;
    for (int k = 0; k < D; ++k) m.sum = m.sum + m.theta[k] * term(i, k);
    m.yj = add_correlation_term(m.yj, m.pcoef[i], m.evp[0], m.sum);
  }
  gout = model_output(m.yj, m.uselog[0], m.offset[0]);
}

// The distance terms pow(|xin(k) - v|, p) of every distinct value v of LEVELS: the table's
// cache where it has one, else formed in the record's dxp; nullptr for a record without it
// and for a table in another's term space without a cache.
template <int D, int N, distance_storage S>
const double* level_terms(surrogate_model<D, N, S>& m, const sample_levels& levels, const double* xin) {
  if (levels.cache != nullptr) return cached_distance_terms(levels, xin, D, m.p);
  if constexpr (S == distance_storage::full) {
    if (levels.shared != nullptr) return nullptr;
    for (int k = 0; k < D; ++k)
      for (int l = levels.start[k]; l < levels.start[k + 1]; ++l)
        m.dxp[l] = std::pow(std::fabs(xin[k] - levels.value[l]), m.p);
    return m.dxp.data();
  }
  return nullptr;
}

// The same evaluation from the distinct values of the coordinates: one distance term per
// distinct value, and each point's sum adding theta(k) times its terms in input order, as
// the plain form does, so the result has the same bits. A model of a group takes its value
// from its group's pass; one alone forms a pass of its own.
template <int D, int N, distance_storage S>
void evaluate_surrogate_by_levels(surrogate_model<D, N, S>& m, const surrogate_parameters& data,
                                  const model_group* group, const double* xin, double& gout) {
  if (m.loaded == 0) load_surrogate(m, data, group);
  if (m.member >= 0)
    if (const double* value = group_output(*group, m.member, xin, D)) {
      gout = *value;
      return;
    }
  const sample_levels& levels = *data.levels;
  const lane_model own = {m.nused[0], m.uselog[0], m.theta, m.evp[0], m.beta, m.pcoef, m.offset[0], levels.rows};
  if (const double* term = level_terms(m, levels, xin))
    if (lane_outputs(levels, term, xin, D, &own, 1, &gout)) return;
  evaluate_surrogate_plain(m, data, xin, gout);
}

// One evaluation at XIN (D values, read only); writes GOUT once, as the last action. A
// model of GROUP (nullptr: of none) takes its value from its group's pass. A build with
// QUIVANE_PLAIN_LOOPS defined evaluates by the plain loops alone, for measuring.
template <int D, int N, distance_storage S>
void evaluate_surrogate(surrogate_model<D, N, S>& m, const surrogate_parameters& data,
                        [[maybe_unused]] const model_group* group, const double* xin, double& gout) {
#ifndef QUIVANE_PLAIN_LOOPS
  if (data.levels != nullptr) {
    evaluate_surrogate_by_levels(m, data, group, xin, gout);
    return;
  }
#endif
  evaluate_surrogate_plain(m, data, xin, gout);
}

template <int D, int N, distance_storage S>
void evaluate_surrogate(surrogate_model<D, N, S>& m, const surrogate_parameters& data, const double* xin,
                        double& gout) {
  evaluate_surrogate(m, data, nullptr, xin, gout);
}

}  // namespace quivane
