// The design part of the xssss set. Each point's window per column comes from its group:
// the ranges of the run-time group, the maxima of the 76, a band per column for the 53, 31
// and 30. Each column's census: 0.7 and 2.2 at their counts, the most frequent level, the
// empty levels, the rest leaning to the lower end and mostly within the run-time ranges.
// Locked first: the given rows and values, input 28 at 0.7 from point 608, the tied points
// (equal design parts, one or two inputs apart, the three that agree in 12 inputs) drawn
// from the census. Then each point's count of 0.7 and of 2.2 (the per-hundred totals, the
// medians, the points with none), the bounds placed to those counts, the levels each group
// must reach, the rest drawn within the windows, and swaps within groups on the score.
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <stdexcept>
#include <string>
#include <tuple>

#include "datagen/base/design_ranges.h"
#include "datagen/facts/g10_set_structure.h"
#include "datagen/sets/g7_set.h"
#include "datagen/facts/g56_set_structure.h"
#include "datagen/sets/map_set_cells.h"
#include "driver/problem_tables.h"

namespace quivane::datagen {
namespace {

using group = g7_group;

bool listed(const std::vector<int>& l, int v) { return std::find(l.begin(), l.end(), v) != l.end(); }

// The columns where the most frequent level is interior, beyond the two stated.
const std::vector<int> interior_most = {6, 9, 15, 17, 24, 35, 37, 40, 41, 44, 45, 46, 47, 49, 54, 56};

class builder {
 public:
  builder(const g7_structure& x, const g7_layout& l, std::vector<int> shared_with_xeeee, prng& random)
      : x_(x), l_(l), random_(random), c_(x.points, x.design), lo_(x.points * x.design, x.low),
        hi_(x.points * x.design, x.high), shared_with_xeeee_(std::move(shared_with_xeeee)) {
    windows();
  }

  map_cells& cells() { return c_; }

  void lock_stated() {
    for (const auto& [p, row] : x_.rows)
      for (int k = 1; k <= x_.design; ++k) c_.lock(p, k, row[k - 1]);
    for (const auto& [p, v] : x_.first_inputs) c_.lock(p, 1, v);
    for (int i = x_.column_28_from; i <= x_.points; ++i) c_.lock(i, x_.column_28, x_.low);
  }

  // Each column's census as far as it is fixed beforehand: the bounds' counts, the most
  // frequent level and its count; the other levels are drawn cell by cell below that count.
  void census() {
    for (int k = 1; k <= x_.design; ++k) {
      const g7_design_column& col = x_.columns[k - 1];
      int most = col.most, most_count = col.most_count;
      if (most == 0 && listed(interior_most, k)) {
        // An interior level inside the run-time range, above both bounds' counts.
        const auto [wl, wh] = run_time_range(k);
        std::vector<int> options;
        for (int v = std::max(wl, x_.low + 5); v <= std::min(wh, x_.high - 5) && v <= 150; v += 5)
          if (!listed(col.empty, v)) options.push_back(v);
        most = options[random_.below(static_cast<int>(options.size()))];
        most_count = std::max(col.at_low, col.at_high) + 15 + random_.below(20);
      }
      if (most == 0) {
        most = listed(x_.most_at_high, k) ? x_.high : x_.low;
        most_count = most == x_.high ? col.at_high : col.at_low;
      }
      most_[k - 1] = most;
      most_count_[k - 1] = most_count;
      int off_grid = 0;
      std::vector<int> seen;
      for (int p : {31, 233})
        if (c_.at(p, k) % 5 != 0 && !listed(seen, c_.at(p, k))) seen.push_back(c_.at(p, k)), ++off_grid;
      const int levels = 31 - static_cast<int>(col.empty.size()) + off_grid;
      if (levels != col.distinct)
        throw std::logic_error("xssss set: input " + std::to_string(k) + " holds " + std::to_string(levels) +
                               " values, stated " + std::to_string(col.distinct));
    }
  }

