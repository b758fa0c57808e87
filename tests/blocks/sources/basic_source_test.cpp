/*
 * Checks source kinds 33, 34, 36 and 37, which need no inputs, against values worked out by hand.
 * Parameters are set before Prepare, which receives the step size and step count and already sets
 * an output; Run then returns one output per step, with index i standing for time i * D.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "tests/blocks/block_harness.h"

namespace zarvex {
namespace {

using testing::BlockHarness;

TEST(BasicSourceTest, StepSourceHoldsCFromPrepareOn) {
  BlockHarness h;
  Block& block = h.Make(33, 0);
  block.Parameter(0).value = 2.5L;
  h.Prepare(0.1L, 10);
  EXPECT_EQ(static_cast<long double>(block.output), 2.5L);
  for (const long double y : h.Run(0, 10))
    EXPECT_EQ(y, 2.5L);
}

TEST(BasicSourceTest, HarmonicSourceAtQuarterPeriods) {
  BlockHarness h;
  Block& block = h.Make(34, 0);
  block.Parameter(0).value = 0.0L;                                 // Phase
  block.Parameter(1).value = 3.0L;                                 // Amplitude
  block.Parameter(2).value = std::numbers::pi_v<long double> / 2;  // w
  h.Prepare(0.25L, 16);
  EXPECT_EQ(static_cast<long double>(block.output), 0.0L);
  const std::vector<long double> y = h.Run(0, 13);
  // sin(pi t / 2) is 1 at t = 1, 0 at t = 2, -1 at t = 3.
  const struct {
    int i;
    long double expected;
  } cases[] = {{0, 0.0L}, {4, 3.0L}, {8, 0.0L}, {12, -3.0L}, {2, 3.0L * std::sqrt(0.5L)}};
  // Step 2 is t = 0.5, where 3 * sin(pi / 4) = 3 * sqrt(0.5). The stored w is a rounded pi / 2, so
  // the zeros and peaks are met only within a tolerance.
  for (const auto& c : cases)
    EXPECT_NEAR(y[static_cast<std::size_t>(c.i)], c.expected, 1e-10L) << "step " << c.i;
}

TEST(BasicSourceTest, HarmonicPhaseShiftsTheSine) {
  BlockHarness h;
  Block& block = h.Make(34, 0);
  block.Parameter(0).value = std::numbers::pi_v<long double> / 2;  // Phase: a cosine
  h.Prepare(0.5L, 4);
  const std::vector<long double> y = h.Run(0, 3);
  EXPECT_NEAR(y[0], 1.0L, 1e-10L);
  // Amplitude and w keep their defaults of 1, so the phase alone turns the output at t = 1 into
  // cos(1).
  EXPECT_NEAR(y[2], std::cos(1.0L), 1e-10L);
}

TEST(BasicSourceTest, DeltaFunctionHasUnitAreaWhateverTheStep) {
  for (const long double d : {0.01L, 0.1L, 0.003L, 0.5L}) {
    BlockHarness h;
    h.Make(36, 0);
    h.Prepare(d, 200);
    EXPECT_EQ(static_cast<long double>(h.block().output), 0.0L);
    const std::vector<long double> y = h.Run(0, 200);
    long double area = 0.0L;
    for (const long double v : y)
      area += v * d;
    // Only step 0 contributes, so its output has to be 1 / D: for D = 0.5 that is 2, and 2 * 0.5 =
    // 1.
    EXPECT_NEAR(area, 1.0L, 1e-11L) << "D = " << d;
    EXPECT_GT(y[0], 0.0L);
    for (std::size_t i = 1; i < y.size(); ++i)
      ASSERT_EQ(y[i], 0.0L) << "step " << i;
  }
}

TEST(BasicSourceTest, RampOutputsExactlyIDWithDefaults) {
  BlockHarness h;
  h.Make(37, 0);
  h.Prepare(0.01L, 1000);
  const std::vector<long double> y = h.Run(0, 1000);
  for (const int i : {0, 1, 7, 100, 333, 999}) {
    // The expected value is rounded to the stored format too, so equality is exact and allows no
    // error to build up by step 999.
    EXPECT_EQ(y[static_cast<std::size_t>(i)], Real6(i * 0.01L)) << "step " << i;
  }
}

TEST(BasicSourceTest, RampStartsOneStepBeforeItsInitialValue) {
  BlockHarness h;
  Block& block = h.Make(37, 0);
  block.Parameter(0).value = -3.0L;  // K
  block.Parameter(1).value = 2.0L;   // H.y.
  h.Prepare(0.125L, 10);
  // One step changes the ramp by K * D = -3 * 0.125 = -0.375. Prepare leaves 2 + 0.375 = 2.375, so
  // that the first step lands on the initial value 2.
  EXPECT_EQ(static_cast<long double>(block.output), 2.375L);
  const std::vector<long double> y = h.Run(0, 5);
  EXPECT_EQ(y, (std::vector<long double>{2.0L, 1.625L, 1.25L, 0.875L, 0.5L}));
}

}  // namespace
}  // namespace zarvex
