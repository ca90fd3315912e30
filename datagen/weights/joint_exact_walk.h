// Several stated doubles met together: the sum of the weights in index order, the sums of
// the positive and of the negative weights in index order, and outputs stated bit for bit
// (with outputs stated within a tolerance kept inside half of it). Each is a running sum in
// index order whose last value is one double; a move of K units of one free weight changes
// every running sum from that weight on, by its exact effect through every later rounding.
// A walk of such moves, each the best of many measured exactly, takes every miss to zero.
#pragma once

#include <string>
#include <vector>

#include "datagen/base/model_facts.h"
#include "datagen/weights/pcoef_exact_bits.h"
#include "datagen/weights/weight_form.h"

namespace quivane::datagen {

// The predictor double whose output through the model's transform is VALUE bit for bit, as
// the scheme forms it (offset + exp(y) with log output); throws where none is.
double predictor_for_output(const model_facts& facts, double value);

// Meets every such statement of FACTS by moves of free weights of PCOEF in units of FORM,
// then checks the outputs through AT. S: N x d, column by column. Throws std::runtime_error
// where the walk does not reach them all.
void walk_to_exact_doubles(const model_facts& facts, const std::vector<double>& s, const output_at& at,
                           const weight_form& form, std::vector<double>& pcoef, std::vector<std::string>& log);

}  // namespace quivane::datagen
