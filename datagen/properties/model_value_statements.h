// Statements about a model's weights and its values at its own points that the models of
// the 544-point set make, one kind per type:
// - the points of the smallest and the largest sample value (and how many distinct
//   decimals the values take, where stated);
// - the points of the K largest weights in magnitude, in decreasing order;
// - the weights other than those K within [pcoef(LOW), pcoef(HIGH)], attained there;
// - sigmasqr = (1/N) sum_i sum_j pcoef(i) pcoef(j) R(i,j), to a stated relative tolerance;
// - the sum of the weights added one by one in index order in binary64, from +0.0.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "datagen/base/model_facts.h"
#include "datagen/base/model_statement.h"

namespace quivane::datagen {

// DISTINCT: the number of distinct decimals of the values on the model's grid; 0 where
// none is stated.
std::shared_ptr<const model_statement> sample_value_extremes(int lowest_point, int highest_point, int distinct,
                                                             strength tag, std::string source);

std::shared_ptr<const model_statement> largest_weights(std::vector<int> points, strength tag, std::string source);
// The points that FACTS state as holding the largest weights, largest first; empty where none.
std::vector<int> stated_largest_points(const model_facts& facts);

std::shared_ptr<const model_statement> other_weights_between(int excluded_largest, int low_point, int high_point,
                                                             strength tag, std::string source);

std::shared_ptr<const model_statement> sigmasqr_of_weights(double relative, strength tag, std::string source);

std::shared_ptr<const model_statement> index_order_sum(approximate sum, strength tag, std::string source);

// The points whose weights bound every weight but the largest, where FACTS state them.
bool stated_weight_bounds(const model_facts& facts, int& low_point, int& high_point);

// (1/N) sum_i sum_j pcoef(i) pcoef(j) R(i,j), R formed as the evaluation forms it; the
// double sum in binary128.
double weights_quadratic_form(const model_facts& facts, const surrogate_parameters& data);

}  // namespace quivane::datagen
