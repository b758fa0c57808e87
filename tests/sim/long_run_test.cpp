// Runs longer than the 5000 points an observer keeps: the step count, the start at step 0 and
// the thinned records.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/sim/run_fixture.h"

namespace zarvex {
namespace {

constexpr std::uint8_t kAmplifier = 30;
constexpr std::uint8_t kIntegrating = 27;
constexpr std::uint8_t kAperiodic = 22;
constexpr std::uint8_t kDelta = 36;
constexpr std::uint8_t kTimeCharacteristic = 62;

class LongRunTest : public testing::RunFixture {};

TEST_F(LongRunTest, TheStepCountIsTimeOverStepWhenThatIsWhole) {
  struct Case {
    long double step;
    long double time;
    long long steps;
  };
  // Step and Time are stored rounded; a whole quotient must not lose its last step however
  // long the run, and a quotient that is not whole is still truncated.
  const Case cases[] = {
      {0.01L, 1.0L, 100},     {0.01L, 20.0L, 2000},     {0.01L, 50.0L, 5000},
      {0.01L, 100.0L, 10000}, {0.001L, 200.0L, 200000}, {0.1L, 0.3L, 3},
      {0.3L, 1.0L, 3},        {0.01L, 0.015L, 1},       {0.7L, 100.0L, 142},
  };
  StepInto(kAmplifier);
  for (const Case& c : cases) {
    Run(c.step, c.time);
    EXPECT_EQ(session.run.n, c.steps)
        << "Step " << static_cast<double>(c.step) << ", Time " << static_cast<double>(c.time);
    LeaveRunMode(session);
  }
}

TEST_F(LongRunTest, TheDeltaFunctionIntegratesToOneWhateverTheLength) {
  // 1 / D at step 0, integrated by y' = y + u D: exactly 1 from the first step on.
  Block& integral = *Chain(2, {kDelta, kIntegrating})[1];
  for (const long double time : {1.0L, 49.0L, 100.0L, 200.0L}) {
    Run(0.01L, time);
    EXPECT_NEAR(integral.output.Value(), 1.0, 1e-9) << "Time " << static_cast<double>(time);
    LeaveRunMode(session);
  }
}

TEST_F(LongRunTest, ALongRunIsAlignedWithModelTimeAndThinnedTo5000Points) {
  // 200000 steps of 0.001: entry k of the curve holds the last of steps 40k .. 40k + 39.
  // After steps 0..i the backward-difference lag (T = 1) of a unit step is 1 - (1 + D)^-(i+1).
  Chain(2, {kStepSource, kAperiodic, kTimeCharacteristic});
  const long double d = 0.001L;
  ASSERT_EQ(Run(d, 200.0L).status, RunOutcome::Status::kCompleted);
  const std::vector<Curve> curves = session.scheme.BlockWithAnchor(10, 2)->RecordedCurves();
  ASSERT_EQ(curves.size(), 1U);
  const Curve& curve = curves[0];
  ASSERT_EQ(curve.Size(), 5000U);
  for (const std::size_t k : {0U, 1U, 2U, 25U, 1000U, 4999U}) {
    const long long i = 40 * static_cast<long long>(k) + 39;
    const long double exact = 1.0L - std::pow(1.0L + d, -static_cast<long double>(i + 1));
    EXPECT_NEAR(curve.x[k], static_cast<double>(static_cast<long double>(i) * d), 1e-9) << k;
    EXPECT_NEAR(curve.y[k], static_cast<double>(exact), 1e-6) << k;
  }
  // The value shown at t = 0.079 is the lag's value after 80 steps, near 1 - e^-0.08.
  EXPECT_NEAR(curve.y[1], 1.0 - std::exp(-0.08), 1e-4);
}

}  // namespace
}  // namespace zarvex
