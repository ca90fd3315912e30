// The xrrrr set built column by column: the given rows locked, the points at 0.7 placed
// to each point's count (the blocks of the second run, the few of the first), then every
// column's upper end, most frequent levels and one of every level it holds, and the rest
// drawn within the point's window (low-lying for the gathered points but in the columns
// where they keep to the upper part, even for the spread).
#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "datagen/sets/g56_set.h"

namespace quivane::datagen {
namespace {

bool in_first_run(int i) { return i <= 80; }

struct column_plan {
  const g56_structure& x;
  pool_cells& c;
  std::vector<int> zeros_left;  // [i - 1]
  bool windowed(int i) const { return g56_swap_class(x, i) != 0; }
  int window_low(int i, int k) const { return windowed(i) ? x.columns[k - 1].gathered_low : x.low; }
  int window_high(int i, int k) const { return windowed(i) ? x.columns[k - 1].gathered_high : x.upper_of(k); }
  bool free(int i, int k) const { return !c.is_locked(i, k) && c.at(i, k) == 0; }
  bool fits(int i, int k, int m) const { return free(i, k) && m >= window_low(i, k) && m <= window_high(i, k); }
};

void lock_given(const g56_structure& x, pool_cells& c) {
  for (const auto& [p, row] : x.rows)
    for (int k = 1; k <= x.inputs; ++k) c.set(p, k, row[k - 1], true);
  for (const auto& cell : x.cells) c.set(cell.point, cell.input, cell.milli, true);
  // Points 64 and 78 lie with the gathered points: input 1 at 0.7 and input 44 at 2.5.
  for (int p : {64, 78}) {
    c.set(p, 1, x.low, true);
    c.set(p, x.inputs, x.upper_last, true);
  }
}

// Each point's count of coordinates at 0.7: the blocks of the second run shared out with
// the larger counts late in each block; 23 points of the first run at none.
std::vector<int> zero_targets(const g56_structure& x, const pool_cells& c, prng& random) {
  std::vector<int> z(x.points, 0);
  auto fixed_zeros = [&](int i) {
    int n = 0;
    for (int k = 1; k <= x.inputs; ++k) n += c.is_locked(i, k) && c.at(i, k) == x.low;
    return n;
  };
  for (std::size_t b = 0; b < x.block_low.size(); ++b) {
    const int first = x.first_late + 20 * static_cast<int>(b), last = std::min(first + 19, x.points);
    std::vector<int> open;
    int total = x.block_low[b];
    for (int i = first; i <= last; ++i) {
      bool whole = true;
      for (int k = 1; k <= x.inputs; ++k) whole = whole && c.is_locked(i, k);
      const bool twenty = std::find(x.twenty_low.begin(), x.twenty_low.end(), i) != x.twenty_low.end();
      if (twenty) z[i - 1] = 20;
      if (whole) total -= fixed_zeros(i);
      else if (twenty) total -= 20;
      else open.push_back(i);
    }
    const int n = static_cast<int>(open.size());
    for (int j = 0; j < n; ++j) z[open[j] - 1] = total / n + (j >= n - total % n);
  }
  z[64 - 1] = z[78 - 1] = 2;
  z[1 - 1] = fixed_zeros(1);
  z[2 - 1] = fixed_zeros(2);
  std::vector<int> first_run;
  for (int i : x.spread)
    if (i != 1) first_run.push_back(i);
  for (int j = static_cast<int>(first_run.size()) - 1; j > 0; --j) std::swap(first_run[j], first_run[random.below(j + 1)]);
  for (std::size_t j = 0; j < first_run.size(); ++j) z[first_run[j] - 1] = j < 23 ? 0 : (j < 33 ? 1 : 2);
  return z;
}

// Puts COUNT copies of M into the column at the eligible free points, the points that
// RANK ranks highest first (ties broken at random), none that it ranks EXCLUDED.
constexpr long excluded = -1'000'000;

template <class Rank>
int place(column_plan& plan, int k, int m, int count, Rank rank, prng& random) {
  std::vector<std::pair<std::pair<long, int>, int>> order;
  for (int i = 1; i <= plan.x.points; ++i)
    if (plan.fits(i, k, m) && rank(i) > excluded) order.push_back({{-rank(i), random.below(1 << 30)}, i});
  std::sort(order.begin(), order.end());
  int placed = 0;
  for (const auto& o : order) {
    if (placed == count) break;
    plan.c.at(o.second, k) = m;
    ++placed;
  }
  return placed;
}

// How many more copies of level M the points 81 to 218 must take in column K (-1: no
// count stated).
int late_quota(const g56_structure& x, int k, int m, const pool_cells& c) {
  for (const auto& [level, n] : x.columns[k - 1].late) {
    if (level != m) continue;
    int held = 0;
    for (int i = x.first_late; i <= x.points; ++i) held += c.at(i, k) == m;
    return n - held;
  }
  return -1;
}

void place_zeros(column_plan& plan, prng& random) {
  const g56_structure& x = plan.x;
  const std::vector<int> target = plan.zeros_left;
  std::vector<int> budget(x.inputs + 1, 0);
  for (int k = 1; k <= x.inputs; ++k) {
    budget[k] = x.columns[k - 1].at_low;
    for (int i = 1; i <= x.points; ++i) budget[k] -= plan.c.at(i, k) == x.low;
  }
  auto refresh = [&] {
    for (int i = 1; i <= x.points; ++i) {
      int n = 0;
      for (int k = 1; k <= x.inputs; ++k) n += plan.c.at(i, k) == x.low;
      plan.zeros_left[i - 1] = target[i - 1] - n;
    }
  };
  auto take = [&](int k, int count, bool first_run_only) {
    budget[k] -= place(plan, k, x.low, count, [&](int i) {
      if (first_run_only && (!in_first_run(i) || plan.windowed(i))) return -1000L;
      return static_cast<long>(plan.zeros_left[i - 1]);
    }, random);
    refresh();
  };
  refresh();
  // Both ends among the first run: one 0.7 of the first run in every column lacking it.
  for (int k = 1; k <= x.inputs; ++k) {
    bool has = false;
    for (int i = 1; i <= 80; ++i) has = has || plan.c.at(i, k) == x.low;
    if (!has && budget[k] > 0) take(k, 1, true);
  }
  std::vector<int> order(x.inputs);
  std::iota(order.begin(), order.end(), 1);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const bool ra = x.columns[a - 1].gathered_low > x.low, rb = x.columns[b - 1].gathered_low > x.low;
    if (ra != rb) return ra;
    return budget[a] > budget[b];
  });
  for (int k : order) {
    const int quota = late_quota(x, k, x.low, plan.c);
    if (quota >= 0) {
      budget[k] -= place(plan, k, x.low, quota, [&](int i) {
        return i >= x.first_late ? static_cast<long>(plan.zeros_left[i - 1]) : excluded;
      }, random);
      refresh();
      budget[k] -= place(plan, k, x.low, budget[k], [&](int i) {
        return i >= x.first_late ? excluded : static_cast<long>(plan.zeros_left[i - 1]);
      }, random);
      refresh();
    }
    take(k, budget[k], false);
    if (budget[k] != 0) throw std::runtime_error("g56 set: no room for the points at 0.7 of input " + std::to_string(k));
  }
}

