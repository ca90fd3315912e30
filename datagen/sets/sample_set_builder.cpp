// Construction of a sample set: placement from the facts (sample_set_layout), a first
// draw of every free cell, then simulated annealing on the violation score
// (sample_set_score) with one fixed seed, so that a run always gives the same set.
#include "datagen/sets/sample_set_builder.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "datagen/sets/fixed_value_draw.h"
#include "datagen/sets/prng.h"
#include "datagen/properties/sample_set_checks.h"
#include "datagen/sets/sample_set_layout.h"
#include "datagen/sets/sample_set_score.h"

namespace quivane::datagen {
namespace {

bool is_member(const sample_set_facts& f, int row) {
  for (const auto& b : f.balls)
    if (std::find(b.members.begin(), b.members.end(), row + 1) != b.members.end()) return true;
  return false;
}

bool in_ball_columns(const sample_set_facts& f, int k) {
  for (const auto& b : f.balls)
    if (std::find(b.columns.begin(), b.columns.end(), k + 1) != b.columns.end()) return true;
  return false;
}

int clamp_code(const column_codes& c, int code) {
  return std::clamp(code, c.free_low, c.free_high);
}

// Ball members start as the centre, moved a few steps in a few columns so that they are
// apart from each other; every other free design-fed cell is drawn uniformly.
void draw_design_fed(const sample_set_facts& f, const set_layout& l, std::vector<int>& codes,
                     prng& random) {
  const int centre = f.balls.empty() ? -1 : f.balls.front().centre - 1;
  std::vector<std::vector<int>> member_vars(l.n);
  for (size_t v = 0; v < l.vars.size(); ++v) {
    const variable& var = l.vars[v];
    const column_codes& c = l.columns[var.column];
    if (var.locked || c.kind != column_kind::design_fed) continue;
    int code = c.free_low + random.below(c.free_high - c.free_low + 1);
    const bool member = centre >= 0 && in_ball_columns(f, var.column) &&
                        std::any_of(var.rows.begin(), var.rows.end(),
                                    [&](int row) { return is_member(f, row); });
    if (member) {
      code = clamp_code(c, codes[centre + var.column * l.n]);
      member_vars[var.rows.front()].push_back(static_cast<int>(v));
    }
    for (int row : var.rows) codes[row + var.column * l.n] = code;
  }
  for (auto& vars : member_vars) {
    for (int m = 0; m < 6 && !vars.empty(); ++m) {
      const int pick = random.below(static_cast<int>(vars.size()));
      const variable& var = l.vars[vars[pick]];
      const column_codes& c = l.columns[var.column];
      const int step = (1 + random.below(3)) * (random.below(2) ? 1 : -1);
      const int code = clamp_code(c, codes[var.rows.front() + var.column * l.n] + step);
      for (int row : var.rows) codes[row + var.column * l.n] = code;
      vars.erase(vars.begin() + pick);
    }
  }
}

// A point that must differ from the fixed values but drew all of them takes another value
// in its first free fixed-value cell; the search never brings it back onto all of them.
void keep_off_fixed(const set_layout& l, std::vector<int>& codes) {
  if (!l.has_fixed_facts) return;
  for (int i = 0; i < l.n; ++i) {
    if (l.at_fixed[i]) continue;
    int first_free = -1;
    bool off = false;
    for (int k = 0; k < l.d && !off; ++k) {
      const column_codes& c = l.columns[k];
      if (c.kind != column_kind::fixed_value) continue;
      off = codes[i + k * l.n] != c.fixed;
      if (first_free < 0 && !l.vars[l.var_of[i + k * l.n]].locked && c.values.size() > 1)
        first_free = k;
    }
    if (off) continue;
    if (first_free < 0) throw std::invalid_argument("a point cannot leave the fixed values");
    const column_codes& c = l.columns[first_free];
    for (int row : l.vars[l.var_of[i + first_free * l.n]].rows)
      codes[row + first_free * l.n] = c.fixed == 0 ? 1 : 0;
  }
}

std::vector<int> first_draw(const sample_set_facts& f, const set_layout& l, prng& random) {
  std::vector<int> codes(l.n * l.d, -1);
  for (const auto& var : l.vars)
    if (var.locked)
      for (int row : var.rows) codes[row + var.column * l.n] = var.code;
  draw_design_fed(f, l, codes, random);
  draw_fixed_value(l, codes, random);
  keep_off_fixed(l, codes);
  return codes;
}

class annealer {
 public:
  annealer(const set_layout& l, set_score& score, prng& random)
      : l_(l), score_(score), random_(random), by_column_(l.d) {
    for (size_t v = 0; v < l.vars.size(); ++v)
      if (!l.vars[v].locked) {
        free_.push_back(static_cast<int>(v));
        by_column_[l.vars[v].column].push_back(static_cast<int>(v));
      }
  }

