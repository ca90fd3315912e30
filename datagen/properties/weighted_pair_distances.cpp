/*
 * Checks stated facts about the weighted distances between all pairs of a model's points.
 * all_pairs computes each distance and sorts the list, and check() then reads the ranks, the
 * closest pairs, the count below a limit, the median and the farthest pair from positions in that
 * one list. A changed sort order would therefore alter every one of these answers. Parts of the
 * shape that are not stated are skipped or pass trivially, and failures are gathered into a single
 * detail.
 */
#include "datagen/properties/weighted_pair_distances.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "datagen/emit.h"
#include "datagen/base/facts_text.h"

namespace quivane::datagen {
namespace {

// all_pairs fills a and b in ascending order, which check() relies on when it compares them with
// the result of ordered().
struct pair_distance {
  double d;
  int a, b;  // 1-based, a < b
};

// Every pair's D, summed over k in order as the model sums it. Each column's distance terms
// come from a table over its distinct values, since the columns hold few.
std::vector<pair_distance> all_pairs(const model_view& v) {
  const int n = v.facts.n, d = v.facts.d;
  // code[k][i] is the position of point i's value among the distinct values of column k, and so
  // its row or column in the table term[k].
  std::vector<std::vector<int>> code(static_cast<std::size_t>(d), std::vector<int>(static_cast<std::size_t>(n)));
  std::vector<std::vector<double>> term(static_cast<std::size_t>(d));
  std::vector<int> levels(static_cast<std::size_t>(d));
  for (int k = 0; k < d; ++k) {
    const double* col = v.data.s + static_cast<std::size_t>(k) * n;
    // The map drops duplicates and sorts the rest: a column 0.5, 0, 0.5, 1 gives the values 0,
    // 0.5, 1 and the codes 1, 0, 1, 2. The numbers can be assigned only once all values are in.
    std::map<double, int> index;
    for (int i = 0; i < n; ++i) index.emplace(col[i], 0);
    std::vector<double> values;
    for (auto& [value, at] : index) {
      at = static_cast<int>(values.size());
      values.push_back(value);
    }
    const int m = static_cast<int>(values.size());
    levels[static_cast<std::size_t>(k)] = m;
    for (int i = 0; i < n; ++i) code[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)] = index[col[i]];
    std::vector<double>& t = term[static_cast<std::size_t>(k)];
    t.resize(static_cast<std::size_t>(m) * m);
    // Calls pow m * m times per column instead of once per pair: 25 calls for 5 levels, against
    // 499500 pairs of 1000 points.
    for (int x = 0; x < m; ++x)
      for (int y = 0; y < m; ++y)
        t[static_cast<std::size_t>(x) * m + y] = v.data.theta[k] * std::pow(std::fabs(values[x] - values[y]), v.data.p);
  }
  std::vector<pair_distance> out;
  out.reserve(static_cast<std::size_t>(n) * (n - 1) / 2);
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) {
      double sum = 0.0;
      for (int k = 0; k < d; ++k) {
        const std::vector<int>& c = code[static_cast<std::size_t>(k)];
        // Row and column may be swapped freely, since |x - y| makes the table symmetric.
        sum = sum + term[static_cast<std::size_t>(k)][static_cast<std::size_t>(c[static_cast<std::size_t>(j)]) *
                                                          levels[static_cast<std::size_t>(k)] +
                                                      c[static_cast<std::size_t>(i)]];
      }
      out.push_back({sum, i + 1, j + 1});
    }
  // Equal distances are ordered by point numbers, so each rank names one definite pair: 1/7 comes
  // before 2/5 when both lie at 0.25.
  std::sort(out.begin(), out.end(), [](const pair_distance& x, const pair_distance& y) {
    return std::tie(x.d, x.a, x.b) < std::tie(y.d, y.a, y.b);
  });
  return out;
}

// Lets a pair stated as 17/4 match the stored 4/17.
std::pair<int, int> ordered(int a, int b) { return {std::min(a, b), std::max(a, b)}; }

std::string pair_text(int a, int b) { return std::to_string(a) + "/" + std::to_string(b); }

bool near(const std::optional<approximate>& want, double got) {
  return !want || std::fabs(got - want->value) <= want->half_width;
}

class pair_distances_statement final : public model_statement {
 public:
  pair_distances_statement(pair_distance_shape shape, strength tag, std::string source)
      : model_statement(tag, std::move(source)), shape_(std::move(shape)) {}

