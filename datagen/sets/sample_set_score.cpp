// The incremental violation score. Column terms are recomputed from the column's code
// counts (a few dozen codes); row and pair terms change only for the rows a move touches,
// so a move costs O(points) for each row it changes.
#include "datagen/sets/sample_set_score.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace quivane::datagen {
namespace {

// One-sided cost: a shortfall counts as nothing, so a limit that is met never earns credit against
// another term.
double over(double amount) { return amount > 0 ? amount : 0.0; }

}  // namespace

// The codes must already be complete and in range, since they index the count tables directly.
// init_columns has to run before init_far_sums, which reads the per-column offsets in code_start_.
set_score::set_score(const sample_set_facts& facts, const set_layout& layout,
                     std::vector<int> codes, std::vector<far_sum_aim> far_sums,
                     score_weights weights)
    : f_(facts),
      l_(layout),
      w_(weights),
      n_(layout.n),
      d_(layout.d),
      codes_(std::move(codes)),
      far_aims_(std::move(far_sums)) {
  init_columns();
  init_deviations();
  init_balls();
  init_pairs();
  init_far_sums();
}

// Tallies how often each code occurs per column, then caches every column's penalty so that a move
// needs to recompute only its own column. The per-code flags of all columns lie end to end in
// interior_, with code_start_ giving the offsets: after a column of 5 codes, code 2 of the next
// one sits at index 7.
void set_score::init_columns() {
  counts_.resize(d_);
  code_start_.resize(d_);
  for (int k = 0; k < d_; ++k) {
    const column_codes& c = l_.columns[k];
    const column_facts& cf = f_.columns[k];
    counts_[k].assign(c.values.size(), 0);
    for (int i = 0; i < n_; ++i) ++counts_[k][code(i, k)];
    code_start_[k] = static_cast<int>(interior_.size());
    for (double v : c.values) interior_.push_back(v > cf.bound_low && v < cf.bound_high);
    if (c.kind != column_kind::design_fed) continue;
    // Bound hits are totalled over all design-fed columns together. A bound the column does not
    // hold has code -1, which no cell carries, so it adds nothing.
    for (int i = 0; i < n_; ++i) {
      lower_ += code(i, k) == c.lower;
      upper_ += code(i, k) == c.upper;
    }
  }
  // A separate loop, because the one above leaves fixed-value columns early and they need a cached
  // penalty too.
  column_pen_.resize(d_);
  for (int k = 0; k < d_; ++k) column_pen_[k] = column_penalty(k);
}

void set_score::init_deviations() {
  deviations_.assign(n_, 0);
  for (int i = 0; i < n_; ++i)
    for (int k = 0; k < d_; ++k)
      if (l_.columns[k].kind == column_kind::fixed_value)
        deviations_[i] += code(i, k) != l_.columns[k].fixed;
}

// Distances here are L1 sums of code differences, that is, whole grid steps. This works only if a
// step means the same length in each of the ball's columns, hence the demand for one grid.
void set_score::init_balls() {
  for (const auto& b : f_.balls) {
    ball_state s;
    s.centre = b.centre - 1;
    s.member.assign(n_, 0);
    for (int p : b.members) s.member[p - 1] = 1;
    s.in_columns.assign(d_, 0);
    const int grid = f_.columns[b.columns.front() - 1].grid;
    for (int k : b.columns) {
      if (f_.columns[k - 1].grid != grid) throw std::invalid_argument("ball over mixed grids");
      // Distances to the centre are kept per row, so the centre itself must not move.
      if (!l_.vars[l_.var_of[s.centre + (k - 1) * n_]].locked)
        throw std::invalid_argument("ball centre not given");
      s.in_columns[k - 1] = 1;
    }
    // Both limits are strict. With grid 10, an inside radius of 0.5 is 5 steps and members may be
    // at most 4 away; an outside radius of 0.5 asks the others for at least 6. A radius of 0.25,
    // or 2.5 steps, gives 2 and 3.
    s.inside_max = static_cast<int>(std::ceil(b.inside * grid)) - 1;
    s.outside_min = static_cast<int>(std::floor(b.outside * grid)) + 1;
    s.l1.assign(n_, 0);
    for (int i = 0; i < n_; ++i)
      for (int k : b.columns) s.l1[i] += std::abs(code(i, k - 1) - code(s.centre, k - 1));
    balls_.push_back(std::move(s));
  }
}

