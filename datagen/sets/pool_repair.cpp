/*
 * Adjusts cells of an already filled pool until its points keep the wanted distances. A search
 * object holds the pairwise measures and one penalty score, zero when every condition holds. Each
 * change writes the cell first and then reports the old level to search::changed, which brings the
 * measures up to date; a change that fails its test is undone by the same route. repair_pool
 * lowers the score itself, pin_cells puts stated levels in place without raising it, and
 * redraw_rows lowers a count from its caller while the score stays at or below its start.
 */
#include "datagen/sets/pool_repair.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "datagen/base/design_ranges.h"

namespace quivane::datagen {
namespace {

// Unit distances wanted from a point to its nearest neighbour: the first pair for spread points,
// the second for all other roles.
constexpr double spread_low = 3.71, spread_high = 4.46, cluster_low = 0.09, cluster_high = 2.94;
constexpr double centre_floor = 1.57;
constexpr int min_differing = 21;

// Measures of the pool, kept in step with C, which it refers to and does not own. Points count
// from 0 here and from 1 in C and G. A cell written without a call to changed leaves the measures
// stale.
struct search {
  const pool_cells& c;
  const g10_structure& g;
  int n;
  std::vector<double> d2;   // squared unit distances, n x n
  std::vector<int> ham;     // differing coordinates, n x n
  std::vector<double> nn;   // squared distance to the nearest other point
  std::vector<int> nn_at;
  std::vector<double> cross;  // spread points: squared distance to the nearest clustered point
  std::vector<int> cross_at;
  // SPECIAL_HOLDER marks the points allowed to hold all the special levels at once; point_penalty
  // charges the others for it.
  std::vector<char> spread, centre, special_holder, in_special;
  std::vector<int> centres;
  double ham_penalty = 0.0;

  search(const pool_cells& cells, const g10_structure& s) : c(cells), g(s), n(cells.n) {
    spread.assign(n, 0);
    centre.assign(n, 0);
    special_holder.assign(n, 0);
    in_special.assign(n, 0);
    for (int i = 1; i <= n; ++i) spread[i - 1] = c.of(i) == pool_role::spread;
    for (const auto& st : g.stars) {
      centre[st.centre - 1] = 1;
      centres.push_back(st.centre);
      if (st.ssss_only)
        for (int m : st.members) special_holder[m - 1] = 1;
      if (st.ssss_only) special_holder[st.centre - 1] = 1;
    }
    special_holder[g.pair_a - 1] = special_holder[g.pair_b - 1] = 1;
    d2.assign(static_cast<std::size_t>(n) * n, 0.0);
    ham.assign(static_cast<std::size_t>(n) * n, 0);
    for (int i = 0; i < n; ++i)
      for (int j = i + 1; j < n; ++j) {
        double s2 = 0.0;
        int h = 0;
        for (int k = 1; k <= c.d; ++k) {
          const double u = unit_of(k, c.at(i + 1, k)) - unit_of(k, c.at(j + 1, k));
          s2 += u * u;
          h += c.at(i + 1, k) != c.at(j + 1, k);
        }
        d2[i * n + j] = d2[j * n + i] = s2;
        ham[i * n + j] = ham[j * n + i] = h;
      }
    nn.assign(n, 0.0);
    nn_at.assign(n, 0);
    cross.assign(n, 0.0);
    cross_at.assign(n, 0);
    for (int i = 0; i < n; ++i) {
      recompute(i);
      in_special[i] = holds_special(i);
    }
    for (int i = 0; i < n; ++i)
      for (int j = i + 1; j < n; ++j) ham_penalty += pair_penalty(i, j);
  }

  bool holds_special(int i) const {
    for (const auto& [k, v] : g.special) {
      int m = 0;
      whole_milli(v, m);
      if (c.at(i + 1, k) != m) return false;
    }
    return true;
  }
  // The pair is let off. Other points pay 0.05 per coordinate short of 21, so 18 differing
  // coordinates cost 0.15.
  double pair_penalty(int i, int j) const {
    const bool pair = (i == g.pair_a - 1 && j == g.pair_b - 1) || (j == g.pair_a - 1 && i == g.pair_b - 1);
    return pair ? 0.0 : std::max(0, min_differing - ham[i * n + j]) * 0.05;
  }
  void recompute(int i) {
    nn[i] = cross[i] = std::numeric_limits<double>::infinity();
    for (int j = 0; j < n; ++j) {
      if (j == i) continue;
      const double v = d2[i * n + j];
      if (v < nn[i]) nn[i] = v, nn_at[i] = j;
      if (spread[i] && !spread[j] && v < cross[i]) cross[i] = v, cross_at[i] = j;
    }
  }