  // How many more points column K may give level V.
  int room_for(int k, int v) const {
    const g7_design_column& col = x_.columns[k - 1];
    const int held = count_in(c_, k, v);
    if (v == x_.low) return col.at_low - held;
    if (v == x_.high) return col.at_high - held;
    if (v == most_[k - 1]) return most_count_[k - 1] - held;
    if (v % 5 != 0 || listed(col.empty, v)) return 0;
    return most_count_[k - 1] - 1 - held;
  }
  double shape(int k, int v) const {
    const auto [wl, wh] = run_time_range(k);
    return (1.0 + 1.5 * (x_.high - v) / 150.0) * (v >= wl && v <= wh ? 1.0 : 0.3);
  }

  // Run-time points that copy, in the columns both sets take, points of another set: each
  // source point in turn into the next open point whose windows and census admit its values;
  // returns how many it copied, at most WANT.
  int copy_rows(const point_table& other, const std::vector<std::pair<int, int>>& columns,
                const std::vector<int>& sources, int want, std::vector<int>& open) {
    int copied = 0;
    for (int q : sources) {
      if (copied == want) break;
      std::vector<int> row;
      for (auto [mine, theirs] : columns) {
        int m = 0;
        row.push_back(whole_milli(other.at(q, theirs), m) && m % 50 == 0 ? m / 10 : -1);
      }
      for (std::size_t j = 0; j < open.size(); ++j) {
        const int i = open[j];
        bool fits = true;
        for (std::size_t c = 0; c < columns.size() && fits; ++c) {
          const int k = columns[c].first, v = row[c];
          fits = v > 0 && admits(i, k, v) && (c_.is_locked(i, k) ? c_.at(i, k) == v : room_for(k, v) > 0);
        }
        if (!fits) continue;
        for (std::size_t c = 0; c < columns.size(); ++c) c_.lock(i, columns[c].first, row[c]);
        open.erase(open.begin() + static_cast<long>(j));
        ++copied;
        break;
      }
    }
    return copied;
  }

  // The points of group G free to copy another set's points: none given, tied or stated.
  std::vector<int> open_points(group g) const {
    std::vector<int> out;
    const std::vector<int> tied = {338, 319, 328, 282, 356, 320, 339, 287, 376, 688, 705, 717, 115, 174, 183};
    for (int i = 1; i <= x_.points; ++i) {
      if (l_.group[i - 1] != g || listed(tied, i) || listed(x_.no_low, i)) continue;
      if (i == x_.most_low_point || i == x_.most_high_point) continue;
      bool given = false;
      for (const auto& [p, row] : x_.rows) given = given || p == i;
      if (!given) out.push_back(i);
    }
    return out;
  }

  // The tied points: drawn from what the census leaves, within every tied point's window.
  void lock_tied() {
    // A tied row keeps at least one 0.7: its count can no longer change.
    auto draw_row = [&](const std::vector<int>& points, int i) {
      std::vector<int> drawn;
      for (int k = 1; k <= x_.design; ++k) {
        if (c_.is_locked(i, k)) continue;
        int lo = x_.low, hi = x_.high;
        for (int p : points) lo = std::max(lo, low(p, k)), hi = std::min(hi, high(p, k));
        c_.lock(i, k, draw_value(k, lo, hi));
        if (lo == x_.low && room_for(k, x_.low) > 0) drawn.push_back(k);
      }
      if (count_row(i, x_.low) == 0 && !drawn.empty()) c_.at(i, drawn[random_.below(static_cast<int>(drawn.size()))]) = x_.low;
    };
    auto copy_row = [&](int from, int to) {
      for (int k = 1; k <= x_.design; ++k)
        if (!c_.is_locked(to, k)) c_.lock(to, k, c_.at(from, k));
    };
    for (const auto& [p, v] : x_.fifteen) c_.lock(p, 15, v);
    c_.lock(x_.near_b, 3, 80);
    c_.lock(x_.near_b, 31, 100);
    c_.lock(x_.near_a, 3, 85);
    c_.lock(x_.near_a, 31, 105);
    draw_row({338, 319, 328}, 338);
    copy_row(338, 319);
    copy_row(338, 328);
    c_.lock(282, 15, c_.at(356, 15));
    draw_row({282, 356, 320, 339}, 282);
    for (int p : {356, 320, 339}) copy_row(282, p);
    draw_row({287, 376}, 287);
    copy_row(287, 376);
    draw_row({688, 705, 717}, 688);
    for (int p : {705, 717}) copy_row(688, p);
    // Points 115, 174 and 183 agree in 12 inputs and in no other.
    std::vector<int> ks = range(1, x_.design);
    for (int j = static_cast<int>(ks.size()) - 1; j > 0; --j) std::swap(ks[j], ks[random_.below(j + 1)]);
    const std::vector<int>& a = x_.triple_a;
    draw_row(a, a[0]);
    for (int j = 0; j < x_.design; ++j) {
      const int k = ks[j];
      if (j < x_.triple_a_agree) {
        for (int p : {a[1], a[2]}) c_.lock(p, k, c_.at(a[0], k));
      } else {
        c_.lock(a[1], k, draw_value(k, low(a[1], k), high(a[1], k)));
        const int same = c_.at(a[1], k) == c_.at(a[0], k) ? c_.at(a[0], k) : -1;
        c_.lock(a[2], k, draw_value(k, low(a[2], k), high(a[2], k), same));
      }
    }
    for (int p : {a[1], a[2]}) {
      if (count_row(p, x_.low) > 0) continue;
      for (int j = x_.triple_a_agree; j < x_.design; ++j)
        if (c_.at(a[0], ks[j]) != x_.low && room_for(ks[j], x_.low) > 0) {
          c_.at(p, ks[j]) = x_.low;
          break;
        }
    }
  }

