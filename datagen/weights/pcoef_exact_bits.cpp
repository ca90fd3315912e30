// Each fix guesses the whole number of units that carries the miss, then tries the moves
// around it nearest first; a weight that cannot reach the stated double is put back and the
// next one tried.
#include "datagen/weights/pcoef_exact_bits.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <set>
#include <stdexcept>

#include "datagen/emit.h"
#include "datagen/weights/pcoef_conditions.h"

namespace quivane::datagen {
namespace {

constexpr long search_width = 48;   // units tried either side of the guess
constexpr int weights_tried = 24;   // free weights tried before giving up
constexpr int output_rounds = 4;    // passes over the outputs, each move disturbing the others
constexpr int joint_weights = 12;   // last free weights paired for a sum and an output at once
constexpr long joint_width = 3;     // units tried either side of each guess of a pair

bool same_bits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

std::vector<int> free_indices(const model_facts& f) {
  std::set<int> given;
  for (const given_weight& g : f.given_pcoef) given.insert(g.index - 1);
  std::vector<int> out;
  for (int i = 0; i < f.n; ++i)
    if (!given.count(i)) out.push_back(i);
  return out;
}

// Tries weight J at GUESS + 0, +1, -1, +2 ... units; keeps the first move for which HOLDS
// is true, or puts the weight back.
bool try_weight(std::vector<double>& p, int j, long guess, const weight_form& form,
                const std::function<bool(const std::vector<double>&)>& holds) {
  const double original = p[static_cast<std::size_t>(j)];
  for (long step = 0; step <= 2 * search_width; ++step) {
    const long k = guess + (step % 2 == 0 ? step / 2 : -(step + 1) / 2);
    p[static_cast<std::size_t>(j)] = form.moved(original, k);
    if (holds(p)) return true;
  }
  p[static_cast<std::size_t>(j)] = original;
  return false;
}

long units_for(double miss, double unit) {
  const double k = miss / unit;
  return std::fabs(k) < 1e15 ? std::lround(k) : 0;
}

// The first point after which every partial sum of the predictor at XIN stays within a few
// times the predictor itself.
int after_large_partial_sums(const model_facts& f, const std::vector<double>& row, const std::vector<double>& p,
                             const std::vector<double>& xin) {
  std::vector<double> partial(static_cast<std::size_t>(f.n));
  double y = trend_at(f, xin);
  for (int i = 0; i < f.n; ++i) partial[static_cast<std::size_t>(i)] = y = y + p[static_cast<std::size_t>(i)] * row[static_cast<std::size_t>(i)];
  int late = 0;
  for (int i = 0; i < f.n; ++i)
    if (std::fabs(partial[static_cast<std::size_t>(i)]) > 4 * std::fabs(y)) late = i + 1;
  return late;
}

}  // namespace

double index_order_sum(const std::vector<double>& pcoef) {
  double s = +0.0;
  for (double v : pcoef) s = s + v;
  return s;
}

bool exact_outputs_hold(const model_facts& f, const output_at& at, const std::vector<double>& p) {
  for (const reference_output& r : f.references)
    if (r.kind == output_kind::exact && !same_bits(at(p, r.xin.data()), r.value)) return false;
  return true;
}

void fix_index_order_sum(const model_facts& f, const std::vector<double>& s, double target, const weight_form& form,
                         const std::function<bool(const std::vector<double>&)>& keep, std::vector<double>& p,
                         std::vector<std::string>& log) {
  const auto holds = [&](const std::vector<double>& q) {
    return same_bits(index_order_sum(q), target) && (!keep || keep(q));
  };
  if (holds(p)) return;
  // The weights that weigh least where outputs are stated first, so that their moves leave
  // those outputs as they are; the later ones first among equals, whose moves reach the
  // final sum through fewest roundings. Every free weight may be tried.
  std::vector<double> weight(static_cast<std::size_t>(f.n), 0.0);
  for (const reference_output& r : f.references) {
    if (r.kind != output_kind::exact) continue;
    const std::vector<double> row = correlation_row(f, s, r.xin);
    for (int i = 0; i < f.n; ++i) weight[static_cast<std::size_t>(i)] = std::max(weight[static_cast<std::size_t>(i)], row[static_cast<std::size_t>(i)]);
  }
  std::vector<int> order = free_indices(f);
  std::reverse(order.begin(), order.end());
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return weight[a] < weight[b]; });
  for (const int j : order) {
    const long guess = units_for(target - index_order_sum(p), form.unit(p[static_cast<std::size_t>(j)]));
    if (try_weight(p, j, guess, form, holds)) {
      log.push_back("index-order sum " + shortest_decimal(target) + " by pcoef(" + std::to_string(j + 1) + ")");
      return;
    }
  }
  throw std::runtime_error("the index-order sum of the weights does not reach " + shortest_decimal(target));
}

