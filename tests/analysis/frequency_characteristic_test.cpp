/*
 * Computes frequency characteristics of P/Q along a sweep and checks them against closed formulas
 * and complex arithmetic. A band of begin, end and step becomes a sweep, the sweep drives one
 * curve per characteristic, and the UI methods ask for or reuse a band and show the curve as a
 * graph. Other tests cover frequencies where the plain formula breaks down: zero, a pole, and a
 * vanishing real part. The scripted UI takes its answers before the call and is inspected
 * afterwards.
 */
#include "core/analysis/frequency_characteristic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "core/analysis/frequency_response.h"
#include "core/ui/scripted_ui.h"

namespace zarvex {
namespace {

using Message = ScriptedUi::Message;
constexpr double kPi = std::numbers::pi;

const Polynom kOne = MakePolynom({1.0L});
const Polynom kFirstOrder = MakePolynom({1.0L, 1.0L});  // s + 1

FrequencySweep Sweep(long double begin, long double end, long double step) {
  // The result is dereferenced unchecked, so callers must pass a band that yields a sweep: begin
  // below end and a positive step.
  return *SweepOf(FrequencyBand{begin, end, step});
}

TEST(FrequencyBandTest, TheDefaultBandStartsOffZeroWithFiveHundredPoints) {
  const FrequencySweep sweep = Sweep(0, 5, 0.01L);
  EXPECT_EQ(sweep.first, 1e-6L);
  // 5 / 0.01 gives 500 points numbered 0 to 499, so with the start at 1e-6 the last one lies just
  // above 4.99 and the end itself is not reached.
  EXPECT_EQ(sweep.count, 500);
  EXPECT_EQ(SweepFrequencies(sweep).size(), 500u);
}

TEST(FrequencyBandTest, ABandStartingAtOneStartsJustAboveIt) {
  EXPECT_EQ(Sweep(1, 2, 0.1L).first, 1.000001L);
}

TEST(FrequencyBandTest, TheDialogIsAskedAgainUntilBeginIsBelowEnd) {
  ScriptedUi ui;
  // A reversed band and an equal one are both refused, but only the reversed one leaves a message,
  // so three dialogs go with a single info text.
  ui.QueueDialog({{3, 2, 0.1L}, {}});  // reversed: message
  ui.QueueDialog({{2, 2, 0.1L}, {}});  // equal: asked again silently
  ui.QueueDialog({{0, 2, 0.5L}, {}});
  FrequencyBand band;
  const std::optional<FrequencySweep> sweep = AskFrequencyBand(ui, band);
  ASSERT_TRUE(sweep);
  EXPECT_EQ(sweep->count, 4);
  EXPECT_EQ(ui.Dialogs().size(), 3u);
  EXPECT_EQ(ui.Texts(Message::Kind::kInfo), std::vector<std::string>{" w(begin) > w(end) "});
  // The accepted answer is written back into the caller's band.
  EXPECT_EQ(static_cast<long double>(band.end), 2.0L);
  EXPECT_EQ(static_cast<long double>(band.step), 0.5L);
  EXPECT_FALSE(ui.Dialogs().front().marksEnabled);
  EXPECT_EQ(ui.Dialogs().front().Row(1).name, "w(begin)");
}

TEST(FrequencyBandTest, ANonPositiveStepIsNoSweep) {
  // A step of zero or less would never reach the end, so the result is empty.
  EXPECT_FALSE(SweepOf(FrequencyBand{0, 1, 0}));
  EXPECT_FALSE(SweepOf(FrequencyBand{0, 1, -0.1L}));
}

// 1/(s + 1) over the default band: analytic values at every point.
TEST(FrequencyCharacteristicTest, FirstOrderLagMatchesItsAnalyticCharacteristics) {
  const FrequencySweep sweep = Sweep(0, 5, 0.01L);
  // Every curve uses the same sweep and no point is dropped here, so index k means the same
  // frequency in all five. The loop below relies on that when it takes omega from the amplitude
  // curve.
  const Curve a = FrequencyCurve(kOne, kFirstOrder, FrequencyKind::kA, sweep);
  const Curve phi = FrequencyCurve(kOne, kFirstOrder, FrequencyKind::kPhi, sweep);
  const Curve re = FrequencyCurve(kOne, kFirstOrder, FrequencyKind::kRe, sweep);
  const Curve im = FrequencyCurve(kOne, kFirstOrder, FrequencyKind::kIm, sweep);
  const Curve w = FrequencyCurve(kOne, kFirstOrder, FrequencyKind::kW, sweep);
  ASSERT_EQ(a.Size(), 500u);
  EXPECT_EQ(a.name, "Indicator");
  EXPECT_NEAR(a.x.front(), 1e-6, 1e-12);
  EXPECT_NEAR(a.y.front(), 1.0, 1e-9);
  EXPECT_NEAR(a.y.back(), 0.196, 0.001);  // 1/sqrt(1 + 4.99^2)
  EXPECT_NEAR(phi.y.front(), 0.0, 1e-5);
  EXPECT_NEAR(phi.y.back(), -1.373, 0.002);  // -atan(4.99)
  EXPECT_NEAR(re.y.front(), 1.0, 1e-9);
  EXPECT_NEAR(im.y.front(), 0.0, 1e-5);
  for (std::size_t k = 0; k < a.Size(); ++k) {
    const double omega = a.x[k];
    const std::complex<double> exact = 1.0 / std::complex<double>(1.0, omega);
    EXPECT_NEAR(a.y[k], std::abs(exact), 1e-9);
    EXPECT_NEAR(phi.y[k], std::arg(exact), 1e-9);
    EXPECT_NEAR(re.y[k], exact.real(), 1e-9);
    EXPECT_NEAR(im.y[k], exact.imag(), 1e-9);
    // The Nyquist plot: the lower half of the circle of radius 1/2 about (1/2, 0).
    EXPECT_LE(w.y[k], 0.0);
    EXPECT_NEAR(std::hypot(w.x[k] - 0.5, w.y[k]), 0.5, 1e-9);
  }
}

// (1 + 2s) / (4 + 0.5s + s^2) against complex arithmetic, the phase without unwrapping.
TEST(FrequencyCharacteristicTest, ResonantLinkMatchesComplexArithmetic) {
  const Polynom p = MakePolynom({1.0L, 2.0L});
  const Polynom q = MakePolynom({4.0L, 0.5L, 1.0L});
  const FrequencySweep sweep = Sweep(0, 10, 0.05L);
  const Curve phi = FrequencyCurve(p, q, FrequencyKind::kPhi, sweep);
  const Curve l = FrequencyCurve(p, q, FrequencyKind::kL, sweep);
  ASSERT_EQ(phi.Size(), l.Size());
  for (std::size_t k = 0; k < phi.Size(); ++k) {
    const double omega = phi.x[k];
    const std::complex<double> s(0.0, omega);
    const std::complex<double> exact = (1.0 + 2.0 * s) / (4.0 + 0.5 * s + s * s);
    EXPECT_NEAR(phi.y[k], std::arg(exact), 1e-9) << omega;
    // The logarithmic curve has log10 of the frequency on x and decibels on y.
    EXPECT_NEAR(l.x[k], std::log10(omega), 1e-9);
    EXPECT_NEAR(l.y[k], 20.0 * std::log10(std::abs(exact)), 1e-8);
  }
}

TEST(FrequencyCharacteristicTest, LogarithmicAmplitudeOfAGainIsFlat) {
  const Curve l = FrequencyCurve(MakePolynom({10.0L}), kOne, FrequencyKind::kL, Sweep(0, 5, 0.01L));
  ASSERT_EQ(l.Size(), 500u);
  // The first frequency is 1e-6, whose log10 is -6; a gain of 10 gives 20 * log10(10) = 20 dB at
  // every point.
  EXPECT_NEAR(l.x.front(), -6.0, 1e-9);
  for (const double y : l.y)
    EXPECT_NEAR(y, 20.0, 1e-9);
}

// 1/(s^2 + 1) has its pole at w = 1, which the grid 0.5, 1.0, 1.5 hits exactly.
TEST(FrequencyCharacteristicTest, AFrequencyOnAPoleIsSkippedByEveryMethod) {
  const Polynom q = MakePolynom({1.0L, 0.0L, 1.0L});
  const FrequencySweep sweep = Sweep(0.5L, 2.0L, 0.5L);
  for (const FrequencyKind kind : {FrequencyKind::kW, FrequencyKind::kA, FrequencyKind::kL,
                                   FrequencyKind::kPhi, FrequencyKind::kRe, FrequencyKind::kIm}) {
    const Curve c = FrequencyCurve(kOne, q, kind, sweep);
    // The sweep has three points, and at w = 1 the denominator is 1 - 1 = 0. That point must be
    // left out, not stored as an infinity, so two remain.
    ASSERT_EQ(c.Size(), 2u) << static_cast<int>(kind);
    for (const double y : c.y)
      EXPECT_TRUE(std::isfinite(y));
  }
  EXPECT_EQ(FrequencyCurve(kOne, q, FrequencyKind::kRe, sweep).x, (std::vector<double>{0.5, 1.5}));
}

// An integrator 1/s has E = 0 everywhere: its phase is the limit -pi/2; a differentiator's +pi/2.
TEST(FrequencyCharacteristicTest, PhaseWhereTheRealPartVanishesIsItsLimit) {
  const Polynom s = MakePolynom({0.0L, 1.0L});
  const FrequencySweep sweep = Sweep(0, 2, 0.5L);
  // With a real part of zero the quotient of imaginary by real part does not exist, so the phase
  // has to come from the sign of the imaginary part: negative for 1/s, positive for s.
  for (const double y : FrequencyCurve(kOne, s, FrequencyKind::kPhi, sweep).y)
    EXPECT_NEAR(y, -kPi / 2, 1e-11);
  for (const double y : FrequencyCurve(s, kOne, FrequencyKind::kPhi, sweep).y)
    EXPECT_NEAR(y, kPi / 2, 1e-11);
}

TEST(FrequencyCharacteristicTest, TheMethodShowsOneCurveUnderItsGraphKind) {
  const std::vector<std::pair<FrequencyKind, int>> kinds = {
      {FrequencyKind::kW, 3},   {FrequencyKind::kA, 5},  {FrequencyKind::kL, 6},
      {FrequencyKind::kPhi, 7}, {FrequencyKind::kRe, 8}, {FrequencyKind::kIm, 9}};
  for (const auto& [kind, graphKind] : kinds) {
    ScriptedUi ui;
    FrequencyBand band;
    FrequencyCharacteristic(ui, band, kOne, kFirstOrder, kind);
    ASSERT_EQ(ui.Graphs().size(), 1u);
    EXPECT_EQ(ui.Graphs()[0].graphKind, graphKind);
    EXPECT_FALSE(ui.Graphs()[0].crosses);
    ASSERT_EQ(ui.Graphs()[0].slots.size(), 1u);
    // No dialog answer is queued, and 500 points is what a band of 0 to 5 in steps of 0.01 gives.
    EXPECT_EQ(ui.Graphs()[0].slots[0].Size(), 500u);
    // The enumerator's numeric value is the method code, so converting it back must return the
    // same kind, while 57 belongs to none.
    EXPECT_EQ(FrequencyKindOfCode(static_cast<int>(kind)), kind);
  }
  EXPECT_FALSE(FrequencyKindOfCode(57));
}

TEST(FrequencyCharacteristicTest, NyquistMethodRunsOnlyAfterYes) {
  ScriptedUi ui;
  FrequencyBand band;
  ui.QueueConfirm(false);
  // A refusal has to return before the band is asked or anything is drawn, hence no dialogs and no
  // graphs.
  EXPECT_FALSE(NyquistMethod(ui, band, kOne, kFirstOrder));
  EXPECT_TRUE(ui.Graphs().empty());
  EXPECT_TRUE(ui.Dialogs().empty());
  ui.QueueConfirm(true);
  EXPECT_TRUE(NyquistMethod(ui, band, kOne, kFirstOrder));
  ASSERT_EQ(ui.Graphs().size(), 1u);
  EXPECT_EQ(ui.Graphs()[0].graphKind, 3);
  EXPECT_EQ(ui.Texts(Message::Kind::kConfirm).front(),
            "Главная ОС должна быть разомкнута. Продолжить?");
}

TEST(FrequencyResponseTest, SplitsIntoRealAndImaginaryNumeratorsOverTheCommonDenominator) {
  // W = 1/(s + 1): E = 1, G = -w, D = 1 + w^2.
  const FrequencyResponse r = SplitFrequencyResponse(kOne, kFirstOrder);
  EXPECT_EQ(PolyEval(r.e, 3.0L), 1.0L);
  EXPECT_EQ(PolyEval(r.g, 3.0L), -3.0L);
  EXPECT_EQ(PolyEval(r.d, 3.0L), 10.0L);
}

}  // namespace
}  // namespace zarvex