void place_levels(column_plan& plan, int k, prng& random) {
  const g56_structure& x = plan.x;
  const g56_column& col = x.columns[k - 1];
  const int up = x.upper_of(k);
  auto count = [&](int m) {
    int n = 0;
    for (int i = 1; i <= x.points; ++i) n += plan.c.at(i, k) == m;
    return n;
  };
  auto is_most = [&](int m) { return std::find(col.most.begin(), col.most.end(), m) != col.most.end(); };
  auto is_missing = [&](int m) { return std::find(col.missing.begin(), col.missing.end(), m) != col.missing.end(); };
  auto gathered_first = [&](int i) { return static_cast<long>(plan.windowed(i)); };
  auto spread_first = [&](int i) { return static_cast<long>(!plan.windowed(i)); };
  auto anywhere = [](int) { return 0L; };
  // The upper end once among the first run, then its count.
  bool first_run_up = false;
  for (int i = 1; i <= 80; ++i) first_run_up = first_run_up || plan.c.at(i, k) == up;
  if (!first_run_up) place(plan, k, up, 1, [&](int i) { return static_cast<long>(in_first_run(i)) - 2 * plan.windowed(i); }, random);
  // The second run reaches both ends of its window.
  for (int end : {col.gathered_high, col.gathered_low}) {
    bool held = false;
    for (int i = x.first_late; i <= x.points; ++i) held = held || plan.c.at(i, k) == end;
    if (!held) place(plan, k, end, 1, [&](int i) { return static_cast<long>(i >= x.first_late); }, random);
  }
  // A count stated among points 81 to 218 first, then the rest elsewhere.
  auto place_quota = [&](int m, int total, auto rank) {
    const int quota = late_quota(x, k, m, plan.c);
    if (quota < 0) {
      place(plan, k, m, total - count(m), rank, random);
      return;
    }
    place(plan, k, m, quota, [&](int i) { return i >= x.first_late ? 0L : excluded; }, random);
    place(plan, k, m, total - count(m), [&](int i) { return i >= x.first_late ? excluded : 0L; }, random);
  };
  if (is_most(up)) place_quota(up, col.at_upper, gathered_first);
  else place_quota(up, col.at_upper, spread_first);
  for (int m : col.most)
    if (m != x.low && m != up) place_quota(m, col.most_count, gathered_first);
  for (int m = x.low + 50; m < up; m += 50)
    if (!is_missing(m) && count(m) == 0) place(plan, k, m, 1, anywhere, random);
  // The rest: levels below the most frequent count, low-lying for the gathered points.
  for (int i = 1; i <= x.points; ++i) {
    if (!plan.free(i, k)) continue;
    std::vector<int> levels;
    for (int m = std::max(plan.window_low(i, k), x.low + 50); m <= std::min(plan.window_high(i, k), up - 50); m += 50)
      if (!is_missing(m) && !is_most(m) && count(m) < col.most_count - 1) levels.push_back(m);
    if (levels.empty()) throw std::runtime_error("g56 set: no level left for point " + std::to_string(i) + " input " + std::to_string(k));
    const int n = static_cast<int>(levels.size());
    int j = random.below(n);
    const bool high = std::find(x.high_lying.begin(), x.high_lying.end(), k) != x.high_lying.end();
    for (int draw = 0; draw < 2 && plan.windowed(i); ++draw)
      j = high ? std::max(j, random.below(n)) : std::min(j, random.below(n));
    plan.c.at(i, k) = levels[j];
  }
}

