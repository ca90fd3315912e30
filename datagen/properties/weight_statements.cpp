/*
 * Implements statements about the weights as classes that render the stated figure in text() and
 * recompute it from the model_view in check(). Figures that reduce to one number share
 * weight_statistic, which takes the measure as a function; the remaining classes have a check or a
 * lookup of their own. The stated_ functions go the other way: they walk the statements of a
 * model_facts, recognise a class by dynamic_cast and return the figure it holds. Orthogonality,
 * column sums, signed sums and block means use exact_sum_of, whereas index-order sums add plain
 * doubles, because their rounding is part of what is stated.
 */
#include "datagen/properties/weight_statements.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <algorithm>
#include <functional>
#include <string>

#include "datagen/emit.h"
#include "datagen/base/facts_text.h"
#include "datagen/base/model_facts.h"
#include "datagen/weights/extended.h"

namespace quivane::datagen {

// For each column, gathers the products as pairs of doubles, sums them with exact_sum_of and
// divides by the sum of magnitudes. Products 3 and -1 give |2| / 4 = 0.5. The result keeps the
// worst column by ratio and, separately, the largest absolute sum.
trend_orthogonality_measure measure_trend_orthogonality(const double* pcoef, const double* s, int n, int d) {
  trend_orthogonality_measure out;
  std::vector<double> terms;
  for (int k = 0; k < d; ++k) {
    terms.clear();
    long double magnitude = 0;
    for (int i = 0; i < n; ++i) {
      // The product of two doubles is exact in binary128 and splits exactly into two doubles.
      const quad t = static_cast<quad>(pcoef[i]) * s[static_cast<std::size_t>(i) + static_cast<std::size_t>(k) * n];
      const double hi = static_cast<double>(t);
      terms.push_back(hi);
      // The rounding error of HI. Dropping it would spoil the sum just where it matters, when the
      // large parts cancel and these small ones are what remains.
      terms.push_back(static_cast<double>(t - hi));
      // Only scales the ratio, so the rounded product in long double is precise enough here; the
      // low parts are left out.
      magnitude += std::fabs(static_cast<long double>(hi));
    }
    const double sum = std::fabs(exact_sum_of(terms));
    // A column whose products are all zero has ratio 0 instead of 0 / 0.
    const double ratio = magnitude > 0 ? static_cast<double>(sum / magnitude) : 0.0;
    // The test on k makes worst_input 1 even when every ratio is 0; after that a tie keeps the
    // lower input. With d = 0 it stays 0.
    if (ratio > out.worst_ratio || k == 0) {
      out.worst_ratio = ratio;
      out.worst_input = k + 1;
    }
    // Tracked apart from the ratio, so it may belong to another input than worst_input.
    out.worst_absolute = std::max(out.worst_absolute, sum);
  }
  return out;
}

// Counts the digits before the exponent: 1250 is written 1.25e+03 and gives 3, 0.5 is 5e-01 and
// gives 1, and zero is 0e+00 and also gives 1.
int significant_digits(double v) {
  // The shortest round-trip form in scientific notation has no leading or trailing zeros.
  char text[64];
  // At most 17 digits, a point and an exponent such as e-308 are written, so 64 characters suffice
  // and the error code need not be read.
  const char* end = std::to_chars(text, text + sizeof text, std::fabs(v), std::chars_format::scientific).ptr;
  int digits = 0;
  for (const char* c = text; c != end && *c != 'e'; ++c) digits += *c >= '0' && *c <= '9';
  return digits;
}

namespace {

// Holds two limits on the same measurement: the relative one applies in every case, the absolute
// one only when it is positive.
class trend_orthogonality final : public model_statement {
 public:
  trend_orthogonality(double fraction, double absolute, strength tag, std::string source)
      : model_statement(tag, std::move(source)), fraction_(fraction), absolute_(absolute) {}

