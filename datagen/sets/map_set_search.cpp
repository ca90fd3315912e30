// The local search of the sets over input maps: the score sums, over pairs, the shortfall
// from the fewest differing columns (or the distance from a pair's stated count) and, over
// the agreement rules, how far each point lies outside its window. A swap exchanges two
// cells of one column between points of one class, never a frozen value, so every column
// keeps its census; it is kept when the score does not rise.
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "datagen/sets/map_set_cells.h"

namespace quivane::datagen {

// Repairs a table of cells by random swaps while running counters stand in for a full rescore.
// Construction of the search counts, once, how many columns each pair differs in and where each
// point stands under each rule. Each try then works out the score change from the two points and
// the one column it touches, and updates table and counters together only if it accepts. The
// driver at the end picks the tries and stops at its move budget or when no swappable point breaks
// a rule. Locking belongs to the setup of the table, since locked cells are refused by every swap.
void map_cells::lock(int i, int k, int v) {
  if (is_locked(i, k) && at(i, k) != v)
    throw std::runtime_error("two statements fix point " + std::to_string(i) + " column " + std::to_string(k) +
                             " apart: " + std::to_string(at(i, k)) + " and " + std::to_string(v));
  at(i, k) = v;
  locked[(i - 1) * d + (k - 1)] = 1;
}

// A free cell holds 0, so asking for V = 0 counts the free cells as well.
int count_in(const map_cells& c, int k, int v) {
  int n = 0;
  for (int i = 1; i <= c.n; ++i) n += c.at(i, k) == v;
  return n;
}

namespace {

class search {
 public:
  search(map_cells& c, const search_rules& r) : c_(c), r_(r), n_(c.n), diff_(n_ * n_, 0), want_(n_ * n_, -1) {
    for (int i = 1; i <= n_; ++i)
      for (int j = i + 1; j <= n_; ++j) {
        // Differences outside the design part are the starting value, so stated counts and the
        // minimum both apply to the sum of the two. Only the half of the offsets with i < j is
        // read.
        int d = r.offset.empty() ? 0 : r.offset[(i - 1) * n_ + (j - 1)];
        for (int k = 1; k <= c.d; ++k) d += c.at(i, k) != c.at(j, k);
        diff_[(i - 1) * n_ + (j - 1)] = diff_[(j - 1) * n_ + (i - 1)] = d;
      }
    // Pairs left at -1 have no stated count and fall under the general minimum.
    for (const auto& [a, b, w] : r.exact) want_[(a - 1) * n_ + (b - 1)] = want_[(b - 1) * n_ + (a - 1)] = w;
    agree_.assign(r.agree.size(), std::vector<int>(n_ + 1, 0));
    member_.assign(r.agree.size(), std::vector<char>(n_ + 1, 0));
    for (std::size_t a = 0; a < r.agree.size(); ++a)
      for (int i : r.agree[a].points) {
        member_[a][i] = 1;
        for (int k = 1; k <= c.d; ++k) agree_[a][i] += matches(a, k, c.at(i, k));
      }
    // The -1 marks a point outside the rule, which a count of 0 could not do, as a member may
    // truly hold none of the reference values.
    spread_count_.assign(r.spreads.size(), std::vector<int>(n_ + 1, -1));
    spread_in_.assign(r.spreads.size(), 0);
    for (std::size_t a = 0; a < r.spreads.size(); ++a)
      for (int i : r.spreads[a].points) {
        int n = 0;
        for (int k = 1; k <= c.d; ++k) n += r.spreads[a].ref[k - 1] >= 0 && c.at(i, k) == r.spreads[a].ref[k - 1];
        spread_count_[a][i] = n;
        spread_in_[a] += in_range(a, n);
      }
    held_.assign(r.counts.size(), 0);
    in_count_.assign(r.counts.size(), std::vector<char>(n_ + 1, 0));
    for (std::size_t a = 0; a < r.counts.size(); ++a)
      for (int i : r.counts[a].points) {
        in_count_[a][i] = 1;
        for (int k = 1; k <= c.d; ++k) held_[a] += r.counts[a].ref[k - 1] >= 0 && c.at(i, k) == r.counts[a].ref[k - 1];
      }
  }

  double total() const {
    double sum = 0.0;
    for (int i = 1; i <= n_; ++i)
      for (int j = i + 1; j <= n_; ++j) sum += pair_penalty(i, j, diff_[(i - 1) * n_ + (j - 1)]);
    for (std::size_t a = 0; a < r_.agree.size(); ++a)
      for (int i : r_.agree[a].points) sum += window_penalty(a, agree_[a][i]);
    for (std::size_t a = 0; a < r_.counts.size(); ++a) sum += count_penalty(a, held_[a]);
    for (std::size_t a = 0; a < r_.spreads.size(); ++a) sum += spread_penalty(a, spread_in_[a]);
    return sum;
  }

