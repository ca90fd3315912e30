// The violation score of a coded sample set against the targets of its facts, kept up to
// date move by move: column statistics, bound totals, each point's number of fixed-value
// deviations against its band, L1 balls, pairwise Hamming distances and the far sums
// that models aim at. A move sets one or two variables of one column; `delta` prices it
// without changing anything, `commit` applies it.
#pragma once

#include <cstdint>
#include <vector>

#include "datagen/sets/sample_set_builder.h"
#include "datagen/base/sample_set_facts.h"
#include "datagen/sets/sample_set_layout.h"

namespace quivane::datagen {

struct score_weights {
  double column = 1.0;     // per point of a missed column count or mode margin
  double distinct = 3.0;   // per missed distinct value or unused step
  double bounds = 1.0;     // per point of the bound totals
  double deviations = 3.0;  // per fixed-value cell a point lacks or has beyond its band
  double ball = 0.5;       // per grid step outside a ball's band
  double apart = 4.0;      // per coordinate a pair lacks of the minimum distance
  double unique = 30.0;    // per pair sharing its unique columns
  double equal = 1000.0;   // per pair of equal points
  double far_sum = 0.5;    // per 0.1 that a far sum misses its band by
};

struct move {
  int count = 0;
  int var[2] = {0, 0};
  int code[2] = {0, 0};
};

class set_score {
 public:
  set_score(const sample_set_facts& facts, const set_layout& layout, std::vector<int> codes,
            std::vector<far_sum_aim> far_sums = {}, score_weights weights = {});

  // The score by term, for reports: columns (design-fed, fixed-value), bound totals,
  // deviations, balls, pairs.
  struct parts {
    double design_fed = 0, fixed_value = 0, bounds = 0, deviations = 0, balls = 0, pairs = 0,
           far_sums = 0;
    double total() const {
      return design_fed + fixed_value + bounds + deviations + balls + pairs + far_sums;
    }
  };
  parts by_term() const;
  double total() const { return by_term().total(); }
  // Price of M; +infinity when it would bring a point that must differ from the fixed
  // values onto all of them, or a point out of the band of deviations it is in.
  double delta(const move& m);
  void commit(const move& m);

  double column_term(int k) const { return column_pen_[k]; }
  const std::vector<int>& codes() const { return codes_; }  // cell i + k * n
  int code(int row, int column) const { return codes_[row + column * n_]; }

 private:
  struct change {
    int row, from, to;
  };
  void init_columns();
  void init_deviations();
  void init_balls();
  void init_pairs();
  void init_far_sums();
  void collect(const move& m);
  // Calls F(row, j, dh) for every pair whose Hamming distance the pending changes move by
  // dh, once per pair, in column K.
  template <class F>
  void each_pair_change(int k, F&& f);
  double column_penalty(int k) const;
  double design_fed_penalty(int k) const;
  double fixed_value_penalty(int k) const;
  double bounds_penalty(long lower, long upper) const;
  double deviation_penalty(int row, int deviations) const;
  double ball_penalty(size_t b, int row, int l1) const;
  double pair_penalty(int a, int b, int h, int hu) const;
  double far_sum_penalty(size_t a, double smallest) const;

  const sample_set_facts& f_;
  const set_layout& l_;
  score_weights w_;
  int n_, d_;
  std::vector<int> codes_;
  std::vector<std::vector<int>> counts_;  // per column, points per code
  std::vector<double> column_pen_;
  std::vector<char> interior_;            // per code of every column: strictly inside the bounds
  std::vector<int> code_start_;           // where column k's codes begin in the flat tables
  long lower_ = 0, upper_ = 0;
  std::vector<int> deviations_;           // per row
  struct ball_state {
    int centre;
    std::vector<char> member, in_columns;
    int inside_max, outside_min;  // in grid steps
    std::vector<int> l1;
  };
  std::vector<ball_state> balls_;
  std::vector<std::uint8_t> h_, hu_;      // pairwise Hamming distances, all and unique columns
  std::vector<std::uint8_t> pair_flags_;  // 1: exempt from the minimum, 2: checked for sharing
  std::vector<char> unique_column_;
  int min_apart_ = 0;
  std::vector<far_sum_aim> far_aims_;
  std::vector<std::vector<double>> far_terms_;  // per aim: per cell, theta(k) |fill - s|^p
  std::vector<std::vector<double>> far_sums_;   // per aim: per row
  std::vector<change> pending_;
  std::vector<int> mark_, new_code_;
};

}  // namespace quivane::datagen
