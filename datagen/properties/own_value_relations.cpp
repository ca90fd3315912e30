/*
 * Compares values between models, by bit pattern and not by numeric equality. One relation asks
 * that whole fields differ, one that chosen values do not occur in other models, and one that a
 * value is the most frequent of a field in the listed models. They look models up by name with
 * find and read fields through values_of, so the comparing code is the same for arrays and single
 * numbers. A named model without data makes the relation fail instead of being passed over.
 */
#include "datagen/properties/own_value_relations.h"

#include <bit>
#include <cstdint>
#include <map>
#include <set>

#include "datagen/emit.h"

namespace quivane::datagen {
namespace {

const char* field_name(own_field f) {
  switch (f) {
    case own_field::theta: return "theta";
    case own_field::beta: return "beta";
    case own_field::pcoef: return "pcoef";
    case own_field::offset: return "offset";
    case own_field::sigmasqr: return "sigmasqr";
  }
  return "";
}

// Returns a copy whose length follows the field: d for theta, d + 1 for beta, n for pcoef, and 1
// for offset and sigmasqr.
std::vector<double> values_of(own_field field, const model_data& m) {
  const model_facts& f = *m.facts;
  switch (field) {
    case own_field::theta: return {m.data->theta, m.data->theta + f.d};
    case own_field::beta: return {m.data->beta, m.data->beta + f.d + 1};
    case own_field::pcoef: return {m.data->pcoef, m.data->pcoef + f.n};
    case own_field::offset: return {m.data->offset};
    case own_field::sigmasqr: return {m.data->sigmasqr};
  }
  return {};
}

// Lists of different length count as different. By bits, 0.0 and -0.0 differ, while a NaN equals
// one with the same bits.
bool same_bits(const std::vector<double>& a, const std::vector<double>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::bit_cast<std::uint64_t>(a[i]) != std::bit_cast<std::uint64_t>(b[i])) return false;
  return true;
}

// The result points into models and is valid as long as that vector is unchanged. Null means that
// no entry has the name.
const model_data* find(const std::vector<model_data>& models, const std::string& name) {
  for (const model_data& m : models)
    if (m.facts->name == name) return &m;
  return nullptr;
}

std::string fields_text(const std::vector<own_field>& fields) {
  std::string out;
  for (own_field f : fields) {
    if (!out.empty()) out += ',';
    out += field_name(f);
  }
  return out;
}

// Holds when none of the listed fields equals, as a whole, the same field of another listed model.
class tables_differ_relation final : public model_relation {
 public:
  tables_differ_relation(std::string of, std::vector<own_field> fields, std::vector<std::string> others, strength tag,
                         std::string source)
      : model_relation(tag, std::move(source)), of_(std::move(of)), fields_(std::move(fields)),
        others_(std::move(others)) {}
  property_result check(const std::vector<model_data>& models) const override {
    const std::string name = "relation." + of_ + "." + fields_text(fields_) + "_own";
    const model_data* own = find(models, of_);
    if (!own) return quivane::datagen::check(name, tag(), false, of_ + " has no data");
    int compared = 0;
    for (const std::string& other : others_) {
      // The list may include the model itself, which would otherwise always be found equal. It is
      // not counted in compared either.
      if (other == of_) continue;
      const model_data* m = find(models, other);
      if (!m) return quivane::datagen::check(name, tag(), false, other + " has no data");
      ++compared;
      // The fields are judged one by one: an equal theta fails the relation even if beta differs.
      // A field passes as soon as one element differs.
      for (own_field f : fields_)
        if (same_bits(values_of(f, *own), values_of(f, *m)))
          return quivane::datagen::check(name, tag(), false, std::string(field_name(f)) + " equal to " + other + "'s");
    }
    return quivane::datagen::check(name, tag(), true, "differ from those of " + std::to_string(compared) + " models");
  }

