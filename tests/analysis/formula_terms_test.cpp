/*
 * Turns a polynomial into display terms and joins them into a formula. The tests give coefficients
 * lowest power first and expect terms highest power first, with zero terms left out and a factor
 * of 1 not written before s.
 */
#include "core/analysis/formula_terms.h"

#include <gtest/gtest.h>

#include <vector>

namespace zarvex {
namespace {

Polynom Of(std::vector<long double> ascending) {
  Polynom p;
  PolyCreate(p, static_cast<int>(ascending.size()) - 1);
  for (std::size_t i = 0; i < ascending.size(); ++i)
    p.coef[i] = ascending[i];
  return p;
}

TEST(FormulaTermsTest, WritesTheTermsFromTheHighestPowerDown) {
  struct Case {
    std::vector<long double> ascending;
    const char* expected;
  };
  const Case cases[] = {
      {{2, 3, 1}, "s^2 + 3s + 2"},    {{24}, "24"},     {{1, 0, -0.5}, "-0.5s^2 + 1"},
      {{-1, -1}, "-s - 1"},           {{0, 0, 0}, "0"}, {{6, 11, 6, 1}, "s^3 + 6s^2 + 11s + 6"},
      {{0.001, 2.5}, "2.5s + 0.001"},
  };
  // The all-zero case still has to print "0", and a leading minus has no spaces around it, unlike
  // the minus between terms.
  for (const Case& c : cases) {
    EXPECT_EQ(FormulaText(FormulaTerms(Of(c.ascending))), c.expected) << c.expected;
  }
}

TEST(FormulaTermsTest, KeepsTheSignApartFromTheCoefficient) {
  const std::vector<FormulaTerm> terms = FormulaTerms(Of({-4, 0, 2}));
  // The size is asserted first because the indexing below needs both terms; the zero s term makes
  // none.
  ASSERT_EQ(terms.size(), 2U);
  EXPECT_EQ(terms[0].sign, "");
  EXPECT_EQ(terms[0].coefficient, "2");
  EXPECT_EQ(terms[0].power, 2);
  EXPECT_EQ(terms[1].sign, " - ");
  EXPECT_EQ(terms[1].coefficient, "4");
  EXPECT_EQ(terms[1].power, 0);
}

TEST(FormulaTermsTest, APolynomialWithoutCoefficientsIsZero) {
  const std::vector<FormulaTerm> terms = FormulaTerms(Polynom{});
  ASSERT_EQ(terms.size(), 1U);
  EXPECT_EQ(terms[0].coefficient, "0");
}

}  // namespace
}  // namespace zarvex