  // The points that break a rule.
  std::vector<int> faulty() const {
    std::vector<int> out;
    for (int i = 1; i <= n_; ++i) {
      if (c_.swap_class[i - 1] == 0) continue;
      bool bad = false;
      for (std::size_t a = 0; a < r_.counts.size() && !bad; ++a) bad = in_count_[a][i] && count_penalty(a, held_[a]) > 0;
      for (std::size_t a = 0; a < r_.spreads.size() && !bad; ++a) bad = spread_count_[a][i] >= 0 && spread_penalty(a, spread_in_[a]) > 0;
      for (std::size_t a = 0; a < r_.agree.size() && !bad; ++a) bad = member_[a][i] && window_penalty(a, agree_[a][i]) > 0;
      for (int j = 1; j <= n_ && !bad; ++j) bad = j != i && pair_penalty(i, j, diff_[(i - 1) * n_ + (j - 1)]) > 0;
      if (bad) out.push_back(i);
    }
    return out;
  }

  // Works in two passes: first the score change is summed without touching any state, then table
  // and counters are updated together. A refusal at any point thus leaves everything as it was.
  bool try_swap(int a, int b, int k) {
    const int va = c_.at(a, k), vb = c_.at(b, k);
    if (a == b || va == vb || c_.is_locked(a, k) || c_.is_locked(b, k)) return false;
    if (c_.swap_class[a - 1] == 0 || c_.swap_class[a - 1] != c_.swap_class[b - 1]) return false;
    for (int v : r_.frozen[k - 1])
      if (v == va || v == vb) return false;
    double delta = 0.0;
    std::vector<int> moved(r_.counts.size(), 0);
    for (std::size_t r = 0; r < r_.counts.size(); ++r) {
      const int ref = r_.counts[r].ref[k - 1];
      // With both points inside the rule, or both outside, the swap leaves the number held
      // unchanged.
      if (ref < 0 || in_count_[r][a] == in_count_[r][b]) continue;
      const int gain = (vb == ref) - (va == ref);  // for A
      moved[r] = in_count_[r][a] ? gain : -gain;
      delta += count_penalty(r, held_[r] + moved[r]) - count_penalty(r, held_[r]);
    }
    std::vector<int> spread_moved(r_.spreads.size(), 0);
    for (std::size_t r = 0; r < r_.spreads.size(); ++r) {
      const int ref = r_.spreads[r].ref[k - 1];
      if (ref < 0) continue;
      const int da = (vb == ref) - (va == ref);
      if (da == 0) continue;
      int change = 0;
      for (auto [p, e] : {std::pair{a, da}, std::pair{b, -da}}) {
        // Each point is tested on its own, as one may enter the range while the other leaves it.
        // With a range of 0 to 3, a point going from 3 to 4 gives -1.
        const int n = spread_count_[r][p];
        if (n >= 0) change += in_range(r, n + e) - in_range(r, n);
      }
      spread_moved[r] = change;
      delta += spread_penalty(r, spread_in_[r] + change) - spread_penalty(r, spread_in_[r]);
    }
    for (std::size_t r = 0; r < r_.agree.size(); ++r) {
      const int da = matches(r, k, vb) - matches(r, k, va);
      if (member_[r][a]) delta += window_penalty(r, agree_[r][a] + da) - window_penalty(r, agree_[r][a]);
      if (member_[r][b]) delta += window_penalty(r, agree_[r][b] - da) - window_penalty(r, agree_[r][b]);
    }
    for (int j = 1; j <= n_; ++j) {
      // The pair (a, b) itself needs no update: their two values differ before the swap and still
      // differ after it.
      if (j == a || j == b) continue;
      const int vj = c_.at(j, k);
      // With va = 70, vb = 220 and vj = 220, ea is -1 and eb is +1: point a now matches j in this
      // column and b no longer does.
      const int ea = (vb != vj) - (va != vj), eb = (va != vj) - (vb != vj);
      if (ea != 0) delta += pair_change(a, j, ea);
      if (eb != 0) delta += pair_change(b, j, eb);
    }
    // An unchanged score is accepted, which lets the search drift across level ground. The
    // penalties are whole numbers, so the comparison with zero has no rounding to fear.
    if (delta > 0.0) return false;
    for (int j = 1; j <= n_; ++j) {
      if (j == a || j == b) continue;
      const int vj = c_.at(j, k);
      const int ea = (vb != vj) - (va != vj), eb = (va != vj) - (vb != vj);
      diff_[(a - 1) * n_ + (j - 1)] = diff_[(j - 1) * n_ + (a - 1)] += ea;
      diff_[(b - 1) * n_ + (j - 1)] = diff_[(j - 1) * n_ + (b - 1)] += eb;
    }
    for (std::size_t r = 0; r < r_.agree.size(); ++r) {
      const int da = matches(r, k, vb) - matches(r, k, va);
      // Points outside the rule are shifted too, harmlessly, because their entries are read only
      // behind a membership test.
      agree_[r][a] += da;
      agree_[r][b] -= da;
    }
    for (std::size_t r = 0; r < r_.counts.size(); ++r) held_[r] += moved[r];
    for (std::size_t r = 0; r < r_.spreads.size(); ++r) {
      const int ref = r_.spreads[r].ref[k - 1];
      if (ref < 0) continue;
      const int da = (vb == ref) - (va == ref);
      // The test keeps the -1 of points outside the rule from drifting into a valid count.
      if (spread_count_[r][a] >= 0) spread_count_[r][a] += da;
      if (spread_count_[r][b] >= 0) spread_count_[r][b] -= da;
      spread_in_[r] += spread_moved[r];
    }
    c_.at(a, k) = vb;
    c_.at(b, k) = va;
    return true;
  }

