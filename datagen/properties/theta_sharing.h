// Relations of theta between the models of one group, input by input:
// - theta(k) equal bit for bit in every model of GROUP at each of INPUTS;
// - models A and B hold the same theta (bit for bit) at exactly COUNT inputs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "datagen/properties/model_relations.h"

namespace quivane::datagen {

std::shared_ptr<const model_relation> theta_equal_at(std::vector<std::string> group, std::vector<int> inputs,
                                                     strength tag, std::string source);
std::shared_ptr<const model_relation> theta_agreement_count(std::string a, std::string b, int count, strength tag,
                                                            std::string source);

}  // namespace quivane::datagen