  std::string name() const override { return "theta.pair_distances"; }
  std::string text() const override {
    std::string out = name() + " " + tag_text(tag()) + "\n";
    const auto approx = [](const std::optional<approximate>& a) {
      std::string figure;
      if (a) figure.append(" ").append(shortest_decimal(a->value)).append(" +- ").append(shortest_decimal(a->half_width));
      return figure;
    };
    for (const ranked_pair& r : shape_.ranked)
      out += " rank " + std::to_string(r.rank) + " " + pair_text(r.a, r.b) + approx(r.distance) + "\n";
    for (const auto& [a, b] : shape_.closest) out += " closest " + pair_text(a, b) + "\n";
    // A negative count means that none is stated; 0 is a real claim that no pair lies below the
    // limit.
    if (shape_.below_count >= 0)
      out += " below " + shortest_decimal(shape_.below) + " " + std::to_string(shape_.below_count) + "\n";
    if (shape_.median) out += " median" + approx(shape_.median) + "\n";
    if (shape_.farthest) out += " farthest " + pair_text(shape_.farthest->a, shape_.farthest->b) + approx(shape_.farthest->distance) + "\n";
    return out;
  }
  property_result check(const model_view& v) const override {
    const std::vector<pair_distance> pairs = all_pairs(v);
    bool held = true;
    std::string detail;
    // Once HELD is false it stays so, and the later parts are still tested, so the detail lists
    // every failed part.
    const auto note = [&](bool ok, const std::string& what) {
      held = held && ok;
      if (!ok) detail += (detail.empty() ? "" : "; ") + what;
    };
    for (const ranked_pair& r : shape_.ranked) {
      // Ranks are 1-based and must not exceed the number of pairs.
      const pair_distance& p = pairs[static_cast<std::size_t>(r.rank - 1)];
      note(ordered(r.a, r.b) == std::pair{p.a, p.b} && near(r.distance, p.d),
           "rank " + std::to_string(r.rank) + " is " + pair_text(p.a, p.b) + " at " + shortest_decimal(p.d));
    }
    // Compared as sets, so the stated order of the closest pairs is free. The number of distinct
    // pairs stated fixes how many are taken from the front of the list; with none stated both sets
    // are empty and equal.
    std::set<std::pair<int, int>> want, got;
    for (const auto& [a, b] : shape_.closest) want.insert(ordered(a, b));
    for (std::size_t i = 0; i < want.size(); ++i) got.insert({pairs[i].a, pairs[i].b});
    std::string closest;
    for (const auto& [a, b] : got) closest.append(" ").append(pair_text(a, b));
    note(want == got, "closest" + closest);
    if (shape_.below_count >= 0) {
      // A binary search that depends on the sort by distance. It counts strictly smaller values:
      // of 0.1, 0.2, 0.2, 0.3 one lies below 0.2.
      const long below = std::lower_bound(pairs.begin(), pairs.end(), shape_.below,
                                          [](const pair_distance& p, double x) { return p.d < x; }) -
                         pairs.begin();
      note(below == shape_.below_count, std::to_string(below) + " below " + shortest_decimal(shape_.below));
    }
    if (shape_.median) {
      const std::size_t m = pairs.size();
      // Seven pairs give pairs[3]; six give the mean of pairs[2] and pairs[3].
      const double median = m % 2 ? pairs[m / 2].d : (pairs[m / 2 - 1].d + pairs[m / 2].d) / 2;
      note(near(shape_.median, median), "median " + shortest_decimal(median));
    }
    if (shape_.farthest) {
      // Among equal largest distances this is the pair with the highest point numbers, as the sort
      // puts it last.
      const pair_distance& p = pairs.back();
      note(ordered(shape_.farthest->a, shape_.farthest->b) == std::pair{p.a, p.b} && near(shape_.farthest->distance, p.d),
           "farthest " + pair_text(p.a, p.b) + " at " + shortest_decimal(p.d));
    }
    // Reads the first pair, so the model needs at least two points.
    if (held) detail = "closest " + pair_text(pairs[0].a, pairs[0].b) + " at " + shortest_decimal(pairs[0].d) + ", as stated";
    return quivane::datagen::check(v.facts.name + "." + name(), tag(), held, detail);
  }

 private:
  pair_distance_shape shape_;
};

}  // namespace

std::shared_ptr<const model_statement> weighted_pair_distances(pair_distance_shape shape, strength tag,
                                                               std::string source) {
  return std::make_shared<pair_distances_statement>(std::move(shape), tag, std::move(source));
}

}  // namespace quivane::datagen
