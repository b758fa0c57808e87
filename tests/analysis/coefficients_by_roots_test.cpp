/*
 * Rebuilds polynomial coefficients from computed roots and checks the printed report. Each test
 * passes a transfer function with known roots, compares the lead and coefficient lines exactly,
 * and looks at the root lines separately. Of builds the input polynomials and Without removes the
 * root lines from the report.
 */
#include "core/analysis/coefficients_by_roots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zarvex {
namespace {

Polynom Of(std::vector<long double> ascending) {
  Polynom p;
  // The degree is one less than the number of coefficients, so four values make a cubic.
  PolyCreate(p, static_cast<int>(ascending.size()) - 1);
  for (std::size_t i = 0; i < ascending.size(); ++i)
    p.coef[i] = ascending[i];
  return p;
}

std::vector<std::string> Without(const std::vector<std::string>& lines, const std::string& start) {
  std::vector<std::string> kept;
  // rfind with position 0 can match only at the start of a line, so text further in doesn't drop
  // it.
  std::copy_if(lines.begin(), lines.end(), std::back_inserter(kept),
               [&start](const std::string& line) { return line.rfind(start, 0) != 0; });
  return kept;
}

TEST(CoefficientsByRootsTest, TheCoefficientsComeBackFromTheRoots) {
  // 24 / ((s + 1)(s + 2)(s + 3)): the denominator's roots rebuild 6, 11, 6, 1.
  const std::vector<std::string> lines =
      CoefficientsByRootsLines(TransferFunction{Of({24}), Of({6, 11, 6, 1})});
  EXPECT_EQ(
      Without(lines, "Re"),
      (std::vector<std::string>{"Numerator by roots:", "Lead =  24.00000", "a 0 =  24.00000",
                                "Denominator by roots:", "Lead =   1.00000", "b 0 =   6.00000",
                                "b 1 =  11.00000", "b 2 =   6.00000", "b 3 =   1.00000"}));
  std::vector<std::string> roots;
  for (const std::string& line : lines) {
    // In "Re 1 =  -1.00000" the value field starts at index 6 and is 10 wide; this holds for
    // one-digit root numbers.
    if (line.rfind("Re", 0) == 0) roots.push_back(line.substr(6, 10));
  }
  // Sorting makes the check independent of root order. It compares text, so -1 comes before -3.
  std::sort(roots.begin(), roots.end());
  EXPECT_EQ(roots, (std::vector<std::string>{"  -1.00000", "  -2.00000", "  -3.00000"}));
}

TEST(CoefficientsByRootsTest, AComplexPairAndALeadingCoefficient) {
  // 2s^2 + 4s + 10 = 2((s + 1)^2 + 4): roots -1 +- 2j.
  const std::vector<std::string> lines =
      CoefficientsByRootsLines(TransferFunction{Of({1, 1}), Of({10, 4, 2})});
  EXPECT_EQ(
      Without(lines, "Re"),
      (std::vector<std::string>{"Numerator by roots:", "Lead =   1.00000", "a 0 =   1.00000",
                                "a 1 =   1.00000", "Denominator by roots:", "Lead =   2.00000",
                                "b 0 =  10.00000", "b 1 =   4.00000", "b 2 =   2.00000"}));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Re 1 =  -1.00000  Im 1 =  -2.00000"),
            lines.end());
}

}  // namespace
}  // namespace zarvex
