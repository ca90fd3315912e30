// The facts of constraint model g9: 84 inputs from xssss, the 812 points of its group, a
// constant trend and plain output. Its values are stated at rows 1 and 2 and at the centre
// of the design box, and its weights' sum in index order bit for bit; no grid is stated for
// its values elsewhere, and the statistics of its weights are targets.
#include <cmath>

#include "datagen/facts/g7_group_facts.h"
#include "datagen/properties/theta_decimal_relations.h"
#include "datagen/properties/theta_span_ends.h"
#include "datagen/properties/weight_order_statements.h"
#include "datagen/properties/weight_statements.h"
#include "datagen/properties/weighted_pair_distances.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;

const char* const source = "constraint model g9";

std::vector<double> g9_theta() {
  return {
      /*  1 */ 0.000462835441774405, 0.29873719914586, 0.197329880060544, 0.000462835441774405,
      /*  5 */ 0.00858471129409799, 0.385663443309037, 0.000462835441774405, 0.00126665190958273,
      /*  9 */ 0.000462835441774405, 0.0180769817997321, 0.000462835441774405, 0.00815602664973732,
      /* 13 */ 0.000462835441774405, 0.0200699166094654, 0.336468744921516, 0.086808865654289,
      /* 17 */ 0.0481575087911304, 0.419548538688229, 0.000462835441774405, 0.00394125612450696,
      /* 21 */ 0.00248832923669185, 0.00367759474798203, 0.000462835441774405, 0.0013569824424158,
      /* 25 */ 0.15897557420058, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 29 */ 0.462835441774405, 0.172908208370471, 0.000462835441774405, 0.000462835441774405,
      /* 33 */ 0.0262647482217506, 0.193424288772685, 0.0564075234844905, 0.000462835441774405,
      /* 37 */ 0.000462835441774405, 0.000517827429105046, 0.0237835382509138, 0.308259766815134,
      /* 41 */ 0.193964938683447, 0.462835441774405, 0.0471511521498854, 0.111441830514997,
      /* 45 */ 0.0515561938571289, 0.462835441774405, 0.149910909661922, 0.084307537808968,
      /* 49 */ 0.126831771880385, 0.00992923603817595, 0.0332880620570301, 0.000462835441774405,
      /* 53 */ 0.000462835441774405, 0.0127914785244563, 0.000462835441774405, 0.000462835441774405,
      /* 57 */ 0.000462835441774405, 0.00864772888474797, 0.000462835441774405, 0.0820360376479666,
      /* 61 */ 11.4281805371457, 0.0412874301497836, 0.0778971160083907, 0.0101969145569821,
      /* 65 */ 0.0151722797434567, 0.0778971160083907, 0.0192502123790021, 0.444444341855253,
      /* 69 */ 0.00606093951086349, 0.00197323638316731, 0.0039021602824347, 0.00606093951086349,
      /* 73 */ 1.73057078399883, 0.00730049210578523, 0.0412874301497836, 0.0778971160083907,
      /* 77 */ 0.00671980121899303, 0.552692500445168, 0.0578266926734024, 0.0192502123790021,
      /* 81 */ 1.61051800201642, 0.0177220886080999, 0.00640505123854832, 0.030324162612143,
  };
}

theta_properties g9_theta_properties() {
  theta_properties t;
  t.minimum_index = 1;
  t.maximum_index = 61;
  t.distinct_count = 57;
  t.repeats = {
      {{1, 4, 7, 9, 11, 13, 19, 23, 26, 27, 28, 31, 32, 36, 37, 52, 53, 55, 56, 57, 59}},
      {{29, 42, 46}},
      {{62, 75}},
      {{63, 66, 76}},
      {{67, 80}},
      {{69, 72}},
  };
  t.above = 1.0;
  t.above_indices = {61, 73, 81};
  t.largest_two = {61, 73};
  return t;
}

// The first and last six, the five smallest and five largest, and the smallest magnitude
// (its sign not written: positive).
std::vector<given_weight> g9_given_pcoef() {
  return {
      {1, 0.121356632514423},   {2, 5.27615680427727},   {3, -1.13823601022459},  {4, -0.202236858771151},
      {5, -1.3094204701528},    {6, -1.3800325967243},   {71, 0.0103103594966106}, {319, -80.183753814261},
      {328, -103.846634563569}, {338, 178.548962454387}, {368, -78.0260968383898}, {384, 48.8678792780692},
      {526, 48.9825606693699},  {578, -57.1198480613039}, {667, 63.4068814779565}, {804, 56.7021276503705},
      {807, 5.73149662712491},  {808, -6.56476391242106}, {809, -53.7262053974678}, {810, -7.51250528283162},
      {811, -2.0413360324095},  {812, -43.2382354474476},
  };
}

