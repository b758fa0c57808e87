#include "core/nonlinear/harmonic_linearisation.h"

#include <cmath>
#include <numbers>

#include "core/nonlinear/oscillation_check.h"
#include "core/text/number_format.h"
#include "tests/nonlinear/nonlinear_loop_fixture.h"

namespace zarvex {
namespace {

namespace kind = testing::kind;
using testing::LoopScene;

constexpr long double kPi = std::numbers::pi_v<long double>;
const long double kSqrt2 = std::sqrt(2.0L);
// s (s + 1)(s + 2) and s^3 + 2 s^2 + 2 s + 1, lowest power first.
const std::vector<long double> kIntegratorLags{0.0L, 2.0L, 3.0L, 1.0L};
const std::vector<long double> kThirdOrder{1.0L, 2.0L, 2.0L, 1.0L};

// W(j sqrt 2) = -1/6 for 1 / (s (s + 1)(s + 2)), so 4 b / (pi A) = 6.
TEST(HarmonicLinearisation, IdealRelayRoundIntegratorAndLagsGivesRootTwoAndTwoBOverThreePi) {
  for (const long double b : {1.0L, 2.5L}) {
    LoopScene scene(kind::kIdealRelay, {1.0L}, kIntegratorLags);
    scene.Nonlinear().Parameter(1).value = b;
    scene.Nonlinear().Parameter(2).value = -b;
    const HarmonicSolution s = HarmonicSolve(scene.session, scene.Nonlinear());
    ASSERT_EQ(s.status, HarmonicSolution::Status::kSolved) << s.message;
    ASSERT_EQ(s.pairs.size(), 1U);
    EXPECT_NEAR(s.pairs[0].omega, kSqrt2, 1e-9L);
    EXPECT_NEAR(s.pairs[0].amplitude, 2.0L * b / (3.0L * kPi), 1e-9L);
  }
}

TEST(HarmonicLinearisation, TheCommandShowsThePairInTheElevenWideForm) {
  LoopScene scene(kind::kIdealRelay, {1.0L}, kIntegratorLags);
  HarmonicOptions options;
  HarmonicLinearisation(scene.session, options);
  const std::string expected =
      "W = " + FormatExponential(kSqrt2, 11) + ",A = " + FormatExponential(2.0L / (3.0L * kPi), 11);
  EXPECT_EQ(scene.Errors(), std::vector<std::string>{expected});
}

// q(A) = 3/8 for the unit saturation: (2/pi)(asin(1/A) + sqrt(1 - 1/A^2)/A) = 3/8 near 3.34.
TEST(HarmonicLinearisation, UnitSaturationRoundThirdOrderGivesRootTwoAndAboutThreePointThreeFour) {
  LoopScene scene(kind::kSaturation, {8.0L}, kThirdOrder);
  const HarmonicSolution s = HarmonicSolve(scene.session, scene.Nonlinear());
  ASSERT_EQ(s.pairs.size(), 1U);
  EXPECT_NEAR(s.pairs[0].omega, kSqrt2, 1e-9L);
  EXPECT_NEAR(s.pairs[0].amplitude, 3.34L, 0.01L);
  const long double r = 1.0L / s.pairs[0].amplitude;
  EXPECT_NEAR(2.0L / kPi * (std::asin(r) + r * std::sqrt(1.0L - r * r)), 0.375L, 1e-4L);
}

// The relay with a dead zone has q(A) = 4/(pi A) sqrt(1 - 1/A^2), rising to 2/pi and falling
// again: 3/8 is met twice, at 1/A^2 = (1 -+ sqrt(1 - 9 pi^2 / 256)) / 2.
TEST(HarmonicLinearisation, ANonMonotonicDescribingFunctionGivesBothAmplitudes) {
  LoopScene scene(kind::kDeadZoneRelay, {8.0L}, kThirdOrder);
  const HarmonicSolution s = HarmonicSolve(scene.session, scene.Nonlinear());
  ASSERT_EQ(s.pairs.size(), 2U);
  const long double root = std::sqrt(1.0L - 9.0L * kPi * kPi / 256.0L);
  EXPECT_NEAR(s.pairs[0].amplitude, 1.0L / std::sqrt((1.0L + root) / 2.0L), 1e-3L);
  EXPECT_NEAR(s.pairs[1].amplitude, 1.0L / std::sqrt((1.0L - root) / 2.0L), 1e-3L);
  for (const HarmonicPair& p : s.pairs)
    EXPECT_NEAR(p.omega, kSqrt2, 1e-9L);
}

TEST(HarmonicLinearisation, RefusalsSayWhy) {
  struct Case {
    std::uint8_t nonlinear;
    std::vector<long double> den;
    std::string_view message;
  };
  const Case cases[] = {
      {kind::kHysteresisRelay, kThirdOrder, kHarmonicImpossibleText},
      {kind::kSaturation, {-1.0L, 1.0L, 1.0L, 1.0L}, kNotStableText},
      {kind::kSaturation, {1.0L, 1.0L}, kCannotSolveText},
  };
  for (const Case& c : cases) {
    LoopScene scene(c.nonlinear, {8.0L}, c.den);
    HarmonicOptions options;
    HarmonicLinearisation(scene.session, options);
    EXPECT_EQ(scene.Errors(), std::vector<std::string>{std::string(c.message)});
  }
}

TEST(HarmonicLinearisation, AMarkedParameterIsSweptAndItsGraphsChosenFromTheList) {
  LoopScene scene(kind::kIdealRelay, {1.0L}, kIntegratorLags);
  Block& relay = scene.Nonlinear();
  relay.Parameter(1).varied = 1;  // b, with c following it by hand below
  relay.Parameter(1).value = 1.0L;
  scene.ui.QueueDialog({{1.0L, 2.5L, 0.5L}, {}});
  std::vector<std::string> offered;
  std::vector<int> choices{method_code::kSweepAmplitude, 27};
  HarmonicOptions options;
  options.nextChoice = [&](const std::vector<std::string>& items) {
    offered = items;
    const int code = choices.front();
    choices.erase(choices.begin());
    return code;
  };
  HarmonicLinearisation(scene.session, options);
  EXPECT_EQ(offered, (std::vector<std::string>{"W( b3 )", " A( b3 )"}));
  ASSERT_EQ(scene.ui.Graphs().size(), 1U);
  const Curve& amplitude = scene.ui.Graphs()[0].slots.at(0);
  EXPECT_EQ(amplitude.name, "Amlitude");
  // b != -c past the first value: the relay refuses those, and they are kept with A = 0.
  ASSERT_EQ(amplitude.Size(), 4U);
  EXPECT_DOUBLE_EQ(amplitude.x[3], 2.5);
  EXPECT_NEAR(amplitude.y[0], 2.0 / (3.0 * std::numbers::pi), 1e-9);
  EXPECT_EQ(amplitude.y[3], 0.0);
  EXPECT_EQ(static_cast<long double>(relay.Parameter(1).value), 1.0L);
}

// The describing function is only a first-harmonic estimate; the third-order lag filters the
// relay's square wave well enough for the estimate to hold within a few percent (the relay's true
// cycle is about 3 % slower and 4 % larger).
TEST(HarmonicLinearisation, TheSimulationCheckAgreesWithThePrediction) {
  LoopScene scene(kind::kIdealRelay, {1.0L}, kIntegratorLags);
  std::string failure;
  const std::optional<SimulatedOscillation> s =
      SimulateOscillation(scene.session, scene.Nonlinear(), kSqrt2, failure);
  ASSERT_TRUE(s) << failure;
  EXPECT_NEAR(s->omega / kSqrt2, 1.0L, 0.04L);
  EXPECT_NEAR(s->amplitude / (2.0L / (3.0L * kPi)), 1.0L, 0.05L);
}

TEST(HarmonicLinearisation, TheCommandOffersTheCheckAndShowsBothPairs) {
  LoopScene scene(kind::kIdealRelay, {1.0L}, kIntegratorLags);
  scene.ui.QueueConfirm(true);
  HarmonicOptions options;
  HarmonicLinearisation(scene.session, options);
  const std::vector<std::string> info = scene.ui.Texts(ScriptedUi::Message::Kind::kInfo);
  ASSERT_EQ(info.size(), 1U);
  EXPECT_NE(info[0].find("Predicted: W = "), std::string::npos);
  EXPECT_NE(info[0].find("Simulated: W = "), std::string::npos);
}

}  // namespace
}  // namespace zarvex