  // Cell K of point I changed from OLD_M to its current value: update every measure.
  void changed(int i, int k, int old_m) {
    const int now = c.at(i + 1, k);
    const double u_old = unit_of(k, old_m), u_new = unit_of(k, now);
    for (int j = 0; j < n; ++j) {
      if (j == i) continue;
      const int mj = c.at(j + 1, k);
      const double uj = unit_of(k, mj);
      // Only input K's share of the squared distance changes: with the other point at 0.1, a move
      // from 0.2 to 0.5 adds 0.16 and takes off 0.01.
      const double v = d2[i * n + j] + (u_new - uj) * (u_new - uj) - (u_old - uj) * (u_old - uj);
      ham_penalty -= pair_penalty(i, j);
      const int h = ham[i * n + j] + (now != mj) - (old_m != mj);
      ham[i * n + j] = ham[j * n + i] = h;
      ham_penalty += pair_penalty(i, j);
      const double was = d2[i * n + j];
      d2[i * n + j] = d2[j * n + i] = v;
      // When J's nearest point moves away, another may now be nearer, so J is scanned again; in
      // the other cases a comparison is enough.
      if (nn_at[j] == i && v > was) recompute(j);
      else if (v < nn[j]) nn[j] = v, nn_at[j] = i;
      if (spread[j] && !spread[i]) {
        if (cross_at[j] == i && v > was) recompute(j);
        else if (v < cross[j]) cross[j] = v, cross_at[j] = i;
      }
    }
    recompute(i);
    in_special[i] = holds_special(i);
  }