  // Each point's count of 0.7 and of 2.2.
  void targets() {
    low_target_.assign(x_.points, 0);
    high_target_.assign(x_.points, 0);
    const std::vector<int> blocks = {652, 1000, 1200, 1450, 1400, 1700, 1842, 2286, 344};
    std::vector<char> fixed(x_.points, 0);
    for (int i = 1; i <= x_.points; ++i) {
      bool whole = true;
      for (int k = 1; k <= x_.design; ++k) whole = whole && c_.is_locked(i, k);
      fixed[i - 1] = whole;
      if (whole) {
        low_target_[i - 1] = count_row(i, x_.low);
        high_target_[i - 1] = count_row(i, x_.high);
      }
    }
    for (std::size_t b = 0; b < blocks.size(); ++b) {
      const int first = 100 * static_cast<int>(b) + 1, last = std::min(first + 99, x_.points);
      std::vector<int> open;
      int left = blocks[b];
      for (int i = first; i <= last; ++i) {
        if (fixed[i - 1]) left -= low_target_[i - 1];
        else if (listed(x_.no_low, i)) low_target_[i - 1] = 0;
        else if (i == x_.most_low_point) low_target_[i - 1] = x_.most_low, left -= x_.most_low;
        else open.push_back(i);
      }
      const int n = static_cast<int>(open.size());
      for (int i : open) low_target_[i - 1] = std::max(1, floor_low(i));
      left -= std::accumulate(open.begin(), open.end(), 0, [&](int acc, int i) { return acc + low_target_[i - 1]; });
      for (long t = 0; left > 0 && t < 10000000; ++t) {
        const int i = open[random_.below(n)];
        if (low_target_[i - 1] < std::min(37, room_low(i))) ++low_target_[i - 1], --left;
      }
      if (left != 0) throw std::runtime_error("xssss set: no room for the 0.7 of points " + std::to_string(first) + " on");
      // Spread within the block, keeping its sum: move units between its points.
      for (int t = 0; t < 4 * n; ++t) {
        const int a = open[random_.below(n)], b2 = open[random_.below(n)];
        const int s = 1 + random_.below(4);
        if (low_target_[a - 1] - s >= std::max(1, floor_low(a)) && low_target_[b2 - 1] + s <= std::min(37, room_low(b2)))
          low_target_[a - 1] -= s, low_target_[b2 - 1] += s;
      }
    }
    fix_median(low_target_, fixed, x_.low_median);
    // 2.2: 145 points with none, 200 with one, 100 with two, the rest three or more.
    std::vector<int> open;
    int left = x_.at_high_total, zeros = x_.no_high_points, ones = 200, twos = 100;
    for (int i = 1; i <= x_.points; ++i) {
      if (!fixed[i - 1]) {
        if (i != x_.most_high_point) open.push_back(i);
        continue;
      }
      const int h = high_target_[i - 1];
      left -= h;
      if (h == 0) --zeros;
      else if (h == 1) --ones;
      else if (h == 2) --twos;
    }
    high_target_[x_.most_high_point - 1] = x_.most_high;
    left -= x_.most_high;
    for (int j = static_cast<int>(open.size()) - 1; j > 0; --j) std::swap(open[j], open[random_.below(j + 1)]);
    std::stable_sort(open.begin(), open.end(), [&](int a, int b) { return room_high(a) / 8 < room_high(b) / 8; });
    std::size_t j = 0;
    for (; j < open.size() && zeros > 0; ++j, --zeros) high_target_[open[j] - 1] = 0;
    for (; j < open.size() && ones > 0; ++j, --ones) high_target_[open[j] - 1] = 1, left -= 1;
    for (; j < open.size() && twos > 0; ++j, --twos) high_target_[open[j] - 1] = 2, left -= 2;
    std::vector<int> many(open.begin() + static_cast<long>(j), open.end());
    for (int i : many) high_target_[i - 1] = 3, left -= 3;
    for (long t = 0; left > 0 && t < 1000000; ++t) {
      const int i = many[random_.below(static_cast<int>(many.size()))];
      if (high_target_[i - 1] < 13 && high_target_[i - 1] + low_target_[i - 1] < x_.bound_cap &&
          high_target_[i - 1] < room_high(i))
        ++high_target_[i - 1], --left;
    }
    if (left != 0) throw std::runtime_error("xssss set: the counts of 2.2 per point do not add up");
    // Every full hundred within its stated window: exchange targets between hundreds.
    for (long t = 0; t < 1000000; ++t) {
      int worst = -1, excess = 0;
      for (int b = 0; b < 8; ++b) {
        int sum = 0;
        for (int i = 100 * b + 1; i <= 100 * b + 100; ++i) sum += high_target_[i - 1];
        if (sum > x_.hundred_high.second) worst = b, excess = 1;
        if (sum < x_.hundred_high.first) worst = b, excess = -1;
      }
      if (worst < 0) break;
      const int a = 100 * worst + 1 + random_.below(100), b = 1 + random_.below(x_.points);
      if (fixed[a - 1] || fixed[b - 1] || a == x_.most_high_point || b == x_.most_high_point) continue;
      if (excess * (high_target_[a - 1] - high_target_[b - 1]) <= 0) continue;
      if (high_target_[a - 1] > room_high(b) || high_target_[b - 1] > room_high(a)) continue;
      std::swap(high_target_[a - 1], high_target_[b - 1]);
    }
  }

