/*
 * Compares the models that share one sample set and returns two findings in one report. The first
 * asks that the models point at the set's own table, the second that no weight value turns up in
 * two of them. An empty model list gives an empty report.
 */
#include "datagen/properties/model_set_relations.h"

#include <bit>
#include <cstdint>
#include <map>

namespace quivane::datagen {

property_report check_model_relations(const std::string& name, const double* set,
                                      const std::vector<model_entry>& models) {
  property_report out;
  if (models.empty()) return out;
  std::string apart;
  // Compared by address, so a copy with equal values is still listed as apart.
  for (const model_entry& m : models)
    if (m.committed->s != set) apart += " " + m.facts().name;
  out.push_back(check("set " + name + ".models.same_points", strength::binding, apart.empty(),
                      apart.empty() ? std::to_string(models.size()) + " models hold the set's own table"
                                    : "not the set's table:" + apart));
  // Each weight's bits against the first model that holds them.
  std::map<std::uint64_t, std::string> first;
  int shared = 0;
  std::string example;
  for (const model_entry& m : models) {
    const model_facts& f = m.facts();
    // Without this, a value repeated inside one model would meet its own entry in first and count
    // as shared.
    std::map<std::uint64_t, bool> own;
    for (int i = 0; i < f.n; ++i) {
      const std::uint64_t bits = std::bit_cast<std::uint64_t>(m.committed->pcoef[i]);
      if (own.count(bits)) continue;
      own[bits] = true;
      // emplace keeps the earlier entry, so at->second names the first holder. One value in three
      // models adds 2 to shared.
      const auto [at, fresh] = first.emplace(bits, f.name);
      if (fresh) continue;
      ++shared;
      if (example.empty()) example = "; pcoef(" + std::to_string(i + 1) + ") of " + f.name + " also in " + at->second;
    }
  }
  out.push_back(check("set " + name + ".models.own_weights", strength::target, shared == 0,
                      std::to_string(shared) + " weight values in more than one model" + example));
  return out;
}

}  // namespace quivane::datagen
