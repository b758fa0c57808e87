#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/blocks/nonlinear/describing_functions.h"
#include "tests/blocks/block_harness.h"

namespace zarvex {
namespace {

using testing::BlockHarness;
constexpr long double kPi = std::numbers::pi_v<long double>;

struct Harmonic {
  long double q;
  long double q1;
};

Harmonic Describe(Block& block, long double amplitude) {
  long double q = -99.0L;
  long double q1 = -99.0L;
  block.DescribingFunction(amplitude, q, q1);
  return {q, q1};
}

// The first harmonic of what the block outputs for the input A sin(t), measured on the second
// period (the first lets a hysteresis or backlash settle), by Simpson's rule over the samples.
Harmonic MeasuredHarmonic(int code, const std::vector<long double>& parameters,
                          long double amplitude) {
  constexpr long long kPerPeriod = 40000;  // even, as Simpson's rule needs
  BlockHarness h;
  Block& block = h.Make(code);
  for (std::size_t i = 0; i < parameters.size(); ++i)
    block.Parameter(i).value = parameters[i];
  const long double step = 2.0L * kPi / kPerPeriod;
  h.Prepare(step, 2 * kPerPeriod + 1);
  const std::vector<long double> y =
      h.Run(0, 2 * kPerPeriod + 1, {[&](long double t) { return amplitude * std::sin(t); }});
  long double inPhase = 0.0L;
  long double quadrature = 0.0L;
  for (long long j = 0; j <= kPerPeriod; ++j) {
    const long double weight = j == 0 || j == kPerPeriod ? 1.0L : (j % 2 == 1 ? 4.0L : 2.0L);
    const long double theta = static_cast<long double>(j) * step;
    const long double v = y[static_cast<std::size_t>(kPerPeriod + j)];
    inPhase += weight * v * std::sin(theta);
    quadrature += weight * v * std::cos(theta);
  }
  const long double scale = step / 3.0L / (kPi * amplitude);
  return {inPhase * scale, quadrature * scale};
}

struct HarmonicCase {
  int code;
  std::vector<long double> parameters;  // symmetric characteristics
  long double amplitude;
};

// Every amplitude branch of every kind that has a describing function.
const std::vector<HarmonicCase>& HarmonicCases() {
  static const std::vector<HarmonicCase> cases = {
      {67, {1, 1, -1, -1}, 0.5L},
      {67, {1, 1, -1, -1}, 2.0L},
      {67, {2, 0.5L, -2, -0.5L}, 3.0L},
      {68, {1, 0.5L, 1, -1, -0.5L, -1}, 0.3L},
      {68, {1, 0.5L, 1, -1, -0.5L, -1}, 0.8L},
      {68, {1, 0.5L, 1, -1, -0.5L, -1}, 2.5L},
      {69, {1, -1, 1}, 0.7L},
      {69, {1, -1, 1}, 3.0L},
      {69, {0.5L, -0.5L, 2}, 1.2L},
      {70, {1, 1, -1, -1}, 0.9L},
      {70, {1, 1, -1, -1}, 1.5L},
      {70, {2, 0.5L, -2, -0.5L}, 4.0L},
      {71, {1, 0.5L, -1, -0.5L, 1}, 0.8L},
      {71, {1, 0.5L, -1, -0.5L, 1}, 2.0L},
      {71, {2, 1, -2, -1, -2}, 5.0L},
      {72, {1, 0.3L, 0.5L, -1, -0.5L, -0.3L}, 0.7L},
      {72, {1, 0.3L, 0.5L, -1, -0.5L, -0.3L}, 2.0L},
      // Backlash: the run's slope is k whatever the play a.
      {45, {1, 1, 0}, 1.5L},
      {45, {1, 2, 0}, 3.0L},
      {45, {1, 0.5L, 0}, 8.0L},
      {45, {2, 1, 0}, 5.0L},
      {45, {0.5L, 3, 0}, 1.2L},
  };
  return cases;
}

TEST(DescribingFunctionTest, AgreesWithTheMeasuredFirstHarmonic) {
  for (const HarmonicCase& c : HarmonicCases()) {
    BlockHarness h;
    Block& block = h.Make(c.code);
    for (std::size_t i = 0; i < c.parameters.size(); ++i)
      block.Parameter(i).value = c.parameters[i];
    const Harmonic described = Describe(block, c.amplitude);
    const Harmonic measured = MeasuredHarmonic(c.code, c.parameters, c.amplitude);
    EXPECT_NEAR(described.q, measured.q, 1e-3L) << "code " << c.code << ", A = " << c.amplitude;
    EXPECT_NEAR(described.q1, measured.q1, 1e-3L) << "code " << c.code << ", A = " << c.amplitude;
  }
}

TEST(DescribingFunctionTest, SaturationTendsToItsSlopeAndToZero) {
  BlockHarness h;
  Block& block = h.Make(67);
  block.Parameter(0).value = 3.0L;  // a
  block.Parameter(1).value = 2.0L;  // b
  EXPECT_EQ(Describe(block, 0.1L).q, 1.5L);
  EXPECT_NEAR(Describe(block, 2.0L).q, 1.5L, 1e-15L);  // arcsin 1 = pi/2 exactly
  EXPECT_NEAR(Describe(block, 2.0001L).q, 1.5L, 1e-3L);
  // Far beyond the threshold it is an ideal relay of level a: 4 a / (pi A).
  const long double far = Describe(block, 1e4L).q;
  EXPECT_NEAR(far / (4.0L * 3.0L / (kPi * 1e4L)), 1.0L, 1e-6L);
  EXPECT_LT(far, 4e-4L);
  // Known value: a = b = 1, A = 2 gives (2 / pi) (pi / 6 + sqrt(3) / 4).
  block.Parameter(0).value = 1.0L;
  block.Parameter(1).value = 1.0L;
  EXPECT_NEAR(Describe(block, 2.0L).q, 0.6089978L, 1e-6L);
  EXPECT_EQ(Describe(block, 2.0L).q1, 0.0L);
}

TEST(DescribingFunctionTest, KnownValuesOfTheOtherKinds) {
  BlockHarness h;
  // Dead zone a = 1, K = 1 at A = 2: 1 - 0.6089978.
  EXPECT_NEAR(Describe(h.Make(69), 2.0L).q, 0.3910022L, 1e-6L);
  EXPECT_EQ(Describe(h.Make(69), 0.5L).q, 0.0L);
  // Relay with dead zone a = b = 1 at A = 2: (2 / pi) sqrt(3 / 4).
  EXPECT_NEAR(Describe(h.Make(70), 2.0L).q, 0.551329L, 1e-6L);
  // Hysteresis relay defaults at A = 1: (4 / pi) sqrt(3 / 4) and -2 / pi.
  const Harmonic hysteresis = Describe(h.Make(71), 1.0L);
  EXPECT_NEAR(hysteresis.q, 1.102658L, 1e-6L);
  EXPECT_NEAR(hysteresis.q1, -0.636620L, 1e-6L);
  // Below b the amplitude counts as b: the values at A = b, where the in-phase part vanishes.
  const Harmonic low = Describe(h.Make(71), 0.1L);
  EXPECT_EQ(low.q, 0.0L);
  EXPECT_NEAR(low.q1, -4.0L * 0.5L / (kPi * 0.25L), 1e-12L);
  // Backlash at A = 2a: in phase exactly k / 2, quadrature -(4 k / pi) (1 / 4).
  Block& backlash = h.Make(45);
  backlash.Parameter(1).value = 2.0L;
  const Harmonic play = Describe(backlash, 2.0L);
  EXPECT_NEAR(play.q, 1.0L, 1e-15L);
  EXPECT_NEAR(play.q1, -2.0L / kPi, 1e-15L);
  // At or below the play nothing passes.
  EXPECT_NEAR(Describe(backlash, 0.5L).q, 0.0L, 1e-15L);
}

TEST(DescribingFunctionTest, ArcSineIsAnArcTangentWithAnExactEnd) {
  EXPECT_EQ(describing::ArcSin(1.0L), kPi / 2.0L);
  EXPECT_EQ(describing::ArcSin(-1.0L), -kPi / 2.0L);
  EXPECT_NEAR(describing::ArcSin(0.5L), kPi / 6.0L, 1e-18L);
  EXPECT_EQ(describing::ArcSin(0.0L), 0.0L);
}

TEST(DescribingFunctionTest, KindsWithoutOneLeaveTheCoefficients) {
  BlockHarness h;
  for (const int code : {66, 38, 80}) {
    const Harmonic none = Describe(h.Make(code), 2.0L);
    EXPECT_EQ(none.q, -99.0L) << code;
    EXPECT_EQ(none.q1, -99.0L) << code;
  }
}

TEST(DescribingFunctionTest, IdealRelayAmplitudeIsFourBImNOverPiImD) {
  BlockHarness h;
  Block& relay = h.Make(66);
  EXPECT_NEAR(relay.InverseDescribingFunction(h.session, 2.0L, 0.5L), 16.0L / kPi, 1e-15L);
  relay.Parameter(1).value = 3.0L;
  relay.Parameter(2).value = -3.0L;
  EXPECT_NEAR(relay.InverseDescribingFunction(h.session, 1.0L, 2.0L), 6.0L / kPi, 1e-15L);
  EXPECT_TRUE(h.ui.Messages().empty());
}

TEST(DescribingFunctionTest, IdealRelayRefusesOffsetOrUnequalLevels) {
  const std::vector<std::vector<long double>> refused = {{0.1L, 1, -1}, {0, 1, -2}, {0, 1, 1}};
  for (const auto& parameters : refused) {
    BlockHarness h;
    Block& relay = h.Make(66);
    for (std::size_t i = 0; i < parameters.size(); ++i)
      relay.Parameter(i).value = parameters[i];
    EXPECT_EQ(relay.InverseDescribingFunction(h.session, 1.0L, 1.0L), 0.0L);
    EXPECT_EQ(h.ui.Texts(ScriptedUi::Message::Kind::kError),
              std::vector<std::string>{" ( b <> c ) OR ( Vhu <> 0 ) "});
  }
}

TEST(DescribingFunctionTest, BisectionFindsTheBalancingAmplitude) {
  // Saturation a = b = 1 and dead zone a = 1, K = 1 balanced at A = 2 by their known values.
  BlockHarness h;
  const long double saturationAt2 = 2.0L / kPi * (kPi / 6.0L + std::sqrt(3.0L) / 4.0L);
  EXPECT_NEAR(h.Make(67).InverseDescribingFunction(1.0L, saturationAt2), 2.0L, 1e-4L);
  EXPECT_NEAR(h.Make(69).InverseDescribingFunction(2.0L, 2.0L * (1.0L - saturationAt2)), 2.0L,
              1e-4L);
  // Saturation with dead zone: q is 0 at b, rises, and falls back to about 4 a / (pi A), so only
  // an ImD below that at 10000 changes sign on the range; its root lies just above b.
  Block& both = h.Make(68);
  const long double a = both.InverseDescribingFunction(1.0L, 1e-4L);
  EXPECT_GT(a, 0.5L);
  EXPECT_LT(a, 1.0L);
  long double q = 0.0L;
  long double q1 = 0.0L;
  both.DescribingFunction(a, q, q1);
  EXPECT_NEAR(q, 1e-4L, 2e-5L);
}

TEST(DescribingFunctionTest, NoSignChangeOnTheSearchRangeMeansNoAmplitude) {
  BlockHarness h;
  // The relay with dead zone is 0 at b and nearly 0 at 10000: the balance is -ImD at both ends.
  EXPECT_EQ(h.Make(70).InverseDescribingFunction(1.0L, 0.5L), 0.0L);
  // A saturation never exceeds a / b = 1.
  EXPECT_EQ(h.Make(67).InverseDescribingFunction(1.0L, 1.5L), 0.0L);
}

TEST(DescribingFunctionTest, HysteresisKindsHaveNoInverse) {
  BlockHarness h;
  for (const int code : {71, 72, 45}) {
    EXPECT_EQ(h.Make(code).InverseDescribingFunction(h.session, 1.0L, 0.1L), 0.0L) << code;
  }
  EXPECT_TRUE(h.ui.Messages().empty());
}

TEST(DescribingFunctionTest, ZeroThresholdsStayFinite) {
  // A saturation without a linear part is an ideal relay, a dead zone without a zone a gain.
  EXPECT_NEAR(describing::Saturation(1.0L, 0.0L, 2.0L).q, 2.0L / kPi, 1e-18L);
  EXPECT_EQ(describing::DeadZone(0.0L, 3.0L, 0.0L).q, 3.0L);
  EXPECT_NEAR(describing::SaturationDeadZone(1.0L, 1.0L, 1.0L, 2.0L).q,
              describing::DeadZoneRelay(1.0L, 1.0L, 2.0L).q, 1e-18L);
  const long double a = describing::BalanceAmplitude(
      [](long double amplitude) { return describing::Saturation(1.0L, 0.0L, amplitude).q; }, 1.0L,
      4.0L / (kPi * 3.0L), 0.0L);
  EXPECT_NEAR(a, 3.0L, 1e-4L);
}

}  // namespace
}  // namespace zarvex
