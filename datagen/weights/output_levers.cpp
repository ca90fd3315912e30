// Each output is met through the running sum before its fixed tail: that sum must be one of
// the few doubles whose additions give the output, and it is formed here as the evaluation
// forms it, from the correlation terms at the output's input, so that a move costs no
// evaluation. The levers are the free weights after the last partial sum of a coarser ulp:
// a least-norm linear step brings the running sums within a few ulps, every combination of
// a few ulps of the levers is tried, and the exact sum is carried by the weights that weigh
// least at those inputs, first along the null space of the running sums, then by moves
// kept only where every running sum stays on its doubles. The program's evaluation
// confirms the bits.
#include "datagen/weights/output_levers.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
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
constexpr double most_combinations = 3e5;  // of the levers' ulps tried at once
constexpr std::size_t most_tried = 8;       // the last levers, whose ulps are combined
constexpr std::size_t null_weights = 120;  // that carry the sum past the running sums
constexpr int sum_passes = 3;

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

}  // namespace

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
  std::vector<int> levers;
  for (int j = late; j < pb.tail; ++j)
    if (!given.count(j) && p[static_cast<std::size_t>(j)] != 0) levers.push_back(j);
  if (levers.size() < pb.targets.size())
    throw std::runtime_error("too few free weights after pcoef(" + std::to_string(late) + ") to lever the outputs stated bit for bit");
  const bool sum_wanted = pb.has_sum;
  pb.has_sum = false;
  // The weights before the levers that weigh least where the outputs are stated carry the
  // exact sum: their moves barely reach the running sums.
  std::vector<int> early;
  std::vector<double> weigh(p.size(), 0.0);
  for (int j = 0; j < late; ++j) {
    if (given.count(j)) continue;
    for (const tail_target& t : pb.targets) weigh[static_cast<std::size_t>(j)] = std::max(weigh[static_cast<std::size_t>(j)], t.row[static_cast<std::size_t>(j)] / ulp_of(t.want.low));
    early.push_back(j);
  }
  std::stable_sort(early.begin(), early.end(), [&](int a, int b) { return weigh[static_cast<std::size_t>(a)] < weigh[static_cast<std::size_t>(b)]; });
  const auto moved = [](double v, long k) {
    for (long u = 0; u < std::labs(k); ++u) v = std::nextafter(v, k > 0 ? HUGE_VAL : -HUGE_VAL);
    return v;
  };
  // Moves the sum onto its value by the least-weighing weights; with KEEP only where every
  // running sum stays on its doubles.
  const auto resum = [&](bool keep) {
    if (!sum_wanted) return;
    pb.has_sum = true;
    for (int j : early) {
      if (pb.sum_holds(p)) break;
      const std::size_t uj = static_cast<std::size_t>(j);
      const double original = p[uj];
      const double want = static_cast<double>(static_cast<quad>(original) + pb.sum_miss(p));
      for (int h = 0; h < 24; ++h) {
        p[uj] = h == 0 ? want : original + (want - original) / std::pow(2.0, h);
        if (!keep || pb.units_off(p) == 0) break;
        p[uj] = original;
      }
    }
    pb.has_sum = false;
  };
  int rounds = 0;
  for (; rounds < newton_rounds && pb.units_off(p) > 4; ++rounds) newton_step(pb, levers, p);
  const double after_newton = pb.units_off(p);
  // Every combination of a few ulps of the last levers, the fewest ulps in all kept; returns that
  // number, or -1 where none puts every running sum on its doubles.
  const std::vector<int> tried(levers.end() - static_cast<long>(std::min(levers.size(), most_tried)), levers.end());
  int reach_ulps = 1;
  while (std::pow(2.0 * (reach_ulps + 1) + 1, static_cast<double>(tried.size())) <= most_combinations) ++reach_ulps;
  int steps = 0;
  const auto box = [&] {
    std::vector<double> base(tried.size());
    for (std::size_t l = 0; l < tried.size(); ++l) base[l] = p[static_cast<std::size_t>(tried[l])];
    std::vector<long> k(tried.size(), -reach_ulps), best;
    long fewest = -1;
    for (bool more = true; more; ++steps) {
      long size = 0;
      for (std::size_t l = 0; l < tried.size(); ++l) {
        p[static_cast<std::size_t>(tried[l])] = moved(base[l], k[l]);
        size += std::labs(k[l]);
      }
      if ((fewest < 0 || size < fewest) && pb.units_off(p) == 0) {
        fewest = size;
        best = k;
      }
      more = false;
      for (std::size_t l = 0; l < tried.size() && !more; ++l) {
        if (k[l] < reach_ulps) { ++k[l]; more = true; }
        else k[l] = -reach_ulps;
      }
    }
    for (std::size_t l = 0; l < tried.size(); ++l) p[static_cast<std::size_t>(tried[l])] = fewest < 0 ? base[l] : moved(base[l], best[l]);
    return fewest;
  };
  // The sum by the least-weighing weights before the levers, in the null space of the running
  // sums to first order; the levers' ulps put the running sums back on their doubles.
  std::vector<int> nulls(early.begin(), early.begin() + static_cast<long>(std::min<std::size_t>(early.size(), null_weights)));
  const auto all_hold = [&] {
    pb.has_sum = sum_wanted;
    const bool hold = pb.units_off(p) == 0 && pb.sum_holds(p);
    pb.has_sum = false;
    return hold;
  };
  long fewest = box();
  for (int pass = 0; pass < sum_passes && sum_wanted && !all_hold(); ++pass) {
    pb.has_sum = true;
    newton_step(pb, nulls, p);
    pb.has_sum = false;
    for (int r = 0; r < newton_rounds && pb.units_off(p) > 4; ++r, ++rounds) newton_step(pb, levers, p);
    if (pb.units_off(p) > 0) fewest = box();
    resum(true);
  }
  pb.has_sum = sum_wanted;
  std::string line = "outputs through their running sums before pcoef(";
  line.append(std::to_string(pb.tail + 1)).append("), by weights after pcoef(").append(std::to_string(late));
  line.append("): ").append(std::to_string(levers.size())).append(" levers (pcoef");
  for (int j : levers) line.append(" ").append(std::to_string(j + 1));
  line.append("), ").append(shortest_decimal(after_newton)).append(" ulps off after ").append(std::to_string(rounds));
  line.append(" linear rounds, ").append(shortest_decimal(pb.units_off(p))).append(" after ").append(std::to_string(steps));
  line.append(" combinations, the fewest ").append(std::to_string(fewest)).append(" ulps; sum ");
  line.append(shortest_decimal(static_cast<double>(pb.sum_miss(p)))).append(" from its stated value");
  log.push_back(line);
  bool held = pb.sum_holds(p);
  for (const tail_target& t : pb.targets) held = held && same_bits(at(p, t.ref->xin.data()), t.ref->value);
  if (!held)
    throw std::runtime_error("outputs stated bit for bit by levers stay " + shortest_decimal(pb.units_off(p)) +
                             " ulps off, or the sum outside its window");
}

}  // namespace quivane::datagen
