// The design part of the xeeee set. Locked first: the given rows, the cluster near point
// 188 (its 45 common inputs, the inputs that points 120 and 127 share with it), members
// copied from the table's group of 40 that agrees with point 188 outside the inputs of
// ssss2opt, the two triples that differ in input 16 alone, then further points copied from
// the table points that g1's set shares. Then each column's census: the most frequent value
// at its count, the bounds to the stated totals, the empty levels, the rest leaning to the
// lower end; the lower bounds placed to each quarter's share, the rest drawn at random and
// repaired by swaps.
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <stdexcept>
#include <string>
#include <tuple>

#include "datagen/base/design_ranges.h"
#include "datagen/facts/g10_set_structure.h"
#include "datagen/sets/g2_set.h"
#include "datagen/sets/map_set_cells.h"
#include "driver/problem_tables.h"

namespace quivane::datagen {
namespace {

bool listed(const std::vector<int>& l, int v) { return std::find(l.begin(), l.end(), v) != l.end(); }

struct column_info {
  int xlow = 0, xupp = 0;             // bounds of the variable, hundredths
  int low = 0, high = 0, most = 0;    // span and most frequent value, hundredths
  int most_count = 0, distinct = 0;
  bool allowed(int v) const { return v >= low && v <= high && (v - low) % 5 == 0; }
};

class builder {
 public:
  builder(const g2_structure& x, const point_table& table, const point_table& g1, prng& random)
      : x_(x), table_(table), g1_(g1), random_(random), c_(x.points, x.design), copied_table_(x.points, 0),
        copied_g1_(x.points, 0) {
    std::vector<int> map(n_eeee);
    get_eeee2opt(map.data());
    vars_.assign(map.begin(), map.begin() + x.design);
    for (int k = 1; k <= x.design; ++k) {
      const design_range& r = design_ranges()[vars_[k - 1] - 1];
      const g2_design_column& a = x.columns[k - 1];
      info_.push_back({r.low_milli / 10, r.upp_milli / 10, a.low / 10, a.high / 10, a.most / 10, a.most_count, a.distinct});
    }
    centre_ = row_of(x.centre);
    for (int k = 1; k <= x.design; ++k) most_.push_back(info_[k - 1].most);
  }

  void lock_stated() {
    for (const auto& [p, row] : x_.rows)
      for (int k = 1; k <= x_.design; ++k) c_.lock(p, k, row[k - 1] / 10);
    for (const auto& [p, m] : x_.first_inputs) c_.lock(p, 1, m / 10);
    for (int p : x_.cluster)
      for (int k = 1; k <= x_.design; ++k)
        if (!listed(x_.cluster_varying, k)) c_.lock(p, k, centre_[k - 1]);
    for (int p : x_.near_cluster)
      for (int k = 1; k <= x_.design; ++k)
        if (!listed(x_.near_varying, k)) c_.lock(p, k, centre_[k - 1]);
    // Point 103 holds point 188's value in 36 inputs, outside those the cluster varies in.
    std::vector<int> open;
    for (int k = 1; k <= x_.design; ++k)
      if (!listed(x_.near_varying, k) && !c_.is_locked(x_.runner_up, k)) open.push_back(k);
    for (int j = static_cast<int>(open.size()) - 1; j > 0; --j) std::swap(open[j], open[random_.below(j + 1)]);
    int agree = 0;
    for (int k = 1; k <= x_.design; ++k) agree += c_.is_locked(x_.runner_up, k) && c_.at(x_.runner_up, k) == centre_[k - 1];
    for (int k : open) {
      if (agree == x_.runner_up_agree) break;
      const column_info& ci = info_[k - 1];
      const int cap = centre_[k - 1] == ci.most ? ci.most_count : ci.most_count - 1;
      if (count_in(c_, k, centre_[k - 1]) + 1 > cap) continue;
      c_.lock(x_.runner_up, k, centre_[k - 1]);
      ++agree;
    }
  }

