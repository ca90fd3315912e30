/*
 * Evaluates a model a second time with its correlation terms added from last to first, and
 * compares the gap from the ordinary output with a stated size. The statement feeds the same
 * stored row to v.evaluate and to reverse_order_output, so the input itself adds no difference.
 * stated_reverse_order_of finds the statement by its dynamic type and returns its point and
 * difference, which keeps the class private.
 */
#include "datagen/properties/reverse_order_difference.h"

#include <cmath>
#include <vector>

#include "datagen/emit.h"
#include "datagen/base/facts_text.h"

namespace quivane::datagen {

double reverse_order_output(const model_facts& f, const surrogate_parameters& d, const double* xin) {
  // The trend is added first and in increasing input order; the reversal applies to the loop over
  // points below.
  double yj = d.beta[0];
  for (int k = 0; k < f.d; ++k) yj = yj + d.beta[k + 1] * xin[k];
  for (int i = d.nused - 1; i >= 0; --i) {
    double sum = 0.0;
    for (int k = 0; k < f.d; ++k)
      sum = sum + d.theta[k] * std::pow(std::fabs(xin[k] - d.s[i + static_cast<std::size_t>(k) * f.n]), d.p);
    // The grouping matters to the last bits: the weight is scaled by 1 - evp before it meets the
    // exponential, and each product goes straight onto the running output.
    yj = yj + (d.pcoef[i] * (1.0 - d.evp)) * std::exp(-sum);
  }
  return d.uselog == 0 ? yj : d.offset + std::exp(yj);
}

namespace {

class reverse_order_statement final : public model_statement {
 public:
  reverse_order_statement(int point, approximate difference, strength tag, std::string source)
      : model_statement(tag, std::move(source)), point_(point), difference_(difference) {}

  std::string name() const override { return "output.reverse_order(" + std::to_string(point_) + ")"; }
  std::string text() const override {
    return name() + " " + shortest_decimal(difference_.value) + " +- " + shortest_decimal(difference_.half_width) +
           " " + tag_text(tag()) + "\n";
  }
  property_result check(const model_view& v) const override {
    std::vector<double> xin(static_cast<std::size_t>(v.facts.d));
    // POINT is 1-based, while S holds its inputs N entries apart.
    for (int k = 0; k < v.facts.d; ++k) xin[k] = v.data.s[(point_ - 1) + static_cast<std::size_t>(k) * v.facts.n];
    const double own = v.evaluate(v.data, xin.data());
    const double reversed = reverse_order_output(v.facts, v.data, xin.data());
    const double apart = std::fabs(reversed - own);
    // The tolerance applies to the size of the gap, whichever output is larger. A stated 2e-12
    // with half-width 5e-13 accepts a gap of 1.7e-12 but not 1.4e-12.
    return quivane::datagen::check(v.facts.name + "." + name(), tag(),
                                   std::fabs(apart - difference_.value) <= difference_.half_width,
                                   "differs by " + shortest_decimal(apart) + " (stated about " +
                                       shortest_decimal(difference_.value) + ")");
  }
  stated_reverse_order stated() const { return {point_, difference_}; }

 private:
  int point_;
  approximate difference_;
};

}  // namespace

std::optional<stated_reverse_order> stated_reverse_order_of(const model_facts& facts) {
  for (const auto& statement : facts.statements)
    if (const auto* r = dynamic_cast<const reverse_order_statement*>(statement.get())) return r->stated();
  return std::nullopt;
}

std::shared_ptr<const model_statement> reverse_order_difference(int point, approximate difference, strength tag,
                                                                std::string source) {
  return std::make_shared<reverse_order_statement>(point, difference, tag, std::move(source));
}

}  // namespace quivane::datagen