  std::string name() const override { return "pcoef.trend_orthogonality"; }
  std::string text() const override {
    return "orthogonal to the trend within " + shortest_decimal(fraction_) + " of the magnitudes, " +
           shortest_decimal(absolute_) + " absolute, " + tag_text(tag()) + "\n";
  }
  property_result check(const model_view& v) const override {
    const trend_orthogonality_measure m = measure_trend_orthogonality(v.data.pcoef, v.data.s, v.facts.n, v.facts.d);
    // With fraction 0.001 and absolute 0, a worst ratio of 0.0005 passes whatever the size of the
    // sum; with absolute 2 the largest |sum| must also be at most 2.
    const bool held = m.worst_ratio <= fraction_ && (absolute_ <= 0 || m.worst_absolute <= absolute_);
    return check_result(held, "largest ratio " + shortest_decimal(m.worst_ratio) + " (input " +
                                  std::to_string(m.worst_input) + ", want at most " + shortest_decimal(fraction_) +
                                  "), largest |sum| " + shortest_decimal(m.worst_absolute), v);
  }

 private:
  property_result check_result(bool held, std::string detail, const model_view& v) const {
    return quivane::datagen::check(v.facts.name + "." + name(), tag(), held, std::move(detail));
  }
  double fraction_, absolute_;
};

// Tests all N weights against the limit, and remembers the one that needs the most digits so that
// the detail can name it even when the statement holds.
class weight_digits final : public model_statement {
 public:
  weight_digits(int digits, strength tag, std::string source) : model_statement(tag, std::move(source)), digits_(digits) {}

  int digits() const { return digits_; }
  std::string name() const override { return "pcoef.decimal_form"; }
  std::string text() const override {
    return "weights of at most " + std::to_string(digits_) + " significant digits " + tag_text(tag()) + "\n";
  }
  property_result check(const model_view& v) const override {
    int over = 0, worst = 0, worst_index = 0;
    for (int i = 0; i < v.facts.n; ++i) {
      const int digits = significant_digits(v.data.pcoef[i]);
      over += digits > digits_;
      // The strict comparison keeps the first of several weights that need equally many digits.
      if (digits > worst) {
        worst = digits;
        worst_index = i + 1;
      }
    }
    return quivane::datagen::check(v.facts.name + "." + name(), tag(), over == 0,
                 std::to_string(over) + " of " + std::to_string(v.facts.n) + " weights need more than " +
                     std::to_string(digits_) + " digits; most " + std::to_string(worst) + " (pcoef(" +
                     std::to_string(worst_index) + "))");
  }

 private:
  int digits_;
};

// The sum depends on the order and on rounding to double at each step: 1e16, 1, -1e16 adds up to
// 0, but 1e16, -1e16, 1 adds up to 1. Neither a reordered nor an exact sum can stand in for it.
class index_order_sum final : public model_statement {
 public:
  index_order_sum(double value, strength tag, std::string source) : model_statement(tag, std::move(source)), value_(value) {}

  double value() const { return value_; }
  std::string name() const override { return "pcoef.index_order_sum"; }
  std::string text() const override {
    return "weights sum in index order to " + shortest_decimal(value_) + " " + tag_text(tag()) + "\n";
  }
  property_result check(const model_view& v) const override {
    double s = +0.0;
    for (int i = 0; i < v.facts.n; ++i) s = s + v.data.pcoef[i];
    // Compares bits, not values, so +0.0 does not match a stated -0.0, although == would call them
    // equal.
    return quivane::datagen::check(v.facts.name + "." + name(), tag(),
                                   std::bit_cast<std::uint64_t>(s) == std::bit_cast<std::uint64_t>(value_),
                                   "sums to " + shortest_decimal(s) + " (stated " + shortest_decimal(value_) + ")");
  }

