// Each output is met through the running sum before its fixed tail: that sum must be one of
// the few doubles whose additions give the output, and it is formed here as the evaluation
// forms it, from the correlation terms at the output's input, so that a move costs no
// evaluation. A weight moves a running sum finely only after the sum's last partial value of
// a coarser ulp; before it, by that coarser unit. So the last bits of every running sum come
// from the last few free weights, whose ulps are combined, fewest first; for each
// combination, least-norm steps of aiming weights (whose ulp moves every running sum by a
// fraction of its own) carry the sums onto their doubles, which a combination with the right
// last bits reaches. The exact sum is then carried by the weights that weigh least at those
// inputs, by moves kept only where every running sum stays on its doubles. The program's
// evaluation confirms the bits.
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

constexpr int aim_rounds = 6;               // least-norm steps for one combination of last bits
constexpr double aim_reach = 0.25;          // of a running sum's ulp, by one ulp of an aiming weight
constexpr std::size_t aim_weights = 120;
constexpr double most_combinations = 1.2e5; // of the last free weights' ulps
constexpr std::size_t most_tried = 6;       // the last free weights, whose ulps are combined
constexpr std::size_t null_weights = 120;   // that carry the sum past the running sums
constexpr int sum_passes = 4;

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

// One least-norm step of the aiming weights in doubles: each running sum to the middle of its
// doubles. The rows and the weights are fixed, so their Gram matrix is inverted once.
class aim_step {
 public:
  aim_step(const lever_problem& pb, std::vector<int> aim) : pb_(pb), aim_(std::move(aim)) {
    const std::size_t q = pb.targets.size();
    const quad scale = static_cast<quad>(1.0 - pb.f.evp);
    std::vector<quad> gram(q * q, 0);
    for (std::size_t a = 0; a < q; ++a)
      for (std::size_t b = 0; b < q; ++b)
        for (int j : aim_)
          gram[a * q + b] += scale * scale * static_cast<quad>(pb.targets[a].row[static_cast<std::size_t>(j)]) *
                             pb.targets[b].row[static_cast<std::size_t>(j)];
    inverse_.assign(q * q, 0.0);
    for (std::size_t c = 0; c < q; ++c) {
      std::vector<quad> unit(q, 0);
      unit[c] = 1;
      const std::vector<quad> column = solve_small(gram, unit);
      for (std::size_t r = 0; r < q; ++r) inverse_[r * q + c] = static_cast<double>(column[r]);
    }
  }

  void apply(std::vector<double>& p) const {
    const std::size_t q = pb_.targets.size();
    std::vector<double> miss(q), lambda(q, 0.0);
    for (std::size_t r = 0; r < q; ++r) {
      const tail_target& t = pb_.targets[r];
      miss[r] = static_cast<double>((static_cast<quad>(t.want.low) + t.want.high) / 2 -
                                    static_cast<quad>(pb_.running(t, p, pb_.tail)));
    }
    for (std::size_t r = 0; r < q; ++r)
      for (std::size_t c = 0; c < q; ++c) lambda[r] += inverse_[r * q + c] * miss[c];
    for (int j : aim_) {
      const std::size_t uj = static_cast<std::size_t>(j);
      double change = 0;
      for (std::size_t r = 0; r < q; ++r) change += lambda[r] * pb_.targets[r].row[uj];
      p[uj] += change * (1.0 - pb_.f.evp);
    }
  }

 private:
  const lever_problem& pb_;
  std::vector<int> aim_;
  std::vector<double> inverse_;
};

double moved(double v, long k) {
  for (long u = 0; u < std::labs(k); ++u) v = std::nextafter(v, k > 0 ? HUGE_VAL : -HUGE_VAL);
  return v;
}

// The free weights before the tail, those that weigh least where the outputs are stated
// (their correlation terms in ulps of the running sums) first.
std::vector<int> least_weighing(const lever_problem& pb, const std::set<int>& given, const std::vector<double>& p) {
  std::vector<int> order;
  std::vector<double> weigh(p.size(), 0.0);
  for (int j = 0; j < pb.tail; ++j) {
    if (given.count(j) || p[static_cast<std::size_t>(j)] == 0) continue;
    for (const tail_target& t : pb.targets)
      weigh[static_cast<std::size_t>(j)] = std::max(weigh[static_cast<std::size_t>(j)], std::fabs(t.row[static_cast<std::size_t>(j)]) / ulp_of(t.want.low));
    order.push_back(j);
  }
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return weigh[static_cast<std::size_t>(a)] < weigh[static_cast<std::size_t>(b)]; });
  return order;
}

