/*
 * Checks a model's weights and its beta(0) against a kriging solve redone from the model's own
 * values, and checks single ranked entries of the correlation matrix. The fit check evaluates the
 * model at its sample points, rounds the values, turns them into responses, factors R once and
 * solves with it twice. The ranking check needs only the matrix itself. Both take R from
 * point_correlations, so they judge the same matrix.
 */
#include "datagen/properties/kriging_weights.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "datagen/base/facts_text.h"
#include "datagen/base/model_facts.h"
#include "datagen/properties/model_checks.h"
#include "datagen/properties/real_text.h"
#include "datagen/weights/correlation.h"

namespace quivane::datagen {
namespace {

// The lower Cholesky factor of R in long double, and solves with it.
class cholesky {
 public:
  // Builds the factor column by column in row-major storage, reading only the diagonal and lower
  // triangle of r. Each column needs the finished ones to its left, so the order of j matters. For
  // R = {1, 0.6; 0.6, 1} the factor has 1, then 0.6, then sqrt(1 - 0.36) = 0.8.
  cholesky(const std::vector<double>& r, std::size_t n) : n_(n), l_(n * n, 0.0L) {
    for (std::size_t j = 0; j < n; ++j) {
      long double d = r[j * n + j];
      for (std::size_t k = 0; k < j; ++k) d -= l_[j * n + k] * l_[j * n + k];
      // Written as a negation so that a NaN pivot is refused along with zero and negative ones,
      // before the square root and the divisions by it.
      if (!(d > 0)) throw std::runtime_error("R is not positive definite");
      l_[j * n + j] = std::sqrt(d);
      for (std::size_t i = j + 1; i < n; ++i) {
        long double x = r[i * n + j];
        for (std::size_t k = 0; k < j; ++k) x -= l_[i * n + k] * l_[j * n + k];
        l_[i * n + j] = x / l_[j * n + j];
      }
    }
  }
  // Solves R x = b in two passes over b, which is taken by value and overwritten: forward through
  // L, then backward through its transpose.
  std::vector<long double> solve(std::vector<long double> b) const {
    for (std::size_t i = 0; i < n_; ++i) {
      for (std::size_t k = 0; k < i; ++k) b[i] -= l_[i * n_ + k] * b[k];
      b[i] /= l_[i * n_ + i];
    }
    // The test decrements first, so the unsigned index runs from n - 1 down to 0 without wrapping.
    // Reading l_[k * n_ + i] walks column i of L, which is row i of the transpose.
    for (std::size_t i = n_; i-- > 0;) {
      for (std::size_t k = i + 1; k < n_; ++k) b[i] -= l_[k * n_ + i] * b[k];
      b[i] /= l_[i * n_ + i];
    }
    return b;
  }

 private:
  std::size_t n_;
  std::vector<long double> l_;
};

// Recomputes the weights and the generalised-least-squares mean, and passes only if both the
// largest weight miss and the relative miss of beta(0) are within their tolerances.
class kriging_fit final : public model_statement {
 public:
  kriging_fit(int decimals, double weight_tolerance, double beta_relative, strength tag, std::string source)
      : model_statement(tag, std::move(source)),
        decimals_(decimals),
        weight_tolerance_(weight_tolerance),
        beta_relative_(beta_relative) {}
  std::string name() const override { return "pcoef.kriging_fit"; }
  std::string text() const override {
    return "kriging weights of the " + std::to_string(decimals_) + "-place values to " +
           shortest_decimal(weight_tolerance_) + ", beta(0) to " + shortest_decimal(beta_relative_) + " " +
           tag_text(tag()) + "\n";
  }
  property_result check(const model_view& v) const override {
    const std::size_t n = static_cast<std::size_t>(v.facts.n);
    const std::vector<double> values = sample_point_values(v.facts, v.data, v.evaluate);
    const long double scale = std::pow(10.0L, decimals_);
    std::vector<long double> decimals(n);
    // With 3 places, 1.2346 becomes 1235 / 1000 = 1.235. The division is in long double, so the
    // decimal is not first rounded to a double.
    for (std::size_t i = 0; i < n; ++i) decimals[i] = std::round(static_cast<long double>(values[i]) * scale) / scale;
    const std::vector<long double> y = fitted_responses(v.facts, v.data, values, decimals);
    const cholesky c(point_correlations(v.facts, v.data), n);
    const std::vector<long double> ry = c.solve(y);
    // Solving for the ones vector separately gives both the mean, as sum(ry) / sum(r1), and the
    // weights for a given beta, as ry - beta * r1, from one factor.
    const std::vector<long double> r1 = c.solve(std::vector<long double>(n, 1.0L));
    long double num = 0, den = 0;
    for (std::size_t i = 0; i < n; ++i) {
      num += ry[i];
      den += r1[i];
    }
    const long double mean = num / den;
    const double beta0 = v.data.beta[0];
    // The miss is relative to the stored beta(0), which therefore has to be nonzero for the ratio
    // to be finite.
    const double beta_miss = static_cast<double>(std::fabs(mean - beta0) / std::fabs(beta0));
    double worst = 0.0;
    int worst_point = 1;
    for (std::size_t i = 0; i < n; ++i) {
      // This uses the stored beta(0), not the mean just computed, so an error in beta(0) also
      // shifts the weights expected here.
      const double miss = static_cast<double>(std::fabs(ry[i] - beta0 * r1[i] - v.data.pcoef[i]));
      if (miss > worst) {
        worst = miss;
        worst_point = static_cast<int>(i) + 1;
      }
    }
    return quivane::datagen::check(
        v.facts.name + "." + name(), tag(), worst <= weight_tolerance_ && beta_miss <= beta_relative_,
        "largest |pcoef - R^-1 (y - beta(0))| " + real_text(worst) + " at " + std::to_string(worst_point) +
            " (want at most " + real_text(weight_tolerance_) + "); GLS mean " + real_text(static_cast<double>(mean)) +
            ", relative " + real_text(beta_miss) + " from beta(0) (want at most " + real_text(beta_relative_) + ")");
  }

