/*
 * Measures points and lists of values, writes numbers and lists as text, and turns a check into a
 * property. Point and column numbers count from 1, while design_ranges() counts from 0.
 * make_property stores a function and its statement in a function_property, and measure() later
 * runs that function on the tables it is given; the text helpers serve both statements and
 * reports.
 */
#include "datagen/properties/set_measures.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>

namespace quivane::datagen {

double unit_distance(const point_table& t, int a, int b) {
  const auto& r = design_ranges();
  double sum = 0.0;
  for (int k = 1; k <= t.inputs; ++k) {
    // Dividing by the width makes columns comparable: 0.2 in a range 0.4 wide counts as 0.5.
    const double d = (t.at(a, k) - t.at(b, k)) / (r[k - 1].upp - r[k - 1].low);
    sum += d * d;
  }
  return std::sqrt(sum);
}

int differing(const point_table& t, int a, int b) {
  int n = 0;
  for (int k = 1; k <= t.inputs; ++k) n += t.at(a, k) != t.at(b, k);
  return n;
}

bool on_level(double v, int k) {
  int m = 0;
  const design_range& r = design_ranges()[k - 1];
  // Levels lie 50 thousandths apart, counted from the lower bound: with low_milli 500, 650 passes
  // and 675 does not. The bounds are not tested, so 450 passes too.
  return whole_milli(v, m) && (m - r.low_milli) % 50 == 0;
}

std::vector<std::uint64_t> row_bits(const point_table& t, int i) {
  std::vector<std::uint64_t> bits;
  // Bit patterns keep 0.0 and -0.0 apart.
  for (int k = 1; k <= t.inputs; ++k) bits.push_back(std::bit_cast<std::uint64_t>(t.at(i, k)));
  return bits;
}

std::vector<std::uint64_t> row_bits(const point_table& t, int i, const std::vector<int>& inputs) {
  std::vector<std::uint64_t> bits;
  for (int k : inputs) bits.push_back(std::bit_cast<std::uint64_t>(t.at(i, k)));
  return bits;
}

std::vector<double> row_over(const point_table& t, int i, int first, int last) {
  std::vector<double> out;
  for (int k = first; k <= last; ++k) out.push_back(t.at(i, k));
  return out;
}

double median_of(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  if (n == 0) return 0.0;
  // For an even count the middle two are averaged: 1, 3, 4, 10 gives 3.5.
  return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

double mean_of(const std::vector<double>& v) {
  double sum = 0.0;
  for (double x : v) sum += x;
  return v.empty() ? 0.0 : sum / static_cast<double>(v.size());
}

double sd_of(const std::vector<double>& v) {
  if (v.empty()) return 0.0;
  const double m = mean_of(v);
  double sum = 0.0;
  for (double x : v) sum += (x - m) * (x - m);
  return std::sqrt(sum / static_cast<double>(v.size()));
}

double noted_miss(double v, window w, const std::string& label, std::string& detail) {
  detail += ", " + label + " " + num(v);
  return outside(v, w);
}

std::string num(double v) {
  char text[40];
  // Six significant digits, so different values can print alike; 0.1234567 prints as 0.123457.
  std::snprintf(text, sizeof text, "%.6g", v);
  return text;
}

std::string ints(const std::vector<int>& v) {
  std::string out;
  for (int x : v) {
    if (!out.empty()) out += ',';
    out += std::to_string(x);
  }
  return out;
}

}  // namespace quivane::datagen

namespace quivane::datagen {
namespace {

// Holds a check as data, so a new kind needs only a function, not a class of its own.
class function_property final : public set_property {
 public:
  function_property(property_head h, std::string text, std::function<measured(const set_tables&)> f)
      : set_property(std::move(h.name), h.tag, std::move(h.source)), text_(std::move(text)), f_(std::move(f)) {}
  std::string text() const override { return text_; }
  measured measure(const set_tables& t) const override { return f_(t); }

 private:
  std::string text_;
  std::function<measured(const set_tables&)> f_;
};

}  // namespace

std::unique_ptr<const set_property> make_property(property_head h, std::string text,
                                                  std::function<measured(const set_tables&)> measure) {
  return std::make_unique<function_property>(std::move(h), std::move(text), std::move(measure));
}

}  // namespace quivane::datagen
