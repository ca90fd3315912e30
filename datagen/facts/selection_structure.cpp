/*
 * Describes four ordered selections from a table of 544 points and works out which table point
 * stands at each position they pin down. Small helpers turn the shared g10 structure into point
 * lists, and one builder per selection combines these with literal positions. fixed_positions then
 * merges a description's placed pairs with its family. Pairs are written position first, table
 * point second.
 */
#include "datagen/facts/selection_structure.h"

#include <map>
#include <set>
#include <stdexcept>

#include "datagen/facts/g10_set_structure.h"

namespace quivane::datagen {

// Both ends are included: run_at(402, 535, 544) gives (402, 535) up to (411, 544). A first above
// last gives an empty list.
std::vector<std::pair<int, int>> run_at(int at, int first, int last) {
  std::vector<std::pair<int, int>> out;
  for (int p = first; p <= last; ++p) out.emplace_back(at + (p - first), p);
  return out;
}

namespace {

std::vector<std::pair<int, int>> plus(std::vector<std::pair<int, int>> a, const std::vector<std::pair<int, int>>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<int> group_of_40() {
  std::vector<int> out;
  for (const g10_star& s : g10_set_structure().stars)
    if (s.ssss_only) out = joined(joined(out, s.members), {s.centre});
  return out;
}

std::vector<int> spread_points() {
  const g10_structure& g = g10_set_structure();
  return without(range(1, g.first_late - 1), g.clustered_early);
}

std::vector<int> fine_points() {
  std::vector<int> out;
  for (const auto& o : g10_set_structure().off_grid) out.push_back(o.point);
  return joined(out, {});
}

selection_structure g19() {
  selection_structure s;
  s.name = "g19";
  s.size = 411;
  s.source = "g10, g19 sample points";
  s.placed = plus({{1, 16}, {2, 312}, {3, 4}, {9, 13}, {10, 9}, {13, 11}, {16, 17}, {19, 24}, {24, 21}, {35, 37},
                   {48, 53}, {180, 207}, {265, 411}, {348, 478}},
                  run_at(402, 535, 544));
  s.keeps = joined(group_of_40(), {411, 453, 478});
  s.family = s.keeps;
  // Of these 43 positions, 265, 348 and 402 to 411 are already placed, so fixed_positions fills
  // the other 31.
  s.family_positions = joined({187, 243, 257, 265, 280, 286, 295, 299, 307, 313, 319, 323, 328, 333, 339, 343, 348, 352,
                               356, 359, 363, 367, 371, 375, 378, 382, 386, 388, 391, 393, 396, 399},
                              range(401, 411));
  s.values = {{387, 1, 1.15}};
  for (int p = 388; p <= 411; ++p) s.values.push_back({p, 1, 0.7});
  s.lacks_levels = {{3, 1500}, {30, 1000}, {116, 2300}, {117, 3500}};
  // Point 312 is placed at position 2, inside the spread part, so that part's list must hold it.
  // The gathered list is the complement, so the two share no point.
  const std::vector<int> early = joined(joined(spread_points(), fine_points()), {312});
  s.parts = {{"spread_part", 1, 186, early}, {"gathered_part", 187, 411, without(range(1, 544), early)}};
  return s;
}

selection_structure g20() {
  selection_structure s;
  s.name = "g20";
  s.size = 479;
  s.source = "g10, g20 sample points";
  // The runs leave positions 422 to 424 open between points 486 and 490.
  s.placed = plus(plus(run_at(1, 1, 37), run_at(405, 470, 486)), plus(run_at(425, 490, 544), {{50, 53}, {200, 207}}));
  s.keeps = group_of_40();
  s.may_leave = joined(range(38, 469), {487, 488, 489});
  return s;
}

selection_structure g21() {
  selection_structure s;
  s.name = "g21";
  s.size = 445;
  s.source = "g21 sample points";
  s.placed = plus({{1, 1}, {2, 2}, {4, 4}, {8, 9}, {11, 11}, {14, 13}, {17, 17}, {21, 21}, {25, 24}, {36, 37},
                   {51, 53}, {193, 207}, {228, 316}},
                  run_at(430, 529, 544));
  s.keeps = range(309, 544);
  s.may_leave = range(3, 308);
  s.values = {{3, 1, 2.0}, {5, 1, 1.5}, {6, 1, 2.1}, {7, 1, 1.05}, {9, 1, 1.2}, {10, 1, 0.8}};
  s.lacks_levels = {{117, 3500}};
  s.shares = {{"g19", 357}, {"g20", 397}};
  // The crowded part has 229 positions and 229 points, so with no point repeated it holds them
  // all; the 99 points left out (544 - 445) come from the first 315.
  s.parts = {{"spread_part", 1, 216, range(1, 315)}, {"crowded_part", 217, 445, range(316, 544)}};
  return s;
}

selection_structure g22() {
  selection_structure s;
  s.name = "g22";
  s.size = 514;
  s.source = "g10, g25, g26 sample points";
  // Position 313 holds the reference design; the closest pair and point 453 of the family
  // of 43 stand at 382, 445 and 425, the group of 40 at its own positions.
  // Rows 314 and 468, of which ten cells and more are given, take two clustered points that no
  // other statement places.
  s.placed = plus(plus(run_at(1, 1, 12), {{13, 21}, {17, 17}, {21, 24}, {27, 37}, {48, 53}, {204, 207}}),
                  plus({{313, 316}, {314, 318}, {382, 411}, {425, 453}, {445, 478}, {468, 319}}, run_at(505, 535, 544)));
  s.family = group_of_40();
  s.family_positions = joined({281, 346, 357, 372, 387, 396, 402, 409, 414, 421, 430, 435, 440, 449, 454, 458, 461, 465,
                               469, 474, 478, 481, 485, 489, 492, 494, 497, 499, 502},
                              range(504, 514));
  // These 30 points account for the whole difference between 544 and the size, so the list and the
  // size must change together.
  s.left_out = {13,  218, 292, 317, 321, 323, 327, 329, 332, 333, 335, 338, 341, 344, 347,
                349, 355, 356, 358, 360, 363, 366, 369, 371, 374, 376, 381, 406, 422, 529};
  s.shares = {{"g21", 415}};
  const std::vector<int> spread_fine = joined(spread_points(), fine_points());
  const std::vector<int> lower = without(range(1, 544), spread_fine);
  // The parts cover 1 to 514 without gap or overlap; positions 2, 120, 281 and 309 are single
  // lower points inside the spread stretch.
  s.parts = {{"spread_part_a", 1, 1, spread_fine},     {"lower_2", 2, 2, lower},
             {"spread_part_b", 3, 119, spread_fine},   {"lower_120", 120, 120, lower},
             {"spread_part_c", 121, 280, spread_fine}, {"lower_281", 281, 281, lower},
             {"spread_part_d", 282, 308, spread_fine}, {"lower_309", 309, 309, lower},
             {"spread_part_e", 310, 312, spread_fine}, {"lower_part", 313, 514, lower}};
  return s;
}

}  // namespace

std::vector<std::pair<int, int>> fixed_positions(const selection_structure& s) {
  // The map sorts the result by position, and keeps the first pair if placed repeats a position.
  std::map<int, int> at(s.placed.begin(), s.placed.end());
  std::set<int> used;
  for (const auto& [pos, p] : s.placed) used.insert(p);
  std::vector<int> family;
  // A member already placed elsewhere is dropped here, or it would stand at two positions.
  for (int p : s.family)
    if (!used.count(p)) family.push_back(p);
  std::size_t next = 0;
  for (int pos : s.family_positions) {
    if (at.count(pos)) continue;
    // Running out of members is an error; members left over are simply not fixed.
    if (next == family.size()) throw std::logic_error(s.name + ": more family positions than members");
    at[pos] = family[next++];
  }
  return {at.begin(), at.end()};
}

const std::vector<selection_structure>& selection_structures() {
  // Built once, on the first call, so the returned reference stays valid.
  static const std::vector<selection_structure> all = {g19(), g20(), g21(), g22()};
  return all;
}

}  // namespace quivane::datagen