  // Members of the cluster copied from table points that agree with point 188 in its 45
  // common inputs; each triple's first point copied, the other two differing in input 16.
  void copy_cluster() {
    std::vector<int> candidates;
    for (int p = 1; p <= table_.points; ++p) {
      const std::vector<int> r = table_row(p);
      int apart = 0;
      bool common = true;
      for (int k = 1; k <= x_.design; ++k) {
        const bool differs = r[k - 1] != centre_[k - 1];
        if (listed(x_.cluster_varying, k)) apart += differs;
        else common = common && !differs;
      }
      if (common && apart >= x_.cluster_apart.first && apart <= x_.cluster_apart.second &&
          r[x_.always_apart - 1] != centre_[x_.always_apart - 1])
        candidates.push_back(p);
    }
    std::vector<int> followers;
    for (const auto& t : x_.triples)
      for (const auto& member : t) followers.push_back(member.first);
    // Each triple's leader needs its stated value in input 16.
    std::vector<std::pair<int, int>> slots;  // (point, value wanted in input 16, 0: any)
    for (const auto& t : x_.triples) slots.emplace_back(t[1].first == 114 ? t[1] : t[0]);
    for (int p : x_.cluster)
      if (!listed(followers, p)) slots.emplace_back(p, 0);
    std::vector<int> placed;
    // P takes row R of candidate Q, as a copy of it where COPY.
    const auto take = [&](int p, int q, const std::vector<int>& r, bool copy) {
      place_row(p, r, true);
      if (copy) copied_table_[p - 1] = q;
      placed.push_back(p);
      candidates.erase(std::find(candidates.begin(), candidates.end(), q));
    };
    for (const auto& [p, want16] : slots) {
      for (int q : candidates) {
        const std::vector<int> r = table_row(q);
        if (want16 != 0 && r[x_.always_apart - 1] != want16 / 10) continue;
        if (!fits(p, r)) continue;
        take(p, q, r, true);
        break;
      }
      if (want16 == 0 || listed(placed, p)) continue;
      // No candidate holds the leader's value in input 16: the first that fits with it,
      // which is then no copy.
      for (int q : candidates) {
        std::vector<int> r = table_row(q);
        r[x_.always_apart - 1] = want16 / 10;
        if (!fits(p, r)) continue;
        take(p, q, r, false);
        break;
      }
    }
    // The other two of each triple: the leader's row with their own value in input 16.
    for (const auto& t : x_.triples) {
      const int leader = t[1].first == 114 ? 114 : t[0].first;
      for (const auto& [p, v] : t) {
        if (p == leader) continue;
        if (!listed(placed, leader)) continue;
        for (int k = 1; k <= x_.design; ++k)
          c_.lock(p, k, k == x_.always_apart ? v / 10 : c_.at(leader, k));
      }
    }
  }

  // Further points copied from the table points that g1's set shares, into base points
  // first, up to the stated number of table points shared.
  void copy_shared(const std::vector<int>& g1_copies, int table_share, int g1_share) {
    int table_count = static_cast<int>(std::count_if(copied_table_.begin(), copied_table_.end(), [](int q) { return q != 0; }));
    std::vector<int> open;
    for (int p : x_.base)
      if (free_row(p)) open.push_back(p);
    for (int p : x_.varied)
      if (free_row(p)) open.push_back(p);
    auto take = [&](const std::vector<int>& r, int q, int g) {
      for (std::size_t j = 0; j < open.size(); ++j) {
        const int p = open[j];
        if (!fits(p, r)) continue;
        place_row(p, r, true);
        copied_table_[p - 1] = q;
        copied_g1_[p - 1] = g;
        open.erase(open.begin() + static_cast<long>(j));
        return true;
      }
      return false;
    };
    int g1_count = 0;
    for (int q : g1_copies) {
      if (table_count >= table_share) break;
      const std::vector<int> r = table_row(q);
      if (take(r, q, g1_point_of(r))) ++table_count, ++g1_count;
    }
    // g1 points that the table does not hold, up to the stated number shared with g1.
    for (int g = 1; g <= g1_.points && g1_count < g1_share; ++g) {
      std::vector<int> r(x_.design);
      for (int k = 1; k <= x_.design; ++k) r[k - 1] = hundredths(g1_.at(g, k));
      if (in_table(r)) continue;
      if (take(r, 0, g)) ++g1_count;
    }
  }

