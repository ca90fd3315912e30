/*
 * Recomputes figures from a model's data and compares them with what was stated about it. A
 * statement object keeps the stated points or numbers, prints them through text(), and in check()
 * measures the same quantity and passes the verdict to the shared result(). The classes are local
 * to this unit, so callers build them through the factories further down. Two lookup functions
 * find such objects again among a model's statements by dynamic_cast and read their points back.
 * Points are 1-based throughout, hence the - 1 at array accesses.
 */
#include "datagen/properties/model_value_statements.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

#include "datagen/base/facts_text.h"
#include "datagen/properties/model_checks.h"
#include "datagen/properties/real_text.h"
#include "datagen/weights/correlation.h"
#include "datagen/weights/extended.h"

namespace quivane::datagen {
namespace {

// The common part of every kind here: name, tag, source and the result's name.
class named_statement : public model_statement {
 public:
  named_statement(std::string name, strength tag, std::string source)
      : model_statement(tag, std::move(source)), name_(std::move(name)) {}
  std::string name() const override { return name_; }

 protected:
  property_result result(const model_view& v, bool held, std::string detail) const {
    // The qualified name is needed because the member check hides the free function that builds
    // the result.
    return quivane::datagen::check(v.facts.name + "." + name_, tag(), held, std::move(detail));
  }

 private:
  std::string name_;
};

// Made to follow a name directly: "lowest value" + at(3, v) reads "lowest value(3) = " and then v.
std::string at(int point, double v) {
  std::string out = "(";
  out += std::to_string(point);
  out += ") = ";
  out += real_text(v);
  return out;
}

class value_extremes final : public named_statement {
 public:
  value_extremes(int low, int high, int distinct, strength tag, std::string source)
      : named_statement("sample_values.extremes", tag, std::move(source)), low_(low), high_(high), distinct_(distinct) {}
  std::string text() const override {
    return "sample values lowest at " + std::to_string(low_) + " highest at " + std::to_string(high_) + " distinct " +
           std::to_string(distinct_) + " " + tag_text(tag()) + "\n";
  }
  property_result check(const model_view& v) const override {
    // y[0] belongs to point 1. At least one value is needed, as both extremes are dereferenced
    // below.
    const std::vector<double> y = sample_point_values(v.facts, v.data, v.evaluate);
    const auto lo = std::min_element(y.begin(), y.end());
    const auto hi = std::max_element(y.begin(), y.end());
    const int low = static_cast<int>(lo - y.begin()) + 1, high = static_cast<int>(hi - y.begin()) + 1;
    // min_element and max_element give the first of equal values, so the counts are what demand a
    // unique extreme. For values 2, 5, 2 the lowest point is 1, but the count of 2 makes the
    // statement fail.
    bool held = low == low_ && high == high_ && std::count(y.begin(), y.end(), *lo) == 1 &&
                std::count(y.begin(), y.end(), *hi) == 1;
    std::string detail = "lowest value" + at(low, *lo) + ", highest" + at(high, *hi);
    // The count is made when one was stated and the facts describe a grid for the values.
    // Otherwise the extremes alone decide.
    if (distinct_ > 0 && v.facts.sample_values) {
      std::set<long long> decimals;
      for (double value : y) {
        long long units = 0;
        // Just the units are used and the returned miss is dropped. Values that come out with the
        // same units count as one decimal.
        grid_miss(*v.facts.sample_values, value, units);
        decimals.insert(units);
      }
      held = held && static_cast<int>(decimals.size()) == distinct_;
      detail += "; " + std::to_string(decimals.size()) + " distinct decimals (want " + std::to_string(distinct_) + ")";
    }
    return result(v, held, detail);
  }
  // Passes on the stated points, not measured ones, so no model data is needed here.
  void add_bounds(convex_bounds& b) const override {
    b.lowest_point = low_;
    b.highest_point = high_;
  }

 private:
  // A distinct_ of 0 means that no count was stated.
  int low_, high_, distinct_;
};

// Points ordered by decreasing |pcoef|, ties by index.
std::vector<int> by_decreasing_magnitude(const double* p, int n) {
  std::vector<int> order(static_cast<std::size_t>(n));
  // Starting from ascending indices is what lets the stable sort settle ties by index. Weights 1,
  // -3, 3 give the order 2, 3, 1.
  std::iota(order.begin(), order.end(), 1);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return std::fabs(p[a - 1]) > std::fabs(p[b - 1]); });
  return order;
}

