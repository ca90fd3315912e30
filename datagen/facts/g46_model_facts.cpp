// The facts of constraint model g46: 124 inputs, the 514 points of g22's set, a constant
// trend and plain output. Its value at every sample point lies within 1e-10 of a decimal of
// five places, and sigmasqr is the mean of pcoef(i) times those decimals less the trend: both
// bind, with the sum of the weights and the range of the weights; counts and ranks are targets.
#include <algorithm>
#include <cmath>

#include "datagen/facts/xopt_model_facts.h"
#include "datagen/properties/magnitude_ratio.h"
#include "datagen/properties/response_variance.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;

std::vector<double> g46_theta() {
  // The floor 0.001 / w^1.9 of the widths of the shared values, and 28 single values.
  const double f15 = 0.000462835441774405, f17 = 0.000364877471230023, f18 = 0.000327327309140129,
               f20 = 0.000267943365634073, f05 = 0.00373213196614723;
  std::vector<double> t(124, f15);
  for (int k : {10, 118, 119, 121}) t[static_cast<std::size_t>(k - 1)] = f17;
  for (int k : {67, 113}) t[static_cast<std::size_t>(k - 1)] = f18;
  for (int k : {116, 117}) t[static_cast<std::size_t>(k - 1)] = f20;
  for (int k : {122, 123}) t[static_cast<std::size_t>(k - 1)] = f05;
  t[123] = 0.001;
  const struct {
    int k;
    double value;
  } single[] = {
      {5, 0.00866666139026575},   {11, 0.00916770114501206},  {12, 0.00595961857285135},  {15, 0.00102088626249648},
      {19, 0.00469816244855644},  {21, 0.00167713223395959},  {24, 0.00425048240281048},  {30, 0.0021258097887437},
      {32, 0.233529860223058},    {42, 0.462835441774405},    {43, 0.00755470486156893},  {45, 0.11524495064612},
      {49, 0.277554244685485},    {54, 0.000682344004913184}, {69, 0.00584091142484401},  {70, 0.0100177054159209},
      {71, 0.00516414919611214},  {72, 0.0198810619646498},   {74, 0.0632879247137421},   {76, 0.00150582364884973},
      {79, 0.00976757490944295},  {97, 0.000926007228774173}, {98, 0.000850171674931341}, {100, 0.207035608991814},
      {101, 0.00124101341747419}, {104, 0.00074922741071473}, {112, 1.93581746703548},    {120, 0.00240682458475592},
  };
  for (const auto& s : single) t[static_cast<std::size_t>(s.k - 1)] = s.value;
  return t;
}

theta_properties g46_theta_properties() {
  theta_properties t;
  t.minimum_index = 116;
  t.maximum_index = 112;
  t.distinct_count = 34;
  std::vector<int> shared;
  for (int k = 1; k <= 124; ++k) {
    static const std::vector<int> others = {5,  10, 11, 12, 15, 19,  21,  24,  30,  32,  42,  43,  45,  49,  54,
                                            67, 69, 70, 71, 72, 74,  76,  79,  97,  98,  100, 101, 104, 112, 113,
                                            116, 117, 118, 119, 120, 121, 122, 123, 124};
    if (std::find(others.begin(), others.end(), k) == others.end()) shared.push_back(k);
  }
  t.repeats = {{shared}, {{10, 118, 119, 121}}, {{67, 113}}, {{116, 117}}, {{122, 123}}};
  t.above = 1.0;
  t.above_indices = {112};
  t.largest_two = {42, 112};
  return t;
}

std::vector<given_weight> g46_given_pcoef() {
  return {
      {1, 334.529413001987},     {2, 507.134202714185},    {3, -202.559313953419},  {4, 3920.10670102152},
      {5, 208.783123586709},     {6, -357.719043932084},   {461, 8611.73257120108}, {509, -6689.57089875886},
      {510, -1637.158185094},    {511, 3074.45551055977},  {512, 6284.9462521066},  {513, -5360.95846070973},
      {514, -8800.76102981419},
  };
}

pcoef_properties g46_pcoef_properties() {
  pcoef_properties p;
  // "from -8800.76102981419 (point 514) to 8611.73257120108 (point 461)": the bounds of the
  // weights bind; their counts are targets.
  p.minimum_index = stated<int>{514, bind};
  p.maximum_index = stated<int>{461, bind};
  p.positive_count = stated<int>{261, aim};
  p.negative_count = stated<int>{253, aim};
  p.none_zero = stated<bool>{true, aim};
  p.all_distinct = stated<bool>{true, aim};
  p.above_magnitude = 5000.0;
  p.above_magnitude_count = stated<int>{11, aim};
  // "the exact sum of the 514 stored values is 2.6e-12": what rounds to it, [2.55e-12, 2.65e-12).
  p.exact_sum = stated<approximate>{{2.6e-12, 0.0499e-12}, bind};
  return p;
}

model_facts make_g46_facts() {
  model_facts f = xopt_model_base("g46", 704.549284825615);
  f.uselog = 0;
  f.offset = 0.0;
  f.sigmasqr = 10982.0489294393;
  f.theta = g46_theta();
  f.theta_stats = g46_theta_properties();
  f.given_pcoef = g46_given_pcoef();
  f.pcoef = g46_pcoef_properties();
  f.sample_values = sample_value_grid{};
  f.sample_values->decimals = 5;
  f.sample_values->absolute = 1e-10;
  f.sample_values->everywhere = true;
  f.sample_values->tag = bind;
  // Every input 10, and input 112 alone at 10: each point's term is below half a unit of beta(0).
  f.references = far_and_non_finite(10.0);
  std::vector<double> one_far(124, 1.0);
  one_far[111] = 10.0;
  f.references.push_back({"input_112_at_10", one_far, output_kind::trend_exactly, 0, 0, bind});
  const std::string weights = "constraint model g46, sample weights";
  f.statements.push_back(sigmasqr_of_responses(15, bind, "constraint model g46, relations"));
  const std::vector<int> above_5000 = {391, 401, 402, 449, 461, 465, 507, 509, 512, 513, 514};
  f.statements.push_back(largest_at(11, above_5000, aim, weights));
  // "on average a weight of points 301 to 514 is about four times the magnitude of one of points 1 to 300"
  f.statements.push_back(mean_magnitude_ratio({301, 514}, {1, 300}, 4.0, 0.5, aim, weights));
  f.statements.push_back(weights_of_at_most_digits(15, aim, "constraint model g46, stored doubles"));
  f.recipe.seed = 1;
  f.recipe.shapes_tried = 40;
  f.recipe.response_amplitude = 5.0;
  f.recipe.noise_amplitude = 0.05;
  f.recipe.tolerance_share = 1.0;
  f.recipe.response_variance = true;
  return f;
}

}  // namespace

const model_facts& g46_model_facts() {
  static const model_facts facts = make_g46_facts();
  return facts;
}

}  // namespace quivane::datagen