  void place_bounds() {
    std::vector<int> need_low(x_.points), need_high(x_.points);
    for (int i = 1; i <= x_.points; ++i) {
      need_low[i - 1] = low_target_[i - 1] - count_row(i, x_.low);
      need_high[i - 1] = high_target_[i - 1] - count_row(i, x_.high);
    }
    for (int value : {x_.low, x_.high}) {
      std::vector<int>& need = value == x_.low ? need_low : need_high;
      std::vector<int> order = range(1, x_.design);
      auto left = [&](int k) { return room_for(k, value); };
      std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return left(a) > left(b); });
      for (int k : order) {
        int n = left(k);
        // The groups that must reach this bound in this column get one first.
        for (group g : reaching(k, value)) {
          if (held_by(g, k, value)) continue;
          n -= place_by_need(c_, k, value, 1, need, [&](int i) { return l_.group[i - 1] == g && admits(i, k, value); }, random_);
        }
        const int placed = place_by_need(c_, k, value, n, need, [&](int i) { return admits(i, k, value) && need[i - 1] > 0; }, random_);
        if (placed < n && place_by_need(c_, k, value, n - placed, need, [&](int i) { return admits(i, k, value); }, random_) != n - placed)
          throw std::runtime_error("xssss set: no room for the bounds of input " + std::to_string(k));
      }
    }
  }

