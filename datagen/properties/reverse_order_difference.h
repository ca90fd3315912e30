// A statement of how much the order of the correlation sum matters: at sample point POINT,
// the same terms added in decreasing point order give an output that differs from the
// model's own by about DIFFERENCE in magnitude.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "datagen/base/model_facts.h"

namespace quivane::datagen {

std::shared_ptr<const model_statement> reverse_order_difference(int point, approximate difference, strength tag,
                                                                std::string source);

// The point and difference that FACTS state, if any.
struct stated_reverse_order {
  int point = 0;
  approximate difference;
};
std::optional<stated_reverse_order> stated_reverse_order_of(const model_facts& facts);

// The output at XIN with the correlation terms added from point N down to point 1.
double reverse_order_output(const model_facts& facts, const surrogate_parameters& data, const double* xin);

}  // namespace quivane::datagen
