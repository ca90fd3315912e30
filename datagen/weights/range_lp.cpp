#include "datagen/weights/range_lp.h"

#include <glpk.h>

#include <cmath>
#include <memory>

namespace quivane::datagen {
namespace {

struct lp_deleter {
  void operator()(glp_prob* lp) const { glp_delete_prob(lp); }
};

// The width a margin is a share of: none for a fixed or an unbounded window.
double width_of(double low, double high) {
  const double w = high - low;
  return std::isfinite(w) && w > 0 ? w : 0.0;
}

// Columns are 1-based; the matrix is loaded once from these triplets.
class lp_builder {
 public:
  explicit lp_builder(glp_prob* lp) : lp_(lp) {}

  int add_column(double low, double high, double cost) {
    const int j = glp_add_cols(lp_, 1);
    glp_set_col_bnds(lp_, j, bounds_kind(low, high), low, high);
    glp_set_obj_coef(lp_, j, cost);
    return j;
  }

  // low <= sum of ENTRIES <= high; an infinite bound is open.
  void add_row(const std::vector<std::pair<int, double>>& entries, double low, double high) {
    const int i = glp_add_rows(lp_, 1);
    glp_set_row_bnds(lp_, i, bounds_kind(low, high), low, high);
    for (const auto& [j, v] : entries) {
      rows_.push_back(i);
      columns_.push_back(j);
      values_.push_back(v);
    }
  }

  void load() {
    rows_.insert(rows_.begin(), 0);
    columns_.insert(columns_.begin(), 0);
    values_.insert(values_.begin(), 0.0);
    glp_load_matrix(lp_, static_cast<int>(values_.size()) - 1, rows_.data(), columns_.data(), values_.data());
  }

 private:
  static int bounds_kind(double low, double high) {
    const bool has_low = std::isfinite(low), has_high = std::isfinite(high);
    if (has_low && has_high) return low == high ? GLP_FX : GLP_DB;
    return has_low ? GLP_LO : has_high ? GLP_UP : GLP_FR;
  }

  glp_prob* lp_;
  std::vector<int> rows_, columns_;
  std::vector<double> values_;
};

// low + w t <= x <= high - w t for x = ENTRIES (+ OFFSET), t the margin column.
void add_window(lp_builder& b, std::vector<std::pair<int, double>> entries, double offset, double low, double high,
                int margin_column) {
  const double w = width_of(low, high);
  if (w == 0) {
    b.add_row(entries, low - offset, high - offset);
    return;
  }
  entries.emplace_back(margin_column, -w);
  b.add_row(entries, low - offset, HUGE_VAL);
  entries.back().second = w;
  b.add_row(entries, -HUGE_VAL, high - offset);
}

}  // namespace

std::optional<range_lp_point> range_lp(const pcoef_system& sys, const range_box& box,
                                       const std::vector<extra_condition>& rows, double margin, const range_box* soft) {
  const std::unique_ptr<glp_prob, lp_deleter> lp(glp_create_prob());
  lp_builder b(lp.get());
  const std::size_t n = static_cast<std::size_t>(sys.n);
  // Columns 1..N the weights, N + 1 the margin; with soft windows, two distances per weight.
  for (std::size_t j = 0; j < n; ++j) b.add_column(box.weight_low[j], box.weight_high[j], 0.0);
  const int t = b.add_column(0.0, margin, soft ? 0.0 : 1.0);
  if (soft) glp_set_col_bnds(lp.get(), t, GLP_FX, margin, margin);
  glp_set_obj_dir(lp.get(), soft ? GLP_MIN : GLP_MAX);

  for (const auto& [row, value] : range_conditions(sys, rows)) {
    std::vector<std::pair<int, double>> entries;
    for (std::size_t j = 0; j < n; ++j)
      if ((*row)[j] != 0) entries.emplace_back(static_cast<int>(j) + 1, (*row)[j]);
    b.add_row(entries, static_cast<double>(value), static_cast<double>(value));
  }
  const std::vector<double>& r = sys.solver.matrix();
  const std::vector<double>& trend = range_trend(sys);
  for (std::size_t i = 0; i < n; ++i) {
    std::vector<std::pair<int, double>> entries;
    for (std::size_t j = 0; j < n; ++j)
      if (r[i * n + j] != 0) entries.emplace_back(static_cast<int>(j) + 1, r[i * n + j]);
    add_window(b, std::move(entries), trend[i], box.value_low[i], box.value_high[i], t);
  }
  for (std::size_t j = 0; j < n; ++j)
    if (width_of(box.weight_low[j], box.weight_high[j]) > 0)
      add_window(b, {{static_cast<int>(j) + 1, 1.0}}, 0.0, box.weight_low[j], box.weight_high[j], t);
  if (soft)
    for (std::size_t j = 0; j < n; ++j) {
      const double low = soft->weight_low[j], high = soft->weight_high[j];
      if (low <= box.weight_low[j] && high >= box.weight_high[j]) continue;
      // p_j + below >= low + w margin and p_j - above <= high - w margin.
      const double inset = width_of(low, high) * margin;
      const int below = b.add_column(0.0, HUGE_VAL, 1.0), above = b.add_column(0.0, HUGE_VAL, 1.0);
      const int p = static_cast<int>(j) + 1;
      b.add_row({{p, 1.0}, {below, 1.0}}, low + inset, HUGE_VAL);
      b.add_row({{p, 1.0}, {above, -1.0}}, -HUGE_VAL, high - inset);
    }
  b.load();

  glp_smcp parm;
  glp_init_smcp(&parm);
  parm.msg_lev = GLP_MSG_OFF;
  parm.presolve = GLP_ON;
  // The scaling reports itself on the terminal whatever the message level.
  const int terminal = glp_term_out(GLP_OFF);
  glp_scale_prob(lp.get(), GLP_SF_AUTO);
  const bool solved = glp_simplex(lp.get(), &parm) == 0 && glp_get_status(lp.get()) == GLP_OPT;
  glp_term_out(terminal);
  if (!solved) return std::nullopt;
  range_lp_point out;
  for (std::size_t j = 0; j < n; ++j) out.pcoef.push_back(glp_get_col_prim(lp.get(), static_cast<int>(j) + 1));
  out.margin = glp_get_col_prim(lp.get(), t);
  out.outside = soft ? glp_get_obj_val(lp.get()) : 0.0;
  return out;
}

}  // namespace quivane::datagen
