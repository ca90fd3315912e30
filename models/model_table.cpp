#include "models/model_table.h"

#include "models/model_data.h"

namespace quivane {
namespace {

template <int D, int N>
constexpr model_info entry(int number, model_routine routine, const surrogate_parameters& data) {
  return {number, routine, &data, D, N, plain_loops<D, N>};
}

const model_info table[] = {
    entry<91, 253>(1, g1, g1_parameters),
    entry<96, 188>(2, g2, g2_parameters),
    entry<96, 188>(3, g3, g3_parameters),
    entry<96, 188>(4, g4, g4_parameters),
    entry<96, 188>(5, g5, g5_parameters),
    entry<96, 188>(6, g6, g6_parameters),
    entry<84, 812>(7, g7, g7_parameters),
    entry<84, 812>(8, g8, g8_parameters),
    entry<84, 812>(9, g9, g9_parameters),
    entry<124, 544>(12, g12, g12_parameters),
    entry<124, 544>(13, g13, g13_parameters),
    entry<124, 544>(14, g14, g14_parameters),
    entry<124, 544>(16, g16, g16_parameters),
    entry<124, 544>(17, g17, g17_parameters),
    entry<124, 544>(18, g18, g18_parameters),
    entry<124, 411>(19, g19, g19_parameters),
    entry<124, 479>(20, g20, g20_parameters),
    entry<124, 445>(21, g21, g21_parameters),
    entry<124, 514>(22, g22, g22_parameters),
    entry<124, 514>(23, g23, g23_parameters),
    entry<124, 514>(24, g24, g24_parameters),
    entry<124, 514>(25, g25, g25_parameters),
    entry<124, 514>(26, g26, g26_parameters),
    entry<124, 514>(27, g27, g27_parameters),
    entry<124, 514>(28, g28, g28_parameters),
    entry<124, 514>(29, g29, g29_parameters),
    entry<124, 514>(30, g30, g30_parameters),
    entry<124, 514>(31, g31, g31_parameters),
    entry<124, 514>(32, g32, g32_parameters),
    entry<124, 514>(33, g33, g33_parameters),
    entry<124, 514>(34, g34, g34_parameters),
    entry<124, 514>(35, g35, g35_parameters),
    entry<124, 514>(36, g36, g36_parameters),
    entry<124, 514>(37, g37, g37_parameters),
    entry<124, 514>(38, g38, g38_parameters),
    entry<124, 514>(39, g39, g39_parameters),
    entry<124, 514>(40, g40, g40_parameters),
    entry<124, 514>(41, g41, g41_parameters),
    entry<124, 514>(42, g42, g42_parameters),
    entry<124, 514>(43, g43, g43_parameters),
    entry<124, 514>(44, g44, g44_parameters),
    entry<124, 514>(45, g45, g45_parameters),
    entry<124, 514>(46, g46, g46_parameters),
    entry<124, 514>(47, g47, g47_parameters),
    entry<124, 514>(48, g48, g48_parameters),
    entry<124, 514>(49, g49, g49_parameters),
    entry<124, 514>(50, g50, g50_parameters),
    entry<124, 514>(51, g51, g51_parameters),
    entry<124, 514>(52, g52, g52_parameters),
    entry<124, 514>(53, g53, g53_parameters),
    entry<124, 514>(54, g54, g54_parameters),
    entry<124, 514>(55, g55, g55_parameters),
    entry<44, 218>(56, g56, g56_parameters),
    entry<44, 218>(57, g57, g57_parameters),
    entry<44, 218>(58, g58, g58_parameters),
    entry<44, 218>(59, g59, g59_parameters),
    entry<44, 218>(60, g60, g60_parameters),
    entry<44, 218>(61, g61, g61_parameters),
    entry<44, 218>(62, g62, g62_parameters),
    entry<44, 218>(63, g63, g63_parameters),
    entry<44, 218>(64, g64, g64_parameters),
    entry<44, 218>(65, g65, g65_parameters),
    entry<44, 218>(67, g67, g67_parameters),
};

}  // namespace

std::span<const model_info> computed_models() { return table; }

}  // namespace quivane
