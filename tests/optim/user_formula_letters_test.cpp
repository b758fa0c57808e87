/*
 * Checks how a user formula names its parameters: by letters from a to k without e, listed in a
 * grid under a head row.
 */
#include <gtest/gtest.h>

#include "core/optim/user_formula.h"

namespace zarvex::testing {
namespace {

TEST(UserFormulaLettersTest, SkipE) {
  const std::vector<std::string> expected{"a", "b", "c", "d", "f", "g", "h", "i", "j", "k"};
  // Letters count from 1 and the vector from 0, so i = 5 must give expected[4], "f".
  for (int i = 1; i <= 10; ++i)
    EXPECT_EQ(FormulaLetter(i), expected[static_cast<std::size_t>(i) - 1]);
}

TEST(UserFormulaLettersTest, TheGridHasAHeadRowAndOneRowPerParameter) {
  const auto rows = UserCriterionRows({"K5", "T12"});
  ASSERT_EQ(rows.size(), 3U);
  EXPECT_EQ(rows[0], std::make_pair(std::string("Var"), std::string("Parameter")));
  EXPECT_EQ(rows[2], std::make_pair(std::string("b"), std::string("T12")));
}

}  // namespace
}  // namespace zarvex::testing
