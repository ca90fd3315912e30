// The facts of constraint model g41: 124 inputs, the 514 points of g22's set, a constant
// trend and log-transformed output. Its description binds the range and the given weights;
// its values at the sample points near six decimals bind at the rows given in full.
#include "datagen/facts/xopt_model_facts.h"
#include "datagen/properties/model_value_statements.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

// Builds the record that describes g41 to the data generator, for a model whose fitted quantity is
// a logarithm, turned back by exp and shifted by an offset. make_g41_facts takes the frame from
// xopt_model_base and adds theta, the given point weights, their statistics, the reference outputs
// and the sample-value tolerances; g41_model_facts does this once and shares the result. The tag
// on a statement decides its force: the places of the extreme weights bind, while the sign counts,
// the smallest magnitude and the sum are targets.
constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;

std::vector<double> g41_theta() {
  // The list is positional, five inputs to a row, and the number in front is that of the row's
  // first input. Dropping or adding an entry would shift every later input. The value filling most
  // of the list is the floor 0.001 / w^1.9 for a width w of 1.5; 0.000364877471230023 is the same
  // for 1.7.
  return {
      /*   1 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.0134167673171923, 0.0419790973793397,
      /*   6 */ 0.0126644814604602, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000364877471230023,
      /*  11 */ 0.00216544779419859, 0.000462835441774405, 0.000462835441774405, 0.0041048631528298, 0.000462835441774405,
      /*  16 */ 0.000639098975755714, 0.00341494877413772, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  21 */ 0.0082659668637099, 0.00932294665480245, 0.000462835441774405, 0.000599461057328225, 0.00319945517906462,
      /*  26 */ 0.00211835906651711, 0.000462835441774405, 0.00138093734873596, 0.000462835441774405, 0.000462835441774405,
      /*  31 */ 0.000656704222597148, 0.0126177912086763, 0.000462835441774405, 0.00117947266815894, 0.000462835441774405,
      /*  36 */ 0.000821822279035212, 0.000861716937042683, 0.0269459512927867, 0.00719260877460709, 0.0012645091330469,
      /*  41 */ 0.000462835441774405, 0.00493994376863974, 0.000586482518651236, 0.000462835441774405, 0.000533708396629564,
      /*  46 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.00205004808482317, 0.000462835441774405,
      /*  51 */ 0.000462835441774405, 0.000462835441774405, 0.000490124204079581, 0.0016868114667969, 0.000462835441774405,
      /*  56 */ 0.000462835441774405, 0.000462835441774405, 0.00181416643094634, 0.000462835441774405, 0.000462835441774405,
      /*  61 */ 0.0208445530165672, 0.026104274214725, 0.0236975247866048, 0.00185019574321902, 0.000462835441774405,
      /*  66 */ 0.0464877566861222, 0.0124108207335627, 0.000462835441774405, 0.0127080833815029, 0.000462835441774405,
      /*  71 */ 0.000462835441774405, 0.00700752049619901, 0.00212646012263179, 0.000462835441774405, 0.000462835441774405,
      /*  76 */ 0.00189453055481458, 0.000462835441774405, 0.00147281929350149, 0.000462835441774405, 0.000462835441774405,
      /*  81 */ 0.000462835441774405, 0.000462835441774405, 0.00270482287413439, 0.000462835441774405, 0.00064569766124653,
      /*  86 */ 0.000462835441774405, 0.00650753923975526, 0.000462835441774405, 0.00117150206173439, 0.00258160634771429,
      /*  91 */ 0.00231653491920642, 0.0134152334244932, 0.00371133068622225, 0.000462835441774405, 0.00132623549420159,
      /*  96 */ 0.000462835441774405, 0.00877786597086743, 0.00472205093670811, 0.000462835441774405, 0.00414108111533674,
      /* 101 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 106 */ 0.000462835441774405, 0.00221169104043376, 0.000462835441774405, 0.000462835441774405, 0.00100851356745811,
      /* 111 */ 0.000462835441774405, 0.000462835441774405, 0.000327327309140129, 0.00103785189080228, 0.000462835441774405,
      /* 116 */ 0.218779241595659, 0.000267943365634073, 0.000364877471230023, 0.000364877471230023, 0.00117120920681007,
      /* 121 */ 0.000364877471230023, 0.171159550614694, 0.0517111217400282, 0.00589744178950437,
  };
}

