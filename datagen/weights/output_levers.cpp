// Each output is met through the running sum before its fixed tail: that sum must be one of
// the few doubles whose additions give the output, and it is formed here as the evaluation
// forms it, from the correlation terms at the output's input, so that thousands of moves
// cost no evaluation. The levers move by the least-norm solution of the linear system of
// those sums and the exact sum, measured again a few rounds; single-ulp moves of the fine
// free weights then settle the last units, and the program's evaluation confirms the bits.
#include "datagen/weights/output_levers.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <set>
#include <stdexcept>

#include "datagen/emit.h"
#include "datagen/weights/dense_solver.h"
#include "datagen/weights/extended.h"
#include "datagen/weights/fixed_tail.h"
#include "datagen/weights/pcoef_conditions.h"

namespace quivane::datagen {
namespace {

constexpr int newton_rounds = 8;
constexpr double lever_reach = 4.0;    // of a lever's ulp in a running sum, of that sum's ulp
constexpr double finest_reach = 0.5;   // the same of a mover of the last ulps
constexpr int walk_steps = 400000;
constexpr unsigned long long walk_seed = 48;

double ulp_of(double v) { return std::nextafter(std::fabs(v), HUGE_VAL) - std::fabs(v); }

bool same_bits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// One output stated bit for bit: its correlation terms, its trend and the running sums
// before the fixed tail that give it.
struct tail_target {
  const reference_output* ref;
  std::vector<double> row;
  double trend;
  tail_preimage want;
};

struct lever_problem {
  const model_facts& f;
  int tail = 0;  // 0-based index of the first weight of the fixed tail
  std::vector<tail_target> targets;
  bool has_sum = false;
  double sum_target = 0, sum_close = 0;