 private:
  std::string of_;
  std::vector<own_field> fields_;
  std::vector<std::string> others_;
};

// Stricter than a comparison of whole tables: one shared value is enough to fail, wherever it
// stands in the other model's fields.
class values_not_elsewhere_relation final : public model_relation {
 public:
  values_not_elsewhere_relation(std::string of, own_field field, std::vector<int> indices, std::vector<own_field> among,
                                std::vector<std::string> others, strength tag, std::string source)
      : model_relation(tag, std::move(source)), of_(std::move(of)), field_(field), indices_(std::move(indices)),
        among_(std::move(among)), others_(std::move(others)) {}
  property_result check(const std::vector<model_data>& models) const override {
    const std::string name = "relation." + of_ + "." + field_name(field_) + "_values_not_in." + fields_text(among_);
    const model_data* own = find(models, of_);
    if (!own) return quivane::datagen::check(name, tag(), false, of_ + " has no data");
    const std::vector<double> all = values_of(field_, *own);
    std::set<std::uint64_t> mine;
    // No indices means the whole field; the loop after it then has nothing to do.
    if (indices_.empty())
      for (double v : all) mine.insert(std::bit_cast<std::uint64_t>(v));
    for (int i : indices_) {
      // Indices are 1-based in the stored array, so element 1 of beta is beta[0], and offset has
      // just element 1.
      if (i < 1 || i > static_cast<int>(all.size()))
        return quivane::datagen::check(name, tag(), false, "no element " + std::to_string(i));
      mine.insert(std::bit_cast<std::uint64_t>(all[static_cast<std::size_t>(i - 1)]));
    }
    int found = 0;
    std::string first;
    for (const std::string& other : others_) {
      if (other == of_) continue;
      const model_data* m = find(models, other);
      if (!m) return quivane::datagen::check(name, tag(), false, other + " has no data");
      // The fields searched need not include field_, so a theta value can be looked for among
      // weights. The counter moves on only after a match, and its old value 0 marks the one to
      // quote. A value that occurs three times elsewhere adds 3.
      for (own_field f : among_)
        for (double v : values_of(f, *m))
          if (mine.count(std::bit_cast<std::uint64_t>(v)) != 0 && found++ == 0)
            first = shortest_decimal(v) + " in " + other + "'s " + field_name(f);
    }
    return quivane::datagen::check(name, tag(), found == 0,
                                   std::to_string(found) + " values found elsewhere" + (found ? ", first " + first : ""));
  }

 private:
  std::string of_;
  own_field field_;
  // Empty stands for all elements of field_.
  std::vector<int> indices_;
  std::vector<own_field> among_;
  std::vector<std::string> others_;
};

class most_frequent_relation final : public model_relation {
 public:
  most_frequent_relation(own_field field, double value, std::vector<std::string> models, strength tag,
                         std::string source)
      : model_relation(tag, std::move(source)), field_(field), value_(value), models_(std::move(models)) {}
  property_result check(const std::vector<model_data>& models) const override {
    const std::string name = std::string("relation.") + field_name(field_) + ".most_frequent_" + shortest_decimal(value_);
    const std::uint64_t want = std::bit_cast<std::uint64_t>(value_);
    int held = 0;
    std::string first;
    for (const std::string& of : models_) {
      const model_data* m = find(models, of);
      if (!m) return quivane::datagen::check(name, tag(), false, of + " has no data");
      std::map<std::uint64_t, int> counts;
      for (double v : values_of(field_, *m)) ++counts[std::bit_cast<std::uint64_t>(v)];
      // Looking up an absent value adds it with count 0, so own > 0 must be asked separately. The
      // loop below skips that entry.
      const int own = counts[want];
      bool most = own > 0;
      // A tie is not enough: with 4 occurrences of the value and 4 of another, the value is not
      // the most frequent.
      for (const auto& [bits, count] : counts)
        if (bits != want && count >= own) most = false;
      if (most)
        ++held;
      else if (first.empty())
        first = ", first not in " + of + " (" + std::to_string(own) + " times)";
    }
    // All listed models must agree. The detail gives how many did and names the first that did
    // not, with its count.
    return quivane::datagen::check(name, tag(), held == static_cast<int>(models_.size()),
                                   "most frequent in " + std::to_string(held) + " of " +
                                       std::to_string(models_.size()) + " models" + first);
  }

 private:
  own_field field_;
  double value_;
  std::vector<std::string> models_;
};

}  // namespace

std::shared_ptr<const model_relation> most_frequent_everywhere(own_field field, double value,
                                                              std::vector<std::string> models, strength tag,
                                                              std::string source) {
  return std::make_shared<most_frequent_relation>(field, value, std::move(models), tag, std::move(source));
}

std::shared_ptr<const model_relation> tables_differ(std::string of, std::vector<own_field> fields,
                                                    std::vector<std::string> others, strength tag,
                                                    std::string source) {
  return std::make_shared<tables_differ_relation>(std::move(of), std::move(fields), std::move(others), tag,
                                                  std::move(source));
}

// Here others are the models searched and among the fields searched in them; of and field say
// whose values are looked for.
std::shared_ptr<const model_relation> values_not_elsewhere(std::string of, own_field field, std::vector<int> indices,
                                                           std::vector<own_field> among,
                                                           std::vector<std::string> others, strength tag,
                                                           std::string source) {
  return std::make_shared<values_not_elsewhere_relation>(std::move(of), field, std::move(indices), std::move(among),
                                                         std::move(others), tag, std::move(source));
}

}  // namespace quivane::datagen
