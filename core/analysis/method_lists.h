#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/analysis/method_runner.h"

namespace zarvex {

// One item of a method list: its text, the code it chooses, the criterion it runs at once (then
// going on as code 27), and the list it brings up beside its own (the displays of a method that
// waits for further codes).
struct MethodItem {
  std::string_view text;
  int code = method_code::kNoFurther;
  std::optional<ImmediateCriterion> criterion;
  std::string_view opens;
};

// A list of the method window by its control name, with the items it starts with.
struct MethodList {
  std::string_view name;
  std::span<const MethodItem> items;
};

namespace method_list {
inline constexpr std::string_view kCharacter = "ListBoxCharacter";
inline constexpr std::string_view kStability = "ListBoxStability";
inline constexpr std::string_view kQuality = "ListBoxQuality";
inline constexpr std::string_view kRegulators = "ListBoxarmidis";
inline constexpr std::string_view kOther = "ListBoxOther";
inline constexpr std::string_view kSynthesis = "ListBoxSintez";
inline constexpr std::string_view kRootsDisplay = "ListBoxLevel3";
inline constexpr std::string_view kFunctional = "ListBoxLev3Key";
inline constexpr std::string_view kRoots = "ListBoxRoot";
inline constexpr std::string_view kHarmonic = "ListBoxGarmon";
inline constexpr std::string_view kOptMaxAw = "ListBoxOptMaxAw";
}  // namespace method_list

// Every list of the method window, in the order the window lays them out.
std::span<const MethodList> MethodLists();
const MethodList* FindMethodList(std::string_view name);

// The lists a method group shows when the window opens for it; none for an unknown group.
std::vector<std::string_view> ListsOfGroup(std::string_view group);

}  // namespace zarvex