// The exact sum onto its value by the free weights that weigh least where the outputs are
// stated, each move kept only where every running sum stays on its doubles.
void resum_keeping_tails(const lever_problem& pb, const std::set<int>& given, std::vector<double>& p) {
  std::vector<int> order = least_weighing(pb, given, p);
  for (int j : order) {
    if (pb.sum_holds(p)) return;
    const std::size_t uj = static_cast<std::size_t>(j);
    const double original = p[uj];
    const double want = static_cast<double>(static_cast<quad>(original) + pb.sum_miss(p));
    for (int h = 0; h < 24; ++h) {
      p[uj] = h == 0 ? want : original + (want - original) / std::pow(2.0, h);
      if ((p[uj] > 0) == (original > 0) && p[uj] != 0 && pb.units_off(p) == 0) break;
      p[uj] = original;
    }
  }
}

// The exact sum onto its value by the free weights that weigh least where the outputs are
// stated, along the null space of the running sums (their misses carried to the middle of
// their doubles too), in one least-norm step.
void sum_in_null_space(const lever_problem& pb, const std::set<int>& given, std::vector<double>& p) {
  std::vector<int> order = least_weighing(pb, given, p);
  if (order.size() > null_weights) order.resize(null_weights);
  const std::size_t q = pb.targets.size() + 1;
  const quad scale = static_cast<quad>(1.0 - pb.f.evp);
  const auto row = [&](std::size_t r, int j) {
    return r + 1 == q ? quad(1) : scale * static_cast<quad>(pb.targets[r].row[static_cast<std::size_t>(j)]);
  };
  std::vector<quad> miss(q), gram(q * q, 0);
  for (std::size_t r = 0; r + 1 < q; ++r) {
    const tail_target& t = pb.targets[r];
    miss[r] = (static_cast<quad>(t.want.low) + t.want.high) / 2 - static_cast<quad>(pb.running(t, p, pb.tail));
  }
  miss[q - 1] = pb.sum_miss(p);
  for (std::size_t a = 0; a < q; ++a)
    for (std::size_t b = 0; b < q; ++b)
      for (int j : order) gram[a * q + b] += row(a, j) * row(b, j);
  const std::vector<quad> lambda = solve_small(gram, miss);
  for (int j : order) {
    quad change = 0;
    for (std::size_t r = 0; r < q; ++r) change += lambda[r] * row(r, j);
    p[static_cast<std::size_t>(j)] = static_cast<double>(static_cast<quad>(p[static_cast<std::size_t>(j)]) + change);
  }
}

}  // namespace