  double running(const tail_target& t, const std::vector<double>& p, int end) const {
    double y = t.trend;
    for (int i = 0; i < end; ++i) y = y + p[static_cast<std::size_t>(i)] * (1.0 - f.evp) * t.row[static_cast<std::size_t>(i)];
    return y;
  }
  // How far the running sum lies from the doubles that give the output, in their ulps.
  double units_off(const tail_target& t, const std::vector<double>& p) const {
    const double y = running(t, p, tail);
    const double miss = y < t.want.low ? t.want.low - y : y > t.want.high ? y - t.want.high : 0.0;
    return miss / ulp_of(t.want.low);
  }
  double units_off(const std::vector<double>& p) const {
    double off = 0;
    for (const tail_target& t : targets) off += units_off(t, p);
    return off;
  }
  quad sum_miss(const std::vector<double>& p) const {
    exact_sum miss;
    miss.add(sum_target);
    for (double v : p) miss.add(-v);
    return miss.value();
  }
  bool sum_holds(const std::vector<double>& p) const { return !has_sum || quad_abs(sum_miss(p)) <= sum_close; }
};

// The condition rows over the weights: each running sum's terms, then the sum's ones.
std::vector<std::vector<double>> condition_rows(const lever_problem& pb) {
  std::vector<std::vector<double>> rows;
  for (const tail_target& t : pb.targets) rows.push_back(t.row);
  if (pb.has_sum) rows.emplace_back(static_cast<std::size_t>(pb.f.n), 1.0);
  return rows;
}

// Least-norm changes of the levers that carry every running sum to the middle of its
// doubles and the exact sum onto its stated value.
void newton_step(const lever_problem& pb, const std::vector<int>& levers, std::vector<double>& p) {
  const std::vector<std::vector<double>> rows = condition_rows(pb);
  const std::size_t q = rows.size();
  std::vector<quad> miss(q);
  for (std::size_t r = 0; r < pb.targets.size(); ++r) {
    const tail_target& t = pb.targets[r];
    miss[r] = (static_cast<quad>(t.want.low) + t.want.high) / 2 - static_cast<quad>(pb.running(t, p, pb.tail));
  }
  if (pb.has_sum) miss[q - 1] = pb.sum_miss(p);
  std::vector<quad> gram(q * q, 0);
  for (std::size_t a = 0; a < q; ++a)
    for (std::size_t b = 0; b < q; ++b)
      for (int j : levers)
        gram[a * q + b] += static_cast<quad>(rows[a][static_cast<std::size_t>(j)]) * rows[b][static_cast<std::size_t>(j)];
  const std::vector<quad> lambda = solve_small(gram, miss);
  for (int j : levers) {
    const std::size_t uj = static_cast<std::size_t>(j);
    quad change = 0;
    for (std::size_t r = 0; r < q; ++r) change += lambda[r] * rows[r][uj];
    p[uj] = static_cast<double>(static_cast<quad>(p[uj]) + change);
  }
}

// Single-ulp moves of the movers, each kept where the running sums come no farther from
// their doubles in all and the exact sum stays in its window.
int walk(const lever_problem& pb, const std::vector<int>& movers, std::vector<double>& p) {
  std::mt19937_64 rng(walk_seed);
  double off = pb.units_off(p);
  int step = 0;
  for (; step < walk_steps && off > 0; ++step) {
    const std::size_t j = static_cast<std::size_t>(movers[rng() % movers.size()]);
    const double original = p[j];
    p[j] = std::nextafter(original, rng() % 2 == 0 ? HUGE_VAL : -HUGE_VAL);
    const double trial = pb.sum_holds(p) ? pb.units_off(p) : HUGE_VAL;
    if (trial <= off) off = trial;
    else p[j] = original;
  }
  return step;
}

}  // namespace

std::vector<int> pivoted_columns(const std::vector<std::vector<double>>& rows, const std::vector<int>& candidates,
                                 int count) {
  const std::size_t q = rows.size();
  // Each candidate's column, less its projections on the columns chosen so far.
  std::vector<std::vector<long double>> left;
  for (int j : candidates) {
    std::vector<long double> c(q);
    for (std::size_t r = 0; r < q; ++r) c[r] = rows[r][static_cast<std::size_t>(j)];
    left.push_back(std::move(c));
  }
  const auto norm2 = [](const std::vector<long double>& c) {
    long double v = 0;
    for (long double x : c) v += x * x;
    return v;
  };
  std::vector<int> chosen;
  std::vector<bool> used(candidates.size(), false);
  for (int k = 0; k < count && k < static_cast<int>(candidates.size()); ++k) {
    std::size_t best = candidates.size();
    for (std::size_t c = 0; c < candidates.size(); ++c)
      if (!used[c] && (best == candidates.size() || norm2(left[c]) > norm2(left[best]))) best = c;
    const long double n2 = norm2(left[best]);
    if (n2 == 0) break;
    used[best] = true;
    chosen.push_back(candidates[best]);
    const std::vector<long double> e = left[best];
    for (std::size_t c = 0; c < candidates.size(); ++c) {
      if (used[c]) continue;
      long double dot = 0;
      for (std::size_t r = 0; r < q; ++r) dot += left[c][r] * e[r];
      for (std::size_t r = 0; r < q; ++r) left[c][r] -= dot / n2 * e[r];
    }
  }
  return chosen;
}

void fix_outputs_by_levers(const model_facts& f, const std::vector<double>& s,
                           const std::function<double(const std::vector<double>&, const double*)>& at,
                           std::vector<double>& p, std::vector<std::string>& log) {
  std::set<int> given;
  for (const given_weight& g : f.given_pcoef) given.insert(g.index - 1);
  lever_problem pb{f, 0, {}, false, 0, 0};
  pb.tail = f.n;
  while (pb.tail > 0 && given.count(pb.tail - 1)) --pb.tail;
  for (const reference_output& r : f.references) {
    if (r.kind != output_kind::exact) continue;
    tail_target t{&r, correlation_row(f, s, r.xin), trend_at(f, r.xin), {}};
    if (!same_bits(pb.running(t, p, f.n), at(p, r.xin.data())))
      throw std::runtime_error("the running sum of output " + r.name + " does not repeat the evaluation");
    std::vector<double> terms;
    for (int i = pb.tail; i < f.n; ++i) terms.push_back(p[static_cast<std::size_t>(i)] * (1.0 - f.evp) * t.row[static_cast<std::size_t>(i)]);
    t.want = preimage_through_tail(r.value, terms);
    if (!t.want.found)
      throw std::runtime_error("output " + r.name + " " + shortest_decimal(r.value) + " is out of reach of the free weights: the given weights after pcoef(" +
                               std::to_string(pb.tail) + ") give " + shortest_decimal(t.want.below) + " (" +
                               shortest_decimal((t.want.below - r.value) / ulp_of(r.value)) + " ulps) or " +
                               shortest_decimal(t.want.above) + " (+" +
                               shortest_decimal((t.want.above - r.value) / ulp_of(r.value)) + " ulps) next to it");
    pb.targets.push_back(std::move(t));
  }
  if (pb.targets.empty()) return;
  if (f.pcoef.exact_sum) {
    pb.has_sum = true;
    pb.sum_target = f.pcoef.exact_sum->value.value;
    pb.sum_close = f.pcoef.exact_sum->value.half_width / 4;
  }
  // Free weights whose ulp moves every running sum by at most LEVER_REACH of its own ulp can
  // carry the misses to within a few ulps; those within FINEST_REACH settle the rest.
  // A move reaches a running sum through every later rounding: only the weights after its
  // last partial sum of a coarser ulp than the sum's doubles reach it by their own ulps.
  int late = 0;
  for (const tail_target& t : pb.targets) {
    double y = t.trend;
    for (int i = 0; i < pb.tail; ++i) {
      y = y + p[static_cast<std::size_t>(i)] * (1.0 - f.evp) * t.row[static_cast<std::size_t>(i)];
      if (ulp_of(y) > ulp_of(t.want.low)) late = std::max(late, i + 1);
    }
  }
  std::vector<int> candidates, fine;
  for (int j = late; j < pb.tail; ++j) {
    const std::size_t uj = static_cast<std::size_t>(j);
    if (given.count(j) || p[uj] == 0) continue;
    double widest = 0;
    for (const tail_target& t : pb.targets) widest = std::max(widest, ulp_of(p[uj]) * t.row[uj] / ulp_of(t.want.low));
    if (widest <= lever_reach) candidates.push_back(j);
    if (widest <= finest_reach) fine.push_back(j);
  }
  const std::vector<int> levers = pivoted_columns(condition_rows(pb), candidates, f.recipe.output_levers);
  if (levers.size() < condition_rows(pb).size() || fine.empty())
    throw std::runtime_error("too few free weights after pcoef(" + std::to_string(late) +
                             ") are fine enough to lever the outputs stated bit for bit");
  int rounds = 0;
  for (; rounds < newton_rounds && (pb.units_off(p) > 4 || !pb.sum_holds(p)); ++rounds) newton_step(pb, levers, p);
  const double after_newton = pb.units_off(p);
  const int steps = walk(pb, fine, p);
  std::string line = "outputs through their running sums before pcoef(";
  line.append(std::to_string(pb.tail + 1)).append("), by weights after pcoef(").append(std::to_string(late));
  line.append("): ").append(std::to_string(levers.size())).append(" levers (pcoef");
  for (int j : levers) line.append(" ").append(std::to_string(j + 1));
  line.append("), ").append(shortest_decimal(after_newton)).append(" ulps off after ").append(std::to_string(rounds));
  line.append(" linear rounds, ").append(shortest_decimal(pb.units_off(p))).append(" after ").append(std::to_string(steps));
  line.append(" ulp moves of ").append(std::to_string(fine.size())).append(" fine weights; sum ");
  line.append(shortest_decimal(static_cast<double>(pb.sum_miss(p)))).append(" from its stated value");
  log.push_back(line);
  bool held = pb.sum_holds(p);
  for (const tail_target& t : pb.targets) held = held && same_bits(at(p, t.ref->xin.data()), t.ref->value);
  if (!held)
    throw std::runtime_error("outputs stated bit for bit by levers stay " + shortest_decimal(pb.units_off(p)) +
                             " ulps off, or the sum outside its window");
}

}  // namespace quivane::datagen
