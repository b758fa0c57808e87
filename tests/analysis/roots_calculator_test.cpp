/*
 * Parses typed text into an order and coefficients, finds the polynomial's roots and formats them
 * for display. Both ParseOrder and Solve return a variant holding either the result or a message
 * string, so the tests check which alternative is held before reading it. Root checks read the
 * shown text back into numbers and sort them, which makes them independent of the solver's order.
 */
#include "core/analysis/roots_calculator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>

namespace zarvex::roots_calculator {
namespace {

TEST(RootsCalculatorTest, HeadersNumberCoefficientsFromZeroAndRootsFromOne) {
  // A polynomial of order 2 has three coefficients but only two roots, so the two header rows
  // differ in length for the same order.
  EXPECT_EQ(CoefficientHeaders(2), (std::vector<std::string>{"C0", "C1", "C2"}));
  EXPECT_EQ(RootHeaders(3), (std::vector<std::string>{"X1", "X2", "X3"}));
}

TEST(RootsCalculatorTest, TheOrderIsAWholeNumberFromOneTo255) {
  const struct {
    const char* typed;
    // Zero can serve as the marker because it is itself a rejected order.
    int order;  // 0: rejected
  } cases[] = {{"2", 2},   {" 3 ", 3}, {"255", 255}, {"1", 1},   {"0", 0},
               {"256", 0}, {"-1", 0},  {"1.5", 0},   {"abc", 0}, {"", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto parsed = ParseOrder(c.typed);
    if (c.order == 0) {
      ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
      EXPECT_EQ(std::get<std::string>(parsed), kOrderMessage);
    } else {
      ASSERT_TRUE(std::holds_alternative<int>(parsed));
      EXPECT_EQ(std::get<int>(parsed), c.order);
    }
  }
}

struct Root {
  double re;
  double im;
};

std::vector<Root> Solved(const std::vector<std::string>& typed) {
  const auto result = Solve(typed);
  EXPECT_TRUE((std::holds_alternative<std::vector<ShownRoot>>(result)));
  std::vector<Root> roots;
  // The expectation above records a failure but does not stop, so this return keeps std::get from
  // throwing on a message.
  if (!std::holds_alternative<std::vector<ShownRoot>>(result)) return roots;
  for (const ShownRoot& r : std::get<std::vector<ShownRoot>>(result))
    roots.push_back({std::stod(r.re), std::stod(r.im)});
  std::sort(roots.begin(), roots.end(),
            [](const Root& a, const Root& b) { return a.re != b.re ? a.re < b.re : a.im < b.im; });
  return roots;
}

// The grid shows one decimal ("-1.0E+0000"), so the roots read back to 0.05.
TEST(RootsCalculatorTest, RootsOfTypedPolynomials) {
  const struct {
    std::vector<std::string> typed;  // C0 .. Cn
    std::vector<Root> roots;         // ascending by real, then imaginary part
  } cases[] = {
      {{"2", "3", "1"}, {{-2, 0}, {-1, 0}}},             // s^2 + 3s + 2
      {{"1", "0", "1"}, {{0, -1}, {0, 1}}},              // s^2 + 1
      {{"4", "2"}, {{-2, 0}}},                           // 2s + 4
      {{"0", "0", "0", "1"}, {{0, 0}, {0, 0}, {0, 0}}},  // s^3
      {{"-6", "11", "-6", "1"}, {{1, 0}, {2, 0}, {3, 0}}},
      {{"2", "1", "0"}, {{-2, 0}}},  // a zero leading coefficient lowers the degree
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.size());
    const std::vector<Root> got = Solved(c.typed);
    // Asserting the size first keeps the loop from indexing past the expected roots, and it makes
    // repeated roots count separately, as in s^3.
    ASSERT_EQ(got.size(), c.roots.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      // One shown decimal is off by at most 0.05 for values below 10; the extra 0.001 absorbs
      // floating-point error.
      EXPECT_NEAR(got[i].re, c.roots[i].re, 0.051) << i;
      EXPECT_NEAR(got[i].im, c.roots[i].im, 0.051) << i;
    }
  }
}

TEST(RootsCalculatorTest, RootsAreWrittenInTheExponentialLayout) {
  const auto result = Solve({"4", "2"});
  ASSERT_TRUE((std::holds_alternative<std::vector<ShownRoot>>(result)));
  const auto& roots = std::get<std::vector<ShownRoot>>(result);
  ASSERT_EQ(roots.size(), 1u);
  EXPECT_EQ(roots[0].re, "-2.0E+0000");
  // A non-negative number has a blank where the minus would stand, so both texts have the same
  // width.
  EXPECT_EQ(roots[0].im, " 0.0E+0000");
}

TEST(RootsCalculatorTest, ACoefficientThatIsNotANumberIsNamed) {
  const auto result = Solve({"1", "1x", "1"});
  ASSERT_TRUE(std::holds_alternative<std::string>(result));
  // The message quotes the text as typed, so the user can find the bad entry.
  EXPECT_EQ(std::get<std::string>(result), "'1x' is not a valid floating point value");
}

TEST(RootsCalculatorTest, AConstantHasNoRoots) {
  // Zero leading coefficients are dropped, so "5", "0" is the constant 5. That and the zero
  // polynomial both give a message instead of an empty root list.
  for (const std::vector<std::string>& typed :
       {std::vector<std::string>{"0", "0", "0"}, std::vector<std::string>{"5", "0"}}) {
    const auto result = Solve(typed);
    ASSERT_TRUE(std::holds_alternative<std::string>(result));
    EXPECT_EQ(std::get<std::string>(result), "Not found roots");
  }
}

}  // namespace
}  // namespace zarvex::roots_calculator
