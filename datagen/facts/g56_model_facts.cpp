// The facts of constraint model g56: the 44 inputs of xrrrr, the 218 points of sample_set_g56,
// a constant trend and plain output. No value at its sample points is stated; its free
// weights keep the bounds of the two extreme weights and the zero sum.
#include "datagen/facts/g56_group_facts.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;
const char* const source = "constraint model g56";

std::vector<double> g56_theta() {
  return {
      /*  1 */ 0.013253631920044, 0.0026365352354092, 0.000462835441774405, 0.0186507299188993, 0.000462835441774405,
      /*  6 */ 0.16318449419493, 0.0274515595098106, 0.0562201272551712, 0.0472524684113323, 0.000462835441774405,
      /* 11 */ 0.0547717091438985, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.0230276363745794,
      /* 16 */ 0.00246659853508167, 0.0409060778129202, 0.00360085189033768, 0.137764010037829, 0.000462835441774405,
      /* 21 */ 0.00719946851382484, 0.0384828281001103, 0.00634914454040611, 0.252601865532924, 0.000462835441774405,
      /* 26 */ 0.000462835441774405, 0.00713490262906798, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 31 */ 0.462835441774405, 0.000462835441774405, 0.00150065106952016, 0.000462835441774405, 0.462835441774405,
      /* 36 */ 0.0357947923742157, 0.000462835441774405, 0.0102784805640636, 0.00530592573212238, 0.000829008721630113,
      /* 41 */ 0.000462835441774405, 0.0144044937746962, 0.00104172095180915, 0.00367828015294361,
  };
}

theta_properties g56_theta_properties() {
  theta_properties t;
  t.minimum_index = 3;
  t.maximum_index = 31;
  t.distinct_count = 28;
  t.repeats = {
      {{3, 5, 10, 12, 13, 14, 20, 25, 26, 28, 29, 30, 32, 34, 37, 41}},
      {{31, 35}},
  };
  t.above = 1.0;
  t.above_indices = {};
  t.largest_two = {31, 35};
  return t;
}

std::vector<given_weight> g56_given_pcoef() {
  return {
      {1, -14.2408280762994}, {2, 315.459091415507},   {3, -39.7242819103318},  {4, -50.7824092709593},
      {5, 1.5779992611514},   {113, -1759.77441632837}, {202, 1925.9811721768},
  };
}

// "within the bounds and with the zero sum that the data model gives": the extremes bind,
// the counts and the figure of the sum are targets.
pcoef_properties g56_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{113, bind};
  p.maximum_index = stated<int>{202, bind};
  p.positive_count = stated<int>{111, aim};
  p.negative_count = stated<int>{107, aim};
  p.none_zero = stated<bool>{true, aim};
  // "their exact sum is about 7.7e-12"
  p.exact_sum = stated<approximate>{{7.7e-12, 0.05e-12}, aim};
  return p;
}

// Every coordinate at least 24 from the sample values, or one coordinate 1,850 away with
// the others finite: every weighted distance then exceeds 746.
std::vector<reference_output> g56_references(const model_facts& f) {
  std::vector<reference_output> r = xrrrr_references(f);
  r.push_back({"all_minus_23.3", std::vector<double>(xrrrr_inputs, -23.3), output_kind::trend_exactly, 0, 0, bind});
  r.push_back({"all_26.5", std::vector<double>(xrrrr_inputs, 26.5), output_kind::trend_exactly, 0, 0, bind});
  r.push_back({"input_12_at_1852.2", xrrrr_with(xrrrr_row(2), 12, 1852.2), output_kind::trend_exactly, 0, 0, bind});
  return r;
}

model_facts make_g56_facts() {
  model_facts f = xrrrr_model("g56", trend_kind::constant, 0, 0.0, 41.4687006522808, 709.579312450392, g56_theta());
  f.given_pcoef = g56_given_pcoef();
  f.pcoef = g56_pcoef_properties();
  f.theta_stats = g56_theta_properties();
  f.references = g56_references(f);
  f.statements.push_back(weights_of_at_most_digits(15, aim, source));
  f.recipe.seed = 1;
  f.recipe.shapes_tried = 40;
  f.recipe.response_amplitude = 20.0;
  f.recipe.noise_amplitude = 2.0;
  return f;
}

}  // namespace

const model_facts& g56_model_facts() {
  static const model_facts facts = make_g56_facts();
  return facts;
}

}  // namespace quivane::datagen
