#include "datagen/properties/theta_relations.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "datagen/emit.h"

namespace quivane::datagen {
namespace {

using judge_of = std::function<property_result(const std::vector<model_data>& models)>;

class judged_relation final : public model_relation {
 public:
  judged_relation(judge_of judge, strength tag, std::string source)
      : model_relation(tag, std::move(source)), judge_(std::move(judge)) {}
  property_result check(const std::vector<model_data>& models) const override { return judge_(models); }

 private:
  judge_of judge_;
};

const model_data* named(const std::vector<model_data>& models, const std::string& name) {
  for (const model_data& m : models)
    if (m.facts->name == name) return &m;
  return nullptr;
}

std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

}  // namespace

double same_digits_thousand_times(double v) {
  char text[48];
  std::snprintf(text, sizeof text, "%.14e", v);
  char* e = std::strchr(text, 'e');
  const int exponent = std::atoi(e + 1) + 3;
  std::snprintf(e, sizeof text - static_cast<std::size_t>(e - text), "e%d", exponent);
  return std::strtod(text, nullptr);
}

std::shared_ptr<const model_relation> theta_thousand_times_at(std::string of, std::string base,
                                                              std::vector<int> inputs, int not_quotient,
                                                              strength tag, std::string source) {
  const std::string name = "relation." + of + ".theta_thousand_times_at." + base;
  return std::make_shared<judged_relation>(
      [=](const std::vector<model_data>& models) {
        const model_data* a = named(models, of);
        const model_data* b = named(models, base);
        if (!a || !b) return check(name, tag, false, "a model has no data");
        int wrong = 0, first = 0, quotients = 0;
        for (int k : inputs) {
          const double big = a->data->theta[k - 1], small = b->data->theta[k - 1];
          if (bits(big) != bits(same_digits_thousand_times(small)) && wrong++ == 0) first = k;
          quotients += big / 1000.0 == small;
        }
        const int not_q = static_cast<int>(inputs.size()) - quotients;
        const bool held = wrong == 0 && (not_quotient < 0 || not_q == not_quotient);
        return check(name, tag, held,
                     std::to_string(wrong) + " of " + std::to_string(inputs.size()) + " not a thousand times (first " +
                         std::to_string(first) + "); " + std::to_string(not_q) + " not the double quotient");
      },
      tag, std::move(source));
}

}  // namespace quivane::datagen
