#include "core/optim/integral_of_square.h"

#include <gtest/gtest.h>

namespace zarvex::testing {
namespace {

struct IntegralCase {
  const char* name;
  std::vector<long double> a;  // lowest power first
  std::vector<long double> b;
  double expected;
};

class IntegralOfSquareTest : public ::testing::TestWithParam<IntegralCase> {};

TEST_P(IntegralOfSquareTest, MatchesTheClosedForm) {
  const IntegralCase& c = GetParam();
  const SquareIntegral i = IntegralOfSquare(MakePolynom(c.a), MakePolynom(c.b));
  ASSERT_TRUE(i.ok);
  EXPECT_NEAR(i.value, c.expected, 1e-9);
}

// First order: B/A = b0/(a1 s + a0) gives b0^2/(2 a0 a1). Second order: (b1^2 a0 + b0^2 a2) /
// (2 a0 a1 a2). Third order: (b2^2 a0 a1 + (b1^2 - 2 b0 b2) a0 a3 + b0^2 a2 a3) /
// (2 a0 a3 (a1 a2 - a0 a3)).
INSTANTIATE_TEST_SUITE_P(
    ClosedForms, IntegralOfSquareTest,
    ::testing::Values(IntegralCase{"first", {2, 4}, {3}, 9.0 / 16.0},
                      IntegralCase{"second", {3, 2, 1}, {1, 1}, (3.0 + 1.0) / (2 * 3 * 2)},
                      IntegralCase{"secondNoConstant", {2, 1, 1}, {0, 1}, 2.0 / (2 * 2 * 1)},
                      // s(s+1)^2 loop error with gain 2/3: (3K + 2) / (2K (2 - K)) = 9/4.
                      IntegralCase{"third", {2.0L / 3.0L, 1, 2, 1}, {1, 2, 1}, 9.0 / 4.0},
                      // A numerator whose degree field is below n - 1 is not shifted.
                      IntegralCase{"lowNumerator", {2, 1, 1}, {1}, 1.0 / (2 * 2 * 1)}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(IntegralOfSquareTest, AnUnstableDenominatorIsNotOk) {
  EXPECT_FALSE(IntegralOfSquare(MakePolynom({1, -1, 1}), MakePolynom({1})).ok);
  EXPECT_FALSE(IntegralOfSquare(MakePolynom({-1, 1}), MakePolynom({1})).ok);
  // a1 a2 - a0 a3 below 0: the third-order loop beyond its critical gain.
  EXPECT_FALSE(IntegralOfSquare(MakePolynom({3, 1, 2, 1}), MakePolynom({1, 2, 1})).ok);
}

TEST(IntegralOfSquareTest, ADenominatorOfDegreeZeroGivesZero) {
  const SquareIntegral i = IntegralOfSquare(MakePolynom({2}), MakePolynom({1}));
  EXPECT_TRUE(i.ok);
  EXPECT_EQ(i.value, 0.0L);
}

TEST(IntegralOfSquareTest, ANumeratorAsHighAsTheDenominatorHasNoFiniteIntegral) {
  EXPECT_FALSE(IntegralOfSquare(MakePolynom({1, 1}), MakePolynom({1, 1})).ok);
}

}  // namespace
}  // namespace zarvex::testing