  std::vector<std::map<int, int>> census() {
    std::vector<std::map<int, int>> counts(x_.design);
    int lower_left = x_.at_lower, upper_left = x_.at_upper;
    std::vector<int> lower_open, upper_open;
    for (int k = 1; k <= x_.design; ++k) {
      const column_info& ci = info_[k - 1];
      auto& cnt = counts[k - 1];
      cnt[ci.most] = ci.most_count;
      if (ci.low == ci.xlow) {
        if (ci.most == ci.low) lower_left -= ci.most_count;
        else lower_open.push_back(k);
      }
      if (ci.high == ci.xupp) {
        if (ci.most == ci.high) upper_left -= ci.most_count;
        else upper_open.push_back(k);
      }
    }
    share_bounds(counts, lower_open, lower_left, true);
    share_bounds(counts, upper_open, upper_left, false);
    for (int k = 1; k <= x_.design; ++k) fill_levels(k, counts[k - 1]);
    return counts;
  }

  // Each point's count of values on their lower bound: the quarters' shares, spread evenly.
  std::vector<int> lower_need(const std::vector<std::map<int, int>>& counts) {
    std::vector<int> need(x_.points, 0);
    const int quarter = x_.points / 4;
    const int cells = quarter * x_.design;
    std::vector<int> share;
    for (int permille : x_.quarter_lower_permille) share.push_back(static_cast<int>(std::lround(cells * permille / 1000.0)));
    int total = x_.at_lower, given = std::accumulate(share.begin(), share.end(), 0);
    // Round the shares so they add to the stated total, each within its stated tenth.
    for (int q = 0; given != total; q = (q + 1) % 4) {
      const int step = given < total ? 1 : -1;
      const int next = share[q] + step;
      if (std::lround(next * 1000.0 / cells) == x_.quarter_lower_permille[q]) {
        share[q] = next;
        given += step;
      }
    }
    (void)counts;
    for (int q = 0; q < 4; ++q) {
      std::vector<int> open;
      int fixed = 0;
      for (int i = q * quarter + 1; i <= (q + 1) * quarter; ++i) {
        int free = 0;
        for (int k = 1; k <= x_.design; ++k) {
          if (c_.at(i, k) == info_[k - 1].xlow && c_.at(i, k) != 0) ++fixed;
          free += c_.is_free(i, k);
        }
        if (free > 0) open.push_back(i);
      }
      const int left = share[q] - fixed, n = static_cast<int>(open.size());
      if (n == 0) continue;
      for (int j = 0; j < n; ++j) need[open[j] - 1] = left / n + (j < left % n);
    }
    return need;
  }

  void draw(const std::vector<std::map<int, int>>& counts) {
    std::vector<int> need = lower_need(counts);
    std::vector<int> order(x_.design);
    std::iota(order.begin(), order.end(), 1);
    auto lower_left = [&](int k) {
      const auto it = counts[k - 1].find(info_[k - 1].xlow);
      return (it == counts[k - 1].end() ? 0 : it->second) - count_in(c_, k, info_[k - 1].xlow);
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return lower_left(a) > lower_left(b); });
    for (int k : order) {
      const int left = lower_left(k);
      if (left < 0) throw std::runtime_error("xeeee set: locked cells exceed the lower-bound count of input " + std::to_string(k));
      if (place_by_need(c_, k, info_[k - 1].xlow, left, need, [](int) { return true; }, random_) != left)
        throw std::runtime_error("xeeee set: no room for the lower bounds of input " + std::to_string(k));
    }
    for (int k = 1; k <= x_.design; ++k) {
      std::vector<int> values;
      for (const auto& [v, n] : counts[k - 1]) {
        if (v == info_[k - 1].xlow) continue;
        const int left = n - count_in(c_, k, v);
        if (left < 0) throw std::runtime_error("xeeee set: locked cells exceed a count of input " + std::to_string(k));
        values.insert(values.end(), left, v);
      }
      std::vector<int> free;
      for (int i = 1; i <= x_.points; ++i)
        if (c_.is_free(i, k)) free.push_back(i);
      if (free.size() != values.size()) throw std::logic_error("xeeee set: census of input " + std::to_string(k) + " does not fit");
      for (int j = static_cast<int>(values.size()) - 1; j > 0; --j) std::swap(values[j], values[random_.below(j + 1)]);
      for (std::size_t j = 0; j < free.size(); ++j) c_.at(free[j], k) = values[j];
    }
  }

