// The built-in tables of the design problem: bounds, limits, signs, objective coefficients,
// fixed values and the four input maps. Each routine writes exactly its table's length into
// the storage it is given and touches nothing beyond it.
#pragma once

namespace quivane {

inline constexpr int n_design = 124;
inline constexpr int n_constraints = 68;
inline constexpr int n_uuuu = 91;
inline constexpr int n_eeee = 96;
inline constexpr int n_ssss_inputs = 84;
inline constexpr int n_rrrr = 44;

void get_bbbb(double* xlow, double* xupp, double* glim);
void get_uuuu2opt(int* uuuu2opt);
void get_eeee2opt(int* eeee2opt);
void get_ssss2opt(int* ssss2opt);
void get_rrrr2opt(int* rrrr2opt);
void get_mmmm(double* mmmm);
void get_aaaa(double* aaaa);
void get_ssss(int* ssss);

}  // namespace quivane
