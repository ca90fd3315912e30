// The facts of constraint model g6: the 96 xeeee inputs, the 188 points of g2's set, a
// constant trend and plain output. Every theta is given and sixteen weights; the other
// weights' counts, ranks and decimal form are targets, and the four-place values at the
// points bind at the rows given in full.
#include "datagen/facts/xeeee_group_facts.h"
#include "datagen/properties/model_value_statements.h"
#include "datagen/properties/theta_spread_classes.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

// The two tags say how firmly a fact holds: the weights' statistics and statements below carry the
// target tag. The long names are shortened because the tag is repeated in nearly every statement
// of pcoef.
constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;

const char* const source = "constraint model g6";

// Position k of the list is the theta of input k. The index facts below count from 1 while the
// vector counts from 0, so input 51 is element 50. The margin numbers give the input of the first
// value on their row; adding or dropping a value shifts the inputs after it and puts the index
// facts out of step.
std::vector<double> g6_theta() {
  return {
      /*  1 */ 0.0224242345775843, 0.000462835441774405, 0.000462835441774405, 0.0371497701402953,
      /*  5 */ 0.0113935175936641, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /*  9 */ 0.000462835441774405, 0.000364877471230023, 0.000462835441774405, 0.000493629147530498,
      /* 13 */ 0.0301685038277617, 0.166861365935527, 0.0390988040209349, 0.328255384143005,
      /* 17 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 21 */ 0.462835441774405, 0.000462835441774405, 0.0596860223881298, 0.000462835441774405,
      /* 25 */ 0.38787785289365, 0.00766326975114991, 0.000462835441774405, 0.462835441774405,
      /* 29 */ 0.0129930094677285, 0.0128129738128156, 0.00142362031632061, 0.0244544872319218,
      /* 33 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.00595658416460432,
      /* 37 */ 0.000493629147530498, 0.00482303357694723, 0.00115780404728706, 0.000462835441774405,
      /* 41 */ 0.000462835441774405, 0.00410078920007554, 0.000462835441774405, 0.0996951788624283,
      /* 45 */ 0.000493629147530498, 0.020330122556719, 0.0544772426994989, 0.462835441774405,
      /* 49 */ 0.0115633154492523, 0.000462835441774405, 0.000267943365634073, 0.000267943365634073,
      /* 53 */ 0.00227408072012734, 0.000364877471230023, 0.000364877471230023, 0.000386171755119532,
      /* 57 */ 0.240122971913712, 0.154708261192519, 0.001, 0.00671980121899303,
      /* 61 */ 0.00628814724861769, 0.00155735616705852, 0.371148126859821, 0.552692500445168,
      /* 65 */ 0.0416948507099562, 0.00265427361052306, 0.111276724838745, 0.00884487010423568,
      /* 69 */ 0.00367773926885457, 0.0292787157053753, 0.0879708255121227, 0.0333535097917192,
      /* 73 */ 2.17869433859494, 0.00570309739234643, 0.0101969145569821, 0.0143063432478793,
      /* 77 */ 0.00245784744923917, 0.0333535097917192, 0.00165400050705199, 0.963865771704687,
      /* 81 */ 0.746272447623589, 0.00671980121899303, 0.00671980121899303, 0.0292787157053753,
      /* 85 */ 0.163407276265445, 0.00583282572702404, 0.00916912006926176, 0.0341045028449769,
      /* 89 */ 0.271273996170409, 0.0192502123790021, 0.0578266926734024, 0.00155735616705852,
      /* 93 */ 0.00671980121899303, 0.0177220886080999, 3.4777077284991, 0.00640505123854832,
  };
}

