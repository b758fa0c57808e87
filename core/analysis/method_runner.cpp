/*
 * Stores methods in three separate maps, keyed by group and code, by criterion and by scheme
 * command, and hands out pointers to the stored entries. Registering a key again replaces its
 * earlier method.
 */
#include "core/analysis/method_runner.h"

namespace zarvex {

void MethodRegistry::Register(std::string_view group, int code, AnalysisMethod method) {
  methods_[{std::string(group), code}] = std::move(method);
}

void MethodRegistry::Register(ImmediateCriterion criterion, AnalysisMethod method) {
  criteria_[criterion] = std::move(method);
}

void MethodRegistry::Register(SchemeCommand command, SchemeMethod method) {
  commands_[command] = std::move(method);
}

const SchemeMethod* MethodRegistry::Find(SchemeCommand command) const {
  const auto it = commands_.find(command);
  // An entry holding an empty method is reported as absent, so one null check is enough for the
  // caller.
  return it != commands_.end() && it->second ? &it->second : nullptr;
}

const AnalysisMethod* MethodRegistry::Find(std::string_view group, int code) const {
  // The exact code goes first, so it overrides the group's kAnyCode entry; an exact entry that is
  // empty falls through to that one.
  for (const int key : {code, method_code::kAnyCode}) {
    const auto it = methods_.find(std::pair<std::string, int>(group, key));
    if (it != methods_.end() && it->second) return &it->second;
  }
  return nullptr;
}

const AnalysisMethod* MethodRegistry::Find(ImmediateCriterion criterion) const {
  const auto it = criteria_.find(criterion);
  return it != criteria_.end() && it->second ? &it->second : nullptr;
}

}  // namespace zarvex
