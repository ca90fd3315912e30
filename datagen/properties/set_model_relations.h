// Relations between the models that hold one sample set, checked on their committed data:
// - every model's points are the set's own table (one shared copy, the same order);
// - no weight pcoef occurs in two models ("each of these models has weights of its own").
#pragma once

#include <string>
#include <vector>

#include "datagen/catalogue.h"
#include "datagen/base/property.h"

namespace quivane::datagen {

// SET: the table the models must hold; NAME: the set's, for the report.
property_report check_model_relations(const std::string& name, const double* set,
                                      const std::vector<model_entry>& models);

}  // namespace quivane::datagen
