// A model statement whose check is one function of the model's data: its name, the stated
// values as text, and the judge that measures them. The small statement kinds build on it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "datagen/base/facts_text.h"
#include "datagen/base/model_facts.h"
#include "datagen/base/model_statement.h"

namespace quivane::datagen {

struct judged {
  bool held = false;
  std::string detail;
};

class judged_statement final : public model_statement {
 public:
  using judge_of = std::function<judged(const model_view& v)>;
  judged_statement(std::string name, std::string text, judge_of judge, strength tag, std::string source)
      : model_statement(tag, std::move(source)), name_(std::move(name)), text_(std::move(text)),
        judge_(std::move(judge)) {}

  std::string name() const override { return name_; }
  std::string text() const override { return name_ + " " + text_ + " " + tag_text(tag()) + "\n"; }
  property_result check(const model_view& v) const override {
    const judged r = judge_(v);
    return quivane::datagen::check(v.facts.name + "." + name_, tag(), r.held, r.detail);
  }

 private:
  std::string name_, text_;
  judge_of judge_;
};

inline std::shared_ptr<const model_statement> judged_by(std::string name, std::string text,
                                                        judged_statement::judge_of judge, strength tag,
                                                        std::string source) {
  return std::make_shared<judged_statement>(std::move(name), std::move(text), std::move(judge), tag,
                                            std::move(source));
}

}  // namespace quivane::datagen
