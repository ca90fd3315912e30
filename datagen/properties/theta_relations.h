// A relation between the weights theta of two models at named inputs: at INPUTS (1-based)
// model OF carries the 15 significant digits of model BASE's weight a thousand times larger
// (the double of that decimal); where NOT_QUOTIENT >= 0, that many of them are not the
// double quotient OF / 1000 of BASE's weight. Equal weights are in theta_sharing.h.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "datagen/properties/model_relations.h"
#include "datagen/properties/theta_sharing.h"  // theta_equal_at, theta_agreement_count

namespace quivane::datagen {

// The double of V's 15-digit decimal with its exponent raised by 3.
double same_digits_thousand_times(double v);

std::shared_ptr<const model_relation> theta_thousand_times_at(std::string of, std::string base,
                                                              std::vector<int> inputs, int not_quotient,
                                                              strength tag, std::string source);

}  // namespace quivane::datagen
