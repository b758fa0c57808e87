/*
 * Checks the squared time constants computed from the coefficients of a polynomial, and the method
 * that obtains the polynomial and writes the values onto the scheme. The method code decides
 * whether the polynomial comes from typed roots, typed coefficients or the current one; the first
 * two ask through ScriptedUi, the third asks nothing. Coefficients are divided by c0 before the
 * formulas apply, so a zero c0 yields no values.
 */
#include "core/synthesis/square_functional.h"

#include <gtest/gtest.h>

#include "core/synthesis/square_functional_method.h"
#include "core/ui/scripted_ui.h"

namespace zarvex {
namespace {

struct FunctionalCase {
  const char* name;
  std::vector<long double> d;
  std::vector<double> expected;
};

// Coefficients rise from c0: {2, 6, 4} gives a1 = 6/2 = 3 and a2 = 4/2 = 2, so T1^2 = 9 - 4 = 5.
// Despite the name a value may be negative, as 1 - 2 = -1 in the third case, and is returned as it
// is.
TEST(SquareFunctionalTest, AgreesWithTheClosedForms) {
  const std::vector<FunctionalCase> cases{
      // Order 1: T1^2 = a1^2.
      {"order 1", {4, 2}, {0.25}},
      // Order 2: T1^2 = a1^2 - 2 a2, T2^2 = a2^2 with a1 = 3, a2 = 2.
      {"order 2", {2, 6, 4}, {5, 4}},
      {"order 2 negative", {1, 1, 1}, {-1, 1}},
      // Order 3: also T2^2 = a2^2 - 2 a1 a3, T3^2 = a3^2; (s + 1)^3.
      {"order 3", {1, 3, 3, 1}, {3, 3, 1}},
  };
  for (const FunctionalCase& c : cases) {
    const std::vector<long double> got = SquareFunctional(MakePolynom(c.d));
    ASSERT_EQ(got.size(), c.expected.size()) << c.name;
    for (std::size_t i = 0; i < got.size(); ++i)
      EXPECT_NEAR(static_cast<double>(got[i]), c.expected[i], 1e-12) << c.name << " T" << i + 1;
  }
}

TEST(SquareFunctionalTest, OrdersAboveFiveAndAZeroC0GiveNoValues) {
  // Seven coefficients mean order 6, one above the limit. Too high an order, c0 = 0 and order 0
  // give the same empty result.
  EXPECT_TRUE(SquareFunctional(MakePolynom({1, 1, 1, 1, 1, 1, 1})).empty());
  EXPECT_EQ(SquareFunctional(MakePolynom({1, 1, 1, 1, 1, 1})).size(), 5u);
  EXPECT_TRUE(SquareFunctional(MakePolynom({0, 1, 1})).empty());
  EXPECT_TRUE(SquareFunctional(MakePolynom({3})).empty());
}

TEST(SquareFunctionalTest, PolynomialOfRootsMultipliesConjugatePairsOut) {
  const Polynom real = PolynomialOfRoots({{-1, 0}, {-2, 0}});
  EXPECT_EQ(real.degree, 2);
  EXPECT_EQ(static_cast<double>(real.coef[0]), 2.0);
  EXPECT_EQ(static_cast<double>(real.coef[1]), 3.0);
  // (s + 1)^2 + 1 = 2 + 2s + s^2; the imaginary parts cancel because both conjugates are given.
  const Polynom pair = PolynomialOfRoots({{-1, 1}, {-1, -1}});
  EXPECT_EQ(static_cast<double>(pair.coef[0]), 2.0);
  EXPECT_EQ(static_cast<double>(pair.coef[1]), 2.0);
  EXPECT_EQ(static_cast<double>(pair.coef[2]), 1.0);
}

TEST(SquareFunctionalMethodTest, RootsAskedOneByOneGiveTheFunctionalOnTheScheme) {
  ScriptedUi ui;
  ui.QueueDialog({{6}, {}});  // too many: asked again
  ui.QueueDialog({{2}, {}});
  ui.QueueDialog({{-1, 1}, {}});
  ui.QueueDialog({{-1, -1}, {}});
  RunSquareFunctionalMethod(ui, method_code::kFunctionalByRoots, Polynom{});
  EXPECT_EQ(ui.Texts(ScriptedUi::Message::Kind::kInfo),
            std::vector<std::string>{kMaximumPointsMessage});
  EXPECT_EQ(ui.Dialogs()[0].Row(1).name, "Polinom order:");
  // s^2 + 2 s + 2: a1 = 1, a2 = 0.5 -> T1^2 = 0, T2^2 = 0.25.
  ASSERT_EQ(ui.SchemeTexts().size(), 3u);
  // Text 0 precedes the values and is not checked. The expected numbers go through
  // SquareFunctionalTexts, so this test does not depend on their layout.
  EXPECT_EQ(ui.SchemeTexts()[1].text, "T1^2 =" + SquareFunctionalTexts({0.0L})[0]);
  EXPECT_EQ(ui.SchemeTexts()[2].text, "T2^2 =" + SquareFunctionalTexts({0.25L})[0]);
}

TEST(SquareFunctionalMethodTest, CoefficientsAndTheCurrentPolynomial) {
  ScriptedUi ui;
  ui.QueueDialog({{1}, {}});
  ui.QueueDialog({{4}, {}});
  ui.QueueDialog({{2}, {}});
  RunSquareFunctionalMethod(ui, method_code::kFunctionalByCoefficients, Polynom{});
  ASSERT_EQ(ui.SchemeTexts().size(), 2u);
  // The answers make 4 + 2s, so a1 = 0.5 and its square is 0.25.
  EXPECT_EQ(ui.SchemeTexts()[1].text, "T1^2 =" + SquareFunctionalTexts({0.25L})[0]);

  ScriptedUi current;
  RunSquareFunctionalMethod(current, method_code::kFunctionalOfCurrent,
                            MakePolynom({1, 1, 1, 1, 1, 1, 1}));
  // The polynomial is not typed in here, so order 6 ends with the message instead of a repeated
  // question.
  EXPECT_TRUE(current.Dialogs().empty());
  EXPECT_EQ(current.Texts(ScriptedUi::Message::Kind::kInfo),
            std::vector<std::string>{kMaximumPointsMessage});
}

TEST(SquareFunctionalMethodTest, TheThirdLevelListHasTheThreeItems) {
  const std::vector<MethodListItem> items = SquareFunctionalListItems();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_STREQ(items[1].text, "Coeff.of I -> min using Roots(D(s))");
  EXPECT_EQ(items[0].code, 106);
  EXPECT_EQ(items[2].code, 108);
}

}  // namespace
}  // namespace zarvex
