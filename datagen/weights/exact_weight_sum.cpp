/*
 * Settles the last bits of the weights so that stated outputs and a stated sum are met exactly.
 * One step works on the binary128 weights and may shrink a single weight to give it a finer unit;
 * the others move binary64 weights by whole units of their form. Outputs are repaired one at a
 * time, each through one weight, and where that fails a random walk moves many weights for all the
 * outputs at once. The sum is closed by moves that a caller's predicate may refuse. Given weights
 * are never moved, and a target that stays out of reach ends in std::runtime_error.
 */
#include "datagen/weights/exact_weight_sum.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <random>
#include <cmath>
#include <set>
#include <stdexcept>

#include "datagen/emit.h"
#include "datagen/weights/extended.h"
#include "datagen/weights/pcoef_conditions.h"

namespace quivane::datagen {
namespace {

constexpr int passes = 4;
constexpr int walk_steps = 20000;     // unit moves of the joint walk onto the exact outputs
constexpr unsigned long long walk_seed = 32;
constexpr int fine_rounds = 4;        // passes over the outputs stated bit for bit
constexpr std::size_t fine_weights = 200;  // weights tried for one output
constexpr long fine_width = 16;       // units tried either side of the guess
constexpr int halvings = 24;        // of a move that disturbs an output, before the next weight
constexpr double largest_move = 0x1p20;  // units of one weight at a time

// Adds up the distances of the outputs from their stated values, each in units of that value's
// last place, so that large and small outputs count alike.
double units_off(const std::vector<const reference_output*>& exact,
                 const std::function<double(const std::vector<double>&, const double*)>& at, const std::vector<double>& p) {
  double off = 0;
  for (const reference_output* r : exact) {
    const double unit = std::nextafter(std::fabs(r->value), HUGE_VAL) - std::fabs(r->value);
    off += std::fabs(at(p, r->xin.data()) - r->value) / unit;
  }
  return off;
}

// Unit moves of the free weights whose unit moves every such output by less than a unit in
// its last place, each kept where the outputs come no farther from their stated doubles in
// all: the roundings of the predictors' sums settle onto every stated double at once.
void walk_to_exact_outputs(const model_facts& f, const std::vector<double>& s,
                           const std::function<double(const std::vector<double>&, const double*)>& at,
                           const weight_form& form, const std::vector<const reference_output*>& exact,
                           const std::set<int>& given, std::vector<double>& p, std::vector<std::string>& log) {
  // The most that one unit of each weight shifts an output, in units of that output's last place:
  // a weight unit of 2^-52 at correlation 0.5, against an output unit of 2^-52, gives 0.5. It is
  // computed once, from the weights the walk starts with.
  std::vector<double> reach(p.size(), 0.0);
  for (const reference_output* r : exact) {
    const std::vector<double> row = correlation_row(f, s, r->xin);
    const double unit = std::nextafter(std::fabs(r->value), HUGE_VAL) - std::fabs(r->value);
    for (int j = 0; j < f.n; ++j)
      reach[static_cast<std::size_t>(j)] = std::max(reach[static_cast<std::size_t>(j)], form.unit(p[static_cast<std::size_t>(j)]) * row[static_cast<std::size_t>(j)] / unit);
  }
  std::vector<int> movers;
  // Left out are weights whose unit is worth a whole output unit or more, too coarse to settle a
  // last bit, and those worth a twentieth or less, which would seldom change a rounding.
  for (int j = 0; j < f.n; ++j)
    if (!given.count(j) && reach[static_cast<std::size_t>(j)] > 0.05 && reach[static_cast<std::size_t>(j)] < 1.0) movers.push_back(j);
  if (movers.empty()) throw std::runtime_error("no weight moves the outputs stated bit for bit finely");
  // The fixed seed, with draws taken by remainder rather than through a library distribution,
  // makes the walk repeat the same sequence of draws on each run.
  std::mt19937_64 rng(walk_seed);
  double off = units_off(exact, at, p);
  int steps = 0;
  for (; steps < walk_steps && off > 0; ++steps) {
    const std::size_t j = static_cast<std::size_t>(movers[rng() % movers.size()]);
    const double original = p[j];
    p[j] = form.moved(original, rng() % 2 == 0 ? 1 : -1);
    const double trial = units_off(exact, at, p);
    // A move that leaves the total unchanged is kept too, so the walk can cross stretches where
    // rounding hides single moves; the total never rises.
    if (trial <= off) off = trial;
    else p[j] = original;
  }
  if (off > 0)
    throw std::runtime_error("outputs stated bit for bit stay " + shortest_decimal(off) + " units off after " +
                             std::to_string(steps) + " unit moves of " + std::to_string(movers.size()) + " weights");
  log.push_back("outputs stated bit for bit, jointly, after " + std::to_string(steps) + " unit moves of " +
                std::to_string(movers.size()) + " weights");
}

}  // namespace

void make_room_for_exact_sum(const model_facts& f, std::vector<quad>& p) {
  if (!f.pcoef.exact_sum || f.pcoef.exact_sum->value.half_width != 0) return;
  const double target = f.pcoef.exact_sum->value.value;
  // Zero has no lowest set bit, and the loop below that strips trailing zeros would not end on it.
  if (target == 0) return;
  // The lowest bit of the target: its integer mantissa's trailing zeros above its unit.
  int e = 0;
  // For a target of 1.5, m is 0.75 and e is 1, so the mantissa is 3 * 2^51 and lowest starts at
  // -52. Stripping 51 zeros leaves 3 and raises lowest to -1, since 1.5 is 3 * 2^-1.
  const double m = std::frexp(std::fabs(target), &e);
  long long mantissa = std::llround(std::ldexp(m, 53));
  int lowest = e - 53;
  for (; mantissa % 2 == 0; mantissa /= 2) ++lowest;
  // A weight below 2^(lowest + 53) has a unit of 2^lowest or finer.
  const double fine = std::ldexp(1.0, lowest + 53);
  std::set<int> given;
  for (const given_weight& g : f.given_pcoef) given.insert(g.index - 1);
  int smallest = -1;
  for (int i = 0; i < static_cast<int>(p.size()); ++i)
    if (!given.count(i) && (smallest < 0 || quad_abs(p[i]) < quad_abs(p[smallest]))) smallest = i;
  if (smallest < 0 || quad_abs(p[smallest]) < fine) return;
  // Between a quarter and a half of the bound, a double has a unit of half the target's lowest
  // bit, which leaves one bit to spare. The weight keeps its sign.
  p[smallest] = (p[smallest] < 0 ? -0.375 : 0.375) * fine;
}

double exact_sum_miss(const std::vector<double>& pcoef, double target) {
  exact_sum miss;
  miss.add(target);
  for (double v : pcoef) miss.add(-v);
  return miss.value();
}

void fix_exact_outputs_finely(const model_facts& f, const std::vector<double>& s,
                              const std::function<double(const std::vector<double>&, const double*)>& at,
                              const weight_form& form, std::vector<double>& p, std::vector<std::string>& log) {
  std::vector<const reference_output*> exact;
  for (const reference_output& r : f.references)
    if (r.kind == output_kind::exact) exact.push_back(&r);
  const auto holds = [&](const reference_output* r, const std::vector<double>& q) {
    return std::bit_cast<std::uint64_t>(at(q, r->xin.data())) == std::bit_cast<std::uint64_t>(r->value);
  };
  std::set<int> given;
  for (const given_weight& g : f.given_pcoef) given.insert(g.index - 1);
  for (int round = 0; round < fine_rounds; ++round) {
    bool all = true;
    for (const reference_output* r : exact) {
      if (holds(r, p)) continue;
      all = false;
      // Only outputs that hold at this moment are protected; one that is already off may move
      // further and gets its own turn.
      std::vector<const reference_output*> kept;
      for (const reference_output* o : exact)
        if (o != r && holds(o, p)) kept.push_back(o);
      const std::vector<double> row = correlation_row(f, s, r->xin);
      const double half_unit = (std::nextafter(std::fabs(r->value), HUGE_VAL) - std::fabs(r->value)) / 2;
      std::vector<int> order;
      std::vector<double> step(p.size(), 0.0);
      for (int j = 0; j < f.n; ++j) {
        if (given.count(j)) continue;
        step[static_cast<std::size_t>(j)] = form.unit(p[static_cast<std::size_t>(j)]) * row[static_cast<std::size_t>(j)];
        if (step[static_cast<std::size_t>(j)] > 0) order.push_back(j);
      }
      // A move reaches the output through every later rounding of the predictor's sum: the
      // weights after its last partial sum far above the output first.
      int late = 0;
      double y = trend_at(f, r->xin);
      for (int i = 0; i < f.n; ++i) {
        y = y + p[static_cast<std::size_t>(i)] * row[static_cast<std::size_t>(i)];
        if (std::fabs(y) > 2 * std::fabs(r->value)) late = i + 1;
      }
      // Near half a unit of this output, and far below half a unit of those that hold.
      std::vector<double> score(p.size(), 0.0);
      // The score is zero when a unit move shifts the output by exactly half its last place, and
      // it grows equally for a step twice or half as large.
      for (int j : order) score[static_cast<std::size_t>(j)] = std::fabs(std::log(step[static_cast<std::size_t>(j)] / half_unit));
      for (const reference_output* o : kept) {
        const std::vector<double> other = correlation_row(f, s, o->xin);
        const double half_other = (std::nextafter(std::fabs(o->value), HUGE_VAL) - std::fabs(o->value)) / 2;
        for (int j : order) {
          const std::size_t uj = static_cast<std::size_t>(j);
          const double reach = form.unit(p[uj]) * other[uj] / half_other;
          if (reach > 0.25) score[uj] += std::log(4 * reach);
        }
      }
      std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if ((a >= late) != (b >= late)) return a >= late;
        return score[static_cast<std::size_t>(a)] < score[static_cast<std::size_t>(b)];
      });
      // The miss is measured in the predictor, where the weights act linearly; for a log model
      // that is the log of the ratio of the two outputs, each less the offset.
      const double miss = f.uselog == 0 ? r->value - at(p, r->xin.data())
                                        : std::log((r->value - f.offset) / (at(p, r->xin.data()) - f.offset));
      bool fixed = false;
      for (std::size_t t = 0; t < order.size() && t < fine_weights && !fixed; ++t) {
        const std::size_t j = static_cast<std::size_t>(order[t]);
        const double original = p[j];
        const long guess = std::lround(std::clamp(miss / step[j], -1e6, 1e6));
        for (long w = 0; w <= 2 * fine_width && !fixed; ++w) {
          // The offsets from the guess run 0, -1, 1, -2, 2 and so on to 16, so the counts nearest
          // the guess are tried first.
          p[j] = form.moved(original, guess + (w % 2 == 0 ? w / 2 : -(w + 1) / 2));
          fixed = holds(r, p) && std::all_of(kept.begin(), kept.end(), [&](const reference_output* o) { return holds(o, p); });
        }
        if (!fixed) p[j] = original;
        else log.push_back("output " + r->name + " " + shortest_decimal(r->value) + " bit for bit by pcoef(" +
                           std::to_string(j + 1) + "), finely");
      }
      // None of the weights tried repairs this output alone, so all the exact outputs go to the
      // joint walk. It throws unless it brings their total distance to zero, so no further round
      // follows.
      if (!fixed) {
        walk_to_exact_outputs(f, s, at, form, exact, given, p, log);
        return;
      }
    }
    if (all) return;
  }
  throw std::runtime_error("outputs stated bit for bit disturb each other, finely");
}

