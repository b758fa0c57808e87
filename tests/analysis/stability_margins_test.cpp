#include "core/analysis/stability_margins.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace zarvex {
namespace {

FrequencySweep Sweep(long double end, long double step = 0.01L) {
  return *SweepOf(FrequencyBand{0.0L, end, step});
}

// (s + 1)(s + 2)(s + 3) = s^3 + 6 s^2 + 11 s + 6.
const Polynom kThreeLags = MakePolynom({6.0L, 11.0L, 6.0L, 1.0L});

// W = 24 / ((s + 1)(s + 2)(s + 3)). The phase crosses -180 degrees where Im Q(jw) = 11w - w^3
// vanishes, w = sqrt(11), and there Q = 6 - 6*11 = -60, W = -0.4: GM = 2.5 (7.96 dB). |W| = 1
// where |Q(jw)|^2 = 576, i.e. x^3 + 14x^2 + 49x - 540 = 0 for x = w^2: w = 2.0639, and
// PM = 180 - (atan w + atan w/2 + atan w/3) = 35.425 degrees.
TEST(StabilityMarginsTest, ThreeLagsWithGainTwentyFour) {
  const StabilityMargins m = ComputeStabilityMargins(MakePolynom({24.0L}), kThreeLags, Sweep(5));
  ASSERT_TRUE(m.gain);
  EXPECT_NEAR(m.gain->value, 2.5, 1e-9);
  EXPECT_NEAR(m.gain->frequency, std::sqrt(11.0), 1e-9);
  ASSERT_TRUE(m.phase);
  EXPECT_NEAR(m.phase->value, 35.42542, 1e-4);
  EXPECT_NEAR(m.phase->frequency, 2.0638515, 1e-6);
  EXPECT_EQ(m.encirclements, 0);
}

// With gain 100 the crossing at w = sqrt(11) lies at -100/60, left of -1: the closed loop
// s^3 + 6 s^2 + 11 s + 106 has two right roots (Routh: 6 * 11 < 106), so the plot circles -1
// twice clockwise; GM = 0.6 and a negative phase margin.
TEST(StabilityMarginsTest, ThreeLagsWithGainHundredCirclesMinusOneTwice) {
  const StabilityMargins m = ComputeStabilityMargins(MakePolynom({100.0L}), kThreeLags, Sweep(100));
  ASSERT_TRUE(m.gain);
  EXPECT_NEAR(m.gain->value, 0.6, 1e-9);
  ASSERT_TRUE(m.phase);
  EXPECT_NEAR(m.phase->value, -14.67657, 1e-4);
  EXPECT_NEAR(m.phase->frequency, 4.1379774, 1e-6);
  EXPECT_EQ(m.encirclements, 2);
}

struct PhaseCase {
  const char* name;
  Polynom p;
  Polynom q;
  double frequency;
  double degrees;
};

// W = 2/(s + 1): |W| = 1 at w = sqrt(3), arg W = -60 degrees. W = 1/(s (s + 1)): w^2 (1 + w^2)
// = 1 at w^2 = (sqrt(5) - 1)/2, arg W = -90 - atan w.
TEST(StabilityMarginsTest, PhaseMarginsOfFirstOrderAndIntegratingLoops) {
  const double w2 = std::sqrt((std::sqrt(5.0) - 1.0) / 2.0);
  const PhaseCase cases[] = {
      {"2/(s+1)", MakePolynom({2.0L}), MakePolynom({1.0L, 1.0L}), std::sqrt(3.0), 120.0},
      {"1/(s(s+1))", MakePolynom({1.0L}), MakePolynom({0.0L, 1.0L, 1.0L}), w2,
       90.0 - std::atan(w2) * 180.0 / std::acos(-1.0)},
  };
  for (const PhaseCase& c : cases) {
    SCOPED_TRACE(c.name);
    const StabilityMargins m = ComputeStabilityMargins(c.p, c.q, Sweep(5));
    EXPECT_FALSE(m.gain);
    ASSERT_TRUE(m.phase);
    EXPECT_NEAR(m.phase->frequency, c.frequency, 1e-7);
    EXPECT_NEAR(m.phase->value, c.degrees, 1e-5);
    EXPECT_EQ(m.encirclements, 0);
  }
}

TEST(StabilityMarginsTest, ALoopThatNeverReachesUnityHasNeitherMargin) {
  const StabilityMargins m =
      ComputeStabilityMargins(MakePolynom({1.0L}), MakePolynom({1.0L, 1.0L}), Sweep(5));
  EXPECT_FALSE(m.gain);
  EXPECT_FALSE(m.phase);
  EXPECT_EQ(m.encirclements, 0);
}

TEST(StabilityMarginsTest, TheLinesNameEachMarginWithItsFrequency) {
  const FrequencySweep sweep = Sweep(5);
  const std::vector<std::string> lines =
      StabilityMarginLines(ComputeStabilityMargins(MakePolynom({24.0L}), kThreeLags, sweep), sweep);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], " Gain margin = 2.5 (7.959 dB) at w = 3.317");
  EXPECT_EQ(lines[2], " Phase margin = 35.43 deg at w = 2.064");
  EXPECT_EQ(lines[3], " Encirclements of -1 (clockwise, w from -5 to 5) = 0");

  const std::vector<std::string> none = StabilityMarginLines(StabilityMargins{}, sweep);
  EXPECT_NE(none[1].find("no phase crossover"), std::string::npos);
  EXPECT_NE(none[2].find("no gain crossover"), std::string::npos);
}

}  // namespace
}  // namespace zarvex
