// The walk measures every candidate move exactly: each running sum is kept with its partial
// values, so a move of weight j is measured from partial j - 1 on. The best move of a round
// is the one that lowers the weighted misses most, among single moves and joint moves of
// fine levers aimed by the least-norm solution of their linear effects; where none does, a
// pair of measured moves whose misses add up to the present ones, measured together; where
// no pair does either, a move that keeps them, at random and away from the weights moved
// last, so that the walk leaves a flat stretch instead of circling on it.
#include "datagen/weights/joint_exact_walk.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <deque>
#include <random>
#include <set>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "datagen/emit.h"
#include "datagen/properties/signed_index_order_sums.h"
#include "datagen/properties/weight_statements.h"
#include "datagen/weights/dense_solver.h"
#include "datagen/weights/pcoef_conditions.h"

namespace quivane::datagen {
namespace {

constexpr int max_rounds = 3000;
constexpr std::size_t tabu_length = 16;
constexpr int pairs_tried = 20000;  // pairs measured in a round where no single move helps
constexpr int predictor_search = 64;  // ulps of the predictor tried either side of log(value - offset)
constexpr int tail_span = 256;        // ulps of the partial value before the given tail tried either side
constexpr long unit_steps[] = {1, 2, 3, 5, 8, 13, 21, 34, 55, 89, 144, 233, 377, 610};

enum class sum_kind { all, positive, negative, product };

struct running_target {
  std::string name;
  sum_kind kind = sum_kind::all;
  std::vector<double> factor;  // of a product: the correlation terms at its input
  double weight_scale = 1.0;   // of a product: 1 - evp
  double start = +0.0;
  double low = 0.0, high = 0.0;  // the last partial value must lie in [low, high]
  double unit = 1.0;             // of a miss
  double weight = 1.0;           // of a unit of miss in the walk's cost
  std::vector<double> partial;   // after each index
};

bool same_bits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

bool takes(const running_target& t, double v) {
  switch (t.kind) {
    case sum_kind::positive: return v > 0;
    case sum_kind::negative: return v < 0;
    default: return true;
  }
}

double term(const running_target& t, std::size_t i, double v) {
  return t.kind == sum_kind::product ? (v * t.weight_scale) * t.factor[i] : v;
}

void refresh(running_target& t, const std::vector<double>& p, std::size_t from) {
  double y = from == 0 ? t.start : t.partial[from - 1];
  for (std::size_t i = from; i < p.size(); ++i) {
    if (takes(t, p[i])) y = y + term(t, i, p[i]);
    t.partial[i] = y;
  }
}

// The last value with weight J at V, the others as in P.
double run_from(const running_target& t, const std::vector<double>& p, std::size_t j, double v) {
  double y = j == 0 ? t.start : t.partial[j - 1];
  if (takes(t, v)) y = y + term(t, j, v);
  for (std::size_t i = j + 1; i < p.size(); ++i)
    if (takes(t, p[i])) y = y + term(t, i, p[i]);
  return y;
}

// In units of the target, times its weight: a miss of one unit of a coarse target outweighs
// as many units of the finest as the ratio of their units.
double miss(const running_target& t, double y) {
  double units = 0.0;
  if (t.low == t.high)
    units = same_bits(y, t.low) ? 0.0 : std::max(std::fabs(y - t.low) / t.unit, 1.0);
  else if (y < t.low)
    units = (t.low - y) / t.unit;
  else if (y > t.high)
    units = (y - t.high) / t.unit;
  return units * t.weight;
}

// The change, in units, that takes Y to the target: to the stated double, or into the band.
double signed_miss(const running_target& t, double y) {
  if (y < t.low) return (t.low - y) / t.unit;
  if (y > t.high) return (t.high - y) / t.unit;
  return 0.0;
}

double ulp_at(double v) {
  const double a = std::fabs(v);
  return std::nextafter(a, HUGE_VAL) - a;
}

std::vector<running_target> targets_of(const model_facts& f, const std::vector<double>& s,
                                       const std::vector<double>& p) {
  std::vector<running_target> out;
  const auto sum_target = [&](std::string name, sum_kind kind, double value) {
    running_target t;
    t.name = std::move(name);
    t.kind = kind;
    t.low = t.high = value;
    double last = 0.0;
    for (double v : p)
      if (takes(t, v)) last = v;
    t.unit = ulp_at(std::max(std::fabs(value), std::fabs(last)));
    out.push_back(std::move(t));
  };
  if (const std::optional<double> sum = stated_index_order_sum(f)) sum_target("index-order sum", sum_kind::all, *sum);
  for (const stated_signed_index_order_sum& one_sign : stated_signed_index_order_sums(f))
    sum_target(one_sign.positive ? "positive index-order sum" : "negative index-order sum",
               one_sign.positive ? sum_kind::positive : sum_kind::negative, one_sign.value);
  for (const reference_output& r : f.references) {
    if (r.tag != strength::binding || (r.kind != output_kind::exact && r.kind != output_kind::value)) continue;
    running_target t;
    t.name = "output " + r.name;
    t.kind = sum_kind::product;
    t.factor = correlation_row(f, s, r.xin);
    t.weight_scale = 1.0 - f.evp;
    t.start = trend_at(f, r.xin);
    if (r.kind == output_kind::exact) {
      t.low = t.high = predictor_for_output(f, r.value);
    } else {
      // Half the tolerance, so that what the walk leaves stands with room to spare.
      const double lo = r.value - 0.5 * r.tolerance, hi = r.value + 0.5 * r.tolerance;
      t.low = f.uselog == 0 ? lo : std::log(lo - f.offset);
      t.high = f.uselog == 0 ? hi : std::log(hi - f.offset);
    }
    const double last = term(t, p.size() - 1, p.back());
    t.unit = ulp_at(std::max(std::fabs(t.high), std::fabs(last)));
    out.push_back(std::move(t));
  }
  return out;
}

// Whether the running sum T can end on its target: the weights from FIRST on are given, so
// the last value follows from the partial value before FIRST alone; every double within SPAN
// ulps of the one the target asks for is tried. NEAREST receives the last value closest to
// the target among those tried.
bool tail_reaches(const running_target& t, const std::vector<double>& p, std::size_t first, int span,
                  double& nearest) {
  if (first == 0) return true;
  // The partial value the target asks for, about: the target less the given terms.
  long double need = 0.5L * (static_cast<long double>(t.low) + t.high);
  for (std::size_t i = first; i < p.size(); ++i)
    if (takes(t, p[i])) need -= term(t, i, p[i]);
  double x = static_cast<double>(need);
  for (int k = 0; k < span; ++k) x = std::nextafter(x, -HUGE_VAL);
  nearest = t.partial.back();
  double closest = HUGE_VAL;
  for (int k = 0; k <= 2 * span; ++k, x = std::nextafter(x, HUGE_VAL)) {
    double y = x;
    for (std::size_t i = first; i < p.size(); ++i)
      if (takes(t, p[i])) y = y + term(t, i, p[i]);
    if (miss(t, y) == 0) return true;
    const double d = std::fabs(y - 0.5 * (t.low + t.high));
    if (d < closest) {
      closest = d;
      nearest = y;
    }
  }
  return false;
}

struct move {
  std::size_t j = 0;
  double v = 0.0;
  double cost = 0.0;
  std::size_t j2 = 0;  // a pair: the second weight and its value (V2 == 0: a single move)
  double v2 = 0.0;
  std::vector<std::pair<std::size_t, double>> many;  // a joint move: every weight and its value
};

// A measured single move and the signed misses it leaves, in units of each target.
struct measured_move {
  std::size_t j = 0;
  double v = 0.0;
  std::vector<double> misses;
};

// The misses of the stated doubles (not of the bands, whose misses are no whole units) as a
// key: two moves whose keys add up to the present misses make a pair that may meet them.
std::string key_of(const std::vector<running_target>& targets, const std::vector<double>& misses) {
  std::string key;
  for (std::size_t t = 0; t < targets.size(); ++t)
    if (targets[t].low == targets[t].high) key += std::to_string(std::llround(misses[t])) + ",";
  return key;
}

// The levers of the joint moves: free weights whose unit moves every running sum by at most
// a quarter of its own unit, so that a joint move rounded to whole units lands near its aim.
// EFFECT(t, l): the change of target t, in its units, per unit of lever l.
struct lever_set {
  std::vector<std::size_t> index;
  std::vector<std::vector<quad>> effect;  // targets x levers
  std::vector<quad> gram;                 // effect effect'
};

lever_set levers_of(const std::vector<running_target>& targets, const std::vector<std::size_t>& free,
                    const std::vector<double>& p, const weight_form& form) {
  lever_set l;
  const std::size_t q = targets.size();
  l.effect.assign(q, {});
  for (std::size_t j : free) {
    const double u = form.unit(p[j]);
    std::vector<quad> e(q);
    bool fine = true;
    for (std::size_t t = 0; t < q; ++t) {
      const running_target& r = targets[t];
      const bool reached = r.kind == sum_kind::all || r.kind == sum_kind::product || takes(r, p[j]);
      e[t] = reached ? static_cast<quad>(term(r, j, u)) / r.unit : 0;
      fine = fine && quad_abs(e[t]) <= 0.25;
    }
    if (!fine) continue;
    l.index.push_back(j);
    for (std::size_t t = 0; t < q; ++t) l.effect[t].push_back(e[t]);
  }
  l.gram.assign(q * q, 0);
  for (std::size_t a = 0; a < q; ++a)
    for (std::size_t b = 0; b < q; ++b)
      for (std::size_t c = 0; c < l.index.size(); ++c) l.gram[a * q + b] += l.effect[a][c] * l.effect[b][c];
  return l;
}

// The least-norm whole-unit moves of the levers that change the targets by WANT units; none
// where a lever would change sign or leave the bounds of the free weights.
std::vector<std::pair<std::size_t, double>> joint_move(const model_facts& f, const lever_set& l,
                                                       const std::vector<quad>& want, const std::vector<double>& p,
                                                       const weight_form& form) {
  if (l.index.empty()) return {};
  const std::vector<quad> z = solve_small(l.gram, want);
  std::vector<std::pair<std::size_t, double>> out;
  for (std::size_t c = 0; c < l.index.size(); ++c) {
    quad k = 0;
    for (std::size_t t = 0; t < want.size(); ++t) k += l.effect[t][c] * z[t];
    const long whole = std::lround(static_cast<double>(k));
    if (whole == 0) continue;
    const double v = form.moved(p[l.index[c]], whole);
    if (v == 0 || (v > 0) != (p[l.index[c]] > 0) || v < f.recipe.free_low || v > f.recipe.free_high) return {};
    out.push_back({l.index[c], v});
  }
  return out;
}

}  // namespace

double predictor_for_output(const model_facts& f, double value) {
  if (f.uselog == 0) return value;
  const double y0 = std::log(value - f.offset);
  double down = y0, up = y0;
  for (int step = 0; step <= predictor_search; ++step) {
    if (same_bits(f.offset + std::exp(up), value)) return up;
    if (same_bits(f.offset + std::exp(down), value)) return down;
    up = std::nextafter(up, HUGE_VAL);
    down = std::nextafter(down, -HUGE_VAL);
  }
  throw std::runtime_error("no predictor gives the output " + shortest_decimal(value) + " with this libm");
}

void walk_to_exact_doubles(const model_facts& f, const std::vector<double>& s, const output_at& at,
                           const weight_form& form, std::vector<double>& p, std::vector<std::string>& log) {
  std::vector<running_target> targets = targets_of(f, s, p);
  if (targets.empty()) return;
  for (running_target& t : targets) {
    t.partial.assign(p.size(), 0.0);
    refresh(t, p, 0);
  }
  const auto cost_now = [&] {
    double c = 0.0;
    for (const running_target& t : targets) c += miss(t, t.partial.back());
    return c;
  };
  std::set<int> given;
  for (const given_weight& g : f.given_pcoef) given.insert(g.index - 1);
  std::vector<std::size_t> free;
  for (int i = 0; i < f.n; ++i)
    if (!given.count(i)) free.push_back(static_cast<std::size_t>(i));
  double finest = HUGE_VAL;
  for (const running_target& t : targets) finest = std::min(finest, t.unit);
  for (running_target& t : targets) t.weight = t.unit / finest;
  // The given weights at the end fix the last additions: a target they cannot end on is out
  // of reach of every free weight.
  std::size_t tail = p.size();
  while (tail > 0 && given.count(static_cast<int>(tail - 1))) --tail;
  std::string out_of_reach;
  for (const running_target& t : targets) {
    double nearest = 0.0;
    if (tail_reaches(t, p, tail, tail_span, nearest)) continue;
    const double stated = t.kind == sum_kind::product && f.uselog != 0 ? f.offset + std::exp(t.low) : t.low;
    const double closest = t.kind == sum_kind::product && f.uselog != 0 ? f.offset + std::exp(nearest) : nearest;
    out_of_reach += "\n  " + t.name + " " + shortest_decimal(stated) + ": the given weights from pcoef(" +
                    std::to_string(tail + 1) + ") on give at best " + shortest_decimal(closest) + " (" +
                    shortest_decimal((closest - stated) / ulp_at(stated)) + " ulp)";
  }
  if (!out_of_reach.empty()) throw std::runtime_error("stated doubles out of reach:" + out_of_reach);

  const lever_set levers = levers_of(targets, free, p, form);
  std::mt19937_64 rng(f.recipe.seed);
  std::deque<std::size_t> recent;
  double cost = cost_now();
  const double first_cost = cost;
  int round = 0, moves = 0;
  for (; cost > 0 && round < max_rounds; ++round) {
    move best{0, 0.0, cost, 0, 0.0, {}};
    bool found = false;
    std::vector<move> level;  // moves that keep the cost
    std::vector<measured_move> measured;
    for (std::size_t j : free) {
      const double pj = p[j];
      for (long step : unit_steps)
        for (long k : {step, -step}) {
          const double v = form.moved(pj, k);
          if (v == 0 || (v > 0) != (pj > 0) || v < f.recipe.free_low || v > f.recipe.free_high) continue;
          double c = 0.0;
          measured_move m{j, v, std::vector<double>(targets.size())};
          for (std::size_t t = 0; t < targets.size(); ++t) {
            const running_target& r = targets[t];
            const bool reached = r.kind == sum_kind::all || r.kind == sum_kind::product || takes(r, pj);
            const double y = reached ? run_from(r, p, j, v) : r.partial.back();
            c += miss(r, y);
            m.misses[t] = signed_miss(r, y);
          }
          if (c < best.cost) {
            best = {j, v, c, 0, 0.0, {}};
            found = true;
          } else if (c == cost && std::find(recent.begin(), recent.end(), j) == recent.end()) {
            level.push_back({j, v, c, 0, 0.0, {}});
          }
          measured.push_back(std::move(m));
        }
    }
    // Joint moves of the levers: every miss at once, and one unit of each target with the
    // others kept.
    std::vector<std::vector<quad>> aims(1, std::vector<quad>(targets.size()));
    for (std::size_t t = 0; t < targets.size(); ++t) aims[0][t] = signed_miss(targets[t], targets[t].partial.back());
    for (std::size_t t = 0; t < targets.size(); ++t)
      for (int sign : {1, -1}) {
        aims.emplace_back(targets.size(), 0);
        aims.back()[t] = sign;
      }
    for (const std::vector<quad>& aim : aims) {
      const std::vector<std::pair<std::size_t, double>> many = joint_move(f, levers, aim, p, form);
      if (many.empty()) continue;
      std::vector<double> q = p;
      std::size_t first = q.size();
      for (const auto& [j, v] : many) {
        q[j] = v;
        first = std::min(first, j);
      }
      double c = 0.0;
      for (const running_target& t : targets) c += miss(t, run_from(t, q, first, q[first]));
      if (c < best.cost) {
        best = {first, q[first], c, 0, 0.0, many};
        found = true;
      }
    }
    // Where no single move helps: pairs of measured moves whose misses add up to the present
    // ones, each pair measured exactly.
    if (!found) {
      std::vector<double> now(targets.size());
      for (std::size_t t = 0; t < targets.size(); ++t) now[t] = signed_miss(targets[t], targets[t].partial.back());
      std::unordered_multimap<std::string, std::size_t> by_key;
      for (std::size_t c = 0; c < measured.size(); ++c) by_key.emplace(key_of(targets, measured[c].misses), c);
      int tried = 0;
      std::vector<double> q = p;
      for (std::size_t a = 0; a < measured.size() && !found && tried < pairs_tried; ++a) {
        std::vector<double> want(targets.size());
        for (std::size_t t = 0; t < targets.size(); ++t) want[t] = now[t] - measured[a].misses[t];
        const auto range = by_key.equal_range(key_of(targets, want));
        for (auto it = range.first; it != range.second && !found && tried < pairs_tried; ++it) {
          const measured_move& x = measured[a];
          const measured_move& y = measured[it->second];
          if (x.j == y.j) continue;
          ++tried;
          q[x.j] = x.v;
          q[y.j] = y.v;
          const std::size_t first = std::min(x.j, y.j);
          double c = 0.0;
          for (const running_target& t : targets) c += miss(t, run_from(t, q, first, q[first]));
          if (c < best.cost) {
            best = {x.j, x.v, c, y.j, y.v, {}};
            found = true;
          }
          q[x.j] = p[x.j];
          q[y.j] = p[y.j];
        }
      }
    }
    if (!found) {
      if (level.empty()) break;
      best = level[std::uniform_int_distribution<std::size_t>(0, level.size() - 1)(rng)];
    }
    p[best.j] = best.v;
    if (best.v2 != 0) p[best.j2] = best.v2;
    for (const auto& [j, v] : best.many) p[j] = v;
    for (running_target& t : targets) refresh(t, p, best.v2 != 0 ? std::min(best.j, best.j2) : best.j);
    cost = cost_now();
    ++moves;
    recent.push_back(best.j);
    if (recent.size() > tabu_length) recent.pop_front();
  }
  std::string left;
  for (const running_target& t : targets)
    if (miss(t, t.partial.back()) > 0) left += " " + t.name;
  if (cost > 0)
    throw std::runtime_error("the walk to the stated doubles stops after " + std::to_string(round) +
                             " rounds with misses at" + left);
  // Measured once more: the outputs through the program's own evaluation.
  for (const reference_output& r : f.references) {
    if (r.tag != strength::binding) continue;
    const double got = r.kind == output_kind::exact || r.kind == output_kind::value ? at(p, r.xin.data()) : 0.0;
    if (r.kind == output_kind::exact && !same_bits(got, r.value))
      throw std::runtime_error("output " + r.name + " measured " + shortest_decimal(got) + " after the walk");
    if (r.kind == output_kind::value && !(std::fabs(got - r.value) <= r.tolerance))
      throw std::runtime_error("output " + r.name + " measured " + shortest_decimal(got) + " after the walk");
  }
  log.push_back("stated doubles: " + std::to_string(targets.size()) + " running sums met by " + std::to_string(moves) +
                " unit moves in " + std::to_string(round) + " rounds (misses " + shortest_decimal(first_cost) +
                " units before)");
}

}  // namespace quivane::datagen
