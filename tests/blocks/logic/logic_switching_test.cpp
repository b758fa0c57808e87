/*
 * Checks blocks that switch between inputs or levels: relay contacts, commutators, the
 * multiplexer, the pulse counter and the toggle. Where the kind or order of the inputs matters,
 * Bench wires them one by one and steps the block directly. Blocks that react to the history of
 * one input are driven through Feed, which changes that input before each step. Parameters and
 * wiring are set before Prepare, which also gives the block its starting output.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/blocks/block_harness.h"
#include "tests/blocks/logic/input_sources.h"

namespace zarvex {
namespace {

using testing::BlockHarness;
using testing::InputSources;
using Values = std::vector<long double>;

// A block stepped by hand with its inputs wired from chosen sources.
struct Bench {
  // No inputs are wired here, so that Add can fill them from index 0 in the order of its calls.
  explicit Bench(int code) { h.Make(code, 0); }
  Block& Add(int selector) { return sources.Wire(h.block(), next++, selector); }
  long double Step() {
    h.block().Step(h.session);
    return h.block().output;
  }
  BlockHarness h;
  // Owns the blocks that the tested block's inputs point to, so it has to live as long as the
  // block is being stepped.
  InputSources sources;
  std::size_t next = 0;
};

TEST(LogicSwitchingTest, RelayContactsAreOperatedByAnyNonZeroSelectorInput) {
  struct Case {
    int code;
    std::vector<long double> controls;  // selector inputs 1 and 2
    long double y;                      // with the signal 2.5
  };
  // Contact 52 passes the signal while its controls are all zero, and 53 while at least one is
  // non-zero. With no controls wired, each acts as if they were zero.
  const std::vector<Case> cases = {
      {52, {0}, 2.5L}, {52, {1}, 0},    {52, {0, -0.1L}, 0}, {52, {}, 2.5L},
      {53, {0}, 0},    {53, {3}, 2.5L}, {53, {0, 1}, 2.5L},  {53, {}, 0},
  };
  for (const Case& c : cases) {
    Bench b(c.code);
    for (std::size_t k = 0; k < c.controls.size(); ++k)
      b.Add(static_cast<int>(k) + 1).output = c.controls[k];
    b.Add(0).output = 2.5L;
    b.h.Prepare(0.01L, 10);
    EXPECT_EQ(b.Step(), c.y) << c.code << " with " << c.controls.size() << " controls";
  }
  // The signal is the last signal input.
  Bench two(53);
  two.Add(0).output = 1.0L;
  two.Add(1).output = 1.0L;
  two.Add(0).output = 2.0L;
  two.h.Prepare(0.01L, 10);
  EXPECT_EQ(two.Step(), 2.0L);
}

TEST(LogicSwitchingTest, CommutatorWithTZeroChangesSignAtEveryStep) {
  BlockHarness h;
  Block& block = h.Make(81);  // T = 0, A = 1
  block.Parameter(1).value = 2.0L;
  h.Prepare(0.01L, 10);
  // Prepare already puts +A in the output, so A must be set before it and the first step shows -A.
  EXPECT_EQ(block.output, 2.0L);
  EXPECT_EQ(h.Run(0, 4), (Values{-2, 2, -2, 2}));
}

TEST(LogicSwitchingTest, CommutatorFlipsEveryTWithoutLookingAtItsInput) {
  BlockHarness h;
  Block& block = h.Make(81, 0);
  block.Parameter(0).value = 0.25L;  // T: two steps of 1/8
  h.Prepare(0.125L, 10);
  // Two steps of 0.125 make up T = 0.25, so the sign changes at steps 1, 3 and 5. Both numbers are
  // exact in binary, which keeps rounding from moving a flip to a neighbouring step.
  EXPECT_EQ(h.Run(0, 6), (Values{1, -1, -1, 1, 1, -1}));
}

TEST(LogicSwitchingTest, CommutatorDialogAsksAThenT) {
  BlockHarness h;
  Block& block = h.Make(81);
  // The dialog order differs from the storage order: the first answer, 3, goes to Parameter(1) and
  // the second, 0.5, to Parameter(0).
  h.ui.QueueDialog({{3, 0.5L}, {}});
  block.EditParameters(h.session);
  ASSERT_EQ(h.ui.Dialogs().size(), 1U);
  const ParameterRequest& shown = h.ui.Dialogs()[0];
  ASSERT_EQ(shown.count, 2);
  EXPECT_EQ(shown.Row(1).name, "A");
  // The recorded request holds the value offered to the user, so this is still the old A and not
  // the answer 3.
  EXPECT_EQ(shown.Row(1).value, 1.0L);
  EXPECT_EQ(shown.Row(2).name, "T");
  EXPECT_EQ(block.Parameter(1).value, 3.0L);  // A
  EXPECT_EQ(block.Parameter(0).value, 0.5L);  // T
  EXPECT_EQ(block.Parameter(2).value, 1.0L);  // NU is not asked
}

TEST(LogicSwitchingTest, CommutatorsIAndIIChooseBetweenSelectorValues) {
  struct Case {
    int code;
    long double control;
    long double y;  // selector 1 = 5, selector 2 = 7
  };
  // Code 125 goes by sign and takes selector 2 only for a negative control. Code 126 takes it for
  // any non-zero control, so the two differ at 2.
  const std::vector<Case> cases = {
      {125, 0, 5}, {125, 2, 5}, {125, -1, 7}, {126, 0, 5}, {126, 2, 7}, {126, -1, 7},
  };
  for (const Case& c : cases) {
    Bench b(c.code);
    b.Add(1).output = 5.0L;
    b.Add(2).output = 7.0L;
    b.Add(0).output = c.control;
    b.h.Prepare(0.01L, 10);
    EXPECT_EQ(b.Step(), c.y) << c.code << " at " << c.control;
  }
}

// Wires all seven multiplexer inputs and lets a test set only the address and the strobe.
// Selectors 1 to 6 land on inputs 0 to 5 and the plain block on input 6, and Source relies on that
// order. Inputs 0 to 3 hold 10 to 13, so an output names the input it came from: a1 = 1, a0 = 0
// gives 10 + 2 = 12.
class MultiplexerBench {
 public:
  MultiplexerBench() {
    for (int selector = 1; selector <= 6; ++selector)
      bench_.Add(selector);
    bench_.Add(0);
    for (std::size_t k = 0; k < 4; ++k)
      Source(k).output = 10.0L + static_cast<long double>(k);
    bench_.h.Prepare(0.01L, 10);
  }
  // The arguments run from the high address bit to the low one, while the inputs have a0 at 4 and
  // a1 at 5.
  long double Step(long double a1, long double a0, long double strobe) {
    Source(4).output = a0;
    Source(5).output = a1;
    Source(6).output = strobe;
    return bench_.Step();
  }

 private:
  Block& Source(std::size_t k) { return *bench_.h.block().inputs.at(k); }
  Bench bench_{136};
};

TEST(LogicSwitchingTest, MultiplexerSelectsByAddressWhileStrobed) {
  MultiplexerBench m;
  EXPECT_EQ(m.Step(0, 0, 1), 10.0L);
  EXPECT_EQ(m.Step(0, 1, 1), 11.0L);
  EXPECT_EQ(m.Step(1, 0, 1), 12.0L);
  EXPECT_EQ(m.Step(1, 1, 1), 13.0L);
}

TEST(LogicSwitchingTest, MultiplexerWithStrobeZeroOutputsZero) {
  MultiplexerBench m;
  for (const long double a1 : {0.0L, 1.0L}) {
    for (const long double a0 : {0.0L, 1.0L}) {
      // A strobed step first puts 10 to 13 in the output, so the zero that follows must come from
      // the strobe.
      m.Step(a1, a0, 1);
      EXPECT_EQ(m.Step(a1, a0, 0), 0.0L);
    }
  }
}

TEST(LogicSwitchingTest, MultiplexerIgnoresNonLogicControls) {
  MultiplexerBench m;
  EXPECT_EQ(m.Step(1, 0, 1), 12.0L);
  // Reading 0.5 as 0 would give 10 and as 1 would give 11, so 12 shows that the earlier output is
  // held.
  EXPECT_EQ(m.Step(0, 0.5L, 1), 12.0L);
  EXPECT_EQ(m.Step(2, 0, 1), 12.0L);
  // A strobe of 0.5 also holds the output. Taken as 0 it would clear it, and taken as 1 it would
  // select 10.
  EXPECT_EQ(m.Step(0, 0, 0.5L), 12.0L);
}

// Runs a one-input block from step 0 with the inputs given per step.
Values Feed(BlockHarness& h, const Values& inputs) {
  Values out;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    h.SetInput(inputs[i]);
    // Each call runs a single step, and Prepare is left to the caller, so the block's memory
    // carries over from one input to the next.
    out.push_back(h.Run(static_cast<long long>(i), static_cast<long long>(i) + 1).back());
  }
  return out;
}

TEST(LogicSwitchingTest, CounterWithKTwoAlternatesAtEveryCompletePulse) {
  BlockHarness h;
  Block& block = h.Make(137);       // K = 2
  block.Parameter(1).value = 3.0L;  // A
  h.Prepare(0.01L, 100);
  // Three square pulses: A after the first, 0 after the second, A after the third.
  EXPECT_EQ(Feed(h, {0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0}),
            (Values{0, 0, 0, 3, 3, 3, 3, 0, 0, 0, 0, 3}));
}

TEST(LogicSwitchingTest, CounterShowsAUntilKPulsesHaveGoneBy) {
  BlockHarness h;
  Block& block = h.Make(137);
  block.Parameter(0).value = 3.0L;  // K
  h.Prepare(0.01L, 100);
  // A pulse counts when the input falls. The falls at steps 1 and 3 leave A = 1 showing, the third
  // at step 5 reaches K and gives 0, and the one at step 7 begins a new round.
  EXPECT_EQ(Feed(h, {1, 0, 1, 0, 1, 0, 1, 0}), (Values{0, 1, 1, 1, 1, 0, 0, 1}));
  // Prepare starts the count again.
  h.Prepare(0.01L, 100);
  EXPECT_EQ(block.output, 0.0L);
  EXPECT_EQ(Feed(h, {1, 0}), (Values{0, 1}));
}

TEST(LogicSwitchingTest, ToggleFlipsAtEachCrossingOfItsThresholdFromBelow) {
  BlockHarness h;
  h.Make(44);  // Input = 0.1, Output = 1
  h.Prepare(0.01L, 100);
  // Only a step from below 0.1 flips the output, here steps 1, 4 and 6. The closing 0.1 values
  // follow inputs that are not below the threshold, so they change nothing.
  EXPECT_EQ(Feed(h, {0, 0.5L, 0.5L, 0, 0.5L, 0.05L, 0.5L, 0.1L, 0.1L}),
            (Values{0, 1, 1, 1, 0, 0, 1, 1, 1}));

  BlockHarness level;
  Block& block = level.Make(44);
  block.Parameter(0).value = -1.0L;
  // The output alternates between 0 and this value: the returns from -2 to 0 give 2 at step 2 and
  // 0 at step 4.
  block.Parameter(1).value = 2.0L;
  level.Prepare(0.01L, 100);
  // The previous input starts at 0, which is not below -1: the first crossing needs a dip.
  EXPECT_EQ(Feed(level, {0, -2, 0, -2, 0}), (Values{0, 0, 2, 2, 0}));
}

TEST(LogicSwitchingTest, ToggleDialogHasNoMarks) {
  BlockHarness h;
  Block& block = h.Make(44);
  // The second list answers with a mark for both rows, yet varied must stay 0 for both parameters.
  h.ui.QueueDialog({{0.25L, 5}, {1, 1}});
  block.EditParameters(h.session);
  ASSERT_EQ(h.ui.Dialogs().size(), 1U);
  EXPECT_EQ(h.ui.Dialogs()[0].Row(1).name, "Input");
  EXPECT_EQ(h.ui.Dialogs()[0].Row(2).name, "Output");
  EXPECT_EQ(block.Parameter(0).value, 0.25L);
  EXPECT_EQ(block.Parameter(1).value, 5.0L);
  EXPECT_EQ(block.Parameter(0).varied, 0);
  EXPECT_EQ(block.Parameter(1).varied, 0);
}

}  // namespace
}  // namespace zarvex