  search_rules rules() const {
    search_rules r;
    r.min_differ = x_.min_differ;
    for (const auto& t : x_.triples)
      for (std::size_t a = 0; a < t.size(); ++a)
        for (std::size_t b = a + 1; b < t.size(); ++b) r.exact.emplace_back(t[a].first, t[b].first, 1);
    std::vector<int> members = joined(x_.cluster, {x_.centre});
    std::vector<int> near = joined(members, x_.near_cluster);
    std::vector<int> runner = {x_.runner_up};
    std::vector<int> others = without(without(range(1, x_.points), near), runner);
    r.agree.push_back({centre_, others, 0, x_.others_agree});
    r.agree.push_back({centre_, runner, x_.runner_up_agree, x_.runner_up_agree});
    r.agree.push_back({centre_, x_.near_cluster, x_.near_agree, x_.design});
    std::vector<int> varying(x_.design, -1), sixteen(x_.design, -1), extra(x_.design, -1);
    for (int k : x_.cluster_varying) varying[k - 1] = centre_[k - 1];
    sixteen[x_.always_apart - 1] = centre_[x_.always_apart - 1];
    for (int k : x_.near_varying)
      if (!listed(x_.cluster_varying, k)) extra[k - 1] = centre_[k - 1];
    const int n14 = static_cast<int>(x_.cluster_varying.size());
    r.agree.push_back({varying, x_.cluster, n14 - x_.cluster_apart.second, n14 - x_.cluster_apart.first});
    r.agree.push_back({sixteen, x_.cluster, 0, 0});
    // Point 120 departs from 188 in the seven inputs that vary only outside the 30.
    r.agree.push_back({extra, {x_.near_cluster.front()}, 0, 0});
    r.agree.push_back({most_, without(range(1, x_.points), {x_.centre}), 0, x_.centre_most - 1});
    r.frozen.resize(x_.design);
    std::vector<int> lower(x_.design);
    for (int k = 1; k <= x_.design; ++k) lower[k - 1] = info_[k - 1].xlow;
    const int quarter = x_.points / 4;
    for (int q = 0; q < 4; ++q) {
      const double cells = quarter * x_.design, p = x_.quarter_lower_permille[q];
      r.counts.push_back({lower, range(q * quarter + 1, (q + 1) * quarter), static_cast<int>(std::ceil((p - 0.5) / 1000.0 * cells)),
                          static_cast<int>(std::floor((p + 0.5) / 1000.0 * cells))});
    }
    return r;
  }

  map_cells& cells() { return c_; }
  const std::vector<int>& copied_table() const { return copied_table_; }
  const std::vector<int>& copied_g1() const { return copied_g1_; }