 private:
  int matches(std::size_t a, int k, int v) const { return r_.agree[a].ref[k - 1] >= 0 && r_.agree[a].ref[k - 1] == v; }
  double window_penalty(std::size_t a, int n) const {
    const agreement_rule& w = r_.agree[a];
    return n < w.low ? w.low - n : (n > w.high ? n - w.high : 0);
  }
  bool in_range(std::size_t a, int n) const { return n >= r_.spreads[a].count_low && n <= r_.spreads[a].count_high; }
  double spread_penalty(std::size_t a, int n) const {
    const spread_rule& w = r_.spreads[a];
    return n < w.low ? w.low - n : (n > w.high ? n - w.high : 0);
  }
  double count_penalty(std::size_t a, int n) const {
    const count_rule& w = r_.counts[a];
    return n < w.low ? w.low - n : (n > w.high ? n - w.high : 0);
  }
  double pair_penalty(int i, int j, int d) const {
    // A stated count replaces the minimum and is enforced both ways at four times the weight. A
    // pair at 4 where 2 is stated costs 8; an ordinary pair at 1 under a minimum of 3 costs 2.
    const int want = want_[(i - 1) * n_ + (j - 1)];
    if (want >= 0) return std::abs(d - want) * 4.0;
    return d < r_.min_differ ? r_.min_differ - d : 0;
  }
  double pair_change(int i, int j, int e) const {
    const int d = diff_[(i - 1) * n_ + (j - 1)];
    return pair_penalty(i, j, d + e) - pair_penalty(i, j, d);
  }

  // The caller's table is changed in place, and the rules are held by reference, so both must
  // outlive the search. Any write to the table from elsewhere would leave the counters below
  // stale.
  map_cells& c_;
  const search_rules& r_;
  int n_;
  std::vector<int> diff_, want_;
  std::vector<std::vector<int>> agree_;
  std::vector<std::vector<char>> member_;
  std::vector<int> held_;
  std::vector<std::vector<char>> in_count_;
  std::vector<std::vector<int>> spread_count_;  // [rule][i]: -1 outside the rule
  std::vector<int> spread_in_;
};

}  // namespace

// Refused tries count against MOVES too. The second score comes from the running counters and may
// be above zero, so the caller has to judge whether the result is good enough.
std::pair<double, double> repair_map_cells(map_cells& c, const search_rules& rules, long moves, prng& random) {
  if (static_cast<int>(rules.frozen.size()) != c.d) throw std::logic_error("frozen values per column expected");
  search s(c, rules);
  const double before = s.total();
  std::vector<std::vector<int>> classes;
  for (int i = 1; i <= c.n; ++i) {
    const int cls = c.swap_class[i - 1];
    if (cls >= static_cast<int>(classes.size())) classes.resize(cls + 1);
    classes[cls].push_back(i);
  }
  std::vector<int> faulty;
  for (long m = 0; m < moves; ++m) {
    // Listing the faulty points costs a pass over the pairs, so it is done only every 4096 tries
    // and may be out of date in between. The first try fills it, and an empty list ends the loop,
    // so the draw below never meets an empty one.
    if (m % 4096 == 0) {
      faulty = s.faulty();
      if (faulty.empty()) break;
    }
    // About half the tries start from a point known to break a rule; the others start anywhere, so
    // that points in order can also give way.
    const int a = random.below(2) == 0 ? faulty[random.below(static_cast<int>(faulty.size()))] : 1 + random.below(c.n);
    if (c.swap_class[a - 1] == 0) continue;
    const auto& cls = classes[c.swap_class[a - 1]];
    const int b = cls[random.below(static_cast<int>(cls.size()))];
    s.try_swap(a, b, 1 + random.below(c.d));
  }
  return {before, s.total()};
}

}  // namespace quivane::datagen
