#include <gtest/gtest.h>

#include <vector>

#include "tests/blocks/block_harness.h"

namespace zarvex {
namespace {

using testing::BlockHarness;
using Values = std::vector<long double>;

// Runs a one-input block from step 0 with the inputs given per step.
Values Feed(BlockHarness& h, const Values& inputs) {
  Values out;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    h.SetInput(inputs[i]);
    const Values y = h.Run(static_cast<long long>(i), static_cast<long long>(i) + 1);
    out.push_back(y.back());
  }
  return out;
}

TEST(NonlinearMemoryTest, ImpulseElementSamplesEveryPeriodInSteps) {
  BlockHarness h;
  h.Make(39);             // T = 1
  h.Prepare(0.125L, 80);  // d = T / D = 8 steps: samples at t = 1, 2, 3, 4
  const Values y = h.Run(0, 40, {[](long double t) { return 5.0L + t; }});
  for (std::size_t i = 0; i < y.size(); ++i) {
    // Step 0 is a multiple of d too, but the counter has not reached 2 yet.
    if (i == 8 || i == 16 || i == 24 || i == 32) {
      EXPECT_EQ(y[i], 5.0L + 0.125L * static_cast<long double>(i)) << i;
    } else {
      EXPECT_EQ(y[i], 0.0L) << i;
    }
  }
}

TEST(NonlinearMemoryTest, MemoryDeviceHoldsANonZeroInputForT) {
  BlockHarness h;
  h.Make(41);  // T = 0.1: n = 10 steps of 0.01
  h.Prepare(0.01L, 100);
  Values in(20, 0.0L);
  in[0] = 2.0L;
  in[15] = -3.0L;
  const Values y = Feed(h, in);
  for (std::size_t i = 0; i < 15; ++i)
    EXPECT_EQ(y[i], i <= 10 ? 2.0L : 0.0L) << i;
  for (std::size_t i = 15; i < 20; ++i)
    EXPECT_EQ(y[i], -3.0L) << i;
}

TEST(NonlinearMemoryTest, PulseShaperPassesTheStartOfEveryPeriod) {
  BlockHarness h;
  h.Make(42);  // t imp = 0.1, T discr = 1
  h.Prepare(0.01L, 300);
  const Values y = h.Run(0, 300, {[](long double) { return 4.0L; }});
  for (const std::size_t i : {0, 5, 9, 103, 108, 203, 208})
    EXPECT_EQ(y[i], 4.0L) << i;
  for (const std::size_t i : {12, 50, 98, 115, 190, 215, 299})
    EXPECT_EQ(y[i], 0.0L) << i;
}

TEST(NonlinearMemoryTest, BacklashTakesUpItsPlayBeforeFollowing) {
  BlockHarness h;
  h.Make(45);  // a = 1, k = 1: slope 1
  h.Prepare(0.01L, 100);
  EXPECT_EQ(Feed(h, {0, 2, 1.5L, 0.5L, -0.5L, 0, 2, -3}), (Values{0, 1, 1, 1, 0.5L, 0.5L, 1, -2}));

  // a = 2, k = 4: the slope is k = 4, the play 2 on either side: 3 lifts it to 4 (3 - 2), it
  // holds until x falls below -2 + 4 / 4 = -1, and -1.5 brings it to 4 (-1.5 + 2).
  BlockHarness wide;
  Block& block = wide.Make(45);
  block.Parameter(0).value = 2.0L;
  block.Parameter(1).value = 4.0L;
  wide.Prepare(0.01L, 100);
  EXPECT_EQ(Feed(wide, {3, 2, 0, -1.5L}), (Values{4, 4, 4, 2}));
}

TEST(NonlinearMemoryTest, BacklashWithoutPlayIsItsGain) {
  BlockHarness h;
  Block& block = h.Make(45);
  block.Parameter(0).value = 0.0L;
  block.Parameter(1).value = 3.0L;
  h.Prepare(0.01L, 100);
  EXPECT_EQ(Feed(h, {2, -1}), (Values{6, -3}));
}

TEST(NonlinearMemoryTest, BacklashDialogPutsNuIntoTheOutput) {
  BlockHarness h;
  Block& block = h.Make(45);
  h.ui.QueueDialog({{1, 1, 0.75L}, {}});
  block.EditParameters(h.session);
  ASSERT_EQ(h.ui.Dialogs().size(), 1U);
  EXPECT_EQ(h.ui.Dialogs()[0].count, 3);
  EXPECT_EQ(h.ui.Dialogs()[0].Row(3).name, "Nu");
  EXPECT_EQ(block.output, 0.75L);
  h.ui.QueueDialogCancel();
  block.Parameter(2).value = 0.5L;
  block.EditParameters(h.session);
  EXPECT_EQ(block.output, 0.75L);
  h.Prepare(0.01L, 10);
  EXPECT_EQ(block.output, 0.0L);
}

TEST(NonlinearMemoryTest, UniversalQuantiserMovesInWholeStepsAtItsSampleTimes) {
  BlockHarness h;
  h.Make(76);  // Step OY = 1, Step OX = 1
  // Steps of 1/8: the block's time reaches 0.5 at the 4th step, 1.5 at the 12th, 2.5 at the 20th.
  h.Prepare(0.125L, 100);
  Values in(20, 2.7L);
  const Values y = Feed(h, in);
  for (std::size_t i = 0; i < 20; ++i) {
    const long double expected = i < 3 ? 0.0L : (i < 11 ? 2.0L : 3.0L);
    EXPECT_EQ(y[i], expected) << i;
  }
  // Its clock runs on across runs: the next sample time is 3, reached 8 steps into the next run.
  h.Prepare(0.125L, 100);
  const Values again = Feed(h, Values(8, -1.2L));
  for (std::size_t i = 0; i < 7; ++i)
    EXPECT_EQ(again[i], 0.0L) << i;
  EXPECT_EQ(again[7], -1.0L);
}

TEST(NonlinearMemoryTest, UniversalQuantiserWithAZeroLevelStepFollowsItsSamples) {
  BlockHarness h;
  Block& block = h.Make(76);
  block.Parameter(0).value = 0.0L;
  block.Parameter(1).value = 0.0L;  // a sample at every step
  h.Prepare(0.125L, 100);
  EXPECT_EQ(Feed(h, {0.375L, -0.75L}), (Values{0.375L, -0.75L}));
}

TEST(NonlinearMemoryTest, MaximumAndMinimumMemories) {
  struct Case {
    int code;
    Values in;
    Values out;
  };
  const std::vector<Case> cases = {
      {123, {-1, -3, -0.5L}, {0, 0, 0}},  // a negative signal leaves the maximum at 0
      {123, {1, 3, 2}, {1, 3, 3}},
      {124, {-1, -3, -2}, {-1, -3, -3}},
      {124, {1, 2}, {0, 0}},
  };
  for (const Case& c : cases) {
    BlockHarness h;
    h.Make(c.code);
    h.Prepare(0.01L, 10);
    EXPECT_EQ(Feed(h, c.in), c.out) << c.code;
  }
}

TEST(NonlinearMemoryTest, SignumRelaySwitchesWhenTheInputFallsByDFromItsTop) {
  BlockHarness h;
  h.Make(80);  // d = 1, Nu = 1, Tnep = 0
  h.Prepare(0.01L, 100);
  EXPECT_EQ(h.block().output, 1.0L);
  // Rises to 2, stops rising at 1.5 (top 2), is 1.1 below the top at 0.9: the sign flips. The
  // next fall marks 0.9 as the top and flips again 1.1 below it.
  EXPECT_EQ(Feed(h, {0, 1, 2, 1.5L, 0.9L, 0.5L, -0.2L}), (Values{1, 1, 1, 1, -1, -1, 1}));
}

TEST(NonlinearMemoryTest, SignumRelayIsForcedToSwitchEveryTnep) {
  BlockHarness h;
  Block& block = h.Make(80);
  block.Parameter(1).value = -2.0L;  // Nu
  block.Parameter(2).value = 0.5L;   // Tnep
  h.Prepare(0.125L, 100);
  // A steadily rising input never marks a top; the forced switches come at 0.5 and 1.0.
  const Values y = h.Run(0, 10, {[](long double t) { return t; }});
  EXPECT_EQ(y, (Values{-2, -2, -2, 2, 2, 2, 2, -2, -2, -2}));
}

}  // namespace
}  // namespace zarvex
