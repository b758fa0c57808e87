/*
 * Checks the tuning rule for P, PI and PID regulators, the synthesis of a two-loop pair from the
 * plant sections W1 and W3, and the dialogs that feed it. The rule is checked alone first, then
 * the pair on plants that can be worked by hand, so a fault in the rule shows up apart from one in
 * the chain. The chain is ordered: a provisional RG2 shapes the loop from which RG1 is tuned, and
 * RG1 in turn fixes the final RG2. The prompt tests use a ScriptedUi that hands out queued answers
 * in order, so the queue must follow the sequence of questions.
 */
#include "core/synthesis/regulator_synthesis.h"

#include <gtest/gtest.h>

#include "core/synthesis/regulator_synthesis_prompt.h"
#include "core/ui/scripted_ui.h"

namespace zarvex {
namespace {

constexpr double kTol = 1e-9;

// Coefficients are listed from the constant term upwards, so {1, 3, 1} is 1 + 3s + s^2. For each
// section the numerator M comes before the denominator N.
PlantSections Plant(std::vector<long double> m1, std::vector<long double> n1,
                    std::vector<long double> m3, std::vector<long double> n3) {
  return {MakePolynom(m1), MakePolynom(n1), MakePolynom(m3), MakePolynom(n3)};
}

// W1 = 1/(1 + 2s), W3 = 1/(1 + 3s + s^2): the plant of the hand calculations below.
PlantSections HandPlant() {
  return Plant({1}, {1, 2}, {1}, {1, 3, 1});
}

TEST(RegulatorSettingsTest, TheRuleByLaw) {
  // T = 2, A = 12, B = 1: u = 2, v = 1/6.
  const Regulator p = RegulatorSettings(2, 12, 1, RegulatorLaw::kP);
  // The gain is A * B over a divisor set by the law: 3.3 for P, 2.9 for PI and 1.7 for PID. Here A
  // * B = 12.
  EXPECT_NEAR(static_cast<double>(p.k), 12 / 3.3, kTol);
  EXPECT_EQ(p.denominator.degree, 0);
  const Regulator pi = RegulatorSettings(2, 12, 1, RegulatorLaw::kPI);
  EXPECT_NEAR(static_cast<double>(pi.k), 12 / 2.9, kTol);
  // PI takes ti = 1.2 * T * B = 2.4, while PID below takes T * B = 2 and td = 0.5 * T / A = 1/12.
  EXPECT_NEAR(static_cast<double>(pi.ti), 2.4, kTol);
  EXPECT_EQ(pi.numerator.degree, 1);
  // The s coefficient of the numerator is k * ti. The zero constant term of the denominator is
  // what makes the law integrate.
  EXPECT_NEAR(static_cast<double>(pi.numerator.coef[1]), 12 / 2.9 * 2.4, 1e-6);
  EXPECT_EQ(static_cast<double>(pi.denominator.coef[0]), 0.0);
  const Regulator pid = RegulatorSettings(2, 12, 1, RegulatorLaw::kPID);
  EXPECT_NEAR(static_cast<double>(pid.k), 12 / 1.7, kTol);
  EXPECT_NEAR(static_cast<double>(pid.ti), 2.0, kTol);
  EXPECT_NEAR(static_cast<double>(pid.td), 1.0 / 12, kTol);
  EXPECT_EQ(pid.numerator.degree, 2);
  // T = 0 is refused even for P, whose gain does not depend on T.
  EXPECT_THROW(RegulatorSettings(0, 12, 1, RegulatorLaw::kP), SynthesisError);
}

// The law arrives as a real number, so 2.2 must still select PI. Numbers that match neither P nor
// PI, such as 0 and 7, fall through to PID instead of failing.
TEST(RegulatorSettingsTest, LawNumbersOtherThanOneAndTwoArePid) {
  EXPECT_EQ(RegulatorLawOf(1), RegulatorLaw::kP);
  EXPECT_EQ(RegulatorLawOf(2.2L), RegulatorLaw::kPI);
  EXPECT_EQ(RegulatorLawOf(0), RegulatorLaw::kPID);
  EXPECT_EQ(RegulatorLawOf(7), RegulatorLaw::kPID);
}

// With P for both, the time constants drop out: RG1 gets 12/3.3 and RG2 gets 30 * 0.7/3.3 =
// 21/3.3. Even the plant with a negative gain gives the same pair.
TEST(RegulatorSynthesisTest, PLawForBothGivesTheFixedGainsWhateverThePlant) {
  for (const PlantSections& plant :
       {HandPlant(), Plant({2}, {5, 0.5L}, {-3}, {1, 0.2L, 7}), Plant({1}, {1, 1}, {1}, {1, 1})}) {
    const RegulatorPair r = SynthesizeRegulators(plant, RegulatorLaw::kP, RegulatorLaw::kP);
    EXPECT_NEAR(static_cast<double>(r.rg1.k), 3.6363636363636, 1e-9);
    EXPECT_NEAR(static_cast<double>(r.rg2.k), 6.3636363636364, 1e-9);
    EXPECT_EQ(r.rg1.ti, 0.0L);
    EXPECT_EQ(r.rg1.td, 0.0L);
    EXPECT_EQ(r.rg2.ti, 0.0L);
    EXPECT_EQ(r.rg2.td, 0.0L);
  }
}

TEST(RegulatorSynthesisTest, PidForBothAgreesWithTheHandCalculation) {
  // Provisional RG2: T = 2 -> k = 12/1.7, ti = 2, q = 2s. P_g's C1 = 2 * 2 * k / 2 = 24/1.7.
  // RG1: T = 24/1.7 -> ti = 24/1.7, td = 0.5 (24/1.7)/12. P_m's C1 = ti1 -> final RG2 with
  // A = 30, B = 0.7: k = 21/1.7, ti = 0.7 ti1, td = 0.5 ti1/30.
  const RegulatorPair r = SynthesizeRegulators(HandPlant(), RegulatorLaw::kPID, RegulatorLaw::kPID);
  // About 14.118, so the final RG2 has ti near 9.882 and td near 0.235.
  const double ti1 = 24 / 1.7;
  EXPECT_NEAR(static_cast<double>(r.rg1.k), 12 / 1.7, 1e-9);
  EXPECT_NEAR(static_cast<double>(r.rg1.ti), ti1, 1e-6);
  EXPECT_NEAR(static_cast<double>(r.rg1.td), 0.5 * ti1 / 12, 1e-6);
  EXPECT_NEAR(static_cast<double>(r.rg2.k), 21 / 1.7, 1e-9);
  EXPECT_NEAR(static_cast<double>(r.rg2.ti), 0.7 * ti1, 1e-6);
  EXPECT_NEAR(static_cast<double>(r.rg2.td), 0.5 * ti1 / 30, 1e-6);
}

// The law of RG1 is passed first, that of RG2 second. The 5 is the s coefficient of (1 + 2s)(1 +
// 3s + s^2).
TEST(RegulatorSynthesisTest, PiInnerPOuterAgreesWithTheHandCalculation) {
  // RG1 is P; P_m = N1 N3 has C1 = 2 + 3 = 5 -> final RG2 PI: ti = 1.2 * 5 * 0.7 = 4.2.
  const RegulatorPair r = SynthesizeRegulators(HandPlant(), RegulatorLaw::kP, RegulatorLaw::kPI);
  EXPECT_NEAR(static_cast<double>(r.rg1.k), 12 / 3.3, 1e-9);
  EXPECT_NEAR(static_cast<double>(r.rg2.k), 21 / 2.9, 1e-9);
  EXPECT_NEAR(static_cast<double>(r.rg2.ti), 4.2, 1e-6);
}

TEST(RegulatorSynthesisTest, HigherOrdersThanTheReducedOnesChangeNothing) {
  // Extends each polynomial of HandPlant upwards: M1 and M3 past the constant term, N1 past s and
  // N3 past s^2. The added terms must not enter the arithmetic, so the results are compared
  // exactly.
  const PlantSections longer = Plant({1, 9, 9}, {1, 2, 9, 9}, {1, 4}, {1, 3, 1, 8, 8, 8});
  const RegulatorPair a = SynthesizeRegulators(HandPlant(), RegulatorLaw::kPI, RegulatorLaw::kPID);
  const RegulatorPair b = SynthesizeRegulators(longer, RegulatorLaw::kPI, RegulatorLaw::kPID);
  for (const auto& [x, y] : {std::pair{a.rg1, b.rg1}, std::pair{a.rg2, b.rg2}}) {
    EXPECT_EQ(x.k, y.k);
    EXPECT_EQ(x.ti, y.ti);
    EXPECT_EQ(x.td, y.td);
  }
}

TEST(RegulatorSynthesisTest, AZeroTimeConstantIsAnErrorNamingThePolynomial) {
  try {
    // N1 = 1 + 0s leaves the provisional RG2 with T = 0, which is an error under the P law too.
    SynthesizeRegulators(Plant({1}, {1, 0}, {1}, {1, 3, 1}), RegulatorLaw::kP, RegulatorLaw::kP);
    FAIL() << "no error";
  } catch (const SynthesisError& e) {
    EXPECT_NE(std::string(e.what()).find("N1(s)"), std::string::npos) << e.what();
  }
  // N3 = 0 leaves the inner loop's characteristic polynomial without C1.
  EXPECT_THROW(
      SynthesizeRegulators(Plant({1}, {1, 2}, {1}, {0}), RegulatorLaw::kP, RegulatorLaw::kP),
      SynthesisError);
}

// Each order question asks for M and N together, then the coefficients follow one per dialog from
// the constant term up. The accepted answers spell out HandPlant, and the last dialog picks P for
// both regulators.
TEST(RegulatorSynthesisPromptTest, WritesBothRegulatorsOntoTheScheme) {
  ScriptedUi ui;
  ui.QueueDialog({{10, 1}, {}});  // M order too big: asked again
  ui.QueueDialog({{0, 1}, {}});
  ui.QueueDialog({{1}, {}});
  ui.QueueDialog({{1}, {}});
  ui.QueueDialog({{2}, {}});
  ui.QueueDialog({{0, 12}, {}});  // N order too big
  ui.QueueDialog({{0, 2}, {}});
  ui.QueueDialog({{1}, {}});
  for (const long double c : {1.0L, 3.0L, 1.0L})
    ui.QueueDialog({{c}, {}});
  ui.QueueDialog({{1, 1}, {}});
  RunRegulatorSynthesisPrompt(ui);
  EXPECT_EQ(ui.Texts(ScriptedUi::Message::Kind::kInfo),
            (std::vector<std::string>{kMOrderTooBigMessage, kNOrderTooBigMessage}));
  // Rejected questions are recorded as well, so index 2 is the first coefficient dialog. The names
  // count from 1, which makes N2 the coefficient of p.
  EXPECT_EQ(ui.Dialogs()[2].Row(1).name, "M(p) coef.N1");
  EXPECT_EQ(ui.Dialogs()[4].Row(1).name, "N(p) coef.N2");
  EXPECT_EQ(ui.Dialogs()[5].Row(1).name, "Input W3-M(p) order");
  std::vector<std::tuple<int, int, std::string>> written;
  for (const auto& t : ui.SchemeTexts())
    written.emplace_back(t.x, t.y, t.text);
  // The order of writing is checked along with the positions: the legend first, then one block per
  // regulator. The gains 12/3.3 and 21/3.3 show two significant digits, 3.6 and 6.4.
  const std::vector<std::tuple<int, int, std::string>> expected{
      {450, 50, " 1 - P regulator "},   {450, 60, " 2 - PI regulator "},
      {450, 70, " 3 - PID regulator "}, {20, 150, "Coefficients of the regulator W1 "},
      {20, 160, "k= 3.6E+0000"},        {20, 170, "ti= 0.0E+0000"},
      {20, 180, "td= 0.0E+0000"},       {20, 200, "Coefficients of the regulator W2 "},
      {20, 210, "k= 6.4E+0000"},        {20, 220, "ti= 0.0E+0000"},
      {20, 230, "td= 0.0E+0000"}};
  EXPECT_EQ(written, expected);
}

TEST(RegulatorSynthesisPromptTest, CancellingTheFirstQuestionWritesNothing) {
  ScriptedUi ui;
  ui.QueueDialogCancel();
  RunRegulatorSynthesisPrompt(ui);
  EXPECT_TRUE(ui.SchemeTexts().empty());
  // The cancelled dialog is recorded too; a second entry would mean that the prompt went on after
  // the cancel.
  EXPECT_EQ(ui.Dialogs().size(), 1u);
}

TEST(RegulatorSynthesisPromptTest, AZeroC1IsSaidNotDividedBy) {
  ScriptedUi ui;
  ui.QueueDialog({{0, 1}, {}});
  ui.QueueDialog({{1}, {}});
  ui.QueueDialog({{1}, {}});
  ui.QueueDialog({{0}, {}});  // N1 = 1 + 0 s
  ui.QueueDialog({{0, 0}, {}});
  ui.QueueDialog({{1}, {}});
  ui.QueueDialog({{1}, {}});
  ui.QueueDialog({{1, 1}, {}});
  RunRegulatorSynthesisPrompt(ui);
  // The legend is already on the scheme when the calculation fails, and no coefficient block may
  // follow it.
  ASSERT_EQ(ui.Texts(ScriptedUi::Message::Kind::kError).size(), 1u);
  EXPECT_EQ(ui.SchemeTexts().size(), 3u);  // only the law legend
}

}  // namespace
}  // namespace zarvex