theta_properties g41_theta_properties() {
  theta_properties t;
  t.minimum_index = 117;
  t.maximum_index = 116;
  // The two groups below hold 59 and 4 inputs. The other 61 each have a value of their own, and 2
  // + 61 = 63. Input 120 stands among the second group's neighbours but has its own value, so it
  // is left out.
  t.distinct_count = 63;
  t.repeats = {
      {{1, 2, 3, 7, 8, 9, 12, 13, 15, 18, 19, 20, 23, 27, 29, 30, 33, 35, 41, 44, 46, 47, 48, 50, 51,
        52, 55, 56, 57, 59, 60, 65, 68, 70, 71, 74, 75, 77, 79, 80, 81, 82, 84, 86, 88, 94, 96, 99, 101,
        102, 103, 104, 105, 106, 108, 109, 111, 112, 115}},
      {{10, 118, 119, 121}},
  };
  t.above = 1.0;
  // Empty states that no theta exceeds 1.0: the largest, at input 116, is about 0.219.
  t.above_indices = {};
  t.largest_two = {116, 122};
  return t;
}

std::vector<given_weight> g41_given_pcoef() {
  // These 13 weights add up to about 3.1454, so the 501 free ones have to add up to about -3.1454
  // for the total to come out near zero, as the stated sum asks. Changing a given weight moves
  // that burden onto the free ones.
  return {
      {1, 0.95415574670249},     {2, -1.80065648600038},    {3, 1.3651682947481},
      {4, -11.5584963806945},    {5, 1.01319390704312},     {263, 0.00859455857598179},
      {438, -28.0255986838374},  {489, 29.3011282679639},   {510, 12.3313479384191},
      {511, -17.4970295137252},  {512, -7.17894274316836},  {513, -35.4930552667029},
      {514, 59.7255849275231},
  };
}

pcoef_properties g41_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{513, bind};
  p.maximum_index = stated<int>{514, bind};
  // 248 + 266 = 514, so the counts alone rule out a zero weight. With 7 positive and 6 negative
  // weights given, the free ones are left with 241 and 260.
  p.positive_count = stated<int>{248, aim};
  p.negative_count = stated<int>{266, aim};
  p.none_zero = stated<bool>{true, aim};
  p.all_distinct = stated<bool>{true, aim};
  // Holds only if each free weight is larger in magnitude than pcoef(263), about 0.0086, on either
  // side of zero.
  p.smallest_magnitude_index = stated<int>{263, aim};
  // "about -6e-14", to the one digit given.
  p.exact_sum = stated<approximate>{{-6e-14, 0.5e-14}, aim};
  return p;
}

model_facts make_g41_facts() {
  model_facts f = xopt_model_base("g41", 4.14995560090516);
  f.uselog = 1;
  // Added after the exponential: exp(4.14995560090516) is about 63.431, so the output far from the
  // points is about 65.319.
  f.offset = 1.88734237859279;
  f.sigmasqr = 0.0920033081196795;
  f.theta = g41_theta();
  f.theta_stats = g41_theta_properties();
  f.given_pcoef = g41_given_pcoef();
  f.pcoef = g41_pcoef_properties();
  // Far away the value is offset + exp(beta(0)).
  f.references = far_and_non_finite(1000.0);
  f.sample_values = sample_value_grid{};
  f.sample_values->decimals = 6;
  // The tolerance scales with the value: at an output of 65 it is about 2e-11, far finer than the
  // 1e-6 step of six decimals.
  f.sample_values->relative = 3e-13;
  f.sample_values->everywhere = false;
  // With everywhere false, these rows are the ones whose sample values bind.
  f.sample_values->binding_points = {1, 4, 514};
  // pcoef(438) is the second smallest and pcoef(489) the second largest: every weight but
  // pcoef(513) and pcoef(514), the two largest in magnitude, lies between them.
  f.statements.push_back(other_weights_between(2, 438, 489, bind, "constraint model g41, telling rows"));
  f.statements.push_back(weights_of_at_most_digits(15, aim, "constraint model g41, stored doubles"));
  // The program's own rounding of the log output is about half the tolerance at these
  // points: the solver works to nine tenths of it.
  f.recipe.shapes_tried = 40;
  f.recipe.tolerance_share = 0.9;
  return f;
}

}  // namespace

const model_facts& g41_model_facts() {
  // A static local is initialised on the first call, once even if several threads arrive together,
  // and the reference stays valid until the program's statics are destroyed.
  static const model_facts facts = make_g41_facts();
  return facts;
}

}  // namespace quivane::datagen
