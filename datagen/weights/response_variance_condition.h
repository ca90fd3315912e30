// A stated N sigmasqr = sum_i pcoef(i) (y(i) - trend(i)) over the grid responses y as a
// condition of the weight solver. With z = y - trend and pcoef = R^-1 (z + dy), dy the
// continuous correction inside the grid's window, it is z' R^-1 z + z' R^-1 dy: quadratic in
// the grid steps, linear in the correction. The shape is moved onto it, the lattice takes it
// on its tangent and the correction meets it exactly; what the rounding leaves is measured.
#pragma once

#include <vector>

#include "datagen/weights/extended.h"
#include "datagen/weights/pcoef_output.h"
#include "datagen/weights/pcoef_system.h"

namespace quivane::datagen {

// SYS with the condition for the grid responses UNITS added: on its tangent (TANGENT: a
// step of the responses moves it by twice the weights, and by CURVATURE, the second-order
// part that steps like the last ones add), or exactly for a correction that leaves UNITS as
// they are.
pcoef_system with_response_variance(const pcoef_system& sys, const output_map& map,
                                    const std::vector<long long>& units, bool tangent, quad curvature = 0);

// The second-order part as a form on grid steps k of the responses VALUES (0-based) of UNITS:
// Q, m x m row by row, with k' Q k = dz' R^-1 dz (the free-slope projection of R^-1 with
// slopes of the fit's own), each step on the tangent.
std::vector<quad> step_quadratic_form(const pcoef_system& sys, const output_map& map,
                                      const std::vector<long long>& units, const std::vector<int>& values);

// The second-order part dz' R^-1 dz of the move of the responses from BEFORE to AFTER.
quad step_curvature(const pcoef_system& sys, const output_map& map, const std::vector<long long>& before,
                    const std::vector<long long>& after);

// The shape's weights PCOEF moved along the part of their responses that leaves every
// condition of SYS, so that sum pcoef (y - trend) takes its stated value; false where no
// move along that line reaches it.
bool move_onto_response_variance(const pcoef_system& sys, std::vector<quad>& pcoef);

// sum pcoef (y - trend) - N sigmasqr for the stored weights and the grid responses UNITS.
quad response_variance_miss(const pcoef_system& sys, const output_map& map, const std::vector<double>& pcoef,
                            const std::vector<long long>& units);

}  // namespace quivane::datagen