 private:
  double value_;
};

// One statistic of the weights: MEASURE of the stored values against VALUE.
class weight_statistic final : public model_statement {
 public:
  using measure_of = std::function<double(const std::vector<double>& pcoef, const model_view& v)>;
  // WHAT is worded to fit both text() and the detail of check(). A tolerance of 0 asks for
  // equality, which suits the counts: they are whole numbers that a double holds exactly.
  weight_statistic(std::string name, std::string what, measure_of measure, double value, double tolerance,
                   strength tag, std::string source)
      : model_statement(tag, std::move(source)), name_(std::move(name)), what_(std::move(what)),
        measure_(std::move(measure)), value_(value), tolerance_(tolerance) {}

  // Also serves as a key: stated_signed_sums recognises its statements by this name.
  std::string name() const override { return name_; }
  std::string text() const override {
    return name_ + " " + what_ + " " + shortest_decimal(value_) + " +- " + shortest_decimal(tolerance_) + " " +
           tag_text(tag()) + "\n";
  }
  property_result check(const model_view& v) const override {
    // Gives the measures a vector to iterate over; p[i] is pcoef(i + 1).
    const std::vector<double> p(v.data.pcoef, v.data.pcoef + v.facts.n);
    const double got = measure_(p, v);
    // Inclusive at the tolerance. A measure that comes out as NaN fails, since the comparison is
    // then false.
    return quivane::datagen::check(v.facts.name + "." + name_, tag(), std::fabs(got - value_) <= tolerance_,
                                   what_ + " " + shortest_decimal(got) + " (stated " + shortest_decimal(value_) +
                                       (tolerance_ > 0 ? " +- " + shortest_decimal(tolerance_) : "") + ")");
  }
  double value() const { return value_; }
  // Adds nothing unless as_bounds has been set, which magnitude_band_count does and the other
  // factories do not.
  void add_bounds(convex_bounds& b) const override {
    if (as_bounds) as_bounds(b);
  }
  // What the statistic asks of the weights as bounds of the convex step, where it can say.
  std::function<void(convex_bounds&)> as_bounds;

 private:
  std::string name_, what_;
  measure_of measure_;
  double value_, tolerance_;
};

// The exact sum of the products pcoef(i) * s(i,k) over the points.
double exact_column_sum(const double* pcoef, const double* s, int n, int k) {
  std::vector<double> terms;
  for (int i = 0; i < n; ++i) {
    // K is 1-based here, unlike the loop variable in measure_trend_orthogonality: with n = 50 and
    // k = 3 the column starts at s[100].
    const quad t = static_cast<quad>(pcoef[i]) * s[static_cast<std::size_t>(i) + static_cast<std::size_t>(k - 1) * n];
    const double hi = static_cast<double>(t);
    terms.push_back(hi);
    terms.push_back(static_cast<double>(t - hi));
  }
  return exact_sum_of(terms);
}

// A class of its own, not a weight_statistic, so that stated_column_sums can find it by type and
// read the input number without parsing the name.
class column_sum_statement final : public model_statement {
 public:
  column_sum_statement(int k, double value, double tolerance, strength tag, std::string source)
      : model_statement(tag, std::move(source)), k_(k), value_(value), tolerance_(tolerance) {}
  std::string name() const override { return "pcoef.column_sum(" + std::to_string(k_) + ")"; }
  std::string text() const override {
    return name() + " " + shortest_decimal(value_) + " +- " + shortest_decimal(tolerance_) + " " + tag_text(tag()) + "\n";
  }
  property_result check(const model_view& v) const override {
    const double got = exact_column_sum(v.data.pcoef, v.data.s, v.facts.n, k_);
    return quivane::datagen::check(v.facts.name + "." + name(), tag(), std::fabs(got - value_) <= tolerance_,
                                   "sum of pcoef(i) s(i," + std::to_string(k_) + ") " + shortest_decimal(got) +
                                       " (stated " + shortest_decimal(value_) + ")");
  }
  // Passes on the input and its value but not the tolerance or the strength.
  stated_column_sum stated() const { return {k_, value_}; }

