// A linear program for GLPK's simplex, built column by column and row by row from triplets
// and loaded once; solved quietly (GLPK's scaling reports itself whatever its message level).
#pragma once

#include <glpk.h>

#include <utility>
#include <vector>

namespace quivane::datagen {

struct lp_deleter {
  void operator()(glp_prob* lp) const { glp_delete_prob(lp); }
};

// Columns are 1-based; the matrix is loaded once from these triplets.
class lp_builder {
 public:
  explicit lp_builder(glp_prob* lp) : lp_(lp) {}

  // LOW <= x <= HIGH, an infinite bound open; COST its coefficient in the objective.
  int add_column(double low, double high, double cost);
  // low <= sum of ENTRIES <= high; an infinite bound is open.
  void add_row(const std::vector<std::pair<int, double>>& entries, double low, double high);
  void load();

 private:
  glp_prob* lp_;
  std::vector<int> rows_, columns_;
  std::vector<double> values_;
};

// The primal simplex with presolve; whether it found an optimum.
bool solve_quietly(glp_prob* lp);

}  // namespace quivane::datagen