// For each pair of rows, h_ holds the number of columns in which they differ and hu_ the same over
// the unique columns only. Both are full symmetric tables, so either order of a pair can be looked
// up. The counts are bytes, which limits the inputs to 255.
void set_score::init_pairs() {
  min_apart_ = f_.distances.min_apart;
  unique_column_.assign(d_, 0);
  for (int k : f_.unique.columns) unique_column_[k - 1] = 1;
  h_.assign(n_ * n_, 0);
  hu_.assign(n_ * n_, 0);
  pair_flags_.assign(n_ * n_, 0);
  for (int a = 0; a < n_; ++a)
    for (int b = 0; b < n_; ++b) {
      if (a == b) continue;
      int h = 0, hu = 0;
      for (int k = 0; k < d_; ++k) {
        const bool differ = code(a, k) != code(b, k);
        h += differ;
        hu += differ && unique_column_[k];
      }
      h_[a * n_ + b] = static_cast<std::uint8_t>(h);
      hu_[a * n_ + b] = static_cast<std::uint8_t>(hu);
      // Bit 1 frees the pair from the minimum separation; bit 2 obliges it to differ somewhere in
      // the unique columns. Both depend on the facts alone, so moves never change them.
      std::uint8_t flags = 0;
      if (exempt_from_min_apart(f_, a + 1, b + 1)) flags |= 1;
      if (!f_.unique.columns.empty() && !may_share_unique_columns(f_, a + 1, b + 1)) flags |= 2;
      pair_flags_[a * n_ + b] = flags;
    }
  // Between calls every entry of mark_ is -1, meaning the row is not part of the current move.
  // Whoever sets marks must clear them again.
  mark_.assign(n_, -1);
  new_code_.assign(n_, 0);
}

// Each code's term, per column, so that a move's change of a far sum is one subtraction.
void set_score::init_far_sums() {
  for (const auto& aim : far_aims_) {
    if (static_cast<int>(aim.theta.size()) != d_) throw std::invalid_argument("far sum: theta size");
    std::vector<double> terms;
    // Terms are laid out column after column like interior_, so code_start_ serves both tables.
    for (int k = 0; k < d_; ++k)
      for (double v : l_.columns[k].values)
        terms.push_back(aim.theta[k] * std::pow(std::fabs(aim.fill - v), aim.p));
    std::vector<double> sums(n_, 0.0);
    for (int i = 0; i < n_; ++i)
      for (int k = 0; k < d_; ++k) sums[i] += terms[code_start_[k] + code(i, k)];
    far_terms_.push_back(std::move(terms));
    far_sums_.push_back(std::move(sums));
  }
}

// Only half the tolerance is free, so a zero penalty leaves a margin within the stated one. Beyond
// it the cost rises in whole steps of 0.1: with value 5, tolerance 0.2 and a smallest sum of 5.25,
// the excess is 0.15 and costs two weights.
double set_score::far_sum_penalty(size_t a, double smallest) const {
  const far_sum_aim& aim = far_aims_[a];
  const double excess = std::fabs(smallest - aim.value) - aim.tolerance / 2;
  return excess > 0 ? w_.far_sum * std::ceil(excess / 0.1) : 0.0;
}


