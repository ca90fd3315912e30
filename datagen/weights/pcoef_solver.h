// The solver of a model's free weights pcoef. Every stated property of the weights that is
// linear in them (given weights, the sum, F' pcoef = 0 for a linear trend, reference
// outputs) and the model's values at its own points on a decimal grid are met at once:
// sample values are chosen on the grid, corrected continuously, moved by integer grid steps
// found on a lattice, solved in extended precision, rounded to doubles and checked through
// the program's own evaluation.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "datagen/base/model_facts.h"
#include "datagen/weights/pcoef_exact_bits.h"

namespace quivane::datagen {

// The model's values at all N sample points for candidate weights, through the scheme.
using sample_values_of = std::function<std::vector<double>(const std::vector<double>& pcoef)>;

struct pcoef_solution {
  std::vector<double> pcoef;         // N stored doubles, given weights exact
  std::vector<long long> grid_units; // the sample values, in units of the decimal grid
  unsigned long long shape_seed = 0; // the seed whose shape was kept
  int shapes_tried = 0;
  int shape_misses = 0;              // targets the kept shape missed (0: all held)
  long largest_step = 0;             // of the lattice step, in grid units
  double largest_value_error = 0.0;  // max |value - decimal| / stated tolerance
  double pivot_ratio = 0.0;          // conditioning of R, for the report
  std::vector<int> off_grid;         // 0-based points whose values the exact conditions set
  int on_grid = 0;                   // sample values on their decimal, measured
  std::vector<std::string> log;      // one line per step
};

// The first binding property that weights break, or "" when they keep every one.
using binding_failure_of = std::function<std::string(const std::vector<double>& pcoef)>;

// Where the fit sets some slopes: the whole trend (d + 1 values) that EVALUATE, AT and
// BINDING are to use from now on, the fitted one of the values being measured.
using trend_to_measure = std::function<void(const std::vector<double>& beta)>;

// Throws std::runtime_error when a condition has no lever or a step cannot be met. AT, the
// output at a given input through the scheme, is needed where outputs are stated bit for bit.
// A shape whose weights break a binding property (BINDING) is abandoned like one that fails a
// step. Where the fit sets some slopes, every measure is made on the fitted trend (MEASURE
// is needed), so that nothing solved depends on the facts' free slopes; they are checked
// against the fitted ones once the values stand (fitted_slopes_differ).
pcoef_solution solve_pcoef(const model_facts& facts, const std::vector<double>& s,
                           const sample_values_of& evaluate, const output_at& at = {},
                           const binding_failure_of& binding = {}, const trend_to_measure& measure = {});

}  // namespace quivane::datagen
