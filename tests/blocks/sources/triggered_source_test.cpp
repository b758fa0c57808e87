#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "tests/blocks/block_harness.h"

namespace zarvex {
namespace {

using testing::BlockHarness;

// Outputs are held in the 6-byte format, good to about twelve digits.
constexpr long double kStored = 1e-11L;

// An input that is u0 at the first step and 0 afterwards.
std::function<long double(long double)> Kick(long double u0) {
  return [u0](long double t) { return t == 0.0L ? u0 : 0.0L; };
}

TEST(ControlledHarmonicGeneratorTest, WithoutInputTheOutputStaysZero) {
  for (const int code : {103, 104}) {
    BlockHarness h;
    h.Make(code, 0);
    h.Prepare(0.25L, 8);
    for (const long double y : h.Run(0, 8))
      EXPECT_EQ(y, 0.0L) << code;
  }
}

TEST(ControlledHarmonicGeneratorTest, SelectorSetsTheAmplitudeOfCode103) {
  BlockHarness h;
  Block& block = h.Make(103);
  const std::unique_ptr<Block> selector = CreateBlock(54);
  block.inputs[0] = selector.get();
  selector->output = 2.0L;
  h.Prepare(0.25L, 8);
  const std::vector<long double> y = h.Run(0, 8);
  // Own clock s = 0.25 after the first step; w = 1, Phase = 0.
  for (std::size_t k = 0; k < y.size(); ++k)
    EXPECT_NEAR(y[k], 2.0L * std::sin(0.25L * (k + 1)), kStored) << k;
  EXPECT_EQ(static_cast<long double>(block.Parameter(2).value), 2.0L);
}

TEST(ControlledHarmonicGeneratorTest, SelectorSetsTheFrequencyOfCode104) {
  BlockHarness h;
  Block& block = h.Make(104);
  block.Parameter(0).value = 3.0L;  // A
  const std::unique_ptr<Block> selector = CreateBlock(57);
  block.inputs[0] = selector.get();
  selector->output = 2.0L;
  h.Prepare(0.25L, 8);
  const std::vector<long double> y = h.Run(0, 8);
  for (std::size_t k = 0; k < y.size(); ++k)
    EXPECT_NEAR(y[k], 3.0L * std::sin(2.0L * 0.25L * (k + 1)), kStored) << k;
}

TEST(ControlledHarmonicGeneratorTest, OtherInputsOnlyDriveTheClock) {
  // Code 103: the amplitude stays 0 from Prepare on, even with a saved amplitude of 1.
  BlockHarness h;
  h.Make(103);
  h.Prepare(0.25L, 8);
  for (const long double y : h.Run(0, 8, {[](long double) { return 5.0L; }}))
    EXPECT_EQ(y, 0.0L);
  // Code 104: the frequency stays 0, so the output is A sin(Phase).
  Block& block = h.Make(104);
  block.Parameter(0).value = 3.0L;
  block.Parameter(1).value = 0.5L;
  h.Prepare(0.25L, 8);
  for (const long double y : h.Run(0, 8, {[](long double) { return 5.0L; }}))
    EXPECT_NEAR(y, 3.0L * std::sin(0.5L), kStored);
}

TEST(OneShotGeneratorTest, PulseOfLengthTSignedLikeItsTrigger) {
  BlockHarness h;
  Block& block = h.Make(119);
  block.Parameter(0).value = 2.0L;  // A
  block.Parameter(1).value = 1.0L;  // t
  h.Prepare(0.25L, 10);
  // The timer counts 0, 0.25, 0.5, 0.75 while the pulse lasts, and reaches t at the fifth step.
  EXPECT_EQ(h.Run(0, 7, {Kick(-0.5L)}), (std::vector<long double>{-2, -2, -2, -2, 0, 0, 0}));
}

TEST(OneShotGeneratorTest, WithoutInputNothingHappens) {
  BlockHarness h;
  h.Make(119, 0);
  h.Prepare(0.25L, 4);
  for (const long double y : h.Run(0, 4))
    EXPECT_EQ(y, 0.0L);
}

// The trigger, sign and pulse value are the program's, not the block's: a second one-shot block
// with a quiet input follows the pulse started by the first, with its own height and timer.
TEST(OneShotGeneratorTest, TriggerIsSharedByAllOneShotBlocks) {
  BlockHarness h;
  Block& first = h.Make(119);
  first.Parameter(1).value = 10.0L;  // a long pulse
  const std::unique_ptr<Block> second = CreateBlock(119);
  second->Parameter(0).value = 5.0L;  // A
  second->Parameter(1).value = 0.5L;  // t
  Block quiet(KindOf(32));
  second->inputs[0] = &quiet;
  h.Prepare(0.25L, 10);
  second->Prepare(h.session);

  std::vector<long double> firstSeen;
  std::vector<long double> secondSeen;
  for (long long i = 0; i < 4; ++i) {
    h.session.run.i = i;
    h.SetInput(i == 0 ? 1.0L : 0.0L);
    first.Step(h.session);
    second->Step(h.session);
    firstSeen.push_back(first.output);
    secondSeen.push_back(second->output);
  }
  // The second block's own timer ends the pulse after two steps, and with the shared trigger
  // gone the first block's long pulse ends too.
  EXPECT_EQ(secondSeen, (std::vector<long double>{5, 5, 0, 0}));
  EXPECT_EQ(firstSeen, (std::vector<long double>{1, 1, 1, 0}));
}

TEST(DampedOscillationSourceTest, RingsDownFromTheKick) {
  struct Case {
    long double kick;
    long double sign;
  };
  for (const Case c : {Case{2.0L, 1.0L}, Case{-3.0L, -1.0L}}) {
    BlockHarness h;
    h.Make(40);  // decay 1 (record "Amplitude"), w = 1, phase 0 (record "Decr")
    h.Prepare(0.25L, 20);
    const std::vector<long double> y = h.Run(0, 20, {Kick(c.kick)});
    // sin(tau + s pi/2) = s cos(tau), so y = s |u| exp(-tau) cos(tau) = u exp(-tau) cos(tau).
    for (std::size_t k = 0; k < y.size(); ++k) {
      const long double tau = 0.25L * k;
      EXPECT_NEAR(y[k], c.kick * std::exp(-tau) * std::cos(tau), kStored) << k;
    }
  }
}

TEST(DampedOscillationSourceTest, ZeroBeforeTheFirstKickAndFollowsAHeldInput) {
  BlockHarness h;
  h.Make(40);
  h.Prepare(0.25L, 10);
  const std::vector<long double> y =
      h.Run(0, 6, {[](long double t) { return t < 0.5L ? 0.0L : 1.5L; }});
  EXPECT_EQ(y, (std::vector<long double>{0, 0, 1.5L, 1.5L, 1.5L, 1.5L}));
}

TEST(DampedOscillationSourceTest, RecordsHoldDecayFrequencyAndPhase) {
  BlockHarness h;
  Block& block = h.Make(40);
  block.Parameter(0).value = std::numbers::pi_v<long double> / 2;  // "Decr": the phase
  block.Parameter(1).value = 0.5L;                                 // "Amplitude": the decay
  block.Parameter(2).value = 2.0L;                                 // w
  h.Prepare(0.25L, 10);
  const std::vector<long double> y = h.Run(0, 5, {Kick(1.0L)});
  for (std::size_t k = 0; k < y.size(); ++k) {
    const long double tau = 0.25L * k;
    // sin(2 tau + pi) = -sin(2 tau).
    EXPECT_NEAR(y[k], -std::exp(-0.5L * tau) * std::sin(2 * tau), kStored) << k;
  }
}

}  // namespace
}  // namespace zarvex