 private:
  int decimals_;
  double weight_tolerance_, beta_relative_;
};

struct entry {
  double value;
  int a, b;  // 1-based, a < b
};

// Finds the pair of points holding a given rank among the off-diagonal correlations, and requires
// both the pair and its value to match.
class correlation_rank final : public model_statement {
 public:
  correlation_rank(int rank, bool largest, int a, int b, double value, double tolerance, strength tag,
                   std::string source)
      : model_statement(tag, std::move(source)),
        rank_(rank),
        largest_(largest),
        a_(std::min(a, b)),
        b_(std::max(a, b)),
        value_(value),
        tolerance_(tolerance) {}
  std::string name() const override {
    return std::string("correlation.") + (largest_ ? "largest(" : "smallest(") + std::to_string(rank_) + ")";
  }
  std::string text() const override {
    return std::string(largest_ ? "largest" : "smallest") + " correlation " + std::to_string(rank_) + " at " +
           std::to_string(a_) + " " + std::to_string(b_) + " " + shortest_decimal(value_) + " +- " +
           shortest_decimal(tolerance_) + " " + tag_text(tag()) + "\n";
  }
  property_result check(const model_view& v) const override {
    const std::size_t n = static_cast<std::size_t>(v.facts.n);
    const std::vector<double> r = point_correlations(v.facts, v.data);
    std::vector<entry> entries;
    // Only j > i is listed, so each symmetric pair appears once and the diagonal ones stay out: 4
    // points give 6 entries.
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = i + 1; j < n; ++j)
        entries.push_back({r[i * n + j], static_cast<int>(i) + 1, static_cast<int>(j) + 1});
    const auto before = [&](const entry& x, const entry& y) { return largest_ ? x.value > y.value : x.value < y.value; };
    const std::size_t at = static_cast<std::size_t>(rank_ - 1);
    // Partial ordering is enough, since only the element at the rank is read. The rank must lie
    // between 1 and n(n - 1) / 2, or the position falls outside the list.
    std::nth_element(entries.begin(), entries.begin() + static_cast<long>(at), entries.end(), before);
    const entry& e = entries[at];
    const bool held = e.a == a_ && e.b == b_ && std::fabs(e.value - value_) <= tolerance_;
    return quivane::datagen::check(v.facts.name + "." + name(), tag(), held,
                                   "R(" + std::to_string(e.a) + "," + std::to_string(e.b) + ") = " +
                                       real_text(e.value) + " (stated R(" + std::to_string(a_) + "," +
                                       std::to_string(b_) + ") = " + real_text(value_) + "); miss " +
                                       real_text(std::fabs(e.value - value_)));
  }

 private:
  int rank_;
  bool largest_;
  int a_, b_;
  double value_, tolerance_;
};

}  // namespace

std::shared_ptr<const model_statement> kriging_weights_of_decimals(int decimals, double weight_tolerance,
                                                                   double beta_relative, strength tag,
                                                                   std::string source) {
  return std::make_shared<kriging_fit>(decimals, weight_tolerance, beta_relative, tag, std::move(source));
}

// Points a and b may come in either order; the constructor sorts them to match the a < b of the
// entries.
std::shared_ptr<const model_statement> correlation_entry(int rank, bool largest, int a, int b, double value,
                                                         double tolerance, strength tag, std::string source) {
  return std::make_shared<correlation_rank>(rank, largest, a, b, value, tolerance, tag, std::move(source));
}

}  // namespace quivane::datagen