class largest_magnitudes final : public named_statement {
 public:
  largest_magnitudes(std::vector<int> points, strength tag, std::string source)
      : named_statement("pcoef.largest_magnitudes", tag, std::move(source)), points_(std::move(points)) {}
  std::string text() const override { return list("largest weights at " + tag_text(tag()), points_); }
  // The number of stated points must be at least 1 and below n: the last of them and the weight
  // ranked just after them are both read.
  property_result check(const model_view& v) const override {
    const std::vector<int> order = by_decreasing_magnitude(v.data.pcoef, v.facts.n);
    const std::vector<int> top(order.begin(), order.begin() + static_cast<long>(points_.size()));
    // The last of them must also stand clear of the next: no tie at the boundary.
    const double last = std::fabs(v.data.pcoef[top.back() - 1]);
    const double next = std::fabs(v.data.pcoef[order[points_.size()] - 1]);
    std::string detail = "largest at";
    for (int i : top) {
      detail += ' ';
      detail += std::to_string(i);
    }
    detail += "; next |pcoef" + at(order[points_.size()], next) + "|";
    // The order of the stated points counts too. For weights 5, -4, 3 the points {1, 2} hold and
    // {2, 1} do not. For magnitudes 9, 7, 7 no two points hold, since the third equals the second.
    return result(v, top == points_ && next < last, detail);
  }
  const std::vector<int>& points() const { return points_; }

 private:
  std::vector<int> points_;
};

// The largest weights are left out by magnitude, but the rest are compared by signed value.
class weights_between final : public named_statement {
 public:
  weights_between(int excluded, int low, int high, strength tag, std::string source)
      : named_statement("pcoef.others_between", tag, std::move(source)), excluded_(excluded), low_(low), high_(high) {}
  std::string text() const override {
    return "weights but the " + std::to_string(excluded_) + " largest between pcoef(" + std::to_string(low_) +
           ") and pcoef(" + std::to_string(high_) + ") " + tag_text(tag()) + "\n";
  }
  int low_point() const { return low_; }
  int high_point() const { return high_; }
  property_result check(const model_view& v) const override {
    const std::vector<int> order = by_decreasing_magnitude(v.data.pcoef, v.facts.n);
    // Both searches start at the first weight that is not excluded, so excluded_ must be below n.
    // For weights 10, -3, 2, 1 with one excluded, low stays at point 2 (-3) and high moves to
    // point 3 (2).
    int low = order[static_cast<std::size_t>(excluded_)], high = low;
    for (std::size_t r = static_cast<std::size_t>(excluded_); r < order.size(); ++r) {
      const int i = order[r];
      // The strict comparisons keep the earlier candidate, which among equal weights is the one
      // with the lower index.
      if (v.data.pcoef[i - 1] < v.data.pcoef[low - 1]) low = i;
      if (v.data.pcoef[i - 1] > v.data.pcoef[high - 1]) high = i;
    }
    return result(v, low == low_ && high == high_,
                  "lowest pcoef" + at(low, v.data.pcoef[low - 1]) + ", highest pcoef" + at(high, v.data.pcoef[high - 1]));
  }

 private:
  int excluded_, low_, high_;
};

class sigmasqr_relation final : public named_statement {
 public:
  sigmasqr_relation(double relative, strength tag, std::string source)
      : named_statement("sigmasqr.of_weights", tag, std::move(source)), relative_(relative) {}
  std::string text() const override {
    return "sigmasqr of the weights to " + shortest_decimal(relative_) + " " + tag_text(tag()) + "\n";
  }
  property_result check(const model_view& v) const override {
    const double q = weights_quadratic_form(v.facts, v.data);
    // The miss is relative to the stored sigmasqr, not to the recomputed q: q = 2.02 against 2 is
    // a miss of about 0.01. A NaN fails the comparison below, so the statement does not hold.
    const double miss = std::fabs(q - v.data.sigmasqr) / v.data.sigmasqr;
    return result(v, miss <= relative_,
                  "(1/N) p'Rp = " + real_text(q) + " against sigmasqr " + real_text(v.data.sigmasqr) + ": relative " +
                      real_text(miss) + " (want at most " + real_text(relative_) + ")");
  }