  void place_rest() {
    for (int k = 1; k <= x_.design; ++k) {
      auto put_one = [&](int v, auto eligible) {
        std::vector<int> open;
        for (int i = 1; i <= x_.points; ++i)
          if (c_.is_free(i, k) && admits(i, k, v) && eligible(i)) open.push_back(i);
        if (open.empty()) return false;
        c_.at(open[random_.below(static_cast<int>(open.size()))], k) = v;
        return true;
      };
      const int most = most_[k - 1];
      // The most frequent level to its count, the run-time points first.
      while (room_for(k, most) > 0)
        if (!put_one(most, [&](int i) { return l_.group[i - 1] == group::run_time; }) && !put_one(most, [](int) { return true; }))
          throw std::runtime_error("xssss set: no room for the most frequent level of input " + std::to_string(k));
      // The ends each group must reach, then one of every level.
      for (const auto& [g, v] : interior_reaches(k))
        if (!held_by(g, k, v) && !put_one(v, [&, g = g](int i) { return l_.group[i - 1] == g; }))
          throw std::runtime_error("xssss set: a group cannot reach its end in input " + std::to_string(k));
      for (int v = x_.low + 5; v < x_.high; v += 5)
        if (room_for(k, v) > 0 && count_in(c_, k, v) == 0 && !put_one(v, [](int) { return true; }))
          throw std::runtime_error("xssss set: no point can take level " + std::to_string(v) + " of input " + std::to_string(k));
      std::vector<int> free;
      for (int i = 1; i <= x_.points; ++i)
        if (c_.is_free(i, k)) free.push_back(i);
      std::sort(free.begin(), free.end(), [&](int a, int b) {
        const int wa = high(a, k) - low(a, k), wb = high(b, k) - low(b, k);
        return wa != wb ? wa < wb : a < b;
      });
      for (int i : free) c_.at(i, k) = draw_value(k, low(i, k), high(i, k), -1, true);
    }
  }

  search_rules rules() const {
    search_rules r;
    r.min_differ = 2;
    for (const auto& [a, b] : x_.one_apart) r.exact.emplace_back(a, b, 1);
    r.exact.emplace_back(282, 356, 3);
    r.exact.emplace_back(287, 376, 6);
    r.exact.emplace_back(x_.near_a, x_.near_b, 2);
    r.exact.emplace_back(319, 328, 3);
    r.offset.assign(static_cast<std::size_t>(x_.points) * x_.points, 0);
    for (int i = 1; i <= x_.points; ++i)
      for (int j = i + 1; j <= x_.points; ++j) {
        int d = 0;
        for (int k = 0; k < x_.inputs - x_.design; ++k) d += l_.fixed[i - 1][k] != l_.fixed[j - 1][k];
        r.offset[(i - 1) * x_.points + (j - 1)] = r.offset[(j - 1) * x_.points + (i - 1)] = d;
      }
    // Per point: 0 to 37 at 0.7, none at the stated points, 38 at point 347 alone; 0 to 13 at
    // 2.2, 14 at point 221; no more than 43 at a bound.
    const std::vector<int> lows(x_.design, x_.low), highs(x_.design, x_.high);
    const std::vector<int> all = range(1, x_.points);
    const std::vector<int> others = without(without(all, x_.no_low), {x_.most_low_point});
    r.agree.push_back({lows, x_.no_low, 0, 0});
    r.agree.push_back({lows, {x_.most_low_point}, x_.most_low, x_.most_low});
    r.agree.push_back({lows, others, 1, x_.most_low - 1});
    r.agree.push_back({highs, {x_.most_high_point}, x_.most_high, x_.most_high});
    r.agree.push_back({highs, without(all, {x_.most_high_point}), 0, x_.most_high - 1});
    // The medians, and the points with no 2.2.
    const int half = x_.points / 2;
    r.spreads.push_back({lows, all, 0, x_.low_median - 1, 0, half - 1});
    r.spreads.push_back({lows, all, 0, x_.low_median, half + 1, x_.points});
    r.spreads.push_back({highs, all, 0, x_.high_median - 1, 0, half - 1});
    r.spreads.push_back({highs, all, 0, x_.high_median, half + 1, x_.points});
    r.spreads.push_back({highs, all, 0, 0, x_.no_high_points, x_.no_high_points});
    // The counts per hundred points.
    r.counts.push_back({lows, range(1, 100), x_.first_hundred_low, x_.first_hundred_low});
    r.counts.push_back({lows, range(701, 800), x_.eighth_hundred_low, x_.eighth_hundred_low});
    r.counts.push_back({lows, range(701, x_.points), x_.last_low.first, x_.last_low.second});
    for (int b = 0; b < 8; ++b)
      r.counts.push_back({highs, range(100 * b + 1, 100 * b + 100), x_.hundred_high.first, x_.hundred_high.second});
    // Between them the hundreds rise, with one small dip at points 601 to 700.
    const int rising[] = {1250, 1350, 1450, 1550, 1480, 1512};
    for (int b = 1; b <= 6; ++b)
      r.counts.push_back({lows, range(100 * b + 1, 100 * b + 100), rising[b - 1] - 8, rising[b - 1] + 8});
    r.frozen.resize(x_.design);
    return r;
  }

