// One kind of statement about a model's data: its name, strength and source, the canonical
// text that the banner's hash covers, and the check of the data with what it measured. A
// model's facts hold a list of them, one small type per kind.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "datagen/base/convex_bounds.h"
#include "datagen/base/property.h"
#include "surrogate/surrogate_model.h"

namespace quivane::datagen {

struct model_facts;

// The model with parameters DATA at input XIN (d values), through evaluate_surrogate.
using model_evaluator = std::function<double(const surrogate_parameters& data, const double* xin)>;

// What a statement is checked against: the facts, the stored data and the program's own
// evaluation of it.
struct model_view {
  const model_facts& facts;
  const surrogate_parameters& data;
  const model_evaluator& evaluate;
};

class model_statement {
 public:
  model_statement(strength tag, std::string source) : tag_(tag), source_(std::move(source)) {}
  virtual ~model_statement() = default;

  strength tag() const { return tag_; }
  const std::string& source() const { return source_; }
  // Short and stable, e.g. "pcoef.trend_orthogonality"; the report prefixes the model's name.
  virtual std::string name() const = 0;
  // The stated values, one line, for the facts hash.
  virtual std::string text() const = 0;
  virtual property_result check(const model_view& view) const = 0;
  // What the statement asks of the free data as bounds of the weight solver's convex step;
  // only binding statements are asked.
  virtual void add_bounds(convex_bounds&) const {}

 private:
  strength tag_;
  std::string source_;
};

using model_statements = std::vector<std::shared_ptr<const model_statement>>;

}  // namespace quivane::datagen
