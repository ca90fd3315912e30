// The local search of the g56 set: swaps of two cells of one column between points of
// one class (a block of 20 of the second run, the first run, or points 2, 64 and 78), or
// of uncounted levels between points 64 or 78 and the second run, so that every column's
// census, every window and the counts of the second run stay as built. The score sums,
// over pairs, the shortfall from 14 differing coordinates, pairs within 0.1 in every
// coordinate, sums of differences below 1.25, the Euclidean floor of 3.4 between the
// gathered and the spread points, the separation of the spread points and of consecutive
// points of the first run, and the stated closest pairs; and, per point, its mean, its
// coordinates at 0.7 or 0.75 and its differences from the most frequent values.
#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "datagen/sets/g56_set.h"

namespace quivane::datagen {
namespace {

constexpr long floor_sq = 3400L * 3400L;

struct pair_state {
  int diff = 0, far = 0;  // coordinates that differ; that differ by more than 0.1
  int wide = 0;           // coordinates that differ by 0.95 or more
  long l1 = 0, d2 = 0;    // thousandths; squared thousandths
};

class repair {
 public:
  repair(pool_cells& c, const g56_structure& x) : c_(c), x_(x), n_(x.points), state_(n_ * n_), gathered_(n_ + 1, 0), sum_(n_ + 1, 0), sum_window_(n_ + 1),
        lowest_two_(n_ + 1, 0), off_profile_(n_ + 1, 0) {
    for (int i : x.gathered) gathered_[i] = 1;
    for (int i : x.spread) gathered_[i] = 2;
    for (int k = 1; k <= x.inputs; ++k) profile_.push_back(x.columns[k - 1].most.front());
    for (int i = 1; i <= n_; ++i) {
      for (int k = 1; k <= x.inputs; ++k) {
        sum_[i] += c.at(i, k);
        lowest_two_[i] += lowest_two(c.at(i, k));
        off_profile_[i] += c.at(i, k) != profile_[k - 1];
      }
      window_milli w = i >= x.first_late ? x.gathered_mean : x.spread_mean;
      for (const auto& [p, mean] : x.means)
        if (p == i) w = {mean, mean};
      // Means stated to two decimals: the sum of 44 within half a hundredth.
      sum_window_[i] = {x.inputs * w.low - x.inputs * 5, x.inputs * w.high + x.inputs * 5 - 1};
    }
    for (int i = 1; i <= n_; ++i)
      for (int j = i + 1; j <= n_; ++j) {
        pair_state s;
        for (int k = 1; k <= x.inputs; ++k) add(s, c.at(i, k) - c.at(j, k), 1);
        at(i, j) = at(j, i) = s;
      }
  }

  double total() const {
    double sum = 0.0;
    for (int i = 1; i <= n_; ++i) sum += point_penalty(i, sum_[i], lowest_two_[i], off_profile_[i]);
    for (int i = 1; i <= n_; ++i)
      for (int j = i + 1; j <= n_; ++j) sum += penalty(i, j, state_[(i - 1) * n_ + (j - 1)]);
    return sum;
  }

  // Swaps column K of A and B when the score does not rise; returns whether it did.
  bool try_swap(int a, int b, int k) {
    const int va = c_.at(a, k), vb = c_.at(b, k);
    if (va == vb || c_.is_locked(a, k) || c_.is_locked(b, k) || !zeros_allow(a, b, va, vb)) return false;
    if (g56_swap_class(x_, a) != g56_swap_class(x_, b) && (counted(k, va) || counted(k, vb))) return false;
    const int two = lowest_two(vb) - lowest_two(va);
    const int off = (vb != profile_[k - 1]) - (va != profile_[k - 1]);
    double delta = point_penalty(a, sum_[a] - va + vb, lowest_two_[a] + two, off_profile_[a] + off) +
                   point_penalty(b, sum_[b] - vb + va, lowest_two_[b] - two, off_profile_[b] - off) -
                   point_penalty(a, sum_[a], lowest_two_[a], off_profile_[a]) -
                   point_penalty(b, sum_[b], lowest_two_[b], off_profile_[b]);
    for (int j = 1; j <= n_; ++j) {
      if (j == a || j == b) continue;
      const int vj = c_.at(j, k);
      for (auto [p, from, to] : {std::tuple{a, va, vb}, std::tuple{b, vb, va}}) {
        pair_state s = at(p, j);
        const double before = penalty(p, j, s);
        add(s, from - vj, -1);
        add(s, to - vj, 1);
        delta += penalty(p, j, s) - before;
      }
    }
    if (delta > 0.0) return false;
    for (int j = 1; j <= n_; ++j) {
      if (j == a || j == b) continue;
      const int vj = c_.at(j, k);
      for (auto [p, from, to] : {std::tuple{a, va, vb}, std::tuple{b, vb, va}}) {
        pair_state& s = at(p, j);
        add(s, from - vj, -1);
        add(s, to - vj, 1);
        at(j, p) = s;
      }
    }
    c_.at(a, k) = vb;
    c_.at(b, k) = va;
    sum_[a] += vb - va;
    sum_[b] += va - vb;
    lowest_two_[a] += two;
    lowest_two_[b] -= two;
    off_profile_[a] += off;
    off_profile_[b] -= off;
    return true;
  }

