// Relations that make a model's data its own, checked over the catalogue like the other
// relations between models:
// - each named table (or scalar) of model OF differs, as a whole, from that of every other
//   model of OTHERS ("their theta, beta, pcoef and sigmasqr differ from those of g22");
// - no value of a table of OF (at INDICES, 1-based, or all of them) occurs, as a double,
//   among the values of the tables AMONG of any other model of OTHERS ("no value of its
//   beta, pcoef, offset or sigmasqr occurs in another constraint model");
// - VALUE occurs in the table FIELD of every model of MODELS more often than any other
//   value ("the common value is the most frequent weight of every one of them").
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "datagen/properties/model_relations.h"

namespace quivane::datagen {

enum class own_field { theta, beta, pcoef, offset, sigmasqr };

std::shared_ptr<const model_relation> tables_differ(std::string of, std::vector<own_field> fields,
                                                    std::vector<std::string> others, strength tag,
                                                    std::string source);

std::shared_ptr<const model_relation> values_not_elsewhere(std::string of, own_field field, std::vector<int> indices,
                                                           std::vector<own_field> among,
                                                           std::vector<std::string> others, strength tag,
                                                           std::string source);

std::shared_ptr<const model_relation> most_frequent_everywhere(own_field field, double value,
                                                              std::vector<std::string> models, strength tag,
                                                              std::string source);

}  // namespace quivane::datagen
