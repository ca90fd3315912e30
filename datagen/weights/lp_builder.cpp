/*
 * Columns and rows go into the GLPK problem as they are added, while the coefficients gather in
 * three parallel vectors. load() hands these over in one call, so it follows the last add_row and
 * precedes solve_quietly.
 */
#include "datagen/weights/lp_builder.h"

#include <cmath>

namespace quivane::datagen {
namespace {

int bounds_kind(double low, double high) {
  const bool has_low = std::isfinite(low), has_high = std::isfinite(high);
  // GLPK's double-bounded kind needs low < high, so equal bounds take the fixed kind.
  if (has_low && has_high) return low == high ? GLP_FX : GLP_DB;
  return has_low ? GLP_LO : has_high ? GLP_UP : GLP_FR;
}

}  // namespace

int lp_builder::add_column(double low, double high, double cost) {
  const int j = glp_add_cols(lp_, 1);
  glp_set_col_bnds(lp_, j, bounds_kind(low, high), low, high);
  glp_set_obj_coef(lp_, j, cost);
  return j;
}

void lp_builder::add_row(const std::vector<std::pair<int, double>>& entries, double low, double high) {
  const int i = glp_add_rows(lp_, 1);
  glp_set_row_bnds(lp_, i, bounds_kind(low, high), low, high);
  for (const auto& [j, v] : entries) {
    rows_.push_back(i);
    columns_.push_back(j);
    values_.push_back(v);
  }
}

void lp_builder::load() {
  // GLPK reads these arrays from index 1: element 0 is padding, hence size - 1 entries below.
  rows_.insert(rows_.begin(), 0);
  columns_.insert(columns_.begin(), 0);
  values_.insert(values_.begin(), 0.0);
  glp_load_matrix(lp_, static_cast<int>(values_.size()) - 1, rows_.data(), columns_.data(), values_.data());
}

bool solve_quietly(glp_prob* lp) {
  glp_smcp parm;
  glp_init_smcp(&parm);
  parm.msg_lev = GLP_MSG_OFF;
  parm.presolve = GLP_ON;
  const int terminal = glp_term_out(GLP_OFF);
  glp_scale_prob(lp, GLP_SF_AUTO);
  // A zero return only says that the solver ran through, so the status must be optimal too.
  const bool solved = glp_simplex(lp, &parm) == 0 && glp_get_status(lp) == GLP_OPT;
  glp_term_out(terminal);
  return solved;
}

}  // namespace quivane::datagen