// Works from the code counts alone, in one pass that gathers the number of codes used, the first
// and last of them, and the highest counts inside and on or beyond the bounds.
double set_score::design_fed_penalty(int k) const {
  const column_codes& c = l_.columns[k];
  const column_facts& cf = f_.columns[k];
  const std::vector<int>& cnt = counts_[k];
  const int size = static_cast<int>(cnt.size());
  int distinct = 0, first = -1, last = -1, top = 0, inner_top = 0, outer_top = 0;
  for (int code = 0; code < size; ++code) {
    const int n = cnt[code];
    if (n == 0) continue;
    ++distinct;
    if (first < 0) first = code;
    last = code;
    top = std::max(top, n);
    if (interior_[code_start_[k] + code]) inner_top = std::max(inner_top, n);
    else outer_top = std::max(outer_top, n);
  }
  double pen = 0.0;
  if (cf.range_attained) pen += w_.column * ((cnt[0] == 0) + (cnt[size - 1] == 0));
  // Unused steps are gaps between the first and last used code: codes 3, 4 and 7 span 5 steps with
  // 3 used, which leaves 2.
  if (cf.distinct.stated()) pen += w_.distinct * cf.distinct.miss(distinct);
  if (cf.max_unused_steps >= 0)
    pen += w_.distinct * over((last - first + 1 - distinct) - cf.max_unused_steps);
  // The highest count among the other codes; top will not do, as it may belong to the bound
  // itself.
  const auto best_other = [&](int skip) {
    int m = 0;
    for (int code = 0; code < size; ++code)
      if (code != skip) m = std::max(m, cnt[code]);
    return m;
  };
  // The added 1 makes the mode strict: a bound that ties with another code at 10 points still pays
  // one weight.
  if (cf.mode == mode_place::lower_bound && c.lower >= 0)
    pen += w_.column * over(best_other(c.lower) - cnt[c.lower] + 1);
  if (cf.mode == mode_place::upper_bound && c.upper >= 0)
    pen += w_.column * over(best_other(c.upper) - cnt[c.upper] + 1);
  if (cf.mode == mode_place::inside) pen += w_.column * over(outer_top - inner_top + 1);
  if (cf.mode_count.stated()) pen += w_.column * cf.mode_count.miss(top);
  return pen;
}

// Each point is counted where it is missing and where it is surplus, so targets 10 and 5 against
// counts 11 and 4 cost two weights, and one cell changed from the first code to the second clears
// both.
double set_score::fixed_value_penalty(int k) const {
  const column_codes& c = l_.columns[k];
  double pen = 0.0;
  for (size_t code = 0; code < c.target.size(); ++code)
    if (c.target[code] >= 0) pen += w_.column * std::abs(counts_[k][code] - c.target[code]);
  return pen;
}

double set_score::column_penalty(int k) const {
  return l_.columns[k].kind == column_kind::design_fed ? design_fed_penalty(k)
                                                       : fixed_value_penalty(k);
}

// The stated numbers apply to the whole set, not to a column; a negative one is unstated and costs
// nothing.
double set_score::bounds_penalty(long lower, long upper) const {
  long pen = 0;
  if (f_.bounds.on_lower >= 0) pen += std::labs(lower - f_.bounds.on_lower);
  if (f_.bounds.on_upper >= 0) pen += std::labs(upper - f_.bounds.on_upper);
  return w_.bounds * static_cast<double>(pen);
}

double set_score::deviation_penalty(int row, int deviations) const {
  // Without fixed-value facts the layout deals no bands and its deviations stay empty, so indexing
  // them must be avoided.
  if (!l_.has_fixed_facts) return 0.0;
  return w_.deviations * l_.deviations[row].miss(deviations);
}

// Members pay per step beyond inside_max, other rows per step short of outside_min; with limits 4
// and 6, a member at 7 pays three weights and a non-member at 5 pays one.
double set_score::ball_penalty(size_t b, int row, int l1) const {
  const ball_state& s = balls_[b];
  if (row == s.centre) return 0.0;
  return w_.ball * (s.member[row] ? over(l1 - s.inside_max) : over(s.outside_min - l1));
}

// The terms add up. Two equal rows pay the equal weight even when exempt from the minimum
// separation; if not exempt and three columns must differ, they pay three apart weights as well.
double set_score::pair_penalty(int a, int b, int h, int hu) const {
  const std::uint8_t flags = pair_flags_[a * n_ + b];
  double pen = h == 0 ? w_.equal : 0.0;
  if (!(flags & 1) && h < min_apart_) pen += w_.apart * (min_apart_ - h);
  if ((flags & 2) && hu == 0) pen += w_.unique;
  return pen;
}