 private:
  int k_;
  double value_, tolerance_;
};

}  // namespace

// The band includes LOW and excludes HIGH, so adjoining bands share no weight: -10 counts in [10,
// 100) and not in [1, 10).
std::shared_ptr<const model_statement> magnitude_band_count(double low, double high, int count, strength tag,
                                                            std::string source) {
  auto statement = std::make_shared<weight_statistic>(
      "pcoef.band[" + shortest_decimal(low) + "," + shortest_decimal(high) + ")", "weights with magnitude in the band",
      [low, high](const std::vector<double>& p, const model_view&) {
        return static_cast<double>(std::count_if(p.begin(), p.end(), [&](double v) {
          return std::fabs(v) >= low && std::fabs(v) < high;
        }));
      },
      count, 0.0, tag, std::move(source));
  // Set while the pointer is still to a non-const object; the caller receives it as const. The
  // count thus reaches convex_bounds as well as check().
  statement->as_bounds = [low, high, count](convex_bounds& b) { b.bands.push_back({low, high, count}); };
  return statement;
}

// Both comparisons are strict, so zeros join neither part: weights 3, -1, 0, 2 give 5 for the
// positive sum and -1 for the negative.
std::shared_ptr<const model_statement> signed_sum(bool positive, double value, double tolerance, strength tag,
                                                  std::string source) {
  return std::make_shared<weight_statistic>(
      positive ? "pcoef.positive_sum" : "pcoef.negative_sum", positive ? "sum of the positive weights" : "sum of the negative weights",
      [positive](const std::vector<double>& p, const model_view&) {
        std::vector<double> part;
        for (double v : p)
          if (positive ? v > 0 : v < 0) part.push_back(v);
        return exact_sum_of(part);
      },
      value, tolerance, tag, std::move(source));
}

// Needs 1 <= FIRST <= LAST <= N, as the limits are used as iterator offsets and for the divisor.
std::shared_ptr<const model_statement> block_mean(int first, int last, double value, double tolerance, strength tag,
                                                  std::string source) {
  return std::make_shared<weight_statistic>(
      "pcoef.mean(" + std::to_string(first) + ".." + std::to_string(last) + ")", "mean of the block",
      [first, last](const std::vector<double>& p, const model_view&) {
        // For 3..5 this copies p[2], p[3], p[4], and the divisor is 5 - 3 + 1 = 3.
        const std::vector<double> block(p.begin() + (first - 1), p.begin() + last);
        return exact_sum_of(block) / (last - first + 1);
      },
      value, tolerance, tag, std::move(source));
}

// Adds in the same way as index_order_sum but stops after COUNT weights, which must not exceed N,
// and is judged within a tolerance instead of bit for bit.
std::shared_ptr<const model_statement> partial_sum(int count, double value, double tolerance, strength tag,
                                                   std::string source) {
  return std::make_shared<weight_statistic>(
      "pcoef.partial_sum(" + std::to_string(count) + ")", "index-order sum of the first weights",
      [count](const std::vector<double>& p, const model_view&) {
        double s = +0.0;
        for (int i = 0; i < count; ++i) s = s + p[static_cast<std::size_t>(i)];
        return s;
      },
      value, tolerance, tag, std::move(source));
}

// Adds one for the first weight and one for each change of sign: 1, 2, -3, -4, 5 has three runs.
std::shared_ptr<const model_statement> sign_runs(int runs, strength tag, std::string source) {
  return std::make_shared<weight_statistic>(
      "pcoef.sign_runs", "runs of one sign",
      [](const std::vector<double>& p, const model_view&) {
        int n = 0;
        // Testing i == 0 first keeps p[i - 1] from being read before the start. By signbit, +0.0
        // belongs with the positive weights and -0.0 with the negative ones.
        for (std::size_t i = 0; i < p.size(); ++i) n += i == 0 || std::signbit(p[i]) != std::signbit(p[i - 1]);
        return static_cast<double>(n);
      },
      runs, 0.0, tag, std::move(source));
}

std::shared_ptr<const model_statement> largest_at(int k, std::vector<int> points, strength tag, std::string source) {
  // All of the K largest, or all of the points where there are fewer.
  const int stated = std::min(k, static_cast<int>(points.size()));
  return std::make_shared<weight_statistic>(
      "pcoef.largest_" + std::to_string(k), "of the stated points among the largest in magnitude",
      [k, points = std::move(points)](const std::vector<double>& p, const model_view&) {
        std::vector<int> order(p.size());
        for (std::size_t i = 0; i < p.size(); ++i) order[i] = static_cast<int>(i) + 1;
        // Stable, so of equal magnitudes the lower point ranks higher and the cut after K falls
        // the same way on each run.
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return std::fabs(p[a - 1]) > std::fabs(p[b - 1]); });
        int found = 0;
        // The second condition covers a K larger than the number of weights.
        for (int j = 0; j < k && j < static_cast<int>(order.size()); ++j)
          found += std::find(points.begin(), points.end(), order[j]) != points.end();
        return static_cast<double>(found);
      },
      stated, 0.0, tag, std::move(source));
}

