// The facts of constraint model g11: 124 inputs from xopt, the 544 points of its group, a
// constant trend and log output (2.22 + exp(predictor)). Its description leaves the free
// weights to us as the kriging weights of two-decimal responses from 8.74 to 15.26: those
// responses at every sample point, the zero sum and sigmasqr's relation to the responses bind.
#include "datagen/facts/g10_group_facts.h"
#include "datagen/base/model_facts.h"
#include "datagen/facts/reference_inputs.h"
#include "datagen/properties/model_value_statements.h"
#include "datagen/properties/response_variance.h"
#include "datagen/properties/sample_value_range.h"
#include "datagen/properties/theta_span_floor.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;
const char* const source = "constraint model g11";

std::vector<double> g11_theta() {
  return {
      /*   1 */ 0.000974541751622431, 0.000462835441774405, 0.000462835441774405, 0.00176768827304834,
      /*   5 */ 0.00536833754277353, 0.00385903377701326, 0.000548298082984065, 0.001699139805351,
      /*   9 */ 0.00317976400090258, 0.000364877471230023, 0.000462835441774405, 0.000462835441774405,
      /*  13 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  17 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  21 */ 0.000462835441774405, 0.000547756137961742, 0.000462835441774405, 0.000462835441774405,
      /*  25 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  29 */ 0.000462835441774405, 0.0834696588433861, 0.000462835441774405, 0.0316920084523179,
      /*  33 */ 0.00131253664769136, 0.000989761743043124, 0.000462835441774405, 0.00231620320823035,
      /*  37 */ 0.0327298251068562, 0.0463071325066714, 0.00621671105807141, 0.000462835441774405,
      /*  41 */ 0.000468913160516135, 0.024302272315671, 0.0110565051628901, 0.000462835441774405,
      /*  45 */ 0.00714953622926565, 0.00156124098837518, 0.000462835441774405, 0.000462835441774405,
      /*  49 */ 0.0119162818615087, 0.00103392111159219, 0.000719360022041868, 0.000462835441774405,
      /*  53 */ 0.000825932419383419, 0.000462835441774405, 0.000462835441774405, 0.00205456441510762,
      /*  57 */ 0.000462835441774405, 0.00210920132154072, 0.000990178073701256, 0.00201456775367327,
      /*  61 */ 0.0942307159925223, 0.00783395850778325, 0.0225914798482923, 0.00167635930064178,
      /*  65 */ 0.000462835441774405, 0.00283117731788904, 0.000327327309140129, 0.000462835441774405,
      /*  69 */ 0.0104196181844591, 0.000462835441774405, 0.000462835441774405, 0.00841194815755407,
      /*  73 */ 0.000462835441774405, 0.000860798122373861, 0.000462835441774405, 0.00068717666708583,
      /*  77 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  81 */ 0.000462835441774405, 0.000462835441774405, 0.0108427705575985, 0.000462835441774405,
      /*  85 */ 0.00610466001257573, 0.00193239947049442, 0.0155871646106518, 0.001848704933711,
      /*  89 */ 0.00250497061150046, 0.00196978190262201, 0.000462835441774405, 0.000462835441774405,
      /*  93 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  97 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000841565490006401,
      /* 101 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 105 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 109 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 113 */ 0.000327327309140129, 0.000462835441774405, 0.000462835441774405, 0.000267943365634073,
      /* 117 */ 0.000267943365634073, 0.000364877471230023, 0.000364877471230023, 0.000364877471230023,
      /* 121 */ 0.000364877471230023, 0.00373213196614723, 0.00373213196614723, 0.001,
  };
}

theta_properties g11_theta_properties() {
  theta_properties t;
  t.minimum_index = 116;
  t.maximum_index = 61;
  t.distinct_count = 52;
  t.repeats = {
      {{2,  3,  11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 24,  25,  26,  27,  28,  29,  31,  35,
        40, 44, 47, 48, 52, 54, 55, 57, 65, 68, 70, 71, 73, 75, 77,  78,  79,  80,  81,  82,  84,  91,
        92, 93, 94, 95, 96, 97, 98, 99, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 114, 115}},
      {{10, 118, 119, 120, 121}},
      {{67, 113}},
      {{116, 117}},
      {{122, 123}},
  };
  t.above = 1.0;
  t.above_indices = {};
  t.largest_two = {30, 61};
  return t;
}

std::vector<given_weight> g11_given_pcoef() {
  return {
      {1, 1.51683740590928},   {2, 0.475281218930164},  {3, -0.523196485502153},
      {4, 7.22250496344087},   {24, -17.7236809000501}, {428, 13.2450097841341},
      {544, -0.722979617573696},
  };
}

pcoef_properties g11_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{24, aim};
  p.maximum_index = stated<int>{428, aim};
  p.negative_count = stated<int>{269, aim};
  p.positive_count = stated<int>{275, aim};
  p.none_zero = stated<bool>{true, aim};
  // "the sum of all 544 is 2.1e-14, 1.2e-15 of the largest magnitude": the zero sum binds as
  // the kriging sum every model keeps; the figures are targets.
  p.exact_sum = stated<approximate>{{2.1e-14, 0.05e-14}, aim};
  p.sum_ratio_to_largest = stated<approximate>{{1.2e-15, 0.05e-15}, aim};
  return p;
}

// Two decimals within 1e-13 relative at every point; rows 1 to 3 stated.
sample_value_grid g11_sample_values() {
  sample_value_grid g;
  g.decimals = 2;
  g.relative = 1e-13;
  g.tag = bind;
  g.pinned = {{1, 10.77}, {2, 10.2}, {3, 9.81}};
  // The rows given in full never leave the grid; the exact conditions of the weights (the 7
  // given, the zero sum and sigmasqr) set one value each.
  g.binding_points = {1, 4, 16, 312, 316, 544};
  g.off_grid_at_most = 9;
  return g;
}

model_facts make_g11_facts() {
  model_facts f = g10_group_model("g11", trend_kind::constant, 1, 2.22, 0.012433876805355);
  f.theta = g11_theta();
  f.beta[0] = 1.58102200592452;
  f.given_pcoef = g11_given_pcoef();
  f.pcoef = g11_pcoef_properties();
  f.theta_stats = g11_theta_properties();
  f.sample_values = g11_sample_values();
  f.references = g10_group_references(f);
  f.references.push_back({"all_100", every_input_at(100.0), output_kind::trend_exactly, 0, 0, bind});
  f.statements.push_back(sample_value_extremes(49, 26, 0, bind, source));
  f.statements.push_back(sample_values_between(8.74, 15.26, 2, bind, source));
  f.statements.push_back(sigmasqr_of_responses(15, bind, source));
  // 78 inputs at 0.001 / (u - l)^1.9; the largest scaled weight follows from the given
  // theta: theta(61) 1.5^1.9 = 0.20359.
  f.statements.push_back(theta_at_least_span_floor(78, 61, {0.20359, 0.000005}, bind, source));
  f.statements.push_back(largest_weights({24, 428, 207, 543, 487, 538, 528, 506, 525, 542}, aim, source));
  f.statements.push_back(signed_sum(true, 359.0, 0.5, aim, source));
  f.statements.push_back(signed_sum(false, -359.0, 0.5, aim, source));
  f.recipe.seed = 1;
  f.recipe.shapes_tried = 40;
  f.recipe.response_variance = true;
  f.recipe.convex_values = true;
  f.recipe.measured_share = 0.97;
  return f;
}

}  // namespace

const model_facts& g11_model_facts() {
  static const model_facts facts = make_g11_facts();
  return facts;
}

}  // namespace quivane::datagen
