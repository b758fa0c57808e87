/*
 * Checks the error coefficients C_i of a closed loop, found by dividing the numerator of the error
 * function by its denominator as a power series and multiplying term i by i!.
 * ErrorSeriesCoefficients does the arithmetic; ErrorCoefficients asks for the highest index k,
 * calls for the values and writes them as lines of text on the scheme.
 */
#include "core/synthesis/error_coefficients.h"

#include <gtest/gtest.h>

#include "core/ui/scripted_ui.h"

namespace zarvex {
namespace {

struct SeriesCase {
  const char* name;
  std::vector<long double> n;
  std::vector<long double> d;
  std::vector<double> expected;  // C_i = i! times the series term
};

TEST(ErrorCoefficientsTest, AgreeWithTheSeriesOfTheErrorFunctionByHand) {
  // Polynomials are listed from the constant term up, so {5, 1} is 5 + s. For type 0, C2 = -4/125
  // * 2 = -0.064 and C3 = 4/625 * 6 = 0.0384.
  const std::vector<SeriesCase> cases{
      // Type 0: W = 4/(s + 1), error (1 + s)/(5 + s) = 1/5 + 4/25 s - 4/125 s^2 + 4/625 s^3.
      {"type 0", {1, 1}, {5, 1}, {0.2, 0.16, -0.032 * 2, 0.0064 * 6}},
      // Type 1: W = 2/(s(0.5 s + 1)), error (s + 0.5 s^2)/(2 + s + 0.5 s^2) = s/2 - s^3/8 + ...
      {"type 1", {0, 1, 0.5L}, {2, 1, 0.5L}, {0.0, 0.5, 0.0, -0.125 * 6}},
  };
  for (const SeriesCase& c : cases) {
    const auto got = ErrorSeriesCoefficients(MakePolynom(c.n), MakePolynom(c.d), 3);
    ASSERT_TRUE(got) << c.name;
    ASSERT_EQ(got->size(), c.expected.size()) << c.name;
    for (std::size_t i = 0; i < c.expected.size(); ++i)
      EXPECT_NEAR(static_cast<double>((*got)[i]), c.expected[i], 1e-12) << c.name << " C" << i;
  }
}

TEST(ErrorCoefficientsTest, KZeroShowsOnlyCZeroAsN0OverD0) {
  ScriptedUi ui;
  // Only the third row, k, counts here: 0.9 becomes 0, which leaves the single line C[0] = 1/5.
  ui.QueueDialog({{0, 0, 0.9L}, {}});  // k is truncated
  ErrorCoefficients(ui, MakePolynom({1, 1}), MakePolynom({5, 1}));
  ASSERT_EQ(ui.Dialogs().size(), 1u);
  EXPECT_EQ(ui.Dialogs()[0].Row(1).name, "Input quantity of koef:");
  EXPECT_EQ(ui.Dialogs()[0].Row(3).name, "k");
  ASSERT_EQ(ui.SchemeTexts().size(), 3u);
  EXPECT_EQ(ui.SchemeTexts()[0].text, "      Error coefficients :     ");
  EXPECT_EQ(ui.SchemeTexts()[1].y, 45);
  EXPECT_EQ(ui.SchemeTexts()[2].text, "C[0] =   0.2000");
  EXPECT_EQ(ui.SchemeTexts()[2].x, 130);
  EXPECT_EQ(ui.SchemeTexts()[2].y, 70);
}

TEST(ErrorCoefficientsTest, TheTableHasOneLinePerCoefficient) {
  ScriptedUi ui;
  ui.QueueDialog({{0, 0, 3}, {}});
  ErrorCoefficients(ui, MakePolynom({0, 1, 0.5L}), MakePolynom({2, 1, 0.5L}));
  // Two lines of heading and four coefficients, C[0] to C[3].
  ASSERT_EQ(ui.SchemeTexts().size(), 6u);
  EXPECT_EQ(ui.SchemeTexts()[4].text, "C[2] =   0.0000");
  EXPECT_EQ(ui.SchemeTexts()[5].text, "C[3] =  -0.7500");
  // Lines are 10 apart: C[0] is at 70, so C[3] is at 100.
  EXPECT_EQ(ui.SchemeTexts()[5].y, 100);
}

TEST(ErrorCoefficientsTest, AZeroD0AndANegativeKAreSaid) {
  ScriptedUi ui;
  // C[0] is n0 / d0, so a zero d0 has no series. It is refused before the dialog opens.
  ErrorCoefficients(ui, MakePolynom({1}), MakePolynom({0, 1}));
  EXPECT_EQ(ui.Texts(ScriptedUi::Message::Kind::kError),
            std::vector<std::string>{kErrorCoefficientsZeroD0Message});
  EXPECT_TRUE(ui.Dialogs().empty());
  EXPECT_FALSE(ErrorSeriesCoefficients(MakePolynom({1}), MakePolynom({0, 1}), 2));

  ScriptedUi again;
  again.QueueDialog({{0, 0, -2}, {}});
  // A negative k is answered with a message and the dialog comes again; the cancel ends that loop
  // with nothing written.
  again.QueueDialogCancel();
  ErrorCoefficients(again, MakePolynom({1}), MakePolynom({1, 1}));
  EXPECT_EQ(again.Texts(ScriptedUi::Message::Kind::kInfo).size(), 1u);
  EXPECT_TRUE(again.SchemeTexts().empty());
}

}  // namespace
}  // namespace zarvex
