#include "datagen/properties/term_sum_statements.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "datagen/properties/judged_statement.h"

namespace quivane::datagen {
namespace {

constexpr std::array<const char*, 6> measure_names = {"magnitude_sum", "final_sum",     "final_magnitude",
                                                      "largest_running", "magnitude_ratio", "running_ratio"};
constexpr std::array<const char*, 3> statistic_names = {"lowest", "median", "highest"};

struct term_figures {
  std::array<double, 6> of{};
};

term_figures figures_at(const model_view& v, const std::vector<double>& x) {
  const int n = v.facts.n, d = v.facts.d;
  double magnitude = 0.0, total = 0.0, running = 0.0;
  for (int i = 0; i < n; ++i) {
    double sum = 0.0;
    for (int k = 0; k < d; ++k)
      sum += v.data.theta[k] * std::pow(std::fabs(x[static_cast<std::size_t>(k)] - v.data.s[static_cast<std::size_t>(k) * n + i]),
                                        v.data.p);
    const double t = v.data.pcoef[i] * (1.0 - v.data.evp) * std::exp(-sum);
    magnitude += std::fabs(t);
    total += t;
    running = std::max(running, std::fabs(total));
  }
  return {{magnitude, total, std::fabs(total), running, magnitude / std::fabs(total), running / std::fabs(total)}};
}

double statistic_of(std::vector<double> v, term_statistic s) {
  std::sort(v.begin(), v.end());
  switch (s) {
    case term_statistic::lowest: return v.front();
    case term_statistic::highest: return v.back();
    case term_statistic::median: {
      const std::size_t m = v.size() / 2;
      return v.size() % 2 ? v[m] : 0.5 * (v[m - 1] + v[m]);
    }
  }
  return NAN;
}

}  // namespace

std::shared_ptr<const model_statement> term_sums(std::string label, term_sum_shape shape, strength tag,
                                                 std::string source) {
  std::string text = std::to_string(shape.inputs.size()) + " inputs" + (shape.at_sample_points ? " and the points" : "");
  for (const term_figure& f : shape.figures)
    text += std::string(" ") + statistic_names[static_cast<std::size_t>(f.statistic)] + " " +
            measure_names[static_cast<std::size_t>(f.measure)] + " " + shortest_decimal(f.value.value) + " +- " +
            shortest_decimal(f.value.half_width);
  return judged_by(
      "terms." + label, text,
      [shape = std::move(shape)](const model_view& v) {
        std::vector<std::vector<double>> inputs = shape.inputs;
        if (shape.at_sample_points)
          for (int i = 0; i < v.facts.n; ++i) {
            std::vector<double> row;
            for (int k = 0; k < v.facts.d; ++k) row.push_back(v.data.s[static_cast<std::size_t>(k) * v.facts.n + i]);
            inputs.push_back(std::move(row));
          }
        if (inputs.empty()) return judged{false, "no inputs"};
        std::array<std::vector<double>, 6> measured;
        for (const std::vector<double>& x : inputs) {
          const term_figures f = figures_at(v, x);
          for (std::size_t m = 0; m < measured.size(); ++m) measured[m].push_back(f.of[m]);
        }
        bool held = true;
        std::string detail;
        for (const term_figure& f : shape.figures) {
          const double got = statistic_of(measured[static_cast<std::size_t>(f.measure)], f.statistic);
          held = held && std::fabs(got - f.value.value) <= f.value.half_width;
          if (!detail.empty()) detail += ", ";
          detail += std::string(statistic_names[static_cast<std::size_t>(f.statistic)]) + " " +
                    measure_names[static_cast<std::size_t>(f.measure)] + " " + shortest_decimal(got);
        }
        return judged{held, detail};
      },
      tag, std::move(source));
}

}  // namespace quivane::datagen
