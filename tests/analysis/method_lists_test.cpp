/*
 * Checks the tables that map a method group to its lists and a list to its items. Each item has a
 * numeric code and may also name a criterion or a further list that it opens. The tests follow the
 * lookups from group to list to item, so a list name without a table is caught.
 */
#include "core/analysis/method_lists.h"

#include <gtest/gtest.h>

#include <string>

#include "core/sim/solve_dispatcher.h"

namespace zarvex {
namespace {

std::vector<int> Codes(std::string_view list) {
  const MethodList* found = FindMethodList(list);
  std::vector<int> codes;
  // An unknown list gives an empty vector, so a missing table shows up as a failed comparison
  // instead of a null dereference.
  if (found == nullptr) return codes;
  for (const MethodItem& item : found->items)
    codes.push_back(item.code);
  return codes;
}

TEST(MethodListsTest, EveryGroupShowsAtLeastOneKnownList) {
  for (const std::string_view group :
       {analysis_method::kCharacter, analysis_method::kStability, analysis_method::kQuality,
        analysis_method::kRoot, analysis_method::kOptMaxAw, analysis_method::kOther,
        analysis_method::kSynthesis}) {
    const std::vector<std::string_view> lists = ListsOfGroup(group);
    ASSERT_FALSE(lists.empty()) << group;
    for (const std::string_view list : lists)
      EXPECT_NE(FindMethodList(list), nullptr) << list;
  }
  // A name that is no group gives no lists and is not an error.
  EXPECT_TRUE(ListsOfGroup(" ").empty());
}

TEST(MethodListsTest, ItemsCarryTheirCodes) {
  EXPECT_EQ(Codes(method_list::kCharacter), (std::vector<int>{51, 52, 53, 54, 55, 56}));
  // Codes are not unique: 27 occurs three times here, and 51 is also in the character list, so a
  // code alone does not identify an item.
  EXPECT_EQ(Codes(method_list::kStability), (std::vector<int>{27, 102, 51, 27, 60, 27}));
  EXPECT_EQ(Codes(method_list::kRoots), (std::vector<int>{41, 42, 43, 44, 45}));
  EXPECT_EQ(Codes(method_list::kSynthesis), (std::vector<int>{311, 331, 341}));
  EXPECT_EQ(Codes(method_list::kRootsDisplay), (std::vector<int>{103, 104, 105}));
  EXPECT_EQ(Codes(method_list::kFunctional), (std::vector<int>{106, 107, 108}));
  EXPECT_EQ(Codes(method_list::kRegulators), (std::vector<int>{1979, 1980, 1981}));
  EXPECT_EQ(Codes(method_list::kQuality), (std::vector<int>{101}));
  EXPECT_EQ(Codes(method_list::kOther), (std::vector<int>{82}));
  EXPECT_EQ(Codes(method_list::kHarmonic), (std::vector<int>{41, 42}));
}

TEST(MethodListsTest, TheThreeCriteriaRunAtOnceAndTheAnimationBringsItsDisplays) {
  const MethodList* stability = FindMethodList(method_list::kStability);
  ASSERT_NE(stability, nullptr);
  // Items 0, 3 and 5 are the ones sharing code 27; the criterion tells them apart.
  EXPECT_EQ(stability->items[0].criterion, ImmediateCriterion::kRouth);
  EXPECT_EQ(stability->items[3].criterion, ImmediateCriterion::kMikhailov);
  EXPECT_EQ(stability->items[5].criterion, ImmediateCriterion::kDDecomposition);
  EXPECT_FALSE(stability->items[1].criterion.has_value());
  const MethodList* synthesis = FindMethodList(method_list::kSynthesis);
  ASSERT_NE(synthesis, nullptr);
  // An item that opens nothing holds an empty name.
  EXPECT_EQ(synthesis->items[0].opens, method_list::kRootsDisplay);
  EXPECT_EQ(synthesis->items[1].opens, method_list::kFunctional);
  EXPECT_TRUE(synthesis->items[2].opens.empty());
}

}  // namespace
}  // namespace zarvex
