// Greedy descent: every pass tries each move with both signs and takes the one that lowers
// the objective most, until none does. The objective is K^2 |r|^2 + sum (w_i k_i)^2, the
// metric of the lattice, with r taken through the effective steps.
#include "datagen/weights/lattice_polish.h"

#include <cmath>
#include <unordered_map>

namespace quivane::datagen {
namespace {

constexpr int most_passes = 4000;

// The effective steps of every value, each computed once: the passes try the same steps
// again and again, and where they are exact logarithms in binary128 that is most of the time.
class effect_cache {
 public:
  explicit effect_cache(const lattice_problem& pb) : pb_(pb), known_(static_cast<std::size_t>(pb.m)) {}

  double operator()(int i, long k) const {
    auto& column = known_[static_cast<std::size_t>(i)];
    const auto found = column.find(k);
    if (found != column.end()) return found->second;
    const double v = pb_.effective_step ? pb_.effective_step(i, k) : static_cast<double>(k);
    column.emplace(k, v);
    return v;
  }

 private:
  const lattice_problem& pb_;
  mutable std::vector<std::unordered_map<long, double>> known_;
};

struct state {
  const lattice_problem& pb;
  std::vector<long>& steps;
  const effect_cache& effect;
  std::vector<double> r;   // Q residuals, exact effects
  std::vector<double> fe;  // F e, e the effective steps, where a condition is quadratic

  double column(int row, int i) const { return pb.a[static_cast<std::size_t>(row) * pb.m + i]; }
  double form(int i, int j) const { return pb.quadratic_form[static_cast<std::size_t>(i) * pb.m + j]; }
  double effective(int i, long k) const { return k == 0 ? 0.0 : effect(i, k); }

  void residual() {
    r.assign(pb.q, 0.0);
    for (int row = 0; row < pb.q; ++row) r[row] = -pb.target[row];
    for (int i = 0; i < pb.m; ++i) {
      if (steps[i] == 0) continue;
      const double e = effect(i, steps[i]);
      for (int row = 0; row < pb.q; ++row) r[row] += column(row, i) * e;
    }
    if (pb.quadratic_row < 0) return;
    fe.assign(pb.m, 0.0);
    double efe = 0.0;
    for (int i = 0; i < pb.m; ++i) {
      for (int j = 0; j < pb.m; ++j) fe[i] += form(i, j) * effective(j, steps[j]);
      efe += effective(i, steps[i]) * fe[i];
    }
    r[pb.quadratic_row] += efe - pb.quadratic_offset;
  }

  // K^2 |r|^2: the objective less the step norm.
  double residual_part() const {
    double f = 0.0;
    for (double v : r) f += v * v;
    return f * pb.condition_weight * pb.condition_weight;
  }

  // The objective after adding SIGN * MOVE less the step norm now, and the residual there.
  double tried(const std::vector<long>& move, long sign, std::vector<double>& res) const {
    res = r;
    double step_change = 0.0;
    std::vector<std::pair<int, double>> changed;
    for (int i = 0; i < pb.m; ++i) {
      if (move[i] == 0) continue;
      const long from = steps[i], to = from + sign * move[i];
      const double de = effect(i, to) - (from == 0 ? 0.0 : effect(i, from));
      for (int row = 0; row < pb.q; ++row) res[row] += column(row, i) * de;
      const double w2 = pb.step_cost(i) * pb.step_cost(i);
      step_change += w2 * static_cast<double>(to) * static_cast<double>(to) -
                     w2 * static_cast<double>(from) * static_cast<double>(from);
      changed.emplace_back(i, de);
    }
    // (e + d)' F (e + d) - e' F e = 2 d' F e + d' F d.
    if (pb.quadratic_row >= 0)
      for (const auto& [i, di] : changed) {
        double fd = 0.0;
        for (const auto& [j, dj] : changed) fd += form(i, j) * dj;
        res[pb.quadratic_row] += di * (2 * fe[i] + fd);
      }
    double f = 0.0;
    for (double v : res) f += v * v;
    return f * pb.condition_weight * pb.condition_weight + step_change;
  }
};

}  // namespace

double polish_steps(const lattice_problem& pb, const std::vector<std::vector<long>>& moves, std::vector<long>& steps) {
  const effect_cache effect(pb);
  state st{pb, steps, effect, {}, {}};
  st.residual();
  std::vector<double> res;
  for (int pass = 0; pass < most_passes; ++pass) {
    double best = st.residual_part();
    std::size_t best_move = moves.size();
    long best_sign = 0;
    for (std::size_t j = 0; j < moves.size(); ++j)
      for (long sign : {1L, -1L}) {
        const double f = st.tried(moves[j], sign, res);
        if (f < best) {
          best = f;
          best_move = j;
          best_sign = sign;
        }
      }
    if (best_move == moves.size()) break;
    for (int i = 0; i < pb.m; ++i) steps[i] += best_sign * moves[best_move][i];
    st.residual();
  }
  double norm2 = 0.0;
  for (double v : st.r) norm2 += v * v;
  return std::sqrt(norm2);
}

std::vector<double> exact_residual(const lattice_problem& pb, const std::vector<long>& steps) {
  const effect_cache effect(pb);
  std::vector<long> copy = steps;
  state st{pb, copy, effect, {}, {}};
  st.residual();
  return st.r;
}

std::vector<double> effective_steps(const lattice_problem& pb, const std::vector<long>& steps) {
  const effect_cache effect(pb);
  std::vector<double> e(steps.size());
  for (int i = 0; i < pb.m; ++i) e[static_cast<std::size_t>(i)] = steps[i] == 0 ? 0.0 : effect(i, steps[i]);
  return e;
}

}  // namespace quivane::datagen
