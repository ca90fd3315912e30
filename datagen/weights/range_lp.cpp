/*
 * Poses the search for a point inside the windows as a linear program for GLPK and reads the
 * weights back from its columns. The weights and the margin are added first, since the later rows
 * name them by column number; the equality conditions, the value windows and the weight windows
 * are then stacked on them. Without soft windows the margin is maximised up to its cap; with them
 * it is fixed, and the total distance outside the soft windows is minimised.
 */
#include "datagen/weights/range_lp.h"

#include <glpk.h>

#include <cmath>
#include <memory>

#include "datagen/weights/lp_builder.h"

namespace quivane::datagen {
namespace {

// The width a margin is a share of: none for a fixed or an unbounded window.
double width_of(double low, double high) {
  const double w = high - low;
  return std::isfinite(w) && w > 0 ? w : 0.0;
}

// low + w t <= x <= high - w t for x = ENTRIES (+ OFFSET), t the margin column.
void add_window(lp_builder& b, std::vector<std::pair<int, double>> entries, double offset, double low, double high,
                int margin_column) {
  // With t = 0.1 the window 0 to 10 becomes x - 10 t >= 0 and x + 10 t <= 10, so x stays within 1
  // to 9.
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
    // The row holds only R p, so the trend is taken off both bounds of the value's window.
    add_window(b, std::move(entries), trend[i], box.value_low[i], box.value_high[i], t);
  }
  for (std::size_t j = 0; j < n; ++j)
    if (width_of(box.weight_low[j], box.weight_high[j]) > 0)
      add_window(b, {{static_cast<int>(j) + 1, 1.0}}, 0.0, box.weight_low[j], box.weight_high[j], t);
  if (soft)
    for (std::size_t j = 0; j < n; ++j) {
      const double low = soft->weight_low[j], high = soft->weight_high[j];
      // The column bounds already keep the weight inside such a soft window, so it gets no
      // distance columns and no inset.
      if (low <= box.weight_low[j] && high >= box.weight_high[j]) continue;
      // p_j + below >= low + w margin and p_j - above <= high - w margin.
      const double inset = width_of(low, high) * margin;
      // Minimising leaves both distances at zero inside the inset window. For a soft window 2 to 4
      // with margin 0.1 the inset is 0.2, so a weight of 1.7 pays 0.5 through below.
      const int below = b.add_column(0.0, HUGE_VAL, 1.0), above = b.add_column(0.0, HUGE_VAL, 1.0);
      const int p = static_cast<int>(j) + 1;
      b.add_row({{p, 1.0}, {below, 1.0}}, low + inset, HUGE_VAL);
      b.add_row({{p, 1.0}, {above, -1.0}}, -HUGE_VAL, high - inset);
    }
  b.load();

  if (!solve_quietly(lp.get())) return std::nullopt;
  range_lp_point out;
  for (std::size_t j = 0; j < n; ++j) out.pcoef.push_back(glp_get_col_prim(lp.get(), static_cast<int>(j) + 1));
  out.margin = glp_get_col_prim(lp.get(), t);
  out.outside = soft ? glp_get_obj_val(lp.get()) : 0.0;
  return out;
}

}  // namespace quivane::datagen