  void classes() {
    for (int i = 1; i <= x_.points; ++i) c_.swap_class[i - 1] = 1 + static_cast<int>(l_.group[i - 1]);
  }

 private:
  int& lo_at(int i, int k) { return lo_[(i - 1) * x_.design + (k - 1)]; }
  int& hi_at(int i, int k) { return hi_[(i - 1) * x_.design + (k - 1)]; }
  int low(int i, int k) const { return lo_[(i - 1) * x_.design + (k - 1)]; }
  int high(int i, int k) const { return hi_[(i - 1) * x_.design + (k - 1)]; }
  bool admits(int i, int k, int v) const { return v >= low(i, k) && v <= high(i, k); }
  std::pair<int, int> run_time_range(int k) const {
    for (const auto& [col, w] : x_.run_time_ranges)
      if (col == k) return w;
    return {x_.low, x_.high};
  }

  void windows() {
    std::map<group, std::pair<int, int>> widths = {{group::g53, x_.width53}, {group::g31, {10, x_.width31}}, {group::g30, {10, x_.width30}}};
    for (int k = 1; k <= x_.design; ++k) {
      const auto rt = run_time_range(k);
      int max76 = x_.high;
      for (const auto& [col, m] : x_.maxima76)
        if (col == k) max76 = m;
      std::map<group, std::pair<int, int>> band;
      // Bands whose ends are levels the column holds.
      const std::vector<int>& empty = x_.columns[k - 1].empty;
      for (const auto& [g, w] : widths) {
        int lo = 0, width = 0;
        do {
          width = 5 * ((w.first + 4) / 5 + random_.below((w.second - w.first) / 5 + 1));
          lo = random_.below(2) == 0 ? x_.low : x_.low + 5 * random_.below((x_.high - x_.low - width) / 5 + 1);
        } while (listed(empty, lo) || listed(empty, lo + width));
        band[g] = {lo, lo + width};
      }
      // The 53 take points of the xeeee set in the columns both sets take: their widest band.
      if (listed(shared_with_xeeee_, k)) {
        int top = x_.low + x_.width53.second;
        while (listed(empty, top)) top -= 5;
        band[group::g53] = {x_.low, top};
      }
      // Input 1 of points 4 and 10 (of the 31 and the 30) is 0.7.
      if (k == 1)
        for (group g : {group::g31, group::g30}) band[g] = {x_.low, x_.low + band[g].second - band[g].first};
      // Point 282 shares input 15 with 356, 320 and 339: 1.25 must lie in the band of the 31.
      if (k == 15) {
        auto& b = band[group::g31];
        const int w = b.second - b.first;
        b.first = std::clamp(125 - w / 2, x_.low, 125);
        b.first -= (b.first - x_.low) % 5;
        b.second = b.first + w;
      }
      bands_[k] = band;
      for (int i = 1; i <= x_.points; ++i) {
        switch (l_.group[i - 1]) {
          case group::run_time: lo_at(i, k) = rt.first, hi_at(i, k) = rt.second; break;
          case group::g76: hi_at(i, k) = max76; break;
          case group::g53: case group::g31: case group::g30:
            lo_at(i, k) = band[l_.group[i - 1]].first, hi_at(i, k) = band[l_.group[i - 1]].second;
            break;
          default: break;
        }
      }
    }
  }

