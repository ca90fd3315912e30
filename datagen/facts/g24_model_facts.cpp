// The facts of constraint model g24: the 514-point set, a constant trend and plain output.
// Its own description leaves the bulk of pcoef to us "within the bounds, grids and
// invariants stated here": the counts, the extremes, the zero sum and five-decimal values
// at every sample point bind.
#include <limits>

#include "datagen/facts/g10_group_facts.h"
#include "datagen/facts/g22_group_facts.h"
#include "datagen/properties/weight_order_statements.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
// Used just for the digit count of the weights; the other tagged facts of this model bind.
constexpr strength aim = strength::target;
constexpr const char* source = "constraint model g24";

// Entry k-1 holds theta(k), with the number of the first input at the head of each row. The list
// needs 124 values in this order, because g24_theta_properties names inputs by number and would no
// longer match a table that was shifted or edited alone.
std::vector<double> g24_theta() {
  return {
      /*   1 */ 0.000562091377984696, 0.000462835441774405, 0.000590479471243342, 0.00153268059755666, 0.00311766778838058,
      /*   6 */ 0.000462835441774405, 0.00137837415464514, 0.000462835441774405, 0.000462835441774405, 0.000364877471230023,
      /*  11 */ 0.0068696995424887, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  16 */ 0.000462835441774405, 0.00783579364527673, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  21 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  26 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  31 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  36 */ 0.000462835441774405, 2.82336170842165, 0.214427429788942, 0.0931701144708317, 0.000462835441774405,
      /*  41 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  46 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  51 */ 0.000462835441774405, 0.000462835441774405, 0.0129631495474788, 0.000462835441774405, 0.000462835441774405,
      /*  56 */ 0.000462835441774405, 0.000462835441774405, 0.00108849838912451, 0.000462835441774405, 0.00143293296159702,
      /*  61 */ 0.281224144891043, 0.00543003133585486, 0.308652520107373, 0.000462835441774405, 0.000462835441774405,
      /*  66 */ 0.0336086363804949, 0.00435607424650291, 0.000462835441774405, 0.00155107235852844, 0.00183325867437137,
      /*  71 */ 0.000462835441774405, 0.0111552739717479, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  76 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  81 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  86 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  91 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  96 */ 0.000462835441774405, 0.000462835441774405, 0.00359646180340477, 0.000462835441774405, 0.000462835441774405,
      /* 101 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 106 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 111 */ 0.000462835441774405, 0.000462835441774405, 0.000327327309140129, 0.000462835441774405, 0.00206531264530205,
      /* 116 */ 0.000871066993092068, 0.00666309660633379, 0.000364877471230023, 0.00198836137653534, 0.000364877471230023,
      /* 121 */ 0.000364877471230023, 0.0416424601931473, 0.00373213196614723, 0.001,
  };
}

// The first and last five weights and the extremes. Only the magnitude of the smallest
// one, pcoef(324), is stated: the sign is ours.
std::vector<given_weight> g24_given_pcoef() {
  // The true on point 324 marks a weight given by magnitude alone. Whichever sign it gets counts
  // towards the 264 positive or the 250 negative weights, so the signs of the other weights have
  // to make up the rest.
  return {
      {1, -324.974037245573},     {2, -127.463841844033}, {3, -616.346815909937}, {4, -1102.5600828678},
      {5, 87.0096623406334},      {120, 3688.13891484724}, {324, 0.678670673257999, true},
      {469, -4967.45510254094},   {510, -768.809166199},  {511, 3150.62072146096}, {512, 2899.5786026466},
      {513, 911.958587446354},    {514, -826.284942844471},
  };
}

pcoef_properties g24_pcoef_properties() {
  pcoef_properties p;
  // The extremes are the given weights -4967.45510254094 at point 469 and 3688.13891484724 at
  // point 120, which bound every weight that is still to be chosen.
  p.minimum_index = stated<int>{469, bind};
  p.maximum_index = stated<int>{120, bind};
  // 264 + 250 = 514, so each sample point has a sign and none is left for a zero.
  p.positive_count = stated<int>{264, bind};
  p.negative_count = stated<int>{250, bind};
  p.none_zero = stated<bool>{true, bind};
  // No other weight may come closer to zero than the 0.678670673257999 given for this point.
  p.smallest_magnitude_index = stated<int>{324, bind};
  // "8.7e-12, less than 2e-15 of the largest magnitude".
  p.exact_sum = stated<approximate>{{8.7e-12, 0.05e-12}, bind};
  // A centre of 1e-15 with the same tolerance spans 0 to 2e-15, which is how "less than" is
  // written as an approximate figure. The stated sum fits: 8.7e-12 / 4967.455 is about 1.75e-15.
  p.sum_ratio_to_largest = stated<approximate>{{1e-15, 1e-15}, bind};
  return p;
}