// These facts restate what can be read off g6_theta, so a changed value there has to be carried
// over here by hand.
theta_properties g6_theta_properties() {
  theta_properties t;
  // Inputs 51 and 52 tie at 0.000267943365634073; the lower index is the one named.
  t.minimum_index = 51;
  t.maximum_index = 95;
  // The count follows from the groups below: they hold 21 + 3 + 3 + 3 + 2 + 4 + 2 + 2 + 2 = 42
  // inputs in 9 groups, so 96 - 42 + 9 = 63 values differ.
  t.distinct_count = 63;
  // The inputs of a group hold the same digits to the last place. Inputs 21, 28 and 48 show the
  // digits of the first group but are a thousand times larger, so they form a group of their own.
  t.repeats = {
      {{2, 3, 6, 7, 8, 9, 11, 17, 18, 19, 20, 22, 24, 27, 33, 34, 35, 40, 41, 43, 50}},
      {{10, 54, 55}},
      {{12, 37, 45}},
      {{21, 28, 48}},
      {{51, 52}},
      {{60, 82, 83, 93}},
      {{62, 92}},
      {{70, 84}},
      {{72, 78}},
  };
  t.above = 1.0;
  // Input 80, at 0.9639, is the nearest one below the limit and stays out.
  t.above_indices = {73, 95};
  // The pair stands in order of index, not of size: input 95, at 3.478, is the larger.
  t.largest_two = {73, 95};
  return t;
}

// The first number of a pair is the weight's index, counted from 1 to 188 as the points are.
std::vector<given_weight> g6_given_pcoef() {
  return {
      {1, -34.7200510069373},   {2, -22.581044354438},   {3, -374.575561555462},  {4, 10.119461812914},
      {5, -11.6860956524145},   {6, 291.85999112081},    {25, -0.777455374539528}, {100, 1266.02664882763},
      {108, 1364.6825404402},   {123, 1731.71198324748}, {183, 216.974021994755}, {184, 1631.83032595839},
      {185, 852.890238692317},  {186, -472.228068190175}, {187, 1272.1813160968},  {188, -2964.83189447055},
  };
}

pcoef_properties g6_pcoef_properties() {
  pcoef_properties p;
  // Weight 188 is the minimum and also the largest in magnitude, 2964.83 against 1731.71 for the
  // maximum at 123, which is why the bound on the sum below is scaled by it.
  p.minimum_index = stated<int>{188, aim};
  p.maximum_index = stated<int>{123, aim};
  // The two counts have to add up to the number of points: 86 + 102 = 188, which leaves no room
  // for a zero weight.
  p.positive_count = stated<int>{86, aim};
  p.negative_count = stated<int>{102, aim};
  p.none_zero = stated<bool>{true, aim};
  p.smallest_magnitude_index = stated<int>{25, aim};
  // "the exact sum of the 188 stored values is less than 1.4e-15 times the largest magnitude"
  p.exact_sum = stated<approximate>{{0.0, 1.4e-15 * 2964.83189447055}, aim};
  // The same bound stated as a ratio. The second number of a pair is the tolerance around the
  // first, so the sum may lie about 4.15e-12 from zero and the ratio 1.4e-15.
  p.sum_ratio_to_largest = stated<approximate>{{0.0, 1.4e-15}, aim};
  return p;
}

model_facts make_g6_facts() {
  // The head has to come first, since it sets the whole of f; the lines after it fill single
  // fields or append statements to it.
  model_facts f = xeeee_model("g6", 45.7939271254677, 1310.73946197576);
  f.theta = g6_theta();
  f.theta_stats = g6_theta_properties();
  f.given_pcoef = g6_given_pcoef();
  f.pcoef = g6_pcoef_properties();
  f.sample_values = xeeee_four_places(false);
  f.references = xeeee_references(false);
  // The indices run from the largest magnitude down, 2964.8, 1731.7, 1631.8, 1364.7, 1272.2 and
  // 1266.0, whatever the sign. All six are among the given weights.
  f.statements.push_back(largest_weights({188, 123, 184, 108, 187, 100}, aim, source));
  // "every value of pcoef with at most 15 [significant digits]"
  f.statements.push_back(weights_of_at_most_digits(15, aim, source));
  f.recipe.seed = 1;
  f.recipe.shapes_tried = 40;
  f.recipe.response_amplitude = 40.0;
  f.recipe.noise_amplitude = 8.0;
  // The program's own rounding of sums of weights in the thousands is a good part of 1e-10.
  f.recipe.tolerance_share = 0.5;
  f.recipe.pulled_back = 17;
  return f;
}

}  // namespace

const model_facts& g6_model_facts() {
  // The facts are built on the first call and kept until the program ends, so callers may hold the
  // reference.
  static const model_facts facts = make_g6_facts();
  return facts;
}

}  // namespace quivane::datagen