// Column terms come from the cache, the rest from the running state, with each pair counted once.
set_score::parts set_score::by_term() const {
  parts p;
  for (int k = 0; k < d_; ++k)
    (l_.columns[k].kind == column_kind::design_fed ? p.design_fed : p.fixed_value) += column_pen_[k];
  p.bounds = bounds_penalty(lower_, upper_);
  for (int i = 0; i < n_; ++i) p.deviations += deviation_penalty(i, deviations_[i]);
  for (size_t b = 0; b < balls_.size(); ++b)
    for (int i = 0; i < n_; ++i) p.balls += ball_penalty(b, i, balls_[b].l1[i]);
  for (int a = 0; a < n_; ++a)
    for (int b = a + 1; b < n_; ++b) p.pairs += pair_penalty(a, b, h_[a * n_ + b], hu_[a * n_ + b]);
  for (size_t a = 0; a < far_aims_.size(); ++a)
    p.far_sums += far_sum_penalty(a, *std::min_element(far_sums_[a].begin(), far_sums_[a].end()));
  return p;
}

// Expands a move into one change per tied row. The old codes are read from the current state, so
// this must run before a move is written. All variables of a move must share one column, as the
// callers take it from the first.
void set_score::collect(const move& m) {
  pending_.clear();
  for (int v = 0; v < m.count; ++v)
    for (int row : l_.vars[m.var[v]].rows) pending_.push_back({row, code(row, l_.vars[m.var[v]].column), m.code[v]});
}

// Calls f once for each pair whose difference count changes, with +1 when two equal cells come to
// differ and -1 when they become equal. It compares old with old and new with new, so two rows
// that both go from 2 to 5, or that swap codes, report nothing.
template <class F>
void set_score::each_pair_change(int k, F&& f) {
  for (size_t a = 0; a < pending_.size(); ++a) {
    mark_[pending_[a].row] = static_cast<int>(a);
    new_code_[pending_[a].row] = pending_[a].to;
  }
  for (size_t a = 0; a < pending_.size(); ++a) {
    const change& ch = pending_[a];
    for (int j = 0; j < n_; ++j) {
      // A pair of two moved rows is visited only from the one earlier in pending_, otherwise it
      // would count twice.
      if (j == ch.row || (mark_[j] >= 0 && mark_[j] < static_cast<int>(a))) continue;
      const int old_j = code(j, k);
      const int new_j = mark_[j] >= 0 ? new_code_[j] : old_j;
      const int dh = (ch.from == old_j) - (ch.to == new_j);
      if (dh != 0) f(ch.row, j, dh);
    }
  }
  for (const auto& ch : pending_) mark_[ch.row] = -1;
}