 private:
  static int hundredths(double v) {
    int m = 0;
    if (!whole_milli(v, m) || m % 10 != 0) return -1;
    return m / 10;
  }
  std::vector<int> row_of(int p) const {
    for (const auto& [q, row] : x_.rows)
      if (q == p) {
        std::vector<int> out;
        for (int m : row) out.push_back(m / 10);
        return out;
      }
    throw std::logic_error("row not given");
  }
  std::vector<int> table_row(int p) const {
    std::vector<int> r(x_.design);
    for (int k = 1; k <= x_.design; ++k) r[k - 1] = hundredths(table_.at(p, vars_[k - 1]));
    return r;
  }
  bool in_table(const std::vector<int>& r) const {
    for (int p = 1; p <= table_.points; ++p)
      if (table_row(p) == r) return true;
    return false;
  }
  int g1_point_of(const std::vector<int>& r) const {
    for (int g = 1; g <= g1_.points; ++g) {
      bool same = true;
      for (int k = 1; k <= x_.design && same; ++k) same = hundredths(g1_.at(g, k)) == r[k - 1];
      if (same) return g;
    }
    return 0;
  }
  bool free_row(int p) const {
    for (int k = 1; k <= x_.design; ++k)
      if (c_.is_locked(p, k)) return false;
    return true;
  }
  // Whether point P may take row R: its locked cells agree, every value within its column's
  // span and below its column's counts, R agrees with 188 as P's group allows and differs
  // enough from every locked point.
  bool fits(int p, const std::vector<int>& r) const {
    int agree = 0, most = 0;
    for (int k = 1; k <= x_.design; ++k) {
      const column_info& ci = info_[k - 1];
      const int v = r[k - 1];
      if (v < 0 || !ci.allowed(v)) return false;
      if (k == 43 && listed(x_.column_43_missing, v * 10)) return false;
      if (c_.is_locked(p, k) && c_.at(p, k) != v) return false;
      const int cap = v == ci.most ? ci.most_count : ci.most_count - 1;
      if (!c_.is_locked(p, k) && count_in(c_, k, v) + 1 > cap) return false;
      if (!c_.is_locked(p, k) && count_in(c_, k, v) == 0 && levels_held(k, v) > ci.distinct) return false;
      agree += v == centre_[k - 1];
      most += v == ci.most;
    }
    const bool member = listed(x_.cluster, p) || listed(x_.near_cluster, p) || p == x_.centre;
    if (!member && (agree > x_.others_agree || p == x_.runner_up)) return false;
    if (most >= x_.centre_most) return false;
    for (int q = 1; q <= x_.points; ++q) {
      if (q == p) continue;
      int differ = 0, known = 0;
      for (int k = 1; k <= x_.design; ++k)
        if (c_.is_locked(q, k)) ++known, differ += c_.at(q, k) != r[k - 1];
      // One more than the fewest, so that a triple's other two keep the floor too.
      if (known == x_.design && differ <= x_.min_differ) return false;
    }
    return true;
  }
  // The levels column K holds with V added, counting its ends and most frequent value.
  int levels_held(int k, int v) const {
    const column_info& ci = info_[k - 1];
    std::vector<int> held;
    for (int i = 1; i <= x_.points; ++i)
      if (c_.at(i, k) != 0) held.push_back(c_.at(i, k));
    for (int u : {v, ci.low, ci.high, ci.most}) held.push_back(u);
    std::sort(held.begin(), held.end());
    return static_cast<int>(std::unique(held.begin(), held.end()) - held.begin());
  }
  void place_row(int p, const std::vector<int>& r, bool lock) {
    for (int k = 1; k <= x_.design; ++k) {
      if (lock) c_.lock(p, k, r[k - 1]);
      else c_.at(p, k) = r[k - 1];
    }
  }
  // Gives the columns in OPEN their counts at one bound so that they add to TOTAL.
  void share_bounds(std::vector<std::map<int, int>>& counts, const std::vector<int>& open, int total, bool lower) {
    std::vector<int> got(open.size(), 1);
    int sum = static_cast<int>(open.size());
    for (std::size_t j = 0; j < open.size(); ++j) {
      const column_info& ci = info_[open[j] - 1];
      got[j] = std::max(1, count_in(c_, open[j], lower ? ci.xlow : ci.xupp));
    }
    sum = std::accumulate(got.begin(), got.end(), 0);
    for (long tries = 0; sum < total && tries < 1000000; ++tries) {
      const int j = random_.below(static_cast<int>(open.size()));
      if (got[j] + 1 >= info_[open[j] - 1].most_count) continue;
      ++got[j];
      ++sum;
    }
    if (sum != total) throw std::runtime_error(std::string("xeeee set: no bound counts add to the stated ") + (lower ? "lower" : "upper") + " total");
    for (std::size_t j = 0; j < open.size(); ++j) {
      const column_info& ci = info_[open[j] - 1];
      counts[open[j] - 1][lower ? ci.xlow : ci.xupp] = got[j];
    }
  }
  // The column's other levels: the empty ones among those no locked cell holds, then counts
  // leaning to the lower end, each below the most frequent count, adding to 188.
  void fill_levels(int k, std::map<int, int>& cnt) {
    const column_info& ci = info_[k - 1];
    std::vector<int> levels;
    for (int v = ci.low; v <= ci.high; v += 5) levels.push_back(v);
    std::vector<int> inner;
    for (int v : levels)
      if (!cnt.count(v) && v != ci.low && v != ci.high) inner.push_back(v);
    const int used_ends = 1 + (ci.high != ci.low);
    int empties = static_cast<int>(levels.size()) - ci.distinct;
    std::vector<int> candidates;
    for (int v : inner) {
      const bool held = count_in(c_, k, v) > 0 || (k == 43 && listed(x_.column_43_missing, v * 10));
      if (k == 43 && listed(x_.column_43_missing, v * 10)) { --empties; cnt[v] = 0; continue; }
      if (!held) candidates.push_back(v);
    }
    (void)used_ends;
    for (int e = 0; e < empties; ++e) {
      if (candidates.empty()) throw std::runtime_error("xeeee set: no level of input " + std::to_string(k) + " can stay empty");
      const int j = random_.below(static_cast<int>(candidates.size()));
      cnt[candidates[j]] = 0;
      candidates.erase(candidates.begin() + j);
    }
    for (int v : {ci.low, ci.high})
      if (!cnt.count(v)) cnt[v] = std::max(1, count_in(c_, k, v));
    std::vector<int> open;
    for (int v : levels)
      if (!cnt.count(v)) open.push_back(v);
    int sum = 0;
    for (const auto& [v, n] : cnt) sum += n;
    std::vector<double> weight;
    for (int v : open) weight.push_back(1.0 + 2.0 * static_cast<double>(ci.high - v) / std::max(1, ci.high - ci.low));
    const double wsum = std::accumulate(weight.begin(), weight.end(), 0.0);
    const int rest = x_.points - sum;
    std::vector<int> got(open.size());
    for (std::size_t j = 0; j < open.size(); ++j) {
      got[j] = std::max({1, count_in(c_, k, open[j]), static_cast<int>(rest * weight[j] / wsum)});
      got[j] = std::min(got[j], ci.most_count - 1);
    }
    int total = sum + std::accumulate(got.begin(), got.end(), 0);
    for (long tries = 0; total != x_.points && tries < 1000000; ++tries) {
      const int j = random_.below(static_cast<int>(open.size()));
      if (total < x_.points && got[j] + 1 < ci.most_count) ++got[j], ++total;
      else if (total > x_.points && got[j] > std::max(1, count_in(c_, k, open[j]))) --got[j], --total;
    }
    if (total != x_.points) throw std::runtime_error("xeeee set: the census of input " + std::to_string(k) + " does not add up");
    for (std::size_t j = 0; j < open.size(); ++j) cnt[open[j]] = got[j];
    for (auto it = cnt.begin(); it != cnt.end();) it = it->second == 0 ? cnt.erase(it) : std::next(it);
  }

