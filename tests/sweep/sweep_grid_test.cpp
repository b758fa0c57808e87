/*
 * Checks how a sweep range becomes a list of values and how several lists become a grid of points.
 * SweepRangeError is the gate: it names what is wrong with a range or returns nothing, and
 * SweepValues then spaces the values evenly or by a constant factor, rounded to the 6-byte real a
 * parameter stores.
 */
#include "core/sweep/sweep_grid.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/numeric/real6.h"

namespace zarvex {
namespace {

struct ValuesCase {
  const char* what;
  SweepRange range;
  bool logarithmic;
  std::vector<double> expected;  // before the 6-byte rounding
};

TEST(SweepGridTest, ValuesRunFromFromToToBothEndsIncluded) {
  // Linear spacing is (to - from) / (count - 1): 2 / 4 = 0.5 in the first case. Logarithmic
  // spacing multiplies by the (count - 1)th root of to / from: the cube root of 1000 is 10, the
  // square root of 16 is 4.
  const ValuesCase cases[] = {
      {"linear", {1, 3, 5}, false, {1, 1.5, 2, 2.5, 3}},
      {"falling", {2, -2, 3}, false, {2, 0, -2}},
      {"one value", {7, 7, 1}, false, {7}},
      {"three decades", {0.01, 10, 4}, true, {0.01, 0.1, 1, 10}},
      {"a factor of 4 in three", {1, 16, 3}, true, {1, 4, 16}},
  };
  for (const ValuesCase& c : cases) {
    const std::vector<double> values = SweepValues(c.range, c.logarithmic);
    ASSERT_EQ(values.size(), c.expected.size()) << c.what;
    for (std::size_t i = 0; i < values.size(); ++i) {
      // Compared exactly, since both sides went through the same rounding.
      EXPECT_EQ(values[i], Real6(c.expected[i]).Value()) << c.what << " value " << i;
    }
  }
}

TEST(SweepGridTest, EveryValueIsOneAParameterHolds) {
  // Rounding a value again must not change it, so the value listed is the one the block really
  // runs with.
  for (const double v : SweepValues({0.1, 0.7, 7}, false))
    EXPECT_EQ(v, Real6(v).Value());
}

TEST(SweepGridTest, BadRangesAreNamed) {
  struct Case {
    const char* what;
    SweepRange range;
    bool logarithmic;
    const char* inMessage;
  };
  // A count of 1 leaves no room for two different ends. A logarithmic range needs both ends above
  // 0, and 1e39 is larger than a 6-byte real can hold.
  const Case cases[] = {
      {"no values", {1, 2, 0}, false, "COUNT must be at least 1"},
      {"too many", {1, 2, kMaxSweepCount + 1}, false, "COUNT must be at most"},
      {"one value of two ends", {1, 2, 1}, false, "FROM and TO must be equal"},
      {"log through zero", {0, 10, 3}, true, "above 0"},
      {"log of negatives", {-10, -1, 3}, true, "above 0"},
      {"not finite", {1, INFINITY, 3}, false, "TO"},
      {"beyond the 6-byte real", {-1e39, 1, 3}, false, "FROM"},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> why = SweepRangeError(c.range, c.logarithmic);
    ASSERT_TRUE(why.has_value()) << c.what;
    EXPECT_NE(why->find(c.inMessage), std::string::npos) << c.what << ": " << *why;
  }
  EXPECT_FALSE(SweepRangeError({-1, 1, 2}, false));
  // Equal ends with one value are valid, on a logarithmic axis too.
  EXPECT_FALSE(SweepRangeError({5, 5, 1}, true));
}

TEST(SweepGridTest, TheFirstAxisVariesSlowest) {
  // Two values by three give 6 points; the last axis changes from one point to the next.
  const std::vector<std::vector<double>> grid = SweepGrid({{1, 2}, {10, 20, 30}});
  const std::vector<std::vector<double>> expected = {{1, 10}, {1, 20}, {1, 30},
                                                     {2, 10}, {2, 20}, {2, 30}};
  EXPECT_EQ(grid, expected);
  EXPECT_EQ(SweepGrid({{4, 5}}), (std::vector<std::vector<double>>{{4}, {5}}));
}

}  // namespace
}  // namespace zarvex