bool fix_sum_and_output(const model_facts& f, const std::vector<double>& s, double target, const reference_output& r,
                        const output_at& at, const weight_form& form, std::vector<double>& p,
                        std::vector<std::string>& log) {
  const auto sum_holds = [&](const std::vector<double>& q) { return same_bits(index_order_sum(q), target); };
  const auto output_holds = [&](const std::vector<double>& q) { return same_bits(at(q, r.xin.data()), r.value); };
  const std::vector<double> row = correlation_row(f, s, r.xin);
  std::vector<int> late = free_indices(f);
  std::reverse(late.begin(), late.end());
  if (late.size() > static_cast<std::size_t>(joint_weights)) late.resize(joint_weights);
  const double got = at(p, r.xin.data());
  const double dy = f.uselog == 0 ? r.value - got : std::log((r.value - f.offset) / (got - f.offset));
  const double ds = target - index_order_sum(p);
  // Each pair's moves from a u_j + b u_k = ds, a u_j row_j + b u_k row_k = dy; the pairs
  // whose weights move least first, so that the sample values barely see it.
  struct pair_move {
    int j, k;
    double a, b, size;
  };
  std::vector<pair_move> pairs;
  for (std::size_t x = 0; x < late.size(); ++x)
    for (std::size_t y = x + 1; y < late.size(); ++y) {
      const int j = late[x], k = late[y];
      const double uj = form.unit(p[j]), uk = form.unit(p[k]);
      const double det = uj * uk * (row[k] - row[j]);
      if (det == 0) continue;
      const double a = (ds * uk * row[k] - dy * uk) / det, b = (dy * uj - ds * uj * row[j]) / det;
      if (std::fabs(a) < 1e12 && std::fabs(b) < 1e12)
        pairs.push_back({j, k, a, b, std::max(std::fabs(a) * uj, std::fabs(b) * uk)});
    }
  std::stable_sort(pairs.begin(), pairs.end(), [](const pair_move& x, const pair_move& y) { return x.size < y.size; });
  for (const pair_move& m : pairs) {
    const int j = m.j, k = m.k;
    const double a = m.a, b = m.b;
    const double pj = p[j], pk = p[k];
    for (long da = -joint_width; da <= joint_width; ++da)
      for (long db = -joint_width; db <= joint_width; ++db) {
        p[j] = form.moved(pj, std::lround(a) + da);
        p[k] = form.moved(pk, std::lround(b) + db);
        if (sum_holds(p) && output_holds(p)) {
          log.push_back("index-order sum " + shortest_decimal(target) + " and output " + r.name + " " +
                        shortest_decimal(r.value) + " bit for bit by pcoef(" + std::to_string(j + 1) + ") and pcoef(" +
                        std::to_string(k + 1) + ")");
          return true;
        }
      }
    p[j] = pj;
    p[k] = pk;
  }
  return false;
}

void fix_exact_outputs(const model_facts& f, const std::vector<double>& s, const output_at& at,
                       const weight_form& form, std::vector<double>& p, std::vector<std::string>& log) {
  std::vector<const reference_output*> exact;
  for (const reference_output& r : f.references)
    if (r.kind == output_kind::exact) exact.push_back(&r);
  if (exact.empty()) return;
  const std::vector<int> free = free_indices(f);
  std::set<int> used;  // one weight per output, so that later fixes disturb earlier ones least
  for (int round = 0; round < output_rounds; ++round) {
    bool all = true;
    for (const reference_output* r : exact) {
      const auto holds = [&](const std::vector<double>& q) { return same_bits(at(q, r->xin.data()), r->value); };
      if (holds(p)) continue;
      all = false;
      // A move reaches the output through every later rounding of the predictor's sum, so
      // the weights after its last large partial sum come first, those that weigh most at
      // this input before the others.
      const std::vector<double> row = correlation_row(f, s, r->xin);
      const int late = after_large_partial_sums(f, row, p, r->xin);
      std::vector<int> order;
      for (int j : free)
        if (!used.count(j)) order.push_back(j);
      std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if ((a >= late) != (b >= late)) return a >= late;
        return row[a] > row[b];
      });
      const double got = at(p, r->xin.data());
      const double miss = f.uselog == 0 ? r->value - got : std::log((r->value - f.offset) / (got - f.offset));
      bool fixed = false;
      for (int t = 0; t < weights_tried && t < static_cast<int>(order.size()) && !fixed; ++t) {
        const int j = order[static_cast<std::size_t>(t)];
        const double unit = form.unit(p[static_cast<std::size_t>(j)]) * row[static_cast<std::size_t>(j)];
        fixed = unit > 0 && try_weight(p, j, units_for(miss, unit), form, holds);
        if (fixed) {
          used.insert(j);
          log.push_back("output " + r->name + " " + shortest_decimal(r->value) + " bit for bit by pcoef(" +
                        std::to_string(j + 1) + ")");
        }
      }
      if (!fixed) throw std::runtime_error("output " + r->name + " does not reach " + shortest_decimal(r->value));
    }
    if (all) return;
  }
  throw std::runtime_error("outputs stated bit for bit disturb each other");
}

}  // namespace quivane::datagen
