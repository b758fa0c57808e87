/*
 * Holds the fixed contents of the method window's lists and the lookups over them. Item arrays are
 * tied to control names in one table, which is searched by name, while a group name leads to the
 * lists that open for it. The tables are constexpr with static storage, so the spans and pointers
 * handed out stay valid for the whole run.
 */
#include "core/analysis/method_lists.h"

#include "core/analysis/analysis_methods.h"
#include "core/sim/solve_dispatcher.h"

namespace zarvex {
namespace {

using C = ImmediateCriterion;
namespace list = method_list;

constexpr int kOptMaxAwCode = static_cast<int>(SolveCode::kOptimiseMaxA);

// clang-format off
constexpr MethodItem kCharacter[] = {
    {"W(jw)", 51, {}, {}}, {"A(w)", 52, {}, {}}, {"20Lg(A)", 53, {}, {}},
    {"Fi(w)", 54, {}, {}}, {"Re", 55, {}, {}},   {"Im", 56, {}, {}},
};
// Items with a criterion run it at once and carry kNoFurther as their code; the others leave the
// criterion empty and choose by code. Code 51 also stands for W(jw) in kCharacter, so a code must
// be read together with its group.
constexpr MethodItem kStability[] = {
    {"Rauth method", method_code::kNoFurther, C::kRouth, {}},
    {"Gurvitz method", method_code::kHurwitz, {}, {}},
    {"Nykvist method", 51, {}, {}},
    {"Mikhailov method", method_code::kNoFurther, C::kMikhailov, {}},
    {"Modif Godograf Popova", method_code::kPopovGodograph, {}, {}},
    {"D - Composition", method_code::kNoFurther, C::kDDecomposition, {}},
};
constexpr MethodItem kQuality[] = {{"Error coeficients", method_code::kErrorCoefficients, {}, {}}};
constexpr MethodItem kRegulators[] = {
    {"P      -regulator", 1979, {}, {}},
    {"PI     -regulator", 1980, {}, {}},
    {"PID  -regulator", 1981, {}, {}},
};
constexpr MethodItem kOther[] = {{"Coefficients by roots", method_code::kCoefficientsByRoots, {}, {}}};
// The first two items name a further list in `opens`, whose codes complete the choice: 331, for
// example, brings up the items 106 to 108. The last item needs no second list.
constexpr MethodItem kSynthesis[] = {
    {"Roots animation", method_code::kRootsAnimation, {}, list::kRootsDisplay},
    {"Square integral estimation", 331, {}, list::kFunctional},
    {"Sintez of the regulator", 341, {}, {}},
};
// ListsOfGroup does not return this list or kFunctional; they come up through the `opens` of the
// kSynthesis items.
constexpr MethodItem kRootsDisplay[] = {
    {"Full page of roots", 103, {}, {}},
    {"Roots \"one by one\"", 104, {}, {}},
    {"Roots with overlaying", 105, {}, {}},
};
constexpr MethodItem kFunctional[] = {
    {"Coeff.of I -> min using Coeff(D(s))", 106, {}, {}},
    {"Coeff.of I -> min using Roots(D(s))", 107, {}, {}},
    {"Coeff.of I -> min using Curr.(D(s))", 108, {}, {}},
};
constexpr MethodItem kRoots[] = {
    {"Chislitel", 41, {}, {}},
    {"Znamenatel", 42, {}, {}},
    {"Roots field chislitel", 43, {}, {}},
    {"Roots field znamenatel", 44, {}, {}},
    {"Roots field c & z simultaneously", 45, {}, {}},
};
// Codes 41 and 42 occur in kRoots too, with other meanings, so the code alone does not identify an
// item.
constexpr MethodItem kHarmonic[] = {{"W( +s+ )", 41, {}, {}}, {"A  ( +s+ )", 42, {}, {}}};
// The optimisation of max A(w) has no list of its own in the window; one item starts it, so the
// group can be reached at all.
constexpr MethodItem kOptMaxAw[] = {{"Optim Max A(w)", kOptMaxAwCode, {}, {}}};

// Pairs each control name with its items. A span takes its length from the array, so a new item
// needs no change here, but a new list needs its own row or FindMethodList returns null for it.
constexpr MethodList kLists[] = {
    {list::kCharacter, kCharacter},   {list::kStability, kStability},
    {list::kQuality, kQuality},       {list::kRegulators, kRegulators},
    {list::kOther, kOther},           {list::kOptMaxAw, kOptMaxAw},
    {list::kSynthesis, kSynthesis},   {list::kRootsDisplay, kRootsDisplay},
    {list::kFunctional, kFunctional}, {list::kRoots, kRoots},
    {list::kHarmonic, kHarmonic},
};
// clang-format on

}  // namespace

std::span<const MethodList> MethodLists() {
  return kLists;
}

const MethodList* FindMethodList(std::string_view name) {
  // Inside the loop `list` is the table row and hides the namespace alias of that name. The
  // reference matters: the address returned must be that of the row in the table, not of a copy.
  for (const MethodList& list : kLists) {
    if (list.name == name) return &list;
  }
  return nullptr;
}

std::vector<std::string_view> ListsOfGroup(std::string_view group) {
  if (group == analysis_method::kCharacter) return {list::kCharacter};
  if (group == analysis_method::kStability) return {list::kStability};
  if (group == analysis_method::kQuality) return {list::kQuality};
  if (group == analysis_method::kRoot) return {list::kRoots};
  if (group == analysis_method::kOptMaxAw) return {list::kOptMaxAw};
  // The one group that opens two lists, regulators first.
  if (group == analysis_method::kOther) return {list::kRegulators, list::kOther};
  if (group == analysis_method::kSynthesis) return {list::kSynthesis};
  return {};
}

}  // namespace zarvex
