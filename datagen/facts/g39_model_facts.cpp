// The facts of constraint model g39: 124 inputs, the 514 points of g22's set, a constant
// trend and plain output. Its description asks the supplied data to keep every property
// stated of it, so the statistics of the weights bind.
#include <cmath>

#include "datagen/facts/xopt_model_facts.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;

std::vector<double> g39_theta() {
  return {
      /*   1 */ 0.0334509306983781, 0.000462835441774405, 0.000462835441774405, 0.05676630696395, 0.014728698738431,
      /*   6 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000364877471230023,
      /*  11 */ 0.0740237299186283, 0.0495175480637903, 0.0454397427485321, 0.000462835441774405, 0.000462835441774405,
      /*  16 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.00210904942212334,
      /*  21 */ 0.000462835441774405, 0.653043511584463, 0.000462835441774405, 0.145827105512014, 0.000462835441774405,
      /*  26 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000765902209455665,
      /*  31 */ 0.000462835441774405, 0.0168848657081513, 0.00125575284530595, 0.000462835441774405, 0.000462835441774405,
      /*  36 */ 0.00090525222739842, 0.000516090136830858, 0.00417359628150457, 0.00144180910085226, 0.000462835441774405,
      /*  41 */ 0.00440013781915002, 0.00758202648843594, 0.00215045536065834, 0.00203379604292122, 0.000462835441774405,
      /*  46 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.00176526607024599, 0.0280793203461272,
      /*  51 */ 0.000462835441774405, 0.000690614878070488, 0.0244723536775038, 0.000462835441774405, 0.000462835441774405,
      /*  56 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.00198072334710488, 0.000462835441774405,
      /*  61 */ 0.000462835441774405, 0.0218826095178702, 0.00786649836876777, 0.000462835441774405, 0.000462835441774405,
      /*  66 */ 0.205784293894956, 0.0344734498521332, 0.000462835441774405, 0.0162985805463156, 0.0044091996600058,
      /*  71 */ 0.00709543811221955, 0.024165267169278, 0.0144046049357046, 0.00330931735747245, 0.000462835441774405,
      /*  76 */ 0.0103394598240244, 0.000462835441774405, 0.000462835441774405, 0.0411161450574633, 0.000462835441774405,
      /*  81 */ 0.000462835441774405, 0.000838081956633425, 0.0209140988849701, 0.000462835441774405, 0.000462835441774405,
      /*  86 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  91 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  96 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.00150583449988692, 0.000717585243177477,
      /* 101 */ 0.0014690183051408, 0.000462835441774405, 0.000462835441774405, 0.00196524348146707, 0.000462835441774405,
      /* 106 */ 0.000462835441774405, 0.00270298945865904, 0.0018347732745112, 0.000462835441774405, 0.000462835441774405,
      /* 111 */ 0.000462835441774405, 0.000462835441774405, 0.000327327309140129, 0.000462835441774405, 0.000462835441774405,
      /* 116 */ 0.000267943365634073, 0.000267943365634073, 0.000364877471230023, 0.000364877471230023, 0.000364877471230023,
      /* 121 */ 0.000364877471230023, 0.393282211398343, 0.673107933840744, 0.001,
  };
}

theta_properties g39_theta_properties() {
  theta_properties t;
  t.minimum_index = 116;
  t.maximum_index = 123;
  t.distinct_count = 52;
  t.repeats = {
      {{2, 3, 6, 7, 8, 9, 14, 15, 16, 17, 18, 19, 21, 23, 25, 26, 27, 28, 29, 31, 34, 35, 40, 45, 46,
        47, 48, 51, 54, 55, 56, 57, 58, 60, 61, 64, 65, 68, 75, 77, 78, 80, 81, 84, 85, 86, 87, 88, 89,
        90, 91, 92, 93, 94, 95, 96, 97, 98, 102, 103, 105, 106, 109, 110, 111, 112, 114, 115}},
      {{10, 118, 119, 120, 121}},
      {{116, 117}},
  };
  t.above = 1.0;
  t.above_indices = {};
  t.largest_two = {22, 123};
  return t;
}

// Only the magnitude of pcoef(259) is stated: the sign is ours, negative, since more of the
// free weights must be negative than positive.
std::vector<given_weight> g39_given_pcoef() {
  return {
      {1, 2.13434827207264},     {2, -62.1879605527428},    {3, -0.173586003538365},
      {4, 37.5248616983386},     {5, -0.433631532506064},   {6, -4.42576939252614},
      {7, 2.03717860384022},     {8, -3.26438955560277},    {9, -11.1860375091225},
      {10, -7.43440258891612},   {259, -0.0201858707465795, true},
      {406, -131.773660964514},  {509, 175.941023427769},   {510, -70.2167424941143},
      {511, -5.24626051262022},  {512, 96.6551537185947},   {513, 115.079600209446},
      {514, -76.5754674059991},
  };
}

pcoef_properties g39_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{406, bind};
  p.maximum_index = stated<int>{509, bind};
  p.positive_count = stated<int>{250, bind};
  p.negative_count = stated<int>{264, bind};
  p.none_zero = stated<bool>{true, bind};
  p.above_magnitude = 100.0;
  p.above_magnitude_count = stated<int>{15, bind};
  p.smallest_magnitude_index = stated<int>{259, bind};
  return p;
}

std::vector<reference_output> g39_references() {
  std::vector<reference_output> r = far_and_non_finite(1e4);
  // One input 1e4 away is far enough even for the smallest weight, theta(116); so is an
  // input whose pow overflows to infinity.
  std::vector<double> one_far(124, 1.0);
  one_far[115] = 1e4;
  r.push_back({"one_far", one_far, output_kind::trend_exactly, 0, 0, bind});
  std::vector<double> huge(124, 1.0);
  huge[0] = 1e300;
  r.push_back({"pow_overflow", huge, output_kind::trend_exactly, 0, 0, bind});
  return r;
}

model_facts make_g39_facts() {
  model_facts f = xopt_model_base("g39", 18.8911400339644);
  f.uselog = 0;
  f.offset = 0.0;
  f.sigmasqr = 4.7605330940741;
  f.theta = g39_theta();
  f.theta_stats = g39_theta_properties();
  f.given_pcoef = g39_given_pcoef();
  f.pcoef = g39_pcoef_properties();
  f.references = g39_references();
  // "about -1.1e-12" in index order in doubles, "some 6.4e-15 of the largest magnitude":
  // what rounds to the second figure lies within what rounds to the first.
  const double largest = 175.941023427769;
  f.statements.push_back(
      partial_sum(514, -6.4e-15 * largest, 0.05e-15 * largest, bind, "constraint model g39, sum of the weights"));
  // The solver meets a sum in index order bit for bit. The last addition takes away
  // pcoef(514), about -76.6, so the sum is a multiple of 2^-46: ours is -79 of them, about
  // -1.1227e-12, inside that window.
  f.statements.push_back(index_order_sum_is(std::ldexp(-79.0, -46), aim, "generator's choice within the stated sum"));
  f.statements.push_back(weights_of_at_most_digits(15, aim, "constraint model g39, stored doubles"));
  return f;
}

}  // namespace

const model_facts& g39_model_facts() {
  static const model_facts facts = make_g39_facts();
  return facts;
}

}  // namespace quivane::datagen