  double pair_penalty(int i, int j) const { return penalty(i, j, at(i, j)); }

 private:
  static void add(pair_state& s, int d, int sign) {
    if (d == 0) return;
    const int a = std::abs(d);
    s.diff += sign;
    s.far += sign * (a > 100);
    s.wide += sign * (a >= 950);
    s.l1 += sign * a;
    s.d2 += sign * static_cast<long>(a) * a;
  }
  pair_state& at(int i, int j) { return state_[(i - 1) * n_ + (j - 1)]; }
  const pair_state& at(int i, int j) const { return state_[(i - 1) * n_ + (j - 1)]; }
  static bool is(int i, int j, int a, int b) { return (i == a && j == b) || (i == b && j == a); }

  double penalty(int i, int j, const pair_state& s) const {
    if (is(i, j, x_.pair_a, x_.pair_b)) return std::abs(s.diff - x_.pair_differ);
    if (is(i, j, 99, 135)) return s.far + std::abs(s.diff - 22);
    if (is(i, j, 113, 156)) return static_cast<double>(std::abs(s.l1 - 1200)) / 50.0 + std::abs(s.diff - 17);
    double p = s.diff < 14 ? 14 - s.diff : 0;
    if (s.far == 0) p += 1.0;
    if (s.l1 < 1250) p += static_cast<double>(1250 - s.l1) / 50.0;
    if (gathered_[i] != gathered_[j] && s.d2 < floor_sq) p += static_cast<double>(floor_sq - s.d2) / 2.5e5;
    if (i <= 80 && j <= 80 && std::abs(i - j) == 1 && s.diff < x_.first_run_next) p += x_.first_run_next - s.diff;
    if (gathered_[i] == 2 && gathered_[j] == 2) {
      const separation& f = x_.spread_apart;
      if (s.diff < f.differ) p += f.differ - s.diff;
      if (s.l1 < f.sum) p += static_cast<double>(f.sum - s.l1) / 50.0;
      if (s.wide == 0) p += 1.0;
    }
    return p;
  }

  int lowest_two(int v) const { return v == x_.low || v == x_.low + 50; }

  // The point's own terms: its mean, its coordinates at 0.7 or 0.75, how far it lies
  // from the most frequent values.
  double point_penalty(int i, long sum, int two, int off) const {
    const auto [lo, hi] = sum_window_[i];
    double p = sum < lo ? static_cast<double>(lo - sum) / 50.0 : (sum > hi ? static_cast<double>(sum - hi) / 50.0 : 0.0);
    if (gathered_[i] == 1) p += two < x_.gathered_lowest_two.low ? x_.gathered_lowest_two.low - two : 0;
    if (gathered_[i] == 1) p += two > x_.gathered_lowest_two.high ? two - x_.gathered_lowest_two.high : 0;
    if (gathered_[i] == 2) p += two > x_.spread_lowest_two ? two - x_.spread_lowest_two : 0;
    if (i == 2 || i >= x_.first_late) {
      const int floor = i == x_.points ? x_.second_profile.low : x_.second_profile.low + 1;
      p += off < floor ? floor - off : (off > x_.second_profile.high ? off - x_.second_profile.high : 0);
    } else if (off < x_.first_profile) {
      p += x_.first_profile - off;
    }
    return p;
  }