// Returns the change in score a move would bring, leaving the stored state as it was. Infinity
// marks a move that must be refused.
double set_score::delta(const move& m) {
  collect(m);
  const int k = l_.vars[m.var[0]].column;
  const column_codes& c = l_.columns[k];
  double d = 0.0;

  long lower = lower_, upper = upper_;
  // The counts are changed in place so column_penalty can be reused, and are put back before the
  // early returns below can leave the function.
  for (const auto& ch : pending_) {
    --counts_[k][ch.from];
    ++counts_[k][ch.to];
    if (c.kind == column_kind::design_fed) {
      lower += (ch.to == c.lower) - (ch.from == c.lower);
      upper += (ch.to == c.upper) - (ch.from == c.upper);
    }
  }
  d += column_penalty(k) - column_pen_[k];
  for (const auto& ch : pending_) {
    ++counts_[k][ch.from];
    --counts_[k][ch.to];
  }
  d += bounds_penalty(lower, upper) - bounds_penalty(lower_, upper_);

  if (c.kind == column_kind::fixed_value) {
    for (const auto& ch : pending_) {
      const int dev = deviations_[ch.row] + (ch.to != c.fixed) - (ch.from != c.fixed);
      // Only the rows chosen for it may hold every fixed value. A row with one deviation that
      // moves that cell to the fixed code would reach 0 and is refused.
      if (l_.has_fixed_facts && !l_.at_fixed[ch.row] && dev == 0)
        return std::numeric_limits<double>::infinity();
      // The first draw meets the bands; leaving one is a plateau the search cannot climb
      // back from, since only swaps with a point across its own band edge undo it.
      if (deviation_penalty(ch.row, deviations_[ch.row]) == 0.0 && deviation_penalty(ch.row, dev) > 0.0)
        return std::numeric_limits<double>::infinity();
      d += deviation_penalty(ch.row, dev) - deviation_penalty(ch.row, deviations_[ch.row]);
    }
  }

  for (size_t b = 0; b < balls_.size(); ++b) {
    const ball_state& s = balls_[b];
    if (!s.in_columns[k]) continue;
    const int centre = code(s.centre, k);
    // Only the moved column's share of the distance changes: with the centre at 10, going from 13
    // to 9 shortens it by 2.
    for (const auto& ch : pending_) {
      const int l1 = s.l1[ch.row] + std::abs(ch.to - centre) - std::abs(ch.from - centre);
      d += ball_penalty(b, ch.row, l1) - ball_penalty(b, ch.row, s.l1[ch.row]);
    }
  }

  for (size_t a = 0; a < far_aims_.size(); ++a) {
    const std::vector<double>& sums = far_sums_[a];
    const double* terms = far_terms_[a].data() + code_start_[k];
    for (size_t at = 0; at < pending_.size(); ++at) mark_[pending_[at].row] = static_cast<int>(at);
    double before = std::numeric_limits<double>::infinity(), after = before;
    // All rows are scanned, since the row that held the minimum may be the one that moves away and
    // another then takes its place.
    for (int i = 0; i < n_; ++i) {
      before = std::min(before, sums[i]);
      const change* ch = mark_[i] >= 0 ? &pending_[mark_[i]] : nullptr;
      after = std::min(after, ch ? sums[i] + (terms[ch->to] - terms[ch->from]) : sums[i]);
    }
    for (const auto& ch : pending_) mark_[ch.row] = -1;
    d += far_sum_penalty(a, after) - far_sum_penalty(a, before);
  }

  const bool unique = unique_column_[k];
  each_pair_change(k, [&](int row, int j, int dh) {
    const int h = h_[row * n_ + j], hu = hu_[row * n_ + j];
    d += pair_penalty(row, j, h + dh, unique ? hu + dh : hu) - pair_penalty(row, j, h, hu);
  });
  return d;
}

// Applies a move without testing it, so refusing infinite deltas is up to the caller. The changes
// are collected afresh, so no particular delta call has to come just before.
void set_score::commit(const move& m) {
  collect(m);
  const int k = l_.vars[m.var[0]].column;
  const column_codes& c = l_.columns[k];
  const bool unique = unique_column_[k];
  // Must come before codes_ is written, because the pair changes are worked out from the old
  // codes.
  each_pair_change(k, [&](int row, int j, int dh) {
    // Each pair is reported once, so both mirrored entries are updated here to keep the tables
    // symmetric.
    for (const int at : {row * n_ + j, j * n_ + row}) {
      h_[at] = static_cast<std::uint8_t>(h_[at] + dh);
      if (unique) hu_[at] = static_cast<std::uint8_t>(hu_[at] + dh);
    }
  });

  for (size_t b = 0; b < balls_.size(); ++b) {
    ball_state& s = balls_[b];
    if (!s.in_columns[k]) continue;
    const int centre = code(s.centre, k);
    for (const auto& ch : pending_)
      s.l1[ch.row] += std::abs(ch.to - centre) - std::abs(ch.from - centre);
  }
  for (size_t a = 0; a < far_aims_.size(); ++a)
    for (const auto& ch : pending_)
      far_sums_[a][ch.row] += far_terms_[a][code_start_[k] + ch.to] -
                              far_terms_[a][code_start_[k] + ch.from];
  for (const auto& ch : pending_) {
    --counts_[k][ch.from];
    ++counts_[k][ch.to];
    if (c.kind == column_kind::design_fed) {
      lower_ += (ch.to == c.lower) - (ch.from == c.lower);
      upper_ += (ch.to == c.upper) - (ch.from == c.upper);
    } else {
      deviations_[ch.row] += (ch.to != c.fixed) - (ch.from != c.fixed);
    }
    codes_[ch.row + k * n_] = ch.to;
  }
  // Refreshed last, once the counts are final; the next delta in this column subtracts this value.
  column_pen_[k] = column_penalty(k);
}

}  // namespace quivane::datagen
