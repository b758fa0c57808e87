#include "core/analysis/unwrapped_phase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/analysis/frequency_characteristic.h"

namespace zarvex {
namespace {

constexpr double kPi = std::numbers::pi;

TEST(UnwrapPhaseTest, AJumpOfMoreThanPiIsTakenAsAWholeTurn) {
  const std::vector<double> wrapped = {0.0, -3.0, 3.0, 2.0, -3.1, 3.1};
  // Each unwrapped step lies within [-pi, pi]: 2 - 2pi to -3.1 is +1.18, -3.1 to 3.1 - 2pi is
  // -0.08.
  const std::vector<double> expected = {0.0,           -3.0, 3.0 - 2 * kPi,
                                        2.0 - 2 * kPi, -3.1, 3.1 - 2 * kPi};
  const std::vector<double> got = UnwrapPhase(wrapped);
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t k = 0; k < got.size(); ++k)
    EXPECT_NEAR(got[k], expected[k], 1e-12) << k;
}

TEST(UnwrapPhaseTest, EmptyAndSmoothCurvesStayAsTheyAre) {
  EXPECT_TRUE(UnwrapPhase({}).empty());
  const std::vector<double> smooth = {1.0, 0.5, -0.5, -3.0};
  EXPECT_EQ(UnwrapPhase(smooth), smooth);
}

// W = 1/(s + 1)^3 has the continuous phase -3 atan w, which passes -pi at w = sqrt(3), where the
// wrapped characteristic jumps to +pi.
TEST(UnwrapPhaseTest, ThreeLagsGiveMinusThreeArctangents) {
  const Polynom q = MakePolynom({1.0L, 3.0L, 3.0L, 1.0L});
  const FrequencySweep sweep = *SweepOf(FrequencyBand{0.0L, 5.0L, 0.01L});
  const Curve wrapped = FrequencyCurve(MakePolynom({1.0L}), q, FrequencyKind::kPhi, sweep);
  ASSERT_GT(wrapped.y.back(), 0.0);  // wrapped past -pi
  const Curve unwrapped = UnwrappedPhaseCurve(wrapped);
  EXPECT_EQ(unwrapped.name, "Unwrapped");
  ASSERT_EQ(unwrapped.x, wrapped.x);
  for (std::size_t k = 0; k < unwrapped.x.size(); ++k)
    ASSERT_NEAR(unwrapped.y[k], -3.0 * std::atan(unwrapped.x[k]), 1e-9) << k;
}

}  // namespace
}  // namespace zarvex
