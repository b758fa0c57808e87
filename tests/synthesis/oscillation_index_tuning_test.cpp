/*
 * Checks the tuning of P, PI and PID regulators by the oscillation index M. The response of the
 * open loop is computed over a band of frequencies, TouchGain finds the circle of the M family
 * that the response touches, and the circle's radius gives the gain Kr. For PI and PID this is
 * repeated for each Ti, which fills a table, and the tangent from the origin to Kr(Ti) picks the
 * recommended setting. The flow tests queue the dialogs in the order asked: the band, M, then the
 * range of Ti.
 */
#include "core/synthesis/oscillation_index_tuning.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/ui/scripted_ui.h"

namespace zarvex {
namespace {

// The band the frequency characteristics start with: 0 to 5 by 0.01.
FrequencySweep InitialSweep() {
  return *SweepOf(FrequencyBand{});
}

TEST(TouchGainTest, TheCircleFamilyKeepsTheRatioOneOverM) {
  for (const long double m : {1.1L, 1.41L, 2.0L}) {
    for (const long double a : {-1.0L, -1500.0L, -0.003L}) {
      // For gain 1 the M circle has its centre at -M^2 / (M^2 - 1) and the radius M / (M^2 - 1).
      // Scaling it keeps r / |c| = 1 / M, and the gain belonging to a radius r is M / ((M^2 - 1)
      // r).
      const TouchCircle c = CircleOfOrdinate(a, m);
      EXPECT_NEAR(static_cast<double>(c.r / std::fabs(c.c)), static_cast<double>(1 / m), 1e-15);
      EXPECT_NEAR(static_cast<double>(c.kr * (m * m - 1) * c.r), static_cast<double>(m), 1e-15);
    }
  }
}

TEST(TouchGainTest, AResponseOnTheFirstCircleGivesThatCircle) {
  const long double m = 1.41L;
  const TouchCircle first = CircleOfOrdinate(-1500, m);
  // The tangent point of the first circle: on the ray at 1500 M from the origin.
  const long double psi = std::asin(1 / m);
  // The ray leaves the origin at the angle asin(1 / M), so an ordinate of -1500 lies at the
  // distance 1500 M. For M = 1.41 the real part is about -1491.
  const std::complex<long double> touch(-1500 * m * std::cos(psi), -1500);
  const TouchCircle found = TouchGain({{1, touch}}, m);
  // Exact equality: a point on the first circle tried must return that circle itself, without a
  // further search.
  EXPECT_EQ(found.r, first.r);
  EXPECT_EQ(found.kr, m / ((m * m - 1) * first.r));
}

TEST(TouchGainTest, PLawGainTouchesTheMCircleOfAClosedFormPlant) {
  // W = 1/(s(s + 1)): with gain K the closed loop K/(s^2 + s + K) peaks at
  // K / sqrt(K - 1/4), so the gain whose peak is M is (M^2 + M sqrt(M^2 - 1)) / 2.
  const std::vector<ResponsePoint> response =
      OpenLoopResponse(MakePolynom({1}), MakePolynom({0, 1, 1}), InitialSweep());
  // For M = 1.41 the formula gives (1.9881 + 1.4016) / 2, about 1.695.
  for (const long double m : {1.2L, 1.41L, 1.7L}) {
    const long double analytic = (m * m + m * std::sqrt(m * m - 1)) / 2;
    const PTuning tuning = TuneP(response, m);
    EXPECT_NEAR(static_cast<double>(tuning.circle.kr), static_cast<double>(analytic), 1e-3)
        << "M = " << static_cast<double>(m);
  }
}

TEST(TouchGainTest, TheRegulatorFactorsByLaw) {
  // The arguments after the law are w, Ti, alpha and the frequency step. PI is 1 + 1 / (j w Ti),
  // and PID adds j w alpha Ti, here 2 * 0.1 * 0.5 = 0.1.
  const auto pi = RegulatorFactor(RegulatorLaw::kPI, 2, 0.5L, 0.1L, 0.01L);
  EXPECT_NEAR(static_cast<double>(pi.real()), 1.0, 1e-15);
  EXPECT_NEAR(static_cast<double>(pi.imag()), -1.0, 1e-15);  // 1/(j 2 0.5)
  const auto pid = RegulatorFactor(RegulatorLaw::kPID, 2, 0.5L, 0.1L, 0.01L);
  EXPECT_NEAR(static_cast<double>(pid.imag()), -1.0 + 0.1, 1e-15);
  // w = 0 is taken as the step.
  const auto zero = RegulatorFactor(RegulatorLaw::kPI, 0, 1, 0.1L, 0.5L);
  // With w = 0 replaced by the step 0.5 the imaginary part is -1 / (0.5 * 1) = -2; w itself would
  // divide by zero.
  EXPECT_NEAR(static_cast<double>(zero.imag()), -2.0, 1e-15);
}

TEST(TuningTableTest, TheTangentColumnHasNoLaterPairAboveItsLine) {
  auto columns = [](std::vector<long double> ti, std::vector<long double> kr) {
    std::vector<TuningColumn> c;
    for (std::size_t i = 0; i < ti.size(); ++i)
      c.push_back({ti[i], kr[i], {}, {}});
    return c;
  };
  // Slopes Kr/Ti 1, 1.5, 1.33, 1.125, 0.96: the steepest line is the tangent.
  EXPECT_EQ(TangentColumn(columns({1, 2, 3, 4, 5}, {1, 3, 4, 4.5L, 4.8L})), 1u);
  // Slopes 5, 0.5 and 0.33: the first column is the steepest.
  EXPECT_EQ(TangentColumn(columns({1, 2, 3}, {5, 1, 1})), 0u);
  const auto r = RecommendSetting(columns({1, 2, 3, 4, 5}, {1, 3, 4, 4.5L, 4.8L}));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->ti, 2.0L);
  EXPECT_EQ(r->kr, 3.0L);
  ASSERT_EQ(r->curves.size(), 2u);
  EXPECT_EQ(r->curves[1].name, "Kassatelinaia");
  // The tangent runs from the origin through (2, 3) and is drawn up to the largest Kr of the
  // table, 4.8, which it reaches at Ti = 4.8 * 2 / 3 = 3.2.
  EXPECT_DOUBLE_EQ(r->curves[1].x[1], 4.8 * 2 / 3);
  EXPECT_DOUBLE_EQ(r->curves[1].y[1], 4.8);
  EXPECT_EQ(r->memo[1], "Кр=3");
  // An empty table has no tangent and so no recommendation.
  EXPECT_FALSE(RecommendSetting({}));
}

TEST(TuningFlowTest, PLawShowsTheThreeCurvesAndTheMemo) {
  ScriptedUi ui;
  TuningMemory memory;
  ui.QueueDialog({});            // the band as offered
  // M = 1 makes M^2 - 1 zero, so no circle exists; the error is shown and M is asked again, which
  // takes the third answer.
  ui.QueueDialog({{1.0L}, {}});  // M too small
  ui.QueueDialog({{1.41L}, {}});
  TuneByOscillationIndex(ui, memory, RegulatorLaw::kP, MakePolynom({1}), MakePolynom({0, 1, 1}));
  EXPECT_EQ(ui.Texts(ScriptedUi::Message::Kind::kError), std::vector<std::string>{kSmallMMessage});
  EXPECT_EQ(ui.Dialogs()[1].Row(1).name, "Zadanii M");
  ASSERT_EQ(ui.Graphs().size(), 1u);
  const GraphRequest& graph = ui.Graphs()[0];
  ASSERT_EQ(graph.slots.size(), 3u);
  EXPECT_EQ(graph.slots[0].name, "Godograf");
  EXPECT_EQ(graph.slots[1].name, "Line m");
  EXPECT_EQ(graph.slots[2].name, "Okrujnosti");
  EXPECT_EQ(graph.slots[2].Size(), 301u);
  const std::vector<std::string>& memo = ui.MethodText(MethodArea::kResult);
  ASSERT_EQ(memo.size(), 4u);
  EXPECT_EQ(memo[0].substr(0, 7), "Radius=");
  EXPECT_EQ(memo[2], "Результат настройки п-регулятора");
  // The gain for this plant and M = 1.41 is about 1.695, hence the leading 1.
  EXPECT_EQ(memo[3].substr(0, 6), "Kr =1.");
  EXPECT_LE(memo[3].size(), 4u + 8u);
}

TEST(TuningFlowTest, PiSweepOverOneToTenFillsTenColumns) {
  ScriptedUi ui;
  TuningMemory memory;
  std::optional<TuningTable> shown;
  // The table is copied, so it can be examined after the flow has returned.
  memory.showTable = [&shown](const TuningTable& table) { shown = table; };
  ui.QueueDialog({});
  ui.QueueDialog({});
  ui.QueueDialog({{1, 10, 1}, {1}});  // the box ticked: a picture for every Ti
  TuneByOscillationIndex(ui, memory, RegulatorLaw::kPI, MakePolynom({1}),
                         MakePolynom({1, 3, 3, 1}));
  ASSERT_TRUE(shown);
  // From 1 to 10 by 1, both ends included.
  ASSERT_EQ(shown->columns.size(), 10u);
  EXPECT_EQ(shown->columns[0].tiText, "1.000");
  EXPECT_EQ(shown->columns[9].tiText, "10.00");
  EXPECT_EQ(ui.Graphs().size(), 10u);
  EXPECT_EQ(ui.Dialogs()[2].count, 3);
  // Three lines of memo for each of the ten Ti values, the third of them naming Ti.
  EXPECT_EQ(ui.MethodText(MethodArea::kResult).size(), 30u);
  EXPECT_EQ(ui.MethodText(MethodArea::kResult)[2], "ti     =1");
  // Integral action costs gain: every Kr lies below the P law's.
  const long double p =
      TuneP(OpenLoopResponse(MakePolynom({1}), MakePolynom({1, 3, 3, 1}), InitialSweep()),
            kInitialM)
          .circle.kr;
  // The P law is computed for kInitialM because the dialog for M was accepted as offered.
  for (const TuningColumn& c : shown->columns)
    EXPECT_LT(c.kr, p);
}

TEST(TuningFlowTest, PidAsksAlphaAndARangeThatIsNoneIsAskedAgain) {
  ScriptedUi ui;
  TuningMemory memory;
  std::optional<TuningTable> shown;
  memory.showTable = [&shown](const TuningTable& table) { shown = table; };
  ui.QueueDialog({});
  ui.QueueDialog({});
  // The refused range costs one message and one more dialog, which takes the next answer.
  ui.QueueDialog({{5, 1, 1, 0.1L}, {}});  // end before begin
  ui.QueueDialog({{0, 2, 1, 0.1L}, {}});
  TuneByOscillationIndex(ui, memory, RegulatorLaw::kPID, MakePolynom({1}),
                         MakePolynom({1, 3, 3, 1}));
  EXPECT_EQ(ui.Texts(ScriptedUi::Message::Kind::kInfo).size(), 1u);
  EXPECT_EQ(ui.Dialogs()[2].count, 4);
  EXPECT_EQ(ui.Dialogs()[2].Row(4).name, "alifa-dif");
  ASSERT_TRUE(shown);
  // Ti = 0, 1 and 2. The first is replaced by 1e-4 because the integral term divides by Ti.
  ASSERT_EQ(shown->columns.size(), 3u);
  EXPECT_EQ(shown->columns[0].ti, 1e-4L);  // Ti = 0 is moved off 0
  // The box was left unticked, so no picture is drawn for the single Ti values.
  EXPECT_TRUE(ui.Graphs().empty());
}

TEST(TuningFlowTest, TheResultOfTheTableGoesToTheViewerAndTheMemo) {
  ScriptedUi ui;
  // Slopes 1, 1.5 and 1.33, so the tangent touches at Ti = 2, which the memo must name.
  ShowTuningResult(ui, {{1, 1, {}, {}}, {2, 3, {}, {}}, {3, 4, {}, {}}});
  ASSERT_EQ(ui.Graphs().size(), 1u);
  EXPECT_EQ(ui.Graphs()[0].slots[0].name, "Grafic Kr(Ti) ");
  const std::vector<std::string>& memo = ui.MethodText(MethodArea::kResult);
  ASSERT_EQ(memo.size(), 6u);
  EXPECT_EQ(memo[0], "Результат настройки ПИ-регулятора ");
  EXPECT_EQ(memo[2], "Ti=2");
  EXPECT_EQ(memo[5], "Тд=альфа*Ти");
}

}  // namespace
}  // namespace zarvex