std::shared_ptr<const model_statement> column_sum(int k, double value, double tolerance, strength tag,
                                                  std::string source) {
  return std::make_shared<column_sum_statement>(k, value, tolerance, tag, std::move(source));
}

// Returns column sums of any strength, in the order of the facts; a caller cannot tell from the
// result which ones are binding.
std::vector<stated_column_sum> stated_column_sums(const model_facts& facts) {
  std::vector<stated_column_sum> out;
  for (const auto& statement : facts.statements)
    if (const auto* c = dynamic_cast<const column_sum_statement*>(statement.get())) out.push_back(c->stated());
  return out;
}

std::vector<stated_signed_sum> stated_signed_sums(const model_facts& facts) {
  std::vector<stated_signed_sum> out;
  for (const auto& statement : facts.statements) {
    const auto* s = dynamic_cast<const weight_statistic*>(statement.get());
    // The cast alone is not enough, because the other statistics share this class; the names below
    // pick out the two signed sums. Statements that are not binding are passed over.
    if (s == nullptr || s->tag() != strength::binding) continue;
    if (s->name() == "pcoef.positive_sum") out.push_back({true, s->value()});
    if (s->name() == "pcoef.negative_sum") out.push_back({false, s->value()});
  }
  return out;
}

std::shared_ptr<const model_statement> index_order_sum_is(double value, strength tag, std::string source) {
  return std::make_shared<index_order_sum>(value, tag, std::move(source));
}

// The first such statement decides. An optional is needed because 0.0 is itself a possible sum.
std::optional<double> stated_index_order_sum(const model_facts& facts) {
  for (const auto& statement : facts.statements)
    if (const auto* sum = dynamic_cast<const index_order_sum*>(statement.get())) return sum->value();
  return std::nullopt;
}

std::shared_ptr<const model_statement> orthogonal_to_trend(double fraction, double absolute, strength tag,
                                                           std::string source) {
  return std::make_shared<trend_orthogonality>(fraction, absolute, tag, std::move(source));
}

std::shared_ptr<const model_statement> weights_of_at_most_digits(int digits, strength tag, std::string source) {
  return std::make_shared<weight_digits>(digits, tag, std::move(source));
}

}  // namespace quivane::datagen

namespace quivane::datagen {

// Has to stay in the same source file as weight_digits, which sits in an unnamed namespace. The
// first statement found decides, whatever its strength.
int stated_weight_digits(const model_facts& facts) {
  for (const auto& statement : facts.statements)
    if (const auto* form = dynamic_cast<const weight_digits*>(statement.get())) return form->digits();
  return 0;
}

}  // namespace quivane::datagen