  // The groups that must hold bound V in column K: the run-time group at the ends of its
  // range, the 76 at 0.7 everywhere and at 2.2 where their maximum is 2.2, the 53 at their
  // band's ends.
  std::vector<group> reaching(int k, int v) const {
    std::vector<group> out;
    const auto rt = run_time_range(k);
    if (rt.first == v || rt.second == v) out.push_back(group::run_time);
    int max76 = x_.high;
    for (const auto& [col, m] : x_.maxima76)
      if (col == k) max76 = m;
    if (v == x_.low || max76 == v) out.push_back(group::g76);
    const auto& b = bands_.at(k).at(group::g53);
    if (b.first == v || b.second == v) out.push_back(group::g53);
    return out;
  }
  // The interior ends: of the run-time ranges, of the 76's maxima, of the 53's bands.
  std::vector<std::pair<group, int>> interior_reaches(int k) const {
    std::vector<std::pair<group, int>> out;
    const auto rt = run_time_range(k);
    for (int v : {rt.first, rt.second})
      if (v != x_.low && v != x_.high) out.emplace_back(group::run_time, v);
    for (const auto& [col, m] : x_.maxima76)
      if (col == k) out.emplace_back(group::g76, m);
    const auto& b = bands_.at(k).at(group::g53);
    for (int v : {b.first, b.second})
      if (v != x_.low && v != x_.high) out.emplace_back(group::g53, v);
    return out;
  }
  bool held_by(group g, int k, int v) const {
    for (int i = 1; i <= x_.points; ++i)
      if (l_.group[i - 1] == g && c_.at(i, k) == v) return true;
    return false;
  }
  int count_row(int i, int v) const {
    int n = 0;
    for (int k = 1; k <= x_.design; ++k) n += c_.at(i, k) == v;
    return n;
  }
  // The 0.7 a point holds already; the most it can hold.
  int floor_low(int i) const { return count_row(i, x_.low); }
  int room_low(int i) const {
    int n = 0;
    for (int k = 1; k <= x_.design; ++k) n += (c_.is_free(i, k) && admits(i, k, x_.low)) || c_.at(i, k) == x_.low;
    return n;
  }
  int room_high(int i) const {
    int n = 0;
    for (int k = 1; k <= x_.design; ++k) n += (c_.is_free(i, k) && admits(i, k, x_.high)) || c_.at(i, k) == x_.high;
    return n;
  }
  // A value of column K within [LO, HI], not EXCLUDED, that the census has room for; with
  // INNER, neither bound nor the most frequent level.
  int draw_value(int k, int lo, int hi, int excluded = -1, bool inner = false) const {
    std::vector<std::pair<int, double>> options;
    double weight = 0.0;
    for (int v = lo - lo % 5 + (lo % 5 ? 5 : 0); v <= hi; v += 5) {
      if (v == excluded || room_for(k, v) <= 0) continue;
      if (inner && (v == x_.low || v == x_.high || v == most_[k - 1])) continue;
      const double w = shape(k, v);
      options.emplace_back(v, w);
      weight += w;
    }
    if (options.empty()) throw std::runtime_error("xssss set: no value left in input " + std::to_string(k) + " between " + std::to_string(lo) + " and " + std::to_string(hi));
    double r = random_.unit() * weight;
    for (const auto& [v, w] : options) {
      if (r < w) return v;
      r -= w;
    }
    return options.back().first;
  }

  // Moves unit counts between free points until the median of TARGET is MEDIAN.
  void fix_median(std::vector<int>& target, const std::vector<char>& fixed, int median) {
    const int n = x_.points;
    for (int round = 0; round < 100000; ++round) {
      int below = 0, at_or_below = 0;
      for (int t : target) below += t < median, at_or_below += t <= median;
      if (below <= n / 2 - 1 && at_or_below >= n / 2 + 1) return;
      // Move a unit from a point on one side of the median to a neighbour in the same block.
      const int i = 1 + random_.below(n);
      if (fixed[i - 1] || listed(x_.no_low, i) || i == x_.most_low_point) continue;
      const int block = (i - 1) / 100;
      const int j = 1 + block * 100 + random_.below(std::min(100, n - block * 100));
      if (j == i || fixed[j - 1] || listed(x_.no_low, j) || j == x_.most_low_point) continue;
      const bool raise = below > n / 2 - 1;  // too many below: lift I to the median, take from J
      int& ti = target[i - 1];
      int& tj = target[j - 1];
      if (raise && ti < median && tj > median + 1 && ti + 1 <= room_low(i)) ++ti, --tj;
      else if (!raise && ti > median && tj < median - 1 && tj + 1 <= room_low(j)) --ti, ++tj;
    }
    throw std::runtime_error("xssss set: no counts of 0.7 per point with the stated median");
  }