  const g2_structure& x_;
  const point_table& table_;
  const point_table& g1_;
  prng& random_;
  map_cells c_;
  std::vector<int> vars_, centre_, most_;
  std::vector<column_info> info_;
  std::vector<int> copied_table_, copied_g1_;
};

}  // namespace

g2_build build_g2_set(const point_table& table, const point_table& g1, const std::vector<int>& g1_copies,
                      const g2_options& options) {
  const g2_structure& x = g2_set_structure();
  prng random(options.seed);
  builder b(x, table, g1, random);
  b.lock_stated();
  b.copy_cluster();
  b.copy_shared(g1_copies, options.table_share, options.g1_share);
  const auto counts = b.census();
  b.draw(counts);
  g2_build out;
  std::tie(out.score_before, out.score_after) = repair_map_cells(b.cells(), b.rules(), options.moves, random);
  const std::vector<std::vector<double>> fixed = g2_fixed_part(x, options.seed ^ 0x5e77'1e5ull);
  out.s.resize(static_cast<std::size_t>(x.points) * x.inputs);
  for (int i = 1; i <= x.points; ++i) {
    for (int k = 1; k <= x.design; ++k)
      out.s[(i - 1) + static_cast<std::size_t>(k - 1) * x.points] = milli_value(b.cells().at(i, k) * 10);
    for (int k = x.design + 1; k <= x.inputs; ++k)
      out.s[(i - 1) + static_cast<std::size_t>(k - 1) * x.points] = fixed[i - 1][k - x.design - 1];
  }
  out.copied_table = b.copied_table();
  out.copied_g1 = b.copied_g1();
  return out;
}

}  // namespace quivane::datagen
