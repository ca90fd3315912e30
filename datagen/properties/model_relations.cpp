/*
 * Compares the stored numbers of several models with one another and turns each stated relation
 * into a single result. The relation classes stay private to the file; factory functions hand them
 * out as shared pointers to their base type. When checked, a relation looks up its models by name,
 * copies the field it needs and stops at the first thing that settles a failure, except that
 * shared weights are all counted. A model that is not found gives a failed result. Doubles are
 * compared by their bits, so +0.0 and -0.0 differ.
 */
#include "datagen/properties/model_relations.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "datagen/emit.h"

namespace quivane::datagen {
namespace {

std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

const char* field_name(model_field f) {
  switch (f) {
    case model_field::theta: return "theta";
    case model_field::beta: return "beta";
    case model_field::pcoef: return "pcoef";
  }
  return "";
}

// Copies the field out as a vector whose length comes from the facts: d for theta, d + 1 for beta,
// which includes the constant beta(0), and n for pcoef.
std::vector<double> values_of(model_field field, const model_data& m) {
  const model_facts& f = *m.facts;
  switch (field) {
    case model_field::theta: return {m.data->theta, m.data->theta + f.d};
    case model_field::beta: return {m.data->beta, m.data->beta + f.d + 1};
    case model_field::pcoef: return {m.data->pcoef, m.data->pcoef + f.n};
  }
  return {};
}

// Returns the first model of that name, or null. The pointer refers into the caller's vector and
// is valid only while that vector is unchanged.
const model_data* find(const std::vector<model_data>& models, const std::string& name) {
  for (const model_data& m : models)
    if (m.facts->name == name) return &m;
  return nullptr;
}

std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ",") + n;
  return out;
}

// The first model of the group is the reference for all the others, so a difference is always
// reported against it. A group of one passes as long as its model is found.
class field_equal_relation final : public model_relation {
 public:
  field_equal_relation(model_field field, std::vector<std::string> group, strength tag, std::string source)
      : model_relation(tag, std::move(source)), field_(field), group_(std::move(group)) {}
  property_result check(const std::vector<model_data>& models) const override {
    const std::string name = "relation." + std::string(field_name(field_)) + "_equal." + joined(group_);
    std::vector<double> first;
    for (const std::string& g : group_) {
      const model_data* m = find(models, g);
      // The free function needs its full name, because inside the class a plain check means the
      // member.
      if (!m) return quivane::datagen::check(name, tag(), false, g + " has no data");
      const std::vector<double> v = values_of(field_, *m);
      if (first.empty()) {
        first = v;
        continue;
      }
      // Must come before the loop, which indexes both vectors up to the size of this one.
      if (v.size() != first.size()) return quivane::datagen::check(name, tag(), false, g + " differs in size");
      // Elements are numbered from 1 in the message whatever the field, so element 1 of beta is
      // beta(0).
      for (std::size_t i = 0; i < v.size(); ++i)
        if (bits(v[i]) != bits(first[i]))
          return quivane::datagen::check(name, tag(), false,
                                         g + " differs at element " + std::to_string(i + 1) + ": " + shortest_decimal(v[i]) +
                                             " against " + shortest_decimal(first[i]));
    }
    return quivane::datagen::check(name, tag(), true, "equal bit for bit in " + std::to_string(group_.size()) + " models");
  }

 private:
  model_field field_;
  std::vector<std::string> group_;
};