  // Whether a swap between the second run and another class would change a count or a
  // window: 0.7, an end of the window, or a level counted among points 81 to 218.
  bool counted(int k, int v) const {
    const g56_column& col = x_.columns[k - 1];
    if (v == x_.low || v == col.gathered_low || v == col.gathered_high) return true;
    for (const auto& [m, n] : x_.columns[k - 1].late)
      if (m == v) return true;
    return false;
  }

  // A swap that moves a 0.7 keeps each point's count within its window: none in the first
  // run, 5 to 20 in the second, at least 15 from point 192 on.
  bool zeros_allow(int a, int b, int va, int vb) const {
    if ((va == x_.low) == (vb == x_.low)) return true;
    if (g56_swap_class(x_, a) == 0 || g56_swap_class(x_, a) == 8) return false;
    const int loser = va == x_.low ? a : b, gainer = va == x_.low ? b : a;
    auto zeros = [&](int i) {
      int n = 0;
      for (int k = 1; k <= x_.inputs; ++k) n += c_.at(i, k) == x_.low;
      return n;
    };
    auto twenty = [&](int i) { return std::find(x_.twenty_low.begin(), x_.twenty_low.end(), i) != x_.twenty_low.end(); };
    return !twenty(loser) && !twenty(gainer) && zeros(loser) - 1 >= (loser >= 192 ? 15 : 5) && zeros(gainer) + 1 <= 19;
  }

  pool_cells& c_;
  const g56_structure& x_;
  int n_;
  std::vector<pair_state> state_;
  std::vector<char> gathered_;
  std::vector<long> sum_;                             // [i]: thousandths over the point's coordinates
  std::vector<std::pair<long, long>> sum_window_;     // [i]: the sums its stated mean allows
  std::vector<int> lowest_two_, off_profile_;         // [i]: at 0.7 or 0.75; off the most frequent values
  std::vector<int> profile_;                          // [k - 1]: the most frequent value of input k
};

}  // namespace

std::pair<double, double> repair_g56(pool_cells& c, const g56_structure& x, long moves, prng& random) {
  repair r(c, x);
  const double before = r.total();
  std::vector<std::vector<int>> classes(9);
  for (int i = 1; i <= x.points; ++i) classes[g56_swap_class(x, i)].push_back(i);
  const std::pair<int, int> stated[] = {{x.pair_a, x.pair_b}, {99, 135}, {113, 156}};
  for (long m = 0; m < moves; ++m) {
    const int k = 1 + random.below(x.inputs);
    int a = 0, b = 0;
    if (random.below(4) == 0) {
      // Pull a stated pair together: give its second point the first one's value.
      const auto [p, q] = stated[random.below(3)];
      if (r.pair_penalty(p, q) == 0.0 || c.at(p, k) == c.at(q, k)) continue;
      const auto& cls = classes[g56_swap_class(x, q)];
      a = q;
      b = cls[random.below(static_cast<int>(cls.size()))];
      if (std::abs(c.at(b, k) - c.at(p, k)) > std::abs(c.at(q, k) - c.at(p, k))) continue;
    } else if (random.below(16) == 0) {
      // Points 64 and 78 trade with the second run, whose windows they share.
      a = random.below(2) == 0 ? 64 : 78;
      b = x.first_late + random.below(x.points - x.first_late + 1);
    } else {
      const auto& cls = classes[random.below(8) == 0 ? 0 : 1 + random.below(7)];
      a = cls[random.below(static_cast<int>(cls.size()))];
      b = cls[random.below(static_cast<int>(cls.size()))];
    }
    if (a != b) r.try_swap(a, b, k);
  }
  return {before, r.total()};
}

g56_build build_g56_set(const g56_options& options) {
  const g56_structure& x = g56_set_structure();
  prng random(options.seed);
  pool_cells c = construct_g56(x, random);
  g56_build out;
  std::tie(out.score_before, out.score_after) = repair_g56(c, x, options.moves, random);
  out.s.resize(static_cast<std::size_t>(x.points) * x.inputs);
  for (int k = 1; k <= x.inputs; ++k)
    for (int i = 1; i <= x.points; ++i) out.s[(i - 1) + static_cast<std::size_t>(k - 1) * x.points] = milli_value(c.at(i, k));
  return out;
}

}  // namespace quivane::datagen
