// The lattice has one row per candidate value, (S e_i, round(S c A e_i)), so that a lattice
// vector is (S m, S c A m) and its distance to (0, S c target) weighs grid steps against
// residual units (c the condition weight). S makes the rounding of A to integers
// negligible. nearest-plane rounding on the BKZ-reduced basis gives a first close vector;
// the embedding of what it leaves, reduced once more, usually finds a closer one. Where the
// columns are only tangents, the rows of the reduced basis then polish it on exact effects.
// Steps that cost more than others have the rows (S w_i e_i, ...), w_i their weight. A
// condition quadratic in the steps is polished as it is, then refined by lattices on its
// tangent at the steps found.
#include "datagen/weights/lattice_step.h"
#include "datagen/weights/lattice_polish.h"

#include <cmath>
#include <cstdlib>
#include <mutex>
#include <stdexcept>

#include <fplll.h>

namespace quivane::datagen {
namespace {

constexpr double scale_s = 4096.0;

using int_matrix = fplll::ZZ_mat<mpz_t>;
using real_rows = std::vector<std::vector<long double>>;

// The identity part of row I: S, or S times the step's weight, to an integer.
double diagonal(const lattice_problem& pb, int i) {
  return pb.step_weight.empty() ? scale_s : static_cast<double>(std::llround(scale_s * pb.step_cost(i)));
}

int_matrix build_basis(const lattice_problem& pb) {
  int_matrix b(pb.m, pb.m + pb.q);
  for (int i = 0; i < pb.m; ++i) {
    b[i][i] = static_cast<long>(diagonal(pb, i));
    for (int r = 0; r < pb.q; ++r) {
      const double v = scale_s * pb.condition_weight * pb.a[static_cast<std::size_t>(r) * pb.m + i];
      b[i][pb.m + r] = static_cast<long>(std::llround(v));
    }
  }
  return b;
}

real_rows to_real(const int_matrix& b) {
  real_rows out(b.get_rows(), std::vector<long double>(b.get_cols()));
  for (int i = 0; i < b.get_rows(); ++i)
    for (int c = 0; c < b.get_cols(); ++c) out[i][c] = static_cast<long double>(b[i][c].get_d());
  return out;
}

// fplll's enumeration runs on one thread pool of the library's own, which BKZ reductions
// begun at once from the generator's model threads corrupt (a crash inside BKZ): one at a
// time. Each reduction depends on its own matrix alone, so the results are those of a
// serial run.
// TOURS > 0 stops BKZ after that many tours, where it has not stopped improving before.
void reduce(int_matrix& b, int block_size, int tours) {
  if (fplll::lll_reduction(b) != fplll::RED_SUCCESS) throw std::runtime_error("LLL reduction failed");
  if (block_size <= 2) return;
  static std::mutex one_at_a_time;
  const std::lock_guard<std::mutex> hold(one_at_a_time);
  std::vector<fplll::Strategy> strategies;
  const fplll::BKZParam param(block_size, strategies, fplll::LLL_DEF_DELTA,
                              fplll::BKZ_AUTO_ABORT | (tours > 0 ? fplll::BKZ_MAX_LOOPS : 0), std::max(tours, 0));
  const int status = fplll::bkz_reduction(&b, nullptr, param, fplll::FT_DEFAULT, 0);
  if (status != fplll::RED_SUCCESS && status != fplll::RED_BKZ_LOOPS_LIMIT)
    throw std::runtime_error("BKZ reduction failed");
}

long double dot(const std::vector<long double>& x, const std::vector<long double>& y) {
  long double s = 0;
  for (std::size_t c = 0; c < x.size(); ++c) s += x[c] * y[c];
  return s;
}

// nearest-plane rounding, with the Gram-Schmidt vectors in long double; returns the
// lattice vector.
std::vector<long double> nearest_plane(const real_rows& b, std::vector<long double> t) {
  const std::size_t rows = b.size();
  real_rows bs = b;
  std::vector<long double> norm2(rows);
  for (std::size_t i = 0; i < rows; ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      const long double mu = dot(b[i], bs[j]) / norm2[j];
      for (std::size_t c = 0; c < t.size(); ++c) bs[i][c] -= mu * bs[j][c];
    }
    norm2[i] = dot(bs[i], bs[i]);
    if (norm2[i] == 0) throw std::runtime_error("lattice basis is not independent");
  }
  std::vector<long double> v(t.size(), 0);
  for (std::size_t i = rows; i-- > 0;) {
    const long double k = std::round(dot(t, bs[i]) / norm2[i]);
    for (std::size_t c = 0; c < t.size(); ++c) {
      t[c] -= k * b[i][c];
      v[c] += k * b[i][c];
    }
  }
  return v;
}

long double distance2(const std::vector<long double>& v, const std::vector<long double>& t) {
  long double s = 0;
  for (std::size_t c = 0; c < t.size(); ++c) s += (v[c] - t[c]) * (v[c] - t[c]);
  return s;
}

// The embedding of the difference D = t - v: the rows of B and (D, mu). A reduced row
// (x, +-mu) gives the lattice vector v + D -+ x, closer to t than v when x is shorter than D.
std::vector<long double> embedding_step(const int_matrix& b, const std::vector<long double>& v,
                                        const std::vector<long double>& t, int block_size, int tours) {
  const int rows = b.get_rows(), cols = b.get_cols();
  const double mu = scale_s;
  int_matrix e(rows + 1, cols + 1);
  for (int i = 0; i < rows; ++i)
    for (int c = 0; c < cols; ++c) e[i][c] = b[i][c];
  for (int c = 0; c < cols; ++c) e[rows][c] = static_cast<long>(std::llround(static_cast<double>(t[c] - v[c])));
  e[rows][cols] = static_cast<long>(mu);
  reduce(e, block_size, tours);
  std::vector<long double> best = v;
  long double best_d = distance2(v, t);
  for (int i = 0; i <= rows; ++i) {
    const double last = e[i][cols].get_d();
    if (std::fabs(last) != mu) continue;
    const long double sign = last > 0 ? 1 : -1;
    std::vector<long double> w(cols);
    for (int c = 0; c < cols; ++c)
      w[c] = v[c] + static_cast<long double>(std::llround(static_cast<double>(t[c] - v[c]))) -
             sign * static_cast<long double>(e[i][c].get_d());
    const long double d = distance2(w, t);
    if (d < best_d) {
      best_d = d;
      best = std::move(w);
    }
  }
  return best;
}

lattice_result steps_of(const lattice_problem& pb, const std::vector<long double>& v) {
  lattice_result out;
  out.steps.resize(pb.m);
  for (int i = 0; i < pb.m; ++i) {
    out.steps[i] = std::lround(static_cast<double>(v[i] / diagonal(pb, i)));
    out.largest_step = std::max(out.largest_step, std::labs(out.steps[i]));
  }
  double norm2 = 0.0;
  for (int r = 0; r < pb.q; ++r) {
    double s = -pb.target[r];
    for (int i = 0; i < pb.m; ++i)
      s += pb.a[static_cast<std::size_t>(r) * pb.m + i] * static_cast<double>(out.steps[i]);
    norm2 += s * s;
  }
  out.residual_norm = std::sqrt(norm2);
  return out;
}

}  // namespace