  double point_penalty(int i) const {
    const double d = std::sqrt(nn[i]);
    double p = 0.0;
    if (spread[i]) {
      // A spread point at 3.5 from a clustered point that is also its nearest pays 0.21 here and
      // 0.21 again below.
      p += std::max(0.0, d - spread_high) + std::max(0.0, spread_low - std::sqrt(cross[i]));
      p += std::max(0.0, spread_low - d);
    } else {
      p += std::max(0.0, d - cluster_high) + std::max(0.0, cluster_low - d);
    }
    if (in_special[i] && !special_holder[i]) p += 1.0;
    return p;
  }
  double centre_penalty(int i) const {
    double p = 0.0;
    for (int ctr : centres) {
      const int cc = ctr - 1;
      // A centre is not measured against itself, nor against the members of its own star, which
      // may stand closer.
      if (i == cc || c.star_of[i] == ctr) continue;
      p += std::max(0.0, centre_floor - std::sqrt(d2[cc * n + i]));
    }
    return p;
  }
  double score() const {
    double s = ham_penalty;
    for (int i = 0; i < n; ++i) s += point_penalty(i) + centre_penalty(i);
    return s;
  }
};

bool movable(const pool_cells& c, int i) {
  const pool_role r = c.of(i + 1);
  return (r == pool_role::spread && i != 0) || r == pool_role::g1_copy || r == pool_role::clustered;
}

// A movable point that takes part in a violation, and the point it should move towards
// (-1: no direction, a fresh level).
struct proposal_focus {
  int point = 0;
  int toward = -1;
};

bool too_far(const search& s, int i) { return !s.spread[i] && std::sqrt(s.nn[i]) > cluster_high; }

// The movable clustered point nearest to I.
int nearest_movable(const search& s, int i) {
  int best = -1;
  for (int j = 0; j < s.n; ++j)
    if (j != i && movable(s.c, j) && !s.spread[j] && (best < 0 || s.d2[i * s.n + j] < s.d2[i * s.n + best])) best = j;
  return best;
}

// A point can be listed several times and is then drawn more often. A fixed point cannot move
// itself, so a neighbour moves instead: towards it when it is too far off, to a fresh level
// otherwise.
std::vector<proposal_focus> troubled(const search& s) {
  std::vector<proposal_focus> out;
  for (int i = 0; i < s.n; ++i) {
    if (s.point_penalty(i) <= 0.0 && s.centre_penalty(i) <= 0.0) continue;
    if (movable(s.c, i)) out.push_back({i, too_far(s, i) ? s.nn_at[i] : -1});
    else if (too_far(s, i)) out.push_back({nearest_movable(s, i), i});
    else if (movable(s.c, s.nn_at[i])) out.push_back({s.nn_at[i], -1});
  }
  for (int i = 0; i < s.n; ++i)
    for (int j = i + 1; j < s.n; ++j)
      if (s.pair_penalty(i, j) > 0.0) {
        if (movable(s.c, i)) out.push_back({i, -1});
        if (movable(s.c, j)) out.push_back({j, -1});
      }
  return out;
}

// Sets cell K of point I (and of point J when J >= 0) and updates the measures, one
// point at a time so that each update sees the other point as it was.
void set_cells(pool_cells& c, search& s, int k, int i, int mi, int j, int mj) {
  const int old_i = c.at(i + 1, k);
  c.at(i + 1, k) = mi;
  s.changed(i, k, old_i);
  if (j < 0) return;
  const int old_j = c.at(j + 1, k);
  c.at(j + 1, k) = mj;
  s.changed(j, k, old_j);
}

// Sets the cells as set_cells does and keeps them where the score does not rise above
// SCORE, which then becomes the new score; otherwise puts them back.
bool keep_if_no_worse(pool_cells& c, search& s, double& score, int k, int i, int mi, int j, int mj) {
  const int old_i = c.at(i + 1, k), old_j = j >= 0 ? c.at(j + 1, k) : 0;
  set_cells(c, s, k, i, mi, j, mj);
  const double next = s.score();
  // Equal scores are kept too, which lets the search drift between arrangements of equal score
  // instead of stopping there.
  if (next <= score) {
    score = next;
    return true;
  }
  set_cells(c, s, k, i, old_i, j, old_j);
  return false;
}

}  // namespace

double pool_violation(const pool_cells& c, const g10_structure& g) { return search(c, g).score(); }

pool_redraw_result redraw_rows(pool_cells& c, const g10_structure& g, const cluster_place& place,
                               const std::vector<int>& rows, const std::function<int(const std::vector<double>&)>& misses,
                               long draws, bool strict, prng& random) {
  search s(c, g);
  std::vector<double> table(static_cast<std::size_t>(c.n) * c.d);
  const auto store = [&](int i, int k) { table[(i - 1) + static_cast<std::size_t>(k - 1) * c.n] = milli_value(c.at(i, k)); };
  for (int k = 1; k <= c.d; ++k)
    for (int i = 1; i <= c.n; ++i) store(i, k);
  std::vector<int> spread_points;
  for (int i = 1; i < c.n; ++i)
    if (c.of(i + 1) == pool_role::spread) spread_points.push_back(i);
  const auto star_of_centre = [&](int i) -> const g10_star* {
    for (const g10_star& st : g.stars)
      if (st.centre == i + 1) return &st;
    return nullptr;
  };
  std::vector<int> movable_rows;
  for (int r : rows)
    if (movable(c, r - 1) || (c.of(r) == pool_role::star_centre && star_of_centre(r - 1))) movable_rows.push_back(r - 1);
  // One move: cells (point from 0, input) and their new values, applied in order.
  struct cell_change {
    int point, k, from, to;
  };
  std::vector<cell_change> move;
  const auto apply = [&](bool forward) {
    // Undoing goes through the list backwards, so the cells pass through the same states in
    // reverse.
    for (std::size_t e = 0; e < move.size(); ++e) {
      const cell_change& m = forward ? move[e] : move[move.size() - 1 - e];
      const int old = c.at(m.point + 1, m.k);
      c.at(m.point + 1, m.k) = forward ? m.to : m.from;
      s.changed(m.point, m.k, old);
      store(m.point + 1, m.k);
    }
  };
  pool_redraw_result result;
  result.misses_before = result.misses_after = misses(table);
  // Fixed for the whole run: moves may raise the score again after a fall, but not above this
  // start.
  const double score = s.score();
  for (long draw = 0; draw < draws && result.misses_after > 0 && !movable_rows.empty(); ++draw) {
    const int i = movable_rows[random.below(static_cast<int>(movable_rows.size()))];
    const int k = 1 + random.below(c.d);
    const int mi_old = c.at(i + 1, k);
    move.clear();
    if (c.of(i + 1) == pool_role::star_centre) {
      // A star centre's drawn cell moves with its members, which keep their steps from it.
      const g10_star* st = star_of_centre(i);
      if (!c.drawn[static_cast<std::size_t>(i) * c.d + k - 1]) continue;
      const int to = draw_near(k, place.centre[k - 1], st->ssss_only ? 0.3 : place.spread, random, place.avoid);
      if (to == mi_old) continue;
      move.push_back({i, k, mi_old, to});
      const design_range& r = design_ranges()[k - 1];
      bool inside = true;
      // Members take the centre's shift: a centre going from 400 to 430 takes a member from 450 to
      // 480. One member out of range drops the move, before a cell has been written.
      for (int m : st->members) {
        const int v = c.at(m, k) + to - mi_old;
        inside = inside && v >= r.low_milli && v <= r.upp_milli;
        move.push_back({m - 1, k, c.at(m, k), v});
      }
      if (!inside) continue;
    } else if (c.is_locked(i + 1, k)) {
      continue;
    } else if (s.spread[i]) {
      // Swapping two spread points within one input keeps the number of points at each level,
      // which a fresh draw would upset.
      const int j = spread_points[random.below(static_cast<int>(spread_points.size()))];
      if (j == i || c.is_locked(j + 1, k) || c.at(j + 1, k) == mi_old) continue;
      move.push_back({i, k, mi_old, c.at(j + 1, k)});
      move.push_back({j, k, c.at(j + 1, k), mi_old});
    } else {
      const int to = draw_near(k, place.centre[k - 1], place.spread, random, place.avoid);
      if (to == mi_old) continue;
      move.push_back({i, k, mi_old, to});
    }
    ++result.draws;
    apply(true);
    if (s.score() <= score) {
      const int now = misses(table);
      // STRICT takes a move only when the count falls; otherwise an equal count also passes.
      if (strict ? now < result.misses_after : now <= result.misses_after) {
        result.misses_after = now;
        ++result.kept;
        continue;
      }
    }
    apply(false);
  }
  return result;
}

// Handles the pins in list order and locks each one that succeeds, so a later pin cannot move it.
// A pin counts as missed when its cell is locked at another level, its point cannot move, or every
// change tried raises the score.
pool_pin_result pin_cells(pool_cells& c, const g10_structure& g, const std::vector<pool_pin>& pins, prng& random) {
  search s(c, g);
  pool_pin_result result;
  double score = s.score();
  for (const pool_pin& pin : pins) {
    const int i = pin.point - 1, k = pin.input;
    const std::size_t cell = static_cast<std::size_t>(i) * c.d + (k - 1);
    if (c.at(i + 1, k) == pin.milli) {
      c.locked[cell] = 1;
      ++result.pinned;
      continue;
    }
    bool done = false;
    if (!c.is_locked(i + 1, k) && s.spread[i]) {
      // A spread cell gets its level by a swap: to pin 300 on a cell holding 700, an unlocked
      // holder of 300 takes 700. Holders are tried in random order until one leaves the score no
      // higher.
      std::vector<int> holders;
      for (int j = 1; j < c.n; ++j)
        if (j != i && s.spread[j] && !c.is_locked(j + 1, k) && c.at(j + 1, k) == pin.milli) holders.push_back(j);
      shuffle(holders, random);
      const int old = c.at(i + 1, k);
      for (std::size_t e = 0; e < holders.size() && !done; ++e)
        done = keep_if_no_worse(c, s, score, k, i, pin.milli, holders[e], old);
    } else if (!c.is_locked(i + 1, k) && movable(c, i)) {
      done = keep_if_no_worse(c, s, score, k, i, pin.milli, -1, 0);
    }
    if (done) c.locked[cell] = 1;
    ++(done ? result.pinned : result.missed);
  }
  return result;
}

// Random local search that ends at score 0, after MOVES proposals, or when no point is left to
// propose. Proposals skipped for a locked cell or an unchanged level use up MOVES as well.
pool_repair_result repair_pool(pool_cells& c, const g10_structure& g, const cluster_place& place, long moves,
                          prng& random) {
  search s(c, g);
  pool_repair_result result;
  result.before = s.score();
  double current = result.before;
  std::vector<int> spread_points;
  for (int i = 1; i < c.n; ++i)
    if (c.of(i + 1) == pool_role::spread) spread_points.push_back(i);
  std::vector<proposal_focus> focus = troubled(s);
  for (long move = 0; move < moves && current > 0.0; ++move) {
    // The list may lag behind by up to 2000 proposals; a stale entry does no harm, since
    // keep_if_no_worse judges each move by the current score.
    if (move % 2000 == 0) focus = troubled(s);
    if (focus.empty()) break;
    const proposal_focus f = focus[random.below(static_cast<int>(focus.size()))];
    const int i = f.point;
    const int k = 1 + random.below(c.d);
    if (c.is_locked(i + 1, k)) continue;
    int j = -1, mi_new = 0, mj_new = 0;
    const int mi_old = c.at(i + 1, k);
    if (s.spread[i]) {
      j = spread_points[random.below(static_cast<int>(spread_points.size()))];
      if (j == i || c.is_locked(j + 1, k) || c.at(j + 1, k) == mi_old) continue;
      mi_new = c.at(j + 1, k);
      mj_new = mi_old;
    } else {
      // With a target, three draws in four copy its level, which brings the difference in this
      // input to zero; the rest are fresh draws around the cluster's centre.
      mi_new = f.toward >= 0 && random.below(4) != 0 ? c.at(f.toward + 1, k)
                                                     : draw_near(k, place.centre[k - 1], place.spread, random, place.avoid);
      // draw_near already avoids these levels; the test is for a copied one.
      if (std::any_of(place.avoid.begin(), place.avoid.end(), [&](const scarce_level& a) { return a.input == k && a.milli == mi_new; }))
        continue;
      if (mi_new == mi_old) continue;
    }
    keep_if_no_worse(c, s, current, k, i, mi_new, j, mj_new);
    ++result.moves;
  }
  result.after = current;
  return result;
}

}  // namespace quivane::datagen