  void run(const build_options& o) {
    if (free_.empty()) return;
    // Every weight is a multiple of 0.5, so the running sum is exact and reaches 0 when
    // every target the score sees holds.
    double total = score_.total();
    double heat = o.start_heat;
    const double cooling = std::pow(o.end_heat / o.start_heat, 1.0 / static_cast<double>(o.moves));
    for (long t = 0; t < o.moves && total > 0.0; ++t, heat *= cooling) {
      const move m = propose();
      if (m.count == 0) continue;
      const double d = score_.delta(m);
      if (d > 0.0 && random_.unit() >= std::exp(-d / heat)) continue;
      score_.commit(m);
      total += d;
    }
  }

 private:
  int current(int v) const {
    const variable& var = l_.vars[v];
    return score_.code(var.rows.front(), var.column);
  }

  // Swap with another free variable of the column of the same size; empty otherwise.
  move swap_only(int v) {
    const auto& column = by_column_[l_.vars[v].column];
    const int other = column[random_.below(static_cast<int>(column.size()))];
    if (other == v || current(other) == current(v) ||
        l_.vars[other].rows.size() != l_.vars[v].rows.size())
      return {};
    return {2, {v, other}, {current(other), current(v)}};
  }

  // Swap with another free variable of the column, or a plain set where the two differ
  // in size; empty where nothing would change.
  move swap_or_set(int v) {
    const auto& column = by_column_[l_.vars[v].column];
    const int other = column[random_.below(static_cast<int>(column.size()))];
    move m;
    if (other == v || current(other) == current(v)) return m;
    if (l_.vars[other].rows.size() == l_.vars[v].rows.size())
      return {2, {v, other}, {current(other), current(v)}};
    return {1, {v, 0}, {current(other), 0}};
  }

  move propose() {
    const int v = free_[random_.below(static_cast<int>(free_.size()))];
    const variable& var = l_.vars[v];
    const column_codes& c = l_.columns[var.column];
    const double pick = random_.unit();
    const int now = current(v);
    int code = now;
    if (c.kind == column_kind::fixed_value) {
      // The first draw meets the stated counts where it can, and swaps keep them; a set
      // is tried only in a column whose counts are off, and never on a tied variable.
      if (pick < 0.9 || var.rows.size() > 1 || score_.column_term(var.column) == 0.0)
        return swap_only(v);
      code = random_.below(static_cast<int>(c.values.size()));
    } else if (pick < 0.2) {
      return swap_or_set(v);
    } else if (pick < 0.45) {
      code = clamp_code(c, now + (random_.below(2) ? 1 : -1));
    } else if (pick < 0.6) {
      code = c.free_low + random_.below(c.free_high - c.free_low + 1);
    } else if (pick < 0.8) {
      code = clamp_code(c, score_.code(random_.below(l_.n), var.column));
    } else if (pick < 0.9) {
      code = c.lower >= c.free_low && c.lower <= c.free_high ? c.lower : now;
    } else {
      code = c.upper >= c.free_low && c.upper <= c.free_high ? c.upper : now;
    }
    if (code == now) return {};
    return {1, {v, 0}, {code, 0}};
  }

  const set_layout& l_;
  set_score& score_;
  prng& random_;
  std::vector<int> free_;
  std::vector<std::vector<int>> by_column_;
};

std::vector<double> decode(const set_layout& l, const std::vector<int>& codes) {
  std::vector<double> s(codes.size());
  for (int k = 0; k < l.d; ++k)
    for (int i = 0; i < l.n; ++i) s[i + k * l.n] = l.columns[k].values[codes[i + k * l.n]];
  return s;
}

void require_binding(const sample_set_facts& f, const std::vector<double>& s) {
  std::string missed;
  for (const auto& r : check_sample_set(f, s.data()))
    if (r.tag == strength::binding && !r.held) missed += " " + r.name + " (" + r.detail + ")";
  if (!missed.empty()) throw std::runtime_error(f.name + ": binding properties missed:" + missed);
}

}  // namespace

std::vector<double> build_sample_set(const sample_set_facts& facts) {
  return build_sample_set(facts, build_options{});
}

std::vector<double> build_sample_set(const sample_set_facts& facts, const build_options& options) {
  prng random(options.seed);
  const set_layout layout = make_layout(facts, random);
  set_score score(facts, layout, first_draw(facts, layout, random), options.far_sums);
  annealer(layout, score, random).run(options);
  std::vector<double> s = decode(layout, score.codes());
  require_binding(facts, s);
  return s;
}

}  // namespace quivane::datagen
