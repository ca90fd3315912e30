// Statements that tie one theta of a model to another, or to the quotient it was written
// from, as 15-digit decimals:
// - theta(OF) is 1000 theta(BASE) written to 15 significant digits; with QUOTIENT_EXACT
//   also theta(OF) / 1000 and theta(OF) * 0.001 give theta(BASE) exactly in doubles;
// - theta(K) is NUMERATOR / pow(WIDTH, p) written to 15 significant digits, and lies ULPS
//   units in the last place from that double quotient (the stored value is not the
//   quotient);
// - theta(OF) / 1000 gives theta(BASE) and theta(BASE) * 1000 gives theta(OF), both exactly
//   in doubles.
#pragma once

#include <memory>
#include <string>

#include "datagen/base/model_statement.h"

namespace quivane::datagen {

std::shared_ptr<const model_statement> theta_thousand_times(int of, int base, bool quotient_exact, strength tag,
                                                            std::string source);
std::shared_ptr<const model_statement> theta_decimal_of_quotient(int k, double numerator, double width, int ulps,
                                                                 strength tag, std::string source);
std::shared_ptr<const model_statement> theta_thousand_apart(int of, int base, strength tag, std::string source);

}  // namespace quivane::datagen
