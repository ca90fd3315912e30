/*
 * Repeats the model's evaluation with its sums rounded differently and measures how far the output
 * moves. For each input the program's own evaluation gives the base, and output_in gives the
 * reversed and the fused variant. The differences are expressed in units in the last place of the
 * base, and the largest of each kind is compared with its stated figure.
 */
#include "datagen/properties/order_sensitivity_statements.h"

#include <algorithm>
#include <cmath>

#include "datagen/properties/judged_statement.h"

namespace quivane::datagen {
namespace {

enum class order { reversed, fused };

// The output at X with the sums formed the other way.
double output_in(order how, const model_view& v, const std::vector<double>& x) {
  const int n = v.facts.n, d = v.facts.d;
  const double* theta = v.data.theta;
  // The fused form rounds once, the plain form after the product and again after the sum. That
  // difference is all the fused variant measures.
  const auto add = [how](double acc, double a, double b) { return how == order::fused ? std::fma(a, b, acc) : acc + a * b; };
  // Reversed indices run from the end: for a count of 3, j = 0, 1, 2 becomes 2, 1, 0.
  const auto index = [how](int j, int count) { return how == order::reversed ? count - 1 - j : j; };
  // The constant term starts the sum in both variants; only the terms after it change order.
  double yj = v.data.beta[0];
  for (int j = 0; j < d; ++j) {
    const int k = index(j, d);
    yj = add(yj, v.data.beta[k + 1], x[static_cast<std::size_t>(k)]);
  }
  for (int j = 0; j < n; ++j) {
    const int i = index(j, n);
    double sum = 0.0;
    for (int m = 0; m < d; ++m) {
      const int k = index(m, d);
      const double dxp = std::pow(std::fabs(x[static_cast<std::size_t>(k)] - v.data.s[static_cast<std::size_t>(k) * n + i]),
                                  v.data.p);
      sum = add(sum, theta[k], dxp);
    }
    yj = add(yj, v.data.pcoef[i] * (1.0 - v.data.evp), std::exp(-sum));
  }
  return v.data.uselog ? v.data.offset + std::exp(yj) : yj;
}

double ulps_apart(double a, double base) {
  // The gap from |base| to the next larger double. For base 1 it is 2^-52, so a result of 1 +
  // 2^-51 is 2 ulps away.
  const double ulp = std::nextafter(std::fabs(base), HUGE_VAL) - std::fabs(base);
  return std::fabs(a - base) / ulp;
}

}  // namespace

std::shared_ptr<const model_statement> order_sensitivity(std::vector<std::vector<double>> inputs,
                                                         approximate reversed_ulps, approximate fused_ulps,
                                                         strength tag, std::string source) {
  // Built before the lambda takes inputs by move, since the size is read here.
  std::string text = std::to_string(inputs.size()) + " inputs reversed " + shortest_decimal(reversed_ulps.value) +
                     " +- " + shortest_decimal(reversed_ulps.half_width) + " fused " +
                     shortest_decimal(fused_ulps.value) + " +- " + shortest_decimal(fused_ulps.half_width);
  return judged_by(
      "output.order_sensitivity", text,
      [inputs = std::move(inputs), reversed_ulps, fused_ulps](const model_view& v) {
        // Worst cases are kept separately, so they may come from different inputs. With no inputs
        // both stay 0.
        double reversed = 0.0, fused = 0.0;
        for (const std::vector<double>& x : inputs) {
          const double base = v.evaluate(v.data, x.data());
          reversed = std::max(reversed, ulps_apart(output_in(order::reversed, v, x), base));
          fused = std::max(fused, ulps_apart(output_in(order::fused, v, x), base));
        }
        const bool held = std::fabs(reversed - reversed_ulps.value) <= reversed_ulps.half_width &&
                          std::fabs(fused - fused_ulps.value) <= fused_ulps.half_width;
        return judged{held, "largest moves " + shortest_decimal(reversed) + " ulps reversed, " +
                                shortest_decimal(fused) + " fused"};
      },
      tag, std::move(source));
}

}  // namespace quivane::datagen