void fix_exact_weight_sum(const model_facts& f, const std::vector<double>& s, double target, const weight_form& form,
                          const std::function<bool(const std::vector<double>&)>& keep, std::vector<double>& p,
                          std::vector<std::string>& log) {
  if (exact_sum_miss(p, target) == 0) return;
  // How much each point weighs at the inputs of the outputs stated bit for bit.
  std::vector<double> weight(static_cast<std::size_t>(f.n), 0.0);
  for (const reference_output& r : f.references) {
    if (r.kind != output_kind::exact) continue;
    const std::vector<double> row = correlation_row(f, s, r.xin);
    for (std::size_t i = 0; i < weight.size(); ++i) weight[i] = std::max(weight[i], row[i]);
  }
  std::set<int> given;
  for (const given_weight& g : f.given_pcoef) given.insert(g.index - 1);
  std::vector<int> order;
  for (int i = 0; i < f.n; ++i)
    if (!given.count(i)) order.push_back(i);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return weight[a] < weight[b]; });
  int moves = 0;
  for (int pass = 0; pass < passes; ++pass)
    for (const int j : order) {
      const double miss = exact_sum_miss(p, target);
      if (miss == 0) {
        log.push_back("exact sum " + shortest_decimal(target) + " to the last bit after " + std::to_string(moves) +
                      " moves");
        return;
      }
      const std::size_t uj = static_cast<std::size_t>(j);
      const double original = p[uj];
      // The miss is positive when the sum is short, so k carries the sign of the move needed.
      // Truncation keeps the move from overshooting: a miss of 5.7 units tries 5, then 2, then 1
      // while keep refuses. A miss below one unit gives k = 0 and leaves this weight alone, for a
      // finer one to close.
      for (double k = std::clamp(std::trunc(miss / form.unit(original)), -largest_move, largest_move), h = 0; k != 0 && h < halvings; k = std::trunc(k / 2), ++h) {
        p[uj] = form.moved(original, static_cast<long>(k));
        if (!keep || keep(p)) break;
        p[uj] = original;
      }
      moves += p[uj] != original;
    }
  // The loop tests the miss before each move, so the result of the very last move is checked here.
  if (const double miss = exact_sum_miss(p, target); miss != 0)
    throw std::runtime_error("the exact sum of the weights does not reach " + shortest_decimal(target) + " (" +
                             shortest_decimal(miss) + " short after " + std::to_string(moves) + " moves)");
  log.push_back("exact sum " + shortest_decimal(target) + " to the last bit after " + std::to_string(moves) + " moves");
}

}  // namespace quivane::datagen
