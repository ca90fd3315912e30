// Stated doubles that come out exactly: the sum of the weights in index order, and outputs
// stated bit for bit through the program's own evaluation. Both are met last, by moving a
// free weight by a few units of its form and measuring again: the moves are far below what
// the sample values or the exact conditions can see.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "datagen/base/model_facts.h"
#include "datagen/weights/weight_form.h"

namespace quivane::datagen {

// The model's output for weights PCOEF at input XIN (d values), through the scheme.
using output_at = std::function<double(const std::vector<double>& pcoef, const double* xin)>;

// s = +0.0, then s = s + pcoef(i) for i = 1..N, in doubles.
double index_order_sum(const std::vector<double>& pcoef);

// Moves one free weight until the index-order sum is TARGET bit for bit and KEEP (the
// outputs already fixed) still holds: the weights whose points weigh least at the inputs of
// those outputs first, S (N x d) giving their correlations. Throws std::runtime_error when
// no free weight does.
void fix_index_order_sum(const model_facts& facts, const std::vector<double>& s, double target, const weight_form& form,
                         const std::function<bool(const std::vector<double>&)>& keep, std::vector<double>& pcoef,
                         std::vector<std::string>& log);

// The index-order sum TARGET and the output R, both bit for bit, by a pair of the last free
// weights moved together (each alone moves both). Returns false where no pair reaches them.
bool fix_sum_and_output(const model_facts& facts, const std::vector<double>& s, double target,
                        const reference_output& r, const output_at& at, const weight_form& form,
                        std::vector<double>& pcoef, std::vector<std::string>& log);

// Whether every output stated bit for bit holds with weights PCOEF.
bool exact_outputs_hold(const model_facts& facts, const output_at& at, const std::vector<double>& pcoef);

// Moves free weights until every output stated bit for bit is the stated double. S: N x d,
// column by column. Throws std::runtime_error when one stays out of reach.
void fix_exact_outputs(const model_facts& facts, const std::vector<double>& s, const output_at& at,
                       const weight_form& form, std::vector<double>& pcoef, std::vector<std::string>& log);

}  // namespace quivane::datagen
