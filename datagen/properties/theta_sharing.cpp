#include "datagen/properties/theta_sharing.h"

#include <bit>
#include <cstdint>

#include "datagen/base/model_facts.h"

namespace quivane::datagen {
namespace {

const model_data* named(const std::vector<model_data>& models, const std::string& name) {
  for (const model_data& m : models)
    if (m.facts->name == name) return &m;
  return nullptr;
}

bool same(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

class theta_equal_at_relation final : public model_relation {
 public:
  theta_equal_at_relation(std::vector<std::string> group, std::vector<int> inputs, strength tag, std::string source)
      : model_relation(tag, std::move(source)), group_(std::move(group)), inputs_(std::move(inputs)) {}
  property_result check(const std::vector<model_data>& models) const override {
    std::string name = "relation.theta_equal_at";
    for (const std::string& g : group_) name += "." + g;
    std::vector<const model_data*> found;
    for (const std::string& g : group_) {
      const model_data* m = named(models, g);
      if (!m) return quivane::datagen::check(name, tag(), false, g + " has no data");
      found.push_back(m);
    }
    for (int k : inputs_)
      for (const model_data* m : found)
        if (k > m->facts->d || !same(m->data->theta[k - 1], found[0]->data->theta[k - 1]))
          return quivane::datagen::check(name, tag(), false,
                                         m->facts->name + " differs at input " + std::to_string(k));
    return quivane::datagen::check(name, tag(), true, "equal at all " + std::to_string(inputs_.size()) + " inputs");
  }

 private:
  std::vector<std::string> group_;
  std::vector<int> inputs_;
};

class theta_agreement_relation final : public model_relation {
 public:
  theta_agreement_relation(std::string a, std::string b, int count, strength tag, std::string source)
      : model_relation(tag, std::move(source)), a_(std::move(a)), b_(std::move(b)), count_(count) {}
  property_result check(const std::vector<model_data>& models) const override {
    const std::string name = "relation.theta_agreement." + a_ + "." + b_;
    const model_data* a = named(models, a_);
    const model_data* b = named(models, b_);
    if (!a || !b || a->facts->d != b->facts->d)
      return quivane::datagen::check(name, tag(), false, "the models differ in inputs or have no data");
    int equal = 0;
    for (int k = 0; k < a->facts->d; ++k) equal += same(a->data->theta[k], b->data->theta[k]);
    return quivane::datagen::check(name, tag(), equal == count_,
                                   std::to_string(equal) + " inputs equal (want " + std::to_string(count_) + ")");
  }

 private:
  std::string a_, b_;
  int count_;
};

}  // namespace

std::shared_ptr<const model_relation> theta_equal_at(std::vector<std::string> group, std::vector<int> inputs,
                                                     strength tag, std::string source) {
  return std::make_shared<theta_equal_at_relation>(std::move(group), std::move(inputs), tag, std::move(source));
}

std::shared_ptr<const model_relation> theta_agreement_count(std::string a, std::string b, int count, strength tag,
                                                            std::string source) {
  return std::make_shared<theta_agreement_relation>(std::move(a), std::move(b), count, tag, std::move(source));
}

}  // namespace quivane::datagen