theta_properties g24_theta_properties() {
  theta_properties t;
  t.minimum_index = 113;
  t.maximum_index = 37;
  // Ninety inputs share the first repeated value and four the second; the 30 left over are single,
  // and 30 + 2 = 32.
  t.distinct_count = 32;
  t.repeats = {
      {{2,  6,  8,  9,  12, 13, 14, 15, 16, 18,  19,  20,  21,  22,  23,  24,  25,  26,  27,  28,  29,  30, 31,
        32, 33, 34, 35, 36, 40, 41, 42, 43, 44,  45,  46,  47,  48,  49,  50,  51,  52,  54,  55,  56,  57, 59,
        64, 65, 68, 71, 73, 74, 75, 76, 77, 78,  79,  80,  81,  82,  83,  84,  85,  86,  87,  88,  89,  90, 91,
        92, 93, 94, 95, 96, 97, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 114}},
      {{10, 118, 120, 121}},
  };
  t.above = 1.0;
  t.above_indices = {37};
  // theta(63) = 0.308652520107373 is second, just ahead of theta(61) = 0.281224144891043, so a
  // small edit to either could change this pair.
  t.largest_two = {37, 63};
  return t;
}

std::vector<reference_output> g24_references() {
  // Starts from the upper bounds and is shifted in place, so it cannot be const as the lower
  // bounds are.
  std::vector<double> far = xopt_at(1.0);
  // From any point within the bounds the difference is now at least 100 in every input. Input 37
  // alone then adds 2.82 * 100^1.9, about 17,800, to the weighted distance, and exp of minus that
  // is zero in double precision. Just beta(0) is left.
  for (double& x : far) x += 100.0;
  const std::vector<double> low = xopt_at(0.0);
  std::vector<reference_output> out = {
      {"every_input_100_above_its_bound", far, output_kind::trend_exactly, 0, 0, bind},
  };
  // Input 37 has the largest correlation weight, but the outcome does not depend on that: its
  // trend coefficient is zero, and zero times infinity is NaN.
  for (const reference_output& r : g22_group_non_finite(low, 37)) out.push_back(r);
  return out;
}

model_facts make_g24_facts() {
  // Plain output with a zero offset: far from all points the model returns the last argument,
  // 744.068726435469, itself. The order is offset, sigmasqr, beta(0), and a mix-up would still
  // compile.
  model_facts f = g22_group_model("g24", trend_kind::constant, 0, 0.0, 7540.68233033082, 744.068726435469);
  f.theta = g24_theta();
  f.given_pcoef = g24_given_pcoef();
  f.pcoef = g24_pcoef_properties();
  f.theta_stats = g24_theta_properties();
  // "within 1e-9 of a number with five decimals" at every point; its own limit,
  // glim(24) = 538.24323, at point 313.
  f.sample_values = sample_value_grid{};
  f.sample_values->decimals = 5;
  // The limit is absolute here, where g23 uses a relative one. It is tiny beside the 1e-5 step of
  // five decimals, so it is clear which decimal a value belongs to.
  f.sample_values->absolute = 1e-9;
  // One tag for the whole grid: all points bind, so no list of binding points is needed as in g23.
  f.sample_values->tag = bind;
  f.sample_values->pinned = {{313, 538.24323}};
  f.references = g24_references();
  // "far from zero for every input k": no figure, so any sum that is not zero.
  f.statements.push_back(column_sums_not_zero(0.0, bind, source));
  // A target here, though g22 makes the same statement binding.
  f.statements.push_back(weights_of_at_most_digits(15, aim, source));
  // measured_share and range_margin, which g23 sets, keep their defaults for this model.
  f.recipe.seed = 24;
  f.recipe.shapes_tried = 40;
  f.recipe.response_amplitude = 2.0;
  f.recipe.noise_amplitude = 5.0;
  f.recipe.lattice_values = 120;
  f.recipe.block_size = 10;
  f.recipe.residual_weight = 256.0;
  f.recipe.tolerance_share = 0.05;
  f.recipe.pins_in_shape = true;
  return f;
}

}  // namespace

const model_facts& g24_model_facts() {
  // The facts are assembled once, on the first call, and every later call returns the same object.
  static const model_facts facts = make_g24_facts();
  return facts;
}

}  // namespace quivane::datagen
