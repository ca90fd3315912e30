// The model's value at one of its own sample points, stated bit for bit (with this
// platform's pow and exp): the input is the stored row of that point, whatever the set's
// facts say of it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "datagen/base/model_statement.h"

namespace quivane::datagen {

struct model_facts;

// At sample point POINT (1-based) the model gives VALUE bit for bit.
std::shared_ptr<const model_statement> sample_point_value_is(int point, double value, strength tag,
                                                             std::string source);

// The value that FACTS state bit for bit at POINT, if any.
std::optional<double> stated_sample_point_value(const model_facts& facts, int point);

// FACTS with each value stated at a sample point added as an output stated bit for bit at
// that point's row of S (N x d, column by column), as the weight solver meets outputs.
model_facts with_sample_point_outputs(const model_facts& facts, const std::vector<double>& s);

}  // namespace quivane::datagen