pcoef_properties g9_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{328, aim};
  p.maximum_index = stated<int>{338, aim};
  p.smallest_magnitude_index = stated<int>{71, aim};
  p.positive_count = stated<int>{400, aim};
  p.negative_count = stated<int>{412, aim};
  p.none_zero = stated<bool>{true, aim};
  p.all_distinct = stated<bool>{true, aim};
  // "-5.2e-14, which is 2.9e-16 times the largest magnitude".
  p.exact_sum = stated<approximate>{{-5.2e-14, 0.05e-14}, aim};
  p.sum_ratio_to_largest = stated<approximate>{{-2.9e-16, 0.05e-16}, aim};
  return p;
}

std::vector<reference_output> g9_references() {
  std::vector<reference_output> r = g7_group_references();
  // Every design value 0.5: 11.79437231873 and, normalised, 0.1794372318726, each to 13
  // digits; the second is the narrower, the raw value within 5e-13 of 11.794372318726.
  r.push_back({"design_at_half", g7_group_xin_at(0.5), output_kind::value, 11.794372318726, 4.5e-13, bind});
  // Rows 1 and 2 of the set: 10.78 and 11.39 to 13 significant digits.
  r.push_back({"row_1", g7_group_row(1), output_kind::value, 10.78, 5e-12, bind});
  r.push_back({"row_2", g7_group_row(2), output_kind::value, 11.39, 5e-12, bind});
  return r;
}

// The magnitude bands: 14 from 0.01 up to 0.1, 171 up to 1, 504 up to 10, 121 up to 100
// and 2 of 100 or more; none below 0.01.
const std::vector<double> band_edges = {0.01, 0.1, 1.0, 10.0, 100.0};
const std::vector<int> band_counts = {0, 14, 171, 504, 121, 2};

void add_weight_statistics(model_statements& s) {
  for (std::size_t b = 1; b < band_counts.size(); ++b)
    s.push_back(magnitude_band_count(band_edges[b - 1], b < band_edges.size() ? band_edges[b] : HUGE_VAL,
                                     band_counts[b], aim, source));
  const int smallest[] = {328, 319, 368, 578, 809};
  const int largest[] = {338, 667, 804, 526, 384};
  for (int rank = 1; rank <= 5; ++rank) {
    s.push_back(ranked_weight(rank, false, smallest[rank - 1], aim, source));
    s.push_back(ranked_weight(rank, true, largest[rank - 1], aim, source));
  }
}

// D of the closest pairs to their three figures, the farthest and the median to theirs.
pair_distance_shape g9_pair_distances() {
  pair_distance_shape p;
  p.ranked = {{1, 328, 338, approximate{6.67e-4, 0.005e-4}},
              {2, 319, 338, approximate{1.13e-3, 0.005e-3}},
              {3, 319, 328, approximate{1.80e-3, 0.005e-3}},
              {6, 282, 356, approximate{4.87e-3, 0.005e-3}},
              {8, 287, 376, approximate{5.15e-3, 0.005e-3}}};
  p.closest = {{328, 338}, {319, 338}, {319, 328}, {804, 809}, {286, 368}};
  p.below = 0.01;
  p.below_count = 19;
  p.median = approximate{1.08, 0.005};
  p.farthest = ranked_pair{0, 152, 184, approximate{6.07, 0.005}};
  return p;
}

model_facts make_g9_facts() {
  model_facts f = g7_group_model("g9", 0, 0.0, 12.0080403784307, 0.737683115920726);
  f.theta = g9_theta();
  f.theta_stats = g9_theta_properties();
  f.given_pcoef = g9_given_pcoef();
  f.pcoef = g9_pcoef_properties();
  f.references = g9_references();
  f.statements.push_back(theta_at_span_ends({1, 4, 7, 9, 11, 13, 19, 23, 26, 27, 28, 31, 32, 36, 37, 52, 53, 55,
                                             56, 57, 59, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74,
                                             75, 76, 77, 78, 79, 80, 82, 83, 84},
                                            {29, 42, 46}, 3e-15, bind, source));
  // 0.462835441774405 / 1000 is the stored smallest weight exactly.
  f.statements.push_back(theta_thousand_times(29, 1, true, bind, source));
  // "summed in double precision one after another in the order i = 1 to 812, they give
  // exactly -2^-45".
  f.statements.push_back(index_order_sum_is(-std::ldexp(1.0, -45), bind, source));
  add_weight_statistics(f.statements);
  f.statements.push_back(weighted_pair_distances(g9_pair_distances(), aim, source));
  f.statements.push_back(weights_of_at_most_digits(15, aim, source));
  f.recipe.seed = 1;
  f.recipe.shapes_tried = 8;
  f.recipe.response_amplitude = 0.5;
  f.recipe.noise_amplitude = 0.1;
  f.recipe.band_edges = band_edges;
  f.recipe.band_counts = band_counts;
  // Inside the fifth smallest and fifth largest weights, pcoef(809) and pcoef(384).
  f.recipe.free_low = -53.2;
  f.recipe.free_high = 48.4;
  return f;
}

}  // namespace

const model_facts& g9_model_facts() {
  static const model_facts facts = make_g9_facts();
  return facts;
}

}  // namespace quivane::datagen
