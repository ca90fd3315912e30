// Inputs of the 124-input models named by the design box: the lower or upper bounds, the
// centre (xlow + xupp) / 2 formed in doubles, which is also the scaled design of halves,
// and any of them with single inputs replaced.
#pragma once

#include <utility>
#include <vector>

namespace quivane::datagen {

enum class box_corner { lower, upper, centre };

std::vector<double> box_input(box_corner where);
// BASE with xin(k) = v for each (k, v), k 1-based.
std::vector<double> with_inputs(std::vector<double> base, const std::vector<std::pair<int, double>>& set);
// Every input at V.
std::vector<double> every_input(double v);

}  // namespace quivane::datagen
