// Statements that relate the data of several models, checked over the whole catalogue: one
// small type per kind, each with its name, strength, source and check of the models it
// names (by name) against the data they hold. Besides them, the relations of the models
// that hold one sample set: every model's points are the set's own table (one shared copy,
// the same order), and no weight pcoef occurs in two models.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "datagen/base/model_facts.h"
#include "datagen/base/property.h"
#include "surrogate/surrogate_model.h"

namespace quivane::datagen {

struct model_entry;

struct model_data {
  const model_facts* facts;
  const surrogate_parameters* data;
};

class model_relation {
 public:
  model_relation(strength tag, std::string source) : tag_(tag), source_(std::move(source)) {}
  virtual ~model_relation() = default;
  strength tag() const { return tag_; }
  const std::string& source() const { return source_; }
  virtual property_result check(const std::vector<model_data>& models) const = 0;

 private:
  strength tag_;
  std::string source_;
};

using model_relations = std::vector<std::shared_ptr<const model_relation>>;

enum class model_field { theta, beta, pcoef };

// theta (or another field) equal bit for bit in every model of GROUP.
std::shared_ptr<const model_relation> field_equal(model_field field, std::vector<std::string> group, strength tag,
                                                  std::string source);
// No pcoef value (as a double) in two models of GROUP.
std::shared_ptr<const model_relation> no_shared_weight(std::vector<std::string> group, strength tag,
                                                       std::string source);
// Every value of FIELD in model OF is 1000 times the value in model BASE, written to 15
// significant digits: the double of that decimal, not the double product.
std::shared_ptr<const model_relation> thousand_times(model_field field, std::string of, std::string base, strength tag,
                                                     std::string source);

// Every relation over MODELS; a relation naming a model not among them fails.
property_report check_relations(const model_relations& relations, const std::vector<model_data>& models);

}  // namespace quivane::datagen