// Moves cells from level to level, within each column's census, window and counts, until
// the table holds the stated counts of 0.75, of the top levels of input 44 and of every
// level from 0.8 to 2.15.
class level_balance {
 public:
  level_balance(const g56_structure& x, pool_cells& c, prng& random) : x_(x), c_(c), random_(random) {}

  void run() {
    const int last = x_.inputs;
    auto in_last = [&](int k) { return k == last; };
    for (const auto& [m, want] : x_.top_levels) reduce_to(m, want, in_last);
    for (const auto& [m, want] : x_.top_levels) fill_to(m, want, in_last, [](int v) { return v < 2200; });
    fill_to(x_.low + 50, x_.at_second_level, [](int) { return true; }, [](int v) { return v >= 800 && v <= 1000; });
    for (int round = 0; round < 40; ++round) {
      int high = 0, low = 0;
      for (int m = 800; m <= 2150; m += 50) {
        if (total(m) > x_.inner_levels.high && (high == 0 || total(m) > total(high))) high = m;
        if (total(m) < x_.inner_levels.low && (low == 0 || total(m) < total(low))) low = m;
      }
      if (high == 0 && low == 0) break;
      const int from = high, to = low;
      if (to != 0) fill_to(to, x_.inner_levels.low, [](int) { return true; }, [&](int v) {
          return from != 0 ? v == from : (v >= 800 && v <= 2150 && total(v) > x_.inner_levels.low + 10);
        });
      else reduce_to(from, x_.inner_levels.high, [](int) { return true; });
    }
  }