// A step of STEPS bends the conditions by about beta STEPS^2, beta from the bend at STEPS and
// the column's norm; the weight sqrt(1 + (K beta STEPS)^2) prices that in the lattice's metric.
std::vector<double> curvature_step_weights(const lattice_problem& pb, int steps) {
  std::vector<double> weight(static_cast<std::size_t>(pb.m));
  const double k = static_cast<double>(steps);
  for (int c = 0; c < pb.m; ++c) {
    double norm2 = 0.0;
    for (int r = 0; r < pb.q; ++r) {
      const double v = pb.a[static_cast<std::size_t>(r) * pb.m + c];
      norm2 += v * v;
    }
    const double beta = std::fabs(pb.effective_step(c, steps) - k) / (k * k) * std::sqrt(norm2);
    const double priced = pb.condition_weight * beta * k;
    weight[static_cast<std::size_t>(c)] = std::sqrt(1.0 + priced * priced);
  }
  return weight;
}

namespace {

constexpr int quadratic_refinements = 4;

// The reduced basis of PB and the close vector that nearest-plane rounding and one embedding
// find, as steps; B is left reduced.
lattice_result linear_close(const lattice_problem& pb, int_matrix& b) {
  b = build_basis(pb);
  reduce(b, pb.block_size, pb.bkz_tours);
  std::vector<long double> t(static_cast<std::size_t>(pb.m + pb.q), 0);
  for (int r = 0; r < pb.q; ++r)
    t[static_cast<std::size_t>(pb.m + r)] = scale_s * pb.condition_weight * pb.target[r];
  const std::vector<long double> v = nearest_plane(to_real(b), t);
  lattice_result out = steps_of(pb, embedding_step(b, v, t, pb.block_size, pb.bkz_tours));
  out.linear_residual = out.residual_norm;
  return out;
}

// The reduced rows are short lattice vectors: few small steps, small residual change.
std::vector<std::vector<long>> moves_of(const lattice_problem& pb, const int_matrix& b) {
  std::vector<std::vector<long>> moves;
  for (int i = 0; i < b.get_rows(); ++i) {
    std::vector<long> mv(pb.m);
    bool any = false;
    for (int c = 0; c < pb.m; ++c) {
      mv[c] = std::lround(b[i][c].get_d() / diagonal(pb, c));
      any = any || mv[c] != 0;
    }
    if (any) moves.push_back(std::move(mv));
  }
  return moves;
}

// Rows whose squared norm for steps k is k' F k: the rows of C' for the lower factor C of
// the semidefinite form F, pivots that vanish left out.
std::vector<std::vector<double>> form_rows(const lattice_problem& pb) {
  const std::size_t m = static_cast<std::size_t>(pb.m);
  const std::vector<double>& f = pb.quadratic_form;
  std::vector<long double> c(m * m, 0);
  for (std::size_t j = 0; j < m; ++j) {
    long double diag = f[j * m + j];
    for (std::size_t k = 0; k < j; ++k) diag -= c[j * m + k] * c[j * m + k];
    if (!(diag > 1e-24L * f[j * m + j])) continue;
    c[j * m + j] = std::sqrt(diag);
    for (std::size_t i = j + 1; i < m; ++i) {
      long double v = f[i * m + j];
      for (std::size_t k = 0; k < j; ++k) v -= c[i * m + k] * c[j * m + k];
      c[i * m + j] = v / c[j * m + j];
    }
  }
  std::vector<std::vector<double>> rows(m, std::vector<double>(m));
  for (std::size_t r = 0; r < m; ++r)
    for (std::size_t i = 0; i < m; ++i) rows[r][i] = static_cast<double>(c[i * m + r]);
  return rows;
}

// Newton on the lattice for a quadratic condition: its tangent at the steps found, the close
// vector of the residual they leave, added and polished; kept where the exact residual falls.
// That lattice weighs the second-order part of its own steps too (its rows of the form), so
// that the tangent holds for them.
void refine_quadratic(const lattice_problem& pb, lattice_result& out) {
  const std::vector<std::vector<double>> rows = form_rows(pb);
  for (int round = 0; round < quadratic_refinements; ++round) {
    const std::vector<double> r = exact_residual(pb, out.steps);
    const std::vector<double> e = effective_steps(pb, out.steps);
    lattice_problem d = pb;
    d.quadratic_row = -1;
    d.effective_step = nullptr;
    for (int i = 0; i < pb.m; ++i) {
      double fe = 0.0;
      for (int j = 0; j < pb.m; ++j) fe += pb.quadratic_form[static_cast<std::size_t>(i) * pb.m + j] * e[j];
      d.a[static_cast<std::size_t>(pb.quadratic_row) * pb.m + i] += 2 * fe;
    }
    for (int row = 0; row < pb.q; ++row) d.target[row] = -r[row];
    for (const std::vector<double>& row : rows) {
      d.a.insert(d.a.end(), row.begin(), row.end());
      d.target.push_back(0.0);
    }
    d.q += static_cast<int>(rows.size());
    int_matrix b;
    const lattice_result delta = linear_close(d, b);
    std::vector<long> steps = out.steps;
    for (int i = 0; i < pb.m; ++i) steps[i] += delta.steps[i];
    const double norm = polish_steps(pb, moves_of(d, b), steps);
    if (!(norm < out.residual_norm)) break;
    out.steps = std::move(steps);
    out.residual_norm = norm;
  }
}

}  // namespace

lattice_result closest_steps(const lattice_problem& pb) {
  int_matrix b;
  lattice_result out = linear_close(pb, b);
  if (!pb.effective_step && pb.quadratic_row < 0) return out;
  out.residual_norm = polish_steps(pb, moves_of(pb, b), out.steps);
  if (pb.quadratic_row >= 0) refine_quadratic(pb, out);
  out.largest_step = 0;
  for (long k : out.steps) out.largest_step = std::max(out.largest_step, std::labs(k));
  return out;
}

}  // namespace quivane::datagen