class no_shared_weight_relation final : public model_relation {
 public:
  no_shared_weight_relation(std::vector<std::string> group, strength tag, std::string source)
      : model_relation(tag, std::move(source)), group_(std::move(group)) {}
  property_result check(const std::vector<model_data>& models) const override {
    const std::string name = "relation.no_shared_weight." + joined(group_);
    // Maps the bits of each weight to the first model of the group that holds it.
    std::map<std::uint64_t, std::string> owner;
    int shared = 0;
    std::string first;
    for (const std::string& g : group_) {
      const model_data* m = find(models, g);
      if (!m) return quivane::datagen::check(name, tag(), false, g + " has no data");
      // Reduces a model's weights to distinct values first, so that a value repeated inside one
      // model does not count as shared. A model named twice in the group would, however, share
      // every weight with itself.
      std::map<std::uint64_t, bool> own;
      for (double v : values_of(model_field::pcoef, *m)) own[bits(v)] = true;
      for (const auto& [b, unused] : own) {
        // An existing entry is left alone, so the first owner stays. A weight held by A, B and C
        // is counted twice, once for B and once for C, and both are set against A.
        const auto [it, fresh] = owner.emplace(b, g);
        if (!fresh) {
          // Only the first clash is described. The map is ordered by bits, so it need not be the
          // weight with the lowest index.
          if (shared++ == 0) first = shortest_decimal(std::bit_cast<double>(b)) + " in " + it->second + " and " + g;
        }
      }
    }
    return quivane::datagen::check(name, tag(), shared == 0,
                                   std::to_string(shared) + " weights shared" + (shared ? ", first " + first : ""));
  }

 private:
  std::vector<std::string> group_;
};

// The double of 1000 V written to 15 significant digits. 1000 V is exact in long double
// (63 bits at most), and printf rounds its exact value to the digits asked.
double thousand_times_15(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.14Le", static_cast<long double>(v) * 1000.0L);
  return std::strtod(text, nullptr);
}

// The relation has a direction: the values of the first model are compared with the scaled values
// of the base model, never the reverse.
class thousand_times_relation final : public model_relation {
 public:
  thousand_times_relation(model_field field, std::string of, std::string base, strength tag, std::string source)
      : model_relation(tag, std::move(source)), field_(field), of_(std::move(of)), base_(std::move(base)) {}
  property_result check(const std::vector<model_data>& models) const override {
    const std::string name = "relation." + of_ + "." + field_name(field_) + "_thousand_times." + base_;
    const model_data* a = find(models, of_);
    const model_data* b = find(models, base_);
    if (!a || !b) return quivane::datagen::check(name, tag(), false, "a model has no data");
    const std::vector<double> va = values_of(field_, *a), vb = values_of(field_, *b);
    if (va.size() != vb.size()) return quivane::datagen::check(name, tag(), false, "sizes differ");
    for (std::size_t i = 0; i < va.size(); ++i)
      if (bits(va[i]) != bits(thousand_times_15(vb[i])))
        return quivane::datagen::check(name, tag(), false,
                                       "element " + std::to_string(i + 1) + ": " + shortest_decimal(va[i]) +
                                           ", want " + shortest_decimal(thousand_times_15(vb[i])));
    return quivane::datagen::check(name, tag(), true, std::to_string(va.size()) + " values as stated");
  }

 private:
  model_field field_;
  std::string of_, base_;
};

}  // namespace

// The order of the group matters: its first name is the reference, and the names appear in that
// order in the result.
std::shared_ptr<const model_relation> field_equal(model_field field, std::vector<std::string> group, strength tag,
                                                  std::string source) {
  return std::make_shared<field_equal_relation>(field, std::move(group), tag, std::move(source));
}

std::shared_ptr<const model_relation> no_shared_weight(std::vector<std::string> group, strength tag,
                                                       std::string source) {
  return std::make_shared<no_shared_weight_relation>(std::move(group), tag, std::move(source));
}

std::shared_ptr<const model_relation> thousand_times(model_field field, std::string of, std::string base, strength tag,
                                                     std::string source) {
  return std::make_shared<thousand_times_relation>(field, std::move(of), std::move(base), tag, std::move(source));
}

// Gives one result per relation, in the order of the relations, and goes on after a failure.
property_report check_relations(const model_relations& relations, const std::vector<model_data>& models) {
  property_report out;
  for (const auto& r : relations) out.push_back(r->check(models));
  return out;
}

}  // namespace quivane::datagen