  const g7_structure& x_;
  const g7_layout& l_;
  prng& random_;
  map_cells c_;
  std::vector<int> lo_, hi_;
  std::map<int, std::map<group, std::pair<int, int>>> bands_;
  std::vector<int> most_ = std::vector<int>(59, 0), most_count_ = std::vector<int>(59, 0);
  std::vector<int> low_target_, high_target_;
  std::vector<int> shared_with_xeeee_;
};

}  // namespace

g7_build build_g7_set(const point_table& g56, const point_table& g2, const g7_options& options) {
  const g7_structure& x = g7_set_structure();
  const g7_layout layout = g7_fixed_part(x, options.seed ^ 0x5e77'1e5ull);
  prng random(options.seed);
  std::vector<int> rrrr(n_rrrr), eeee(n_eeee);
  get_rrrr2opt(rrrr.data());
  get_eeee2opt(eeee.data());
  const std::vector<std::pair<int, int>> with_xeeee = ssss_shared_columns(eeee, false);
  std::vector<int> xeeee_columns;
  for (auto [mine, theirs] : with_xeeee) xeeee_columns.push_back(mine);
  builder b(x, layout, xeeee_columns, random);
  b.lock_stated();
  b.census();
  // The gathered points of the set of g56 to g68 into the last run-time points, then the
  // xeeee points at the fed values into the first run-time points and into the 53, the
  // points of its setting of 26 into the 76.
  std::vector<int> open = b.open_points(g7_group::run_time);
  std::reverse(open.begin(), open.end());
  g7_build out;
  out.copied_g56 = b.copy_rows(g56, ssss_shared_columns(rrrr, false), g56_set_structure().gathered, options.g56_share, open);
  std::reverse(open.begin(), open.end());
  const std::vector<std::pair<int, int>> fixed = ssss_shared_columns(eeee, true);
  const std::vector<double> v76 = [&] {
    std::vector<double> v = x.fed;
    for (const auto& [k, value] : x.set76.off) v[k - x.design - 1] = value;
    return v;
  }();
  std::vector<int> at_fed, at_76;
  for (int i = 1; i <= g2.points; ++i) {
    bool fed = true, like76 = true;
    for (auto [mine, theirs] : fixed) {
      fed = fed && g2.at(i, theirs) == x.fed[mine - x.design - 1];
      like76 = like76 && g2.at(i, theirs) == v76[mine - x.design - 1];
    }
    if (fed) at_fed.push_back(i);
    else if (like76) at_76.push_back(i);
  }
  // Each xeeee point copied once at most.
  std::vector<int> left = at_fed;
  auto copy_into = [&](std::vector<int>& from, std::vector<int>& into) {
    std::vector<int> kept;
    for (int q : from) {
      if (out.copied_g2 < options.g2_share && b.copy_rows(g2, with_xeeee, {q}, 1, into) == 1) ++out.copied_g2;
      else kept.push_back(q);
    }
    from = kept;
  };
  copy_into(left, open);
  std::vector<int> open53 = b.open_points(g7_group::g53), open76 = b.open_points(g7_group::g76);
  copy_into(left, open53);
  copy_into(at_76, open76);
  // Then the settings of their own that hold the fed values where xeeee takes them too.
  std::vector<int> singles;
  for (int i : b.open_points(g7_group::single)) {
    bool fed = true;
    for (auto [mine, theirs] : fixed) fed = fed && layout.fixed[i - 1][mine - x.design - 1] == x.fed[mine - x.design - 1];
    if (fed) singles.push_back(i);
  }
  copy_into(left, singles);
  b.lock_tied();
  b.targets();
  b.place_bounds();
  b.place_rest();
  b.classes();
  std::tie(out.score_before, out.score_after) = repair_map_cells(b.cells(), b.rules(), options.moves, random);
  out.s.resize(static_cast<std::size_t>(x.points) * x.inputs);
  for (int i = 1; i <= x.points; ++i) {
    for (int k = 1; k <= x.design; ++k)
      out.s[(i - 1) + static_cast<std::size_t>(k - 1) * x.points] = milli_value(b.cells().at(i, k) * 10);
    for (int k = x.design + 1; k <= x.inputs; ++k)
      out.s[(i - 1) + static_cast<std::size_t>(k - 1) * x.points] = layout.fixed[i - 1][k - x.design - 1];
  }
  return out;
}

}  // namespace quivane::datagen
