#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/blocks/linear/controlled_integrators.h"
#include "core/blocks/linear/digital_regulator.h"
#include "tests/blocks/linear/linear_test_support.h"

namespace zarvex::testing {
namespace {

// ---- controlled integrators ----

// Two signal feeders in slots 0 and 1, a control through selector 3 in slot 2.
struct IntegratorBench {
  BlockHarness bench;
  std::unique_ptr<Block> control;
  explicit IntegratorBench(int code, long double memory = 0.0L) {
    Block& block = bench.Make(code, 2);
    block.Parameter(0).value = 2.0L;  // k
    block.Parameter(1).value = 5.0L;  // Nu
    control = SelectorFeeder(3, 0.0L);
    block.inputs[2] = control.get();
    if (memory != 0.0L) {
      bench.ui.QueueDialog(Answer({2.0L, 5.0L, memory}));
      block.EditParameters(bench.session);
    }
    bench.SetInput(1.0L, 0);
    bench.SetInput(0.5L, 1);
  }
  long double StepWith(long double controlValue) {
    control->output = controlValue;
    const long long i = bench.session.run.i + 1;
    return bench.Run(i, i + 1).back();
  }
};

TEST(LinearControlledIntegratorTest, IntegratesTheSumOfItsSignalsUntilHeld) {
  struct Case {
    int code;
    long double running;  // a control value that lets it integrate
    long double holding;
  };
  for (const Case c : {Case{50, 1.0L, 0.0L}, Case{51, 0.0L, -2.0L}}) {
    IntegratorBench ib(c.code);
    ib.bench.Prepare(0.25L, 20);
    EXPECT_EQ(ib.bench.block().output.Value(), 5.0) << "Prepare sets Nu";
    // k D (1 + 0.5) = 0.75 a step, from an integral that starts at 0.
    EXPECT_EQ(ib.StepWith(c.running), 0.75L) << c.code;
    EXPECT_EQ(ib.StepWith(c.running), 1.5L) << c.code;
    // Memory 0: holding clears the integral.
    EXPECT_EQ(ib.StepWith(c.holding), 0.0L) << c.code;
    EXPECT_EQ(ib.StepWith(c.running), 0.75L) << c.code;
  }
}

TEST(LinearControlledIntegratorTest, WithMemoryAHoldKeepsTheIntegral) {
  IntegratorBench ib(50, 1.0L);
  EXPECT_EQ(dynamic_cast<ControlledIntegrator&>(ib.bench.block()).Memory(), 1.0L);
  ib.bench.Prepare(0.25L, 20);
  ib.StepWith(1.0L);
  ib.StepWith(1.0L);
  EXPECT_EQ(ib.StepWith(0.0L), 1.5L);
  EXPECT_EQ(ib.StepWith(0.0L), 1.5L);
  EXPECT_EQ(ib.StepWith(3.0L), 2.25L);
}

TEST(LinearControlledIntegratorTest, WithoutAControlItNeverHolds) {
  BlockHarness bench;
  bench.Make(50);
  bench.Prepare(0.5L, 4);
  EXPECT_EQ(bench.Run(0, 3, {[](long double) { return 2.0L; }}),
            (std::vector<long double>{1.0L, 2.0L, 3.0L}));
}

TEST(LinearControlledIntegratorTest, StateFormHoldsAndClears) {
  IntegratorBench ib(50);
  Block& block = ib.bench.block();
  ib.bench.session.run.variable = true;
  ib.bench.Prepare(0.01L, 10);
  std::vector<long double> dx(1);
  ib.control->output = 1.0L;
  block.StateOutput(1, std::vector<long double>{4.0L});
  block.StateDerivative(1, std::vector<long double>{4.0L}, dx);
  EXPECT_EQ(block.output.Value(), 4.0);
  EXPECT_EQ(dx[0], 3.0L);  // k (1 + 0.5)
  // Held with Memory 0 at an accepted point: the output drops to 0 and the integral stands...
  ib.control->output = 0.0L;
  block.StateOutput(1, std::vector<long double>{4.0L});
  block.StateDerivative(1, std::vector<long double>{4.0L}, dx);
  block.AcceptStates(1, std::vector<long double>{4.0L});
  EXPECT_EQ(block.output.Value(), 0.0);
  EXPECT_EQ(dx[0], 0.0L);
  // ...and integrates from 0 again when released.
  ib.control->output = 1.0L;
  block.StateOutput(1, std::vector<long double>{4.5L});
  EXPECT_EQ(block.output.Value(), 0.5);
}

TEST(LinearControlledIntegratorTest, ARejectedTrialStageLeavesTheIntegralAsItWas) {
  // The driver's calls around one rejected step: the accepted point, a trial stage that sees a
  // clearing hold, then the accepted point of the shorter retry, where nothing holds.
  IntegratorBench ib(50);
  Block& block = ib.bench.block();
  ib.bench.session.run.variable = true;
  ib.bench.Prepare(0.01L, 10);
  ib.control->output = 1.0L;
  block.StateOutput(1, std::vector<long double>{4.0L});
  EXPECT_EQ(block.output.Value(), 4.0);
  ib.control->output = 0.0L;
  block.StateOutput(1, std::vector<long double>{4.5L});
  EXPECT_EQ(block.output.Value(), 0.0);  // held during the stage
  ib.control->output = 1.0L;
  block.StateOutput(1, std::vector<long double>{4.25L});
  EXPECT_EQ(block.output.Value(), 4.25);
}

// ---- typical structures ----

TEST(LinearTypicalStructureTest, OneMultiplierOnBothSides) {
  BlockHarness bench;
  Block& block = bench.Make(82, 1);
  block.Parameter(0).value = 0.5L;  // Kx1
  block.Parameter(1).value = 4.0L;  // Kx2
  block.Parameter(2).value = 1.0L;  // Nu: the integral's start
  const std::unique_ptr<Block> s = SelectorFeeder(2, 3.0L);
  block.inputs[1] = s.get();
  bench.SetInput(2.0L);
  bench.Prepare(0.25L, 4);
  // v = Kx1 x s = 3, integral 1 + 0.75 (i + 1), y = s Kx2 integral = 12 integral.
  EXPECT_EQ(bench.Run(0, 3), (std::vector<long double>{21.0L, 30.0L, 39.0L}));
}

TEST(LinearTypicalStructureTest, TwoMultipliersBySelectorNumber) {
  BlockHarness bench;
  Block& block = bench.Make(83, 1);
  block.Parameter(0).value = 0.5L;
  block.Parameter(1).value = 4.0L;
  block.Parameter(2).value = 1.0L;
  const std::unique_ptr<Block> s2 = SelectorFeeder(2, -1.0L);
  const std::unique_ptr<Block> s1 = SelectorFeeder(1, 3.0L);
  block.inputs[1] = s2.get();
  block.inputs[2] = s1.get();
  bench.SetInput(2.0L);
  bench.Prepare(0.25L, 4);
  // v = Kx1 x s1 = 3, integral 1 + 0.75 (i + 1), y = s2 Kx2 integral = -4 integral.
  EXPECT_EQ(bench.Run(0, 2), (std::vector<long double>{-7.0L, -10.0L}));
}

TEST(LinearTypicalStructureTest, AnUnwiredMultiplierCountsAsOne) {
  BlockHarness bench;
  Block& block = bench.Make(83, 1);  // Kx1 = Kx2 = 1, Nu = 0
  bench.SetInput(2.0L);
  bench.Prepare(0.5L, 4);
  EXPECT_EQ(bench.Run(0, 2), (std::vector<long double>{1.0L, 2.0L}));
  block.inputs[0] = nullptr;
  bench.Run(2, 3);
  EXPECT_EQ(block.output.Value(), 2.0);
}

// ---- digital regulator ----

TEST(LinearDigitalRegulatorTest, RegulatorsShareOneSumAcrossBlocksAndRuns) {
  BlockHarness first;
  Block& a = first.Make(102);
  a.Parameter(0).value = 2.0L;   // k_p
  a.Parameter(1).value = 0.5L;   // k_i
  a.Parameter(2).value = 10.0L;  // k_d
  BlockHarness second;
  Block& b = second.Make(102);  // k_p = 1, k_i = k_d = 0 ...
  b.Parameter(1).value = 1.0L;  // ... but k_i = 1
  // Both regulators belong to one program: one session, one shared pair.
  Session& session = first.session;
  b.inputs[0] = &first.feeder();

  first.Prepare(0.1L, 10);
  first.SetInput(1.0L);
  a.Step(session);  // S = 1, y = 2 + 0.5 + 10 (1 - 0)
  EXPECT_EQ(a.output.Value(), 12.5);
  first.SetInput(3.0L);
  b.Step(session);  // S = 4, y = 3 + 4
  EXPECT_EQ(b.output.Value(), 7.0);
  a.Step(session);  // S = 7, y = 6 + 3.5 + 10 (3 - 3)
  EXPECT_EQ(a.output.Value(), 9.5);

  // A new run: Prepare sets the output only; the sum goes on.
  a.Prepare(session);
  EXPECT_EQ(a.output.Value(), 0.0);
  first.SetInput(-1.0L);
  a.Step(session);  // S = 6, y = -2 + 3 + 10 (-1 - 3)
  EXPECT_EQ(a.output.Value(), -39.0);
  EXPECT_EQ(session.shared.digitalRegulator.sum, 6.0L);
}

TEST(LinearDigitalRegulatorTest, AZeroErrorChangesNothing) {
  BlockHarness bench;
  Block& block = bench.Make(102);
  block.Parameter(1).value = 1.0L;
  bench.Prepare(0.1L, 4);
  const std::vector<long double> y =
      bench.Run(0, 4, {[](long double t) { return t < 0.15L ? 2.0L : 0.0L; }});
  EXPECT_EQ(y, (std::vector<long double>{4.0L, 6.0L, 6.0L, 6.0L}));
  EXPECT_EQ(bench.session.shared.digitalRegulator.sum, 4.0L);
  EXPECT_EQ(bench.session.shared.digitalRegulator.previousError, 2.0L);
}

}  // namespace
}  // namespace zarvex::testing
