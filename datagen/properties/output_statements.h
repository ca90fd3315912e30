// A statement of the model's output at a given input, through the program's own
// evaluation: about VALUE (within HALF_WIDTH), or VALUE itself where HALF_WIDTH is 0 (an
// infinity too). Unlike a reference output it is no condition of the solve: it checks what
// the data gives where the stated figure follows from data already fixed (far inputs, where
// only the trend is left).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "datagen/base/model_facts.h"
#include "datagen/base/model_statement.h"

namespace quivane::datagen {

std::shared_ptr<const model_statement> output_about(std::string label, std::vector<double> xin, approximate value,
                                                    strength tag, std::string source);

// The trend alone at XIN, beta(0) + beta(k) xin(k) added in index order, is VALUE bit for bit.
std::shared_ptr<const model_statement> trend_exactly(std::string label, std::vector<double> xin, double value,
                                                     strength tag, std::string source);

}  // namespace quivane::datagen