 private:
  double relative_;
};

class ordered_sum final : public named_statement {
 public:
  ordered_sum(approximate sum, strength tag, std::string source)
      : named_statement("pcoef.index_order_sum", tag, std::move(source)), sum_(sum) {}
  std::string text() const override {
    return "index-order sum " + shortest_decimal(sum_.value) + " +- " + shortest_decimal(sum_.half_width) + " " +
           tag_text(tag()) + "\n";
  }
  property_result check(const model_view& v) const override {
    double sum = +0.0;
    // Rounding after each addition is part of the stated figure, so neither the order nor the type
    // of sum may change. Adding 1e16, 1, -1e16 in this order gives 0, while 1e16, -1e16, 1 gives
    // 1.
    for (int i = 0; i < v.facts.n; ++i) sum = sum + v.data.pcoef[i];
    return result(v, std::fabs(sum - sum_.value) <= sum_.half_width,
                  "sum in index order " + real_text(sum) + " (want " + real_text(sum_.value) + " +- " +
                      real_text(sum_.half_width) + ")");
  }

 private:
  approximate sum_;
};

}  // namespace

// The first statement of this kind decides. When there is none, the two outputs are left as they
// were.
bool stated_weight_bounds(const model_facts& facts, int& low_point, int& high_point) {
  for (const auto& statement : facts.statements)
    if (const auto* b = dynamic_cast<const weights_between*>(statement.get())) {
      low_point = b->low_point();
      high_point = b->high_point();
      return true;
    }
  return false;
}

double weights_quadratic_form(const model_facts& f, const surrogate_parameters& d) {
  const std::size_t n = static_cast<std::size_t>(f.n);
  // In binary128: large weights of opposite signs cancel in the sum far below long double's reach.
  quad total = 0;
  std::vector<double> row(static_cast<std::size_t>(f.d));
  for (std::size_t i = 0; i < n; ++i) {
    // The table holds one coordinate of all points together, so a point's coordinates lie n apart
    // and are gathered here. With n = 5, coordinate 1 of the point at index 2 is s[2 + 5] = s[7].
    for (int k = 0; k < f.d; ++k) row[static_cast<std::size_t>(k)] = d.s[i + static_cast<std::size_t>(k) * n];
    quad inner = 0;
    // The sum covers the full square, including j == i, at a cost of n * n exponentials. Each
    // exponential is formed in double and widened afterwards, so that R keeps the double rounding
    // while the products and sums do not add to it.
    for (std::size_t j = 0; j < n; ++j)
      inner += static_cast<quad>(d.pcoef[j]) *
               static_cast<quad>(std::exp(-correlation_exponent(row.data(), 1, d.s, n, j, f.d, d.theta, d.p)));
    total += static_cast<quad>(d.pcoef[i]) * inner;
  }
  // Dividing before narrowing leaves a single rounding to double at the end.
  return static_cast<double>(total / static_cast<quad>(f.n));
}

std::shared_ptr<const model_statement> sample_value_extremes(int lowest_point, int highest_point, int distinct,
                                                             strength tag, std::string source) {
  return std::make_shared<value_extremes>(lowest_point, highest_point, distinct, tag, std::move(source));
}

std::shared_ptr<const model_statement> largest_weights(std::vector<int> points, strength tag, std::string source) {
  return std::make_shared<largest_magnitudes>(std::move(points), tag, std::move(source));
}

// Returns a copy of the points in the first such statement, in their stated order.
std::vector<int> stated_largest_points(const model_facts& facts) {
  for (const auto& statement : facts.statements)
    if (const auto* l = dynamic_cast<const largest_magnitudes*>(statement.get())) return l->points();
  return {};
}

std::shared_ptr<const model_statement> other_weights_between(int excluded_largest, int low_point, int high_point,
                                                             strength tag, std::string source) {
  return std::make_shared<weights_between>(excluded_largest, low_point, high_point, tag, std::move(source));
}

std::shared_ptr<const model_statement> sigmasqr_of_weights(double relative, strength tag, std::string source) {
  return std::make_shared<sigmasqr_relation>(relative, tag, std::move(source));
}

std::shared_ptr<const model_statement> index_order_sum(approximate sum, strength tag, std::string source) {
  return std::make_shared<ordered_sum>(sum, tag, std::move(source));
}

}  // namespace quivane::datagen
