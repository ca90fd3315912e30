// Property kinds of selections (a set made of points of another, in an order of its own)
// and of points shared with a set over other inputs.
#include <algorithm>
#include <map>
#include <set>

#include "datagen/properties/set_measures.h"
#include "datagen/properties/set_property_kinds.h"

namespace quivane::datagen {
namespace {

// For each point of SELF (from 1), the parent point it equals in all coordinates (0: none).
std::vector<int> parent_points(const point_table& self, const point_table& parent) {
  // Rows are compared through the integer words row_bits returns, so a point matches a parent
  // point only when all those words agree. No tolerance is applied.
  std::map<std::vector<std::uint64_t>, int> index;
  // emplace keeps the first entry for a key. If parent points 3 and 8 have equal rows, matches are
  // reported as 3 and number 8 never appears in the result.
  for (int i = 1; i <= parent.points; ++i) index.emplace(row_bits(parent, i), i);
  // Slot 0 is padding so that out can be indexed by point number. Callers that walk the vector as
  // a whole must start at begin() + 1.
  std::vector<int> out(self.points + 1, 0);
  for (int i = 1; i <= self.points; ++i) {
    const auto it = index.find(row_bits(self, i));
    out[i] = it == index.end() ? 0 : it->second;
  }
  return out;
}

}  // namespace

// The measure is the plain sum of four counts: strays, repeats, misplaced positions and membership
// errors. It is zero only when all four are zero, and one wrong point may raise several of them.
property_ptr selection_of(property_head h, selection_shape s) {
  std::string text = "selection of " + s.parent + " placed";
  for (const auto& [pos, p] : s.placed) text += ' ' + std::to_string(pos) + ':' + std::to_string(p);
  text += " holds " + ints(s.holds) + " lacks " + ints(s.lacks) + " left out " + ints(s.left_out);
  // The shape is captured by value, so the measure can run after this function has returned.
  return make_property(std::move(h), text, [=](const set_tables& t) {
    const std::vector<int> from = parent_points(t.self, t.other(s.parent));
    const int n = t.self.points;
    int strays = 0, repeats = 0, order = 0, membership = 0;
    std::set<int> used;
    for (int i = 1; i <= n; ++i) {
      strays += from[i] == 0;
      // Strays are kept out of used, so two strays are not taken for a repeat of parent point 0.
      // With from 5, 5, 0 for points 1 to 3 there is one stray and one repeat.
      if (from[i] != 0 && !used.insert(from[i]).second) ++repeats;
    }
    // The size test must come first, because from ends at index n. A stated position beyond the
    // end of the set counts as out of order.
    for (const auto& [pos, p] : s.placed) order += pos > n || from[pos] != p;
    for (int p : s.holds) membership += !used.count(p);
    for (int p : s.lacks) membership += used.count(p) != 0;
    // A non-empty left_out is a complete list: each parent point must be either used or listed,
    // never both or neither. With four parent points, left_out 3 and used 1, 3, 4, point 2 is
    // neither and point 3 is both, which adds 2. An empty list turns the check off.
    if (!s.left_out.empty())
      for (int p = 1; p <= t.other(s.parent).points; ++p)
        membership += (used.count(p) != 0) == (std::count(s.left_out.begin(), s.left_out.end(), p) != 0);
    return measured{static_cast<double>(strays + repeats + order + membership),
                    std::to_string(strays) + " points not in " + s.parent + ", " + std::to_string(repeats) + " repeated, " +
                        std::to_string(order) + " out of the stated order, " + std::to_string(membership) +
                        " against the stated membership"};
  });
}

// Here allowed holds parent point numbers and positions is an inclusive range of this set's own
// points. A stray maps to 0 and so is bad unless 0 is listed.
property_ptr positions_from(property_head h, std::string parent, std::pair<int, int> positions, std::vector<int> allowed) {
  const std::string text = "positions " + ints({positions.first, positions.second}) + " from " + parent + " " + ints(allowed);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    const std::vector<int> from = parent_points(t.self, t.other(parent));
    const std::set<int> ok(allowed.begin(), allowed.end());
    int bad = 0, first = 0;
    // The upper end is cut to the size of the set, so from is not read past its end and positions
    // beyond it are not counted.
    for (int pos = positions.first; pos <= std::min(positions.second, t.self.points); ++pos)
      if (!ok.count(from[pos]) && bad++ == 0) first = pos;
    return measured{static_cast<double>(bad), std::to_string(bad) + " positions hold other points" +
                                                  (bad ? " (first " + std::to_string(first) + ")" : std::string())};
  });
}

