// The facts of constraint model g64: 44 inputs from xrrrr, the 218 points of sample_set_g56,
// a constant trend and plain output; no value at its sample points is stated. Its
// description binds the free weights by the given rows and their zero sum alone, so their
// range, counts and where the large ones sit are targets.
#include "datagen/facts/g63_group_facts.h"
#include "datagen/properties/weight_order_statements.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;
const char* const source = "constraint model g64";

std::vector<double> g64_theta() {
  return {
      /*  1 */ 0.000462835441774405, 0.0140342751967557, 0.12190245594779, 0.462835441774405,
      /*  5 */ 0.000462835441774405, 0.0794577151536121, 0.0821341508336809, 0.0256518187859671,
      /*  9 */ 0.000955266416316803, 0.000462835441774405, 0.0603579305059947, 3.09791847465355,
      /* 13 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 17 */ 0.121143635596285, 0.200194359861837, 0.0408242762818929, 0.0565144494143458,
      /* 21 */ 0.206192111542251, 0.000462835441774405, 0.000875832555330176, 0.000462835441774405,
      /* 25 */ 0.000462835441774405, 0.297138247235847, 0.000462835441774405, 0.000462835441774405,
      /* 29 */ 0.000462835441774405, 0.00206800862196251, 0.462835441774405, 0.00649433627249295,
      /* 33 */ 0.0225537691363028, 0.000462835441774405, 0.0204762257131075, 0.0147024357324207,
      /* 37 */ 0.0911648233364797, 0.000462835441774405, 0.00339665041650112, 0.0362929499557232,
      /* 41 */ 0.000462835441774405, 0.000462835441774405, 0.0122348914982939, 0.000327327309140129,
  };
}

theta_properties g64_theta_properties() {
  theta_properties t;
  t.minimum_index = 44;
  t.maximum_index = 12;
  t.distinct_count = 27;
  t.repeats = {{{1, 5, 10, 13, 14, 15, 16, 22, 24, 25, 27, 28, 29, 34, 38, 41, 42}}, {{4, 31}}};
  t.above = 1.0;
  t.above_indices = {12};
  t.largest_two = {12, 31};
  return t;
}

std::vector<given_weight> g64_given_pcoef() {
  // pcoef(11) is stated as the smallest magnitude alone; its sign is ours.
  return {
      {1, 1.26413011431114},   {2, -9.58253396626518},   {3, 2.0394740210082},
      {11, 0.0392353500688341, true}, {165, 73.0650795738861}, {207, -124.858955688539},
      {218, -41.8194382674844},
  };
}

pcoef_properties g64_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{207, aim};
  p.maximum_index = stated<int>{165, aim};
  p.positive_count = stated<int>{107, aim};
  p.negative_count = stated<int>{111, aim};
  p.none_zero = stated<bool>{true, aim};
  p.smallest_magnitude_index = stated<int>{11, aim};
  // "the exact sum of the stored values is about -3.4e-13"
  p.exact_sum = stated<approximate>{{-3.4e-13, 0.05e-13}, aim};
  return p;
}

std::vector<reference_output> g64_references() {
  std::vector<reference_output> r = g63_group_far_and_non_finite({1000.0});
  // "xin(12) = 25 with the other 43 inputs finite": every term vanishes.
  std::vector<double> x = g63_group_design_at(0.5);
  x[11] = 25.0;
  r.push_back({"input_12_at_25", x, output_kind::trend_exactly, 0, 0, bind});
  x = g63_group_design_at(0.5);
  x[0] = 1e300;
  r.push_back({"input_1_at_1e300", x, output_kind::trend_exactly, 0, 0, bind});
  return r;
}

model_facts make_g64_facts() {
  model_facts f = g63_group_frame("g64", 0, 2.13272441942101, 2.71390379410334, 0.0, g64_theta());
  f.given_pcoef = g64_given_pcoef();
  f.pcoef = g64_pcoef_properties();
  f.theta_stats = g64_theta_properties();
  f.references = g64_references();
  // "The weights of the 77 spread points lie in [-4.86358689549049, 10.8244241300019]; the
  // ten largest in magnitude all belong to the crowded points."
  for (const auto& [first, last] : {std::pair{1, 1}, std::pair{3, 63}, std::pair{65, 77}, std::pair{79, 80}})
    f.statements.push_back(block_range(first, last, -4.86358689549049, 10.8244241300019, aim, source));
  std::vector<int> crowded = {2, 64, 78};
  for (int i = 81; i <= 218; ++i) crowded.push_back(i);
  f.statements.push_back(largest_at(10, crowded, aim, source));
  // "The sums over i of pcoef(i)·s(i,k) are not zero."
  f.statements.push_back(column_sums_not_zero(0.0, aim, source));
  f.statements.push_back(weights_of_at_most_digits(15, aim, source));
  f.recipe.seed = 364;
  f.recipe.shapes_tried = 40;
  f.recipe.response_amplitude = 0.5;
  f.recipe.noise_amplitude = 0.3;
  return f;
}

}  // namespace

const model_facts& g64_model_facts() {
  static const model_facts facts = make_g64_facts();
  return facts;
}

}  // namespace quivane::datagen