 private:
  int count(int k, int m) const {
    int n = 0;
    for (int i = 1; i <= x_.points; ++i) n += c_.at(i, k) == m;
    return n;
  }
  int total(int m) const {
    int n = 0;
    for (int k = 1; k <= x_.inputs; ++k) n += count(k, m);
    return n;
  }
  // Whether cell (I, K) may leave its level for M.
  bool movable(int i, int k, int m) const {
    const g56_column& col = x_.columns[k - 1];
    const int v = c_.at(i, k);
    if (c_.is_locked(i, k) || v == m || v == x_.low || v == x_.upper_of(k) || count(k, v) <= 1) return false;
    auto listed = [](const std::vector<int>& l, int u) { return std::find(l.begin(), l.end(), u) != l.end(); };
    if (listed(col.most, v) || listed(col.missing, m)) return false;
    if (!listed(col.most, m) && count(k, m) + 1 >= col.most_count) return false;
    if (listed(col.most, m)) return false;
    for (const auto& [level, n] : col.late)
      if (level == v || level == m) return false;
    if (k == x_.inputs && !reducing_ && std::any_of(x_.top_levels.begin(), x_.top_levels.end(),
                                                    [&](const auto& l) { return l.first == v; }))
      return false;
    const bool late_window = i >= x_.first_late || i == 64 || i == 78;
    if (late_window && (m < col.gathered_low || m > col.gathered_high)) return false;
    if (i >= x_.first_late && (v == col.gathered_low || v == col.gathered_high) && count_late(k, v) <= 1) return false;
    return true;
  }
  int count_late(int k, int m) const {
    int n = 0;
    for (int i = x_.first_late; i <= x_.points; ++i) n += c_.at(i, k) == m;
    return n;
  }
  // Moves cells of the columns COLUMN admits, at the levels FROM admits, to M until the
  // table holds WANT of M.
  template <class Column, class From>
  void fill_to(int m, int want, Column column, From from) {
    for (int tries = 0; tries < 200000 && total(m) < want; ++tries) {
      const int k = 1 + random_.below(x_.inputs), i = 1 + random_.below(x_.points);
      if (column(k) && from(c_.at(i, k)) && movable(i, k, m)) c_.at(i, k) = m;
    }
  }
  // Moves cells of M in the columns COLUMN admits to the level from 0.8 to 2.15 held least,
  // until the table holds WANT of M.
  template <class Column>
  void reduce_to(int m, int want, Column column) {
    for (int tries = 0; tries < 200000 && total(m) > want; ++tries) {
      const int k = 1 + random_.below(x_.inputs), i = 1 + random_.below(x_.points);
      if (!column(k) || c_.at(i, k) != m) continue;
      reducing_ = true;
      int to = 0;
      for (int u = 800; u <= 2150; u += 50)
        if (movable(i, k, u) && (to == 0 || total(u) < total(to))) to = u;
      reducing_ = false;
      if (to != 0) c_.at(i, k) = to;
    }
  }

  const g56_structure& x_;
  pool_cells& c_;
  prng& random_;
  bool reducing_ = false;
};

}  // namespace

int g56_swap_class(const g56_structure& x, int i) {
  if (i == 64 || i == 78 || i == 2) return 8;
  if (i < x.first_late) return 0;
  return 1 + (i - x.first_late) / 20;
}

pool_cells construct_g56(const g56_structure& x, prng& random) {
  pool_cells c(x.points, x.inputs);
  lock_given(x, c);
  column_plan plan{x, c, zero_targets(x, c, random)};
  place_zeros(plan, random);
  for (int k = 1; k <= x.inputs; ++k) place_levels(plan, k, random);
  level_balance(x, c, random).run();
  return c;
}

}  // namespace quivane::datagen
