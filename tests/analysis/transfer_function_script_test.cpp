/*
 * Compares the script text generated for Octave, Python and Scilab with expected fragments; none
 * of the tools is run. The parameterized test covers coefficient order, time grid and heading
 * comment for each format, and the remaining tests cover precision, line breaks in the origin text
 * and the parsing of format names.
 */
#include "core/analysis/transfer_function_script.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace zarvex {
namespace {

// The list must not be empty: the degree passed on is its size less one.
Polynom Poly(std::initializer_list<long double> lowestFirst) {
  Polynom p;
  PolyCreate(p, static_cast<int>(lowestFirst.size()) - 1);
  int i = 0;
  for (long double c : lowestFirst)
    p.coef[i++] = c;
  return p;
}

// W(s) = (0.5 s + 3) / (s^2 + 2 s + 4): every tool must see the same numbers in its own order.
TransferFunction SecondOrder() {
  return {Poly({3, 0.5}), Poly({4, 2, 1})};
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

struct FormatCase {
  ScriptFormat format;
  const char* num;
  const char* den;
  const char* grid;
  const char* comment;
};

class ScriptFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(ScriptFormats, WriteTheCoefficientsInTheToolsOrderAndTheStepGrid) {
  const FormatCase c = GetParam();
  ScriptRequest request;
  request.origin = "W of block 4";
  request.timeEnd = 5;
  request.step = 0.1;
  const std::string script = TransferFunctionScript(SecondOrder(), c.format, request);
  EXPECT_TRUE(Has(script, c.num)) << script;
  EXPECT_TRUE(Has(script, c.den)) << script;
  EXPECT_TRUE(Has(script, c.grid)) << script;
  // Searching backwards from position 0 can match only at the very start, so the comment has to be
  // the script's first line.
  EXPECT_EQ(script.rfind(std::string(c.comment) + " W of block 4\n", 0), 0u) << script;
}

// Octave and Python take the highest power first, Scilab's poly the lowest. linspace counts points
// rather than steps: 5 / 0.1 = 50 steps need 51 points.
INSTANTIATE_TEST_SUITE_P(
    Tools, ScriptFormats,
    ::testing::Values(FormatCase{ScriptFormat::kOctave, "num = [0.5 3];", "den = [1 2 4];",
                                 "t = (0:0.1:5)';", "%"},
                      FormatCase{ScriptFormat::kPython, "num = [0.5, 3]", "den = [1, 2, 4]",
                                 "t = np.linspace(0, 5, 51)", "#"},
                      FormatCase{ScriptFormat::kScilab, "num = poly([3 0.5], 's', 'coeff');",
                                 "den = poly([4 2 1], 's', 'coeff');", "t = 0:0.1:5;", "//"}));

TEST(TransferFunctionScript, KeepsEveryDigitOfACoefficient) {
  // 1/3 is stored rounded to the 6-byte real; the script must carry that value, not 0.333333.
  Polynom den = Poly({1, 1.0L / 3});
  const std::string script =
      TransferFunctionScript({Poly({1}), den}, ScriptFormat::kOctave, ScriptRequest{});
  // The 7 skips "den = [" itself. Octave's order puts the coefficient of s first, so the text up
  // to the next space is the stored 1/3.
  const std::size_t from = script.find("den = [") + 7;
  const std::string written = script.substr(from, script.find(' ', from) - from);
  EXPECT_EQ(std::strtod(written.c_str(), nullptr), static_cast<double>(PolyCoef(den, 1))) << script;
}

TEST(TransferFunctionScript, AFileNameWithLineBreaksStaysInItsComment) {
  ScriptRequest request;
  // Each break must become one '?'; otherwise the text after it would leave the comment and run as
  // a statement.
  request.origin = "a.shm\nsystem('rm -rf /')\r";
  for (ScriptFormat f : {ScriptFormat::kOctave, ScriptFormat::kPython, ScriptFormat::kScilab}) {
    const std::string script = TransferFunctionScript(SecondOrder(), f, request);
    const std::string firstLine = script.substr(0, script.find('\n'));
    EXPECT_TRUE(Has(firstLine, "a.shm?system('rm -rf /')?")) << script;
  }
}

TEST(TransferFunctionScript, KnowsExactlyTheThreeToolNames) {
  EXPECT_EQ(ParseScriptFormat("octave"), ScriptFormat::kOctave);
  EXPECT_EQ(ParseScriptFormat("python"), ScriptFormat::kPython);
  EXPECT_EQ(ParseScriptFormat("scilab"), ScriptFormat::kScilab);
  // An unknown name gives no format, and matching is case-sensitive.
  EXPECT_FALSE(ParseScriptFormat("matlab"));
  EXPECT_FALSE(ParseScriptFormat("Octave"));
}

}  // namespace
}  // namespace zarvex