property_ptr selection_overlap(property_head h, std::string parent, std::string other, int count) {
  const std::string text = "overlap with " + other + " in " + parent + " " + std::to_string(count);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    const point_table& p = t.other(parent);
    const std::vector<int> mine = parent_points(t.self, p), theirs = parent_points(t.other(other), p);
    // Holding our matches as a set lets a parent point that this set repeats stand only once.
    const std::set<int> a(mine.begin() + 1, mine.end());
    long common = 0;
    // Strays of both sets map to 0, so without the zero test they would pass for a common point.
    for (auto it = theirs.begin() + 1; it != theirs.end(); ++it) common += *it != 0 && a.count(*it) != 0;
    return measured{gap(common, count), "points in common with " + other + " " + ratio(common, count)};
  });
}

// Zero requires that the sets together use each parent point, that the stated number of points
// lies in all of them, and that no set contains another.
property_ptr selections_cover(property_head h, std::string parent, std::vector<std::string> sets, int in_all) {
  std::string text = "cover " + parent + " by";
  for (const auto& s : sets) text += " " + s;
  text += " in all " + std::to_string(in_all);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    const point_table& p = t.other(parent);
    std::vector<std::set<int>> members;
    for (const auto& name : sets) {
      // The name self stands for the set being measured; other names are looked up among the
      // tables.
      const point_table& own = name == "self" ? t.self : t.other(name);
      const std::vector<int> from = parent_points(own, p);
      members.emplace_back(from.begin() + 1, from.end());
    }
    int all = 0, none = 0, contained = 0;
    // Starting at 1 passes over the 0 that strays leave in a member set.
    for (int i = 1; i <= p.points; ++i) {
      int in = 0;
      for (const auto& m : members) in += m.count(i) != 0;
      all += in == static_cast<int>(members.size());
      none += in == 0;
    }
    // Ordered pairs are tested, so two equal sets count twice, once in each direction. The address
    // test only keeps a set from being compared with itself.
    for (const auto& a : members)
      for (const auto& b : members)
        if (&a != &b && std::includes(a.begin(), a.end(), b.begin(), b.end())) ++contained;
    return measured{gap(all, in_all) + none + contained, "in all " + ratio(all, in_all) + ", " + std::to_string(none) +
                                                             " unused, " + std::to_string(contained) + " contained"};
  });
}

property_ptr shared_points(property_head h, shared_shape s) {
  const std::string text = "shared with " + s.other + " over " + ints(s.inputs) + " among " + ints(s.candidates) +
                           " count " + std::to_string(s.count) + " at fixed " + std::to_string(s.at_fixed);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    const point_table& o = t.other(s.other);
    // This set's points are reduced to the columns in s.inputs and split into candidates and the
    // rest, so a match can be told apart by where it was found.
    std::set<std::vector<std::uint64_t>> mine, elsewhere;
    for (int i = 1; i <= t.self.points; ++i)
      (std::count(s.candidates.begin(), s.candidates.end(), i) ? mine : elsewhere).insert(row_bits(t.self, i, s.inputs));
    // Column j of the other set corresponds to the jth entry of s.inputs here. With inputs 2 and
    // 5, its columns 1 and 2 are compared with our columns 2 and 5.
    std::vector<int> own_columns(s.inputs.size());
    for (std::size_t j = 0; j < s.inputs.size(); ++j) own_columns[j] = static_cast<int>(j) + 1;
    int count = 0, fixed = 0, stray = 0;
    for (int i = 1; i <= o.points; ++i) {
      const auto bits = row_bits(o, i, own_columns);
      // A row found in both groups counts as shared, not as stray; only a match found solely
      // outside the candidates is a stray.
      if (elsewhere.count(bits) && !mine.count(bits)) ++stray;
      if (!mine.count(bits)) continue;
      ++count;
      bool at = true;
      // These column numbers are the other set's own, not those of s.inputs. With no fixed
      // columns, each shared point counts as being at the fixed values.
      for (std::size_t j = 0; j < s.fixed_columns.size(); ++j) at = at && o.at(i, s.fixed_columns[j]) == s.fixed[j];
      fixed += at;
    }
    // A negative at_fixed drops that count from the miss, though the message still prints it.
    const double miss = gap(count, s.count) + stray + (s.at_fixed >= 0 ? gap(fixed, s.at_fixed) : 0.0);
    return measured{miss, "points of " + s.other + " shared " + ratio(count, s.count) + ", at the fixed values " +
                              ratio(fixed, s.at_fixed) + ", " + std::to_string(stray) + " shared outside the candidates"};
  });
}

}  // namespace quivane::datagen
