// The typed facts of one surrogate model: every value fixed for it and every property its
// data must show, each tagged binding or target. The generator builds a model's free data
// from these facts and the property checks test the committed data against the same facts,
// so one table per model is the single record of what its data must be.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "datagen/base/model_statement.h"
#include "datagen/base/property.h"

namespace quivane::datagen {

// A property with its strength. Absent (std::nullopt) where the model states nothing.
template <class T>
struct stated {
  T value{};
  strength tag = strength::target;
};

enum class trend_kind { constant, linear };

// A weight fixed by the facts; SIGN_OURS marks one whose magnitude alone is given, so the
// sign in VALUE is the generator's choice.
struct given_weight {
  int index = 0;   // 1-based point index
  double value = 0.0;
  bool sign_ours = false;
};

// "about X": the stated value and the half-width of what rounds to it.
struct approximate {
  double value = 0.0;
  double half_width = 0.0;
};

// The model at a given input: either exactly the trend (far inputs), NaN (non-finite
// inputs), a value within a tolerance, or a double stated bit for bit (with this libm).
enum class output_kind { trend_exactly, nan, value, exact };

struct reference_output {
  std::string name;
  std::vector<double> xin;   // d values
  output_kind kind = output_kind::value;
  double value = 0.0;        // for output_kind::value and output_kind::exact
  double tolerance = 0.0;    // absolute, for output_kind::value
  strength tag = strength::binding;
};

// The model's value at each of its own sample points near a decimal with at most DECIMALS
// places: within half a unit of its SIGNIFICANT_DIGITS-th digit, or within RELATIVE of it
// or ABSOLUTE where that is stated; in a WINDOW centred on the decimal, or on one side of it (the value
// at or above the decimal: the decimal is the value truncated). EVERYWHERE: at every point
// with strength TAG; otherwise binding at BINDING_POINTS (1-based: rows given in full,
// points whose value is stated) and a target at every other point. PINNED: points whose
// value is stated, on the grid (a model's own limit at a named point); they bind.
// OFF_GRID_AT_MOST > 0 (with EVERYWHERE): the grid binds at every point but at most that
// many, one per exact condition of the weights, whose values those conditions set; never at
// a binding point or a pinned one.
enum class grid_window { centred, above };

struct pinned_value {
  int point = 0;  // 1-based
  double value = 0.0;
};

struct sample_value_grid {
  int decimals = 5;
  int significant_digits = 10;
  strength tag = strength::binding;
  bool everywhere = true;
  std::vector<int> binding_points;
  double relative = 0.0;  // > 0: the tolerance is RELATIVE times the decimal's magnitude
  double absolute = 0.0;  // > 0: the tolerance is ABSOLUTE wherever the decimal lies
  grid_window window = grid_window::centred;
  std::vector<pinned_value> pinned;
  int off_grid_at_most = 0;
};

// The tolerance of the grid at DECIMAL, and the miss of value V from its decimal, as a
// fraction of the tolerance (held at most 1); UNITS receives the decimal in grid units.
double grid_tolerance(const sample_value_grid& grid, long double decimal);
double grid_miss(const sample_value_grid& grid, double v, long long& units);

// Smallest correlation exponent sum over the points at an input where every coordinate is
// FILL (tells how far that input is from the data).
struct far_sum {
  double fill = 0.0;
  approximate smallest;
  strength tag = strength::target;
};

struct pcoef_properties {
  std::optional<stated<int>> minimum_index;      // the weight that is the smallest
  std::optional<stated<int>> maximum_index;      // the weight that is the largest
  std::optional<stated<int>> positive_count;
  std::optional<stated<int>> negative_count;
  std::optional<stated<bool>> none_zero;
  std::optional<stated<bool>> all_distinct;
  std::optional<stated<int>> above_magnitude_count;
  double above_magnitude = 0.0;
  std::optional<stated<int>> smallest_magnitude_index;
  std::optional<stated<approximate>> exact_sum;  // of the stored doubles, in exact arithmetic
  std::optional<stated<approximate>> sum_ratio_to_largest;  // exact_sum / max |pcoef|
};

// Stated statistics of theta; all follow from the given values, so they bind.
struct theta_properties {
  int minimum_index = 0;
  int maximum_index = 0;
  int distinct_count = 0;
  struct repeat {
    std::vector<int> indices;  // the inputs that hold one and the same value
  };
  std::vector<repeat> repeats;       // every value that occurs more than once
  double above = 1.0;
  std::vector<int> above_indices;    // the inputs whose theta exceeds ABOVE
  std::vector<int> largest_two;      // the two largest, in ascending order
};

// Weight POINT (1-based) inside [LOW, HIGH] in a range shape; a window that excludes zero
// holds the weight to its sign.
struct range_window {
  int point = 0;
  double low = 0.0, high = 0.0;
};

// Free weights at POINTS (1-based), COUNTS of them per magnitude band of the band edges
// (lowest first), the largest in the highest band.
struct range_band_group {
  std::vector<int> points;
  std::vector<int> counts;
};

// The mean of |pcoef(i)| over points FIRST..LAST (1-based, inclusive).
struct range_mean_magnitude {
  int first = 0, last = 0;
  double mean = 0.0;
};

// The generator's own choices for the free data: not stated anywhere, recorded here so
// that the banner's hash covers everything the data was made from.

struct generator_recipe {
  unsigned long long seed = 1;      // first seed of the sample-value shapes tried
  int shapes_tried = 400;           // seeds tried for the targets before giving up
  double response_amplitude = 1.0;  // of the smooth response around the trend
  double noise_amplitude = 0.0;     // of the independent part of each sample value
  int lattice_values = 120;         // sample values that take integer grid steps
  int block_size = 20;              // of the BKZ reduction
  int bkz_tours = 0;                // > 0: at most this many BKZ tours; 0: until they stop improving
  // > 0, log output: each value's grid steps weighed in the lattice by how far its exact effect
  // bends from the tangent at this many steps.
  int curvature_steps = 0;
  // With a stated variance: the lattice also weighs the second-order part that its steps add
  // to the variance, so that its tangent holds for the steps it takes.
  bool variance_step_form = false;
  double residual_weight = 16.0;    // of a lattice residual unit against one grid step
  double tolerance_share = 0.05;    // of the stated sample-value tolerance the solver uses
  int pulled_back = 0;              // values off the grid that the lattice brings back onto it
  bool grid_only_where_binding = false;  // every value where the grid does not bind stays off it
  bool off_grid_from_shape = false;  // values off the grid start from the shape, not their nearest decimals
  bool pins_in_shape = false;  // a constant trend's shape meets the pinned values before the grid
  // > 0: the measured values are accepted where every value the grid binds is within this share
  // of its tolerance, though the program's own rounding leaves more than TOLERANCE_SHARE.
  double measured_share = 0.0;
  // Of the free weights from the stated extremes (twice it in the shape), and a hundredth of it
  // above the smallest stated magnitude.
  double range_margin = 1.0;
  double free_magnitude_below = 0.0;  // > 0: the shape keeps every free weight inside +-this
  int projection_rounds = 0;  // > 0: of the shape's moves towards the targets, in place of eight
  double ridge = 0.0;               // > 0: shapes in the weights, of |R p - r0|^2 + ridge |p|^2
  bool spread_clamped = false;      // weights brought into the range spread over a band, not one value
  bool signed_sums_exact = false;   // a binding sum of the positive weights as a condition of the solve
  bool resum_after_outputs = false; // the exact sum met again after the outputs stated bit for bit
  // The outputs stated bit for bit and the exact sum by free weights stored as any double,
  // met through the running sums before the given weights at the end.
  bool output_levers = false;
  // > 0: the last CALM_TAIL free weights before the given ones at the end are held at small
  // values through the solve, so that the running sums of the outputs stated bit for bit
  // settle on the doubles of their last binade before them; those levers then move freely.
  int calm_tail = 0;
  std::vector<int> lever_indices;  // 0-based: held through the solve, free to the levers
  bool grid_by_lattice = false;  // where the grid binds at some points only, every value takes it as if it bound
  bool reach_checked = false;  // every output stated bit for bit checked for a reach before the solve
  // A stated sigmasqr of the grid responses as one more condition: the shape scaled onto it,
  // the lattice on its tangent, the continuous correction on it exactly.
  bool response_variance = false;
  // sigmasqr = (1/N) p' R p as one more condition: the shape moved onto it, the lattice on the
  // tangent of the grid responses, the continuous correction on it by Newton steps.
  bool weights_variance = false;
  // The shape's values brought onto the exact conditions by the convex step, inside the box of
  // the binding statements (the stated range less CONVEX_MARGIN grid steps, its ends at the
  // points named), in place of the least change and the moves towards the targets.
  bool convex_values = false;
  long long convex_margin = 1;
  // With one value off the grid per exact condition: lattice steps of the grid values first
  // shrink what those values absorb, so that they land nearer their decimals.
  bool off_grid_lattice = false;
  // The stated doubles (index-order sums, of all weights and of each sign, and outputs bit for
  // bit) met together by one walk of unit moves, in place of one after another.
  bool joint_exact_walk = false;
  // Magnitude bands the shape's weights are spread over, given weights counted too: EDGES
  // ascending, COUNTS one more than the edges (the first band from 0, the last open above).
  // Empty: the shape's magnitudes stay as drawn.
  std::vector<double> band_edges;
  std::vector<int> band_counts;
  // Bounds of the shape's free weights, beside those the stated extremes give.
  double free_low = -HUGE_VAL;
  double free_high = HUGE_VAL;
  // 1-based inputs whose slopes are the generalised-least-squares trend of the sample values:
  // the facts' beta holds them as fitted (the solver stops where it does not, naming the
  // fitted values), and only the other trend columns leave conditions on the values.
  std::vector<int> free_slopes;
  // beta(0..d) of the trend the shape of the sample values starts from, where it is not the
  // facts' beta (empty: it is).
  std::vector<double> shape_beta;
  // > 0: the shape is a point inside the ranges below, found by this many alternating reflections
  int range_iterations = 0;
  double range_value_low = 0.0, range_value_high = 0.0;    // every sample value inside
  double range_weight_low = 0.0, range_weight_high = 0.0;  // every free weight inside
  double range_least_magnitude = 0.0;        // of every free weight once its sign is chosen
  // The stated count of weights above the stated magnitude held by the signed windows too.
  bool range_magnitude_count = false;
  // A third pass from the signed one, with the values where the grid binds held at their nearest decimals.
  bool range_grid_binding = false;
  std::vector<range_window> range_windows;   // narrower windows of single weights
  // Values a range shape holds at their decimals as if pinned: the ends of a stated range at
  // points of the generator's choosing.
  std::vector<pinned_value> range_pins;
  // With free slopes: the range shape lies over the shape's trend, its weights orthogonal to
  // the free columns too.
  bool range_free_columns = false;
  // After the moves towards the targets, one more range shape from their weights, each free
  // weight held to its magnitude band (of BAND_EDGES) and sign there; those moves hold the
  // range pins too.
  bool range_band_windows = false;
  // With band windows: points whose free weights take their bands by rank of magnitude
  // within the group, and blocks whose mean weight magnitude the band-window shape holds.
  std::vector<range_band_group> range_band_groups;
  std::vector<range_mean_magnitude> range_mean_magnitudes;
  // > 0: the range shape moved onto the stated p' R p = N sigmasqr before the lattice, this many
  // rounds of a move along the segment to the weights of least p' R p and a range shape back
  // into the windows.
  int range_variance_rounds = 0;
};

struct model_facts {
  std::string name;        // "g1"
  std::string sample_set;  // name of the shared sample set, e.g. "g1"
  int d = 0;
  int n = 0;
  trend_kind trend = trend_kind::constant;
  int nused = 0;
  int uselog = 0;
  double p = 1.9;
  double evp = 0.0;
  double offset = 0.0;
  double sigmasqr = 0.0;
  std::vector<double> theta;  // d values
  std::vector<double> beta;   // d + 1 values, beta(0) first
  std::vector<given_weight> given_pcoef;
  pcoef_properties pcoef;
  theta_properties theta_stats;
  std::optional<sample_value_grid> sample_values;
  std::vector<reference_output> references;
  std::vector<far_sum> far_sums;
  model_statements statements;  // every further kind of statement, one type each
  generator_recipe recipe;
};

// What the binding statements of the facts ask of the free data, as convex bounds.
convex_bounds binding_bounds(const model_facts& f);

// Canonical text of the facts (every value as its shortest decimal); the banner of
// generated files records its hash.
std::string facts_text(const model_facts& f);

}  // namespace quivane::datagen