void fix_outputs_by_levers(const model_facts& f, const std::vector<double>& s,
                           const std::function<double(const std::vector<double>&, const double*)>& at,
                           std::vector<double>& p, std::vector<std::string>& log) {
  std::set<int> given;
  for (const given_weight& g : f.given_pcoef) given.insert(g.index - 1);
  for (int j : f.recipe.lever_indices) given.erase(j);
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
  // A move reaches a running sum through every later rounding: a weight before the sum's last
  // partial value of a coarser ulp moves it only by that coarser unit. The last free weights
  // before the tail set the last bits of every running sum; the aiming weights, whose ulp
  // moves each running sum by at most a quarter of its own, carry it onto its doubles.
  std::vector<int> late(pb.targets.size(), 0);
  for (std::size_t r = 0; r < pb.targets.size(); ++r) {
    const tail_target& t = pb.targets[r];
    double y = t.trend;
    for (int i = 0; i < pb.tail; ++i) {
      y = y + p[static_cast<std::size_t>(i)] * (1.0 - f.evp) * t.row[static_cast<std::size_t>(i)];
      if (ulp_of(y) > ulp_of(t.want.low)) late[r] = i + 1;
    }
  }
  std::vector<int> tried;
  for (int j = pb.tail - 1; j >= 0 && tried.size() < most_tried; --j)
    if (!given.count(j) && p[static_cast<std::size_t>(j)] != 0) tried.insert(tried.begin(), j);
  const auto reach_of = [&](int j) {
    double most = 0;
    for (const tail_target& t : pb.targets)
      most = std::max(most, std::fabs(t.row[static_cast<std::size_t>(j)] * ulp_of(p[static_cast<std::size_t>(j)])) / ulp_of(t.want.low));
    return most;
  };
  // Where enough free weights follow every coarser partial sum, they alone aim.
  std::vector<int> aim;
  const int last_coarse = *std::max_element(late.begin(), late.end());
  for (int j = last_coarse; j < pb.tail; ++j)
    if (!given.count(j) && p[static_cast<std::size_t>(j)] != 0) aim.push_back(j);
  if (aim.size() < pb.targets.size()) {
    aim.clear();
    for (int j = 0; j < pb.tail; ++j)
      if (!given.count(j) && p[static_cast<std::size_t>(j)] != 0 && std::find(tried.begin(), tried.end(), j) == tried.end() &&
          reach_of(j) <= aim_reach)
        aim.push_back(j);
    std::stable_sort(aim.begin(), aim.end(), [&](int a, int b) { return reach_of(a) > reach_of(b); });
    if (aim.size() > aim_weights) aim.resize(aim_weights);
  }
  if (aim.size() < pb.targets.size() || tried.empty())
    throw std::runtime_error("too few free weights to aim the outputs stated bit for bit");
  const aim_step step(pb, aim);
  std::size_t combos = 0;
  const auto aimed = [&](std::vector<double>& q) {
    for (int r = 0; r < aim_rounds; ++r) {
      if (pb.units_off(q) == 0) return true;
      step.apply(q);
    }
    return pb.units_off(q) == 0;
  };
  // Every combination of a few ulps of the last free weights, the fewest ulps first, each
  // aimed from the same weights; the first that puts every running sum on its doubles stays.
  int reach_ulps = 1;
  while (std::pow(2.0 * (reach_ulps + 1) + 1, static_cast<double>(tried.size())) <= most_combinations) ++reach_ulps;
  std::vector<std::vector<long>> boxes;
  for (std::vector<long> k(tried.size(), -reach_ulps);;) {
    boxes.push_back(k);
    std::size_t l = 0;
    for (; l < k.size() && k[l] == reach_ulps; ++l) k[l] = -reach_ulps;
    if (l == k.size()) break;
    ++k[l];
  }
  const auto size_of = [](const std::vector<long>& k) {
    long n = 0;
    for (long v : k) n += std::labs(v);
    return n;
  };
  std::stable_sort(boxes.begin(), boxes.end(), [&](const auto& a, const auto& b) { return size_of(a) < size_of(b); });
  // Levers after every coarser partial sum are finer than the running sums' ulps: their
  // combinations step by what moves a running sum by about one of its ulps, so that the
  // roundings between them fall otherwise for each.
  const bool fine = aim.size() >= pb.targets.size() && aim.front() >= last_coarse;
  std::vector<double> unit_move(tried.size(), 0.0);
  for (std::size_t l = 0; l < tried.size(); ++l) {
    double finest = HUGE_VAL;
    for (const tail_target& t : pb.targets)
      finest = std::min(finest, ulp_of(t.want.low) / std::max(std::fabs(t.row[static_cast<std::size_t>(tried[l])]), 1e-300));
    unit_move[l] = finest;
  }
  const double before = pb.units_off(p);
  const auto search = [&] {
    const std::vector<double> base = p;
    for (const std::vector<long>& k : boxes) {
      ++combos;
      std::vector<double> q = base;
      for (std::size_t l = 0; l < tried.size(); ++l) {
        const std::size_t j = static_cast<std::size_t>(tried[l]);
        q[j] = fine ? base[j] + static_cast<double>(k[l]) * unit_move[l] : moved(base[j], k[l]);
      }
      if (!aimed(q)) continue;
      p = q;
      return true;
    }
    return false;
  };
  bool met = search();
  // The sum: first along the null space of the running sums to first order, by the free
  // weights that weigh least where the outputs are stated, the outputs aimed again; then by
  // moves of single such weights, each kept only where every running sum stays on its doubles.
  for (int pass = 0; met && pb.has_sum && pass < sum_passes && !(pb.sum_holds(p) && pb.units_off(p) == 0); ++pass) {
    if (!pb.sum_holds(p)) sum_in_null_space(pb, given, p);
    met = search();
    if (met) resum_keeping_tails(pb, given, p);
  }
  std::string line = "outputs through their running sums before pcoef(";
  line.append(std::to_string(pb.tail + 1)).append("), last coarse partial sums at pcoef");
  for (int l : late) line.append(" ").append(std::to_string(l));
  line.append("; ").append(std::to_string(aim.size())).append(" aiming weights, last bits by pcoef");
  for (int j : tried) line.append(" ").append(std::to_string(j + 1));
  line.append(": ").append(shortest_decimal(before)).append(" ulps off before, ").append(shortest_decimal(pb.units_off(p)));
  line.append(" after ").append(std::to_string(combos)).append(" of ").append(std::to_string(boxes.size()));
  line.append(" combinations; sum ").append(shortest_decimal(static_cast<double>(pb.sum_miss(p)))).append(" from its stated value");
  log.push_back(line);
  bool held = met && pb.sum_holds(p);
  for (const tail_target& t : pb.targets) held = held && same_bits(at(p, t.ref->xin.data()), t.ref->value);
  if (!held)
    throw std::runtime_error("outputs stated bit for bit by levers stay " + shortest_decimal(pb.units_off(p)) +
                             " ulps off, or the sum outside its window");
}

}  // namespace quivane::datagen
