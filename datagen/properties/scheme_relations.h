// Relations of the scheme's scalars and forms across the models of a group, checked over
// the catalogue like the other relations between models:
// - one sample table (the same array), nused, p and evp bit for bit in every model of GROUP;
// - the trend's form: constant (beta(1..d) all +0.0) or linear (none of beta(1..d) zero)
//   in every model of GROUP;
// - the output's form: plain (uselog 0, offset +0.0) or log (uselog not 0) in every model
//   of GROUP.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "datagen/base/model_facts.h"
#include "datagen/properties/model_relations.h"

namespace quivane::datagen {

std::shared_ptr<const model_relation> same_scheme_scalars(std::vector<std::string> group, strength tag,
                                                          std::string source);
std::shared_ptr<const model_relation> trend_form(trend_kind trend, std::vector<std::string> group, strength tag,
                                                 std::string source);
std::shared_ptr<const model_relation> output_form(bool log, std::vector<std::string> group, strength tag,
                                                  std::string source);

}  // namespace quivane::datagen
