#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "tests/blocks/linear/linear_test_support.h"

namespace zarvex::testing {
namespace {

// The input of step i is i + 1, so every value tells the step it came from.
long double Numbered(long double t, long double d) {
  return std::round(t / d) + 1.0L;
}

struct DelayCase {
  long double t;
  long double d;
  int late;  // steps between an input and the output that carries it: R(T / D) + 1
};

void PrintTo(const DelayCase& c, std::ostream* os) {
  *os << "T = " << static_cast<double>(c.t) << ", D = " << static_cast<double>(c.d);
}

class LinearDelay : public ::testing::TestWithParam<DelayCase> {};

TEST_P(LinearDelay, ShiftsTheInputByRoundedDelayPlusOneStep) {
  const DelayCase& c = GetParam();
  BlockHarness bench;
  Block& block = bench.Make(31);
  block.Parameter(0).value = c.t;
  const int steps = 20;
  bench.Prepare(c.d, steps);
  const std::vector<long double> y =
      bench.Run(0, steps, {[&](long double t) { return Numbered(t, c.d); }});
  for (int i = 0; i < steps; ++i) {
    const long double expected = i >= c.late ? static_cast<long double>(i - c.late + 1) : 0.0L;
    EXPECT_EQ(y[static_cast<std::size_t>(i)], expected) << "step " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, LinearDelay,
                         ::testing::Values(DelayCase{1.25L, 0.25L, 6},   // T / D = 5
                                           DelayCase{0.1L, 0.25L, 1},    // T < D / 2: one step late
                                           DelayCase{0.0L, 0.25L, 1},    //
                                           DelayCase{0.125L, 0.25L, 1},  // 0.5 rounds to 0
                                           DelayCase{0.375L, 0.25L, 3},  // 1.5 rounds to 2
                                           DelayCase{0.625L, 0.25L, 3},  // 2.5 rounds to 2
                                           DelayCase{0.875L, 0.25L, 5},  // 3.5 rounds to 4
                                           DelayCase{0.3L, 0.1L, 4}));  // 2.9999... or 3.0000...: 3

TEST(LinearDelayTest, WithoutInputTheLineStands) {
  BlockHarness bench;
  Block& block = bench.Make(31);
  block.Parameter(0).value = 0.25L;  // one step: the output is two steps late
  bench.Prepare(0.25L, 10);
  bench.Run(0, 3, {[](long double t) { return 10.0L + t; }});  // 10, 10.25, 10.5
  EXPECT_EQ(block.output.Value(), 10.0);
  block.inputs[0] = nullptr;
  bench.Run(3, 6);
  EXPECT_EQ(block.output.Value(), 10.0);
  block.inputs[0] = &bench.feeder();
  const std::vector<long double> y = bench.Run(6, 8, {[](long double) { return 0.0L; }});
  EXPECT_EQ(y, (std::vector<long double>{10.25L, 10.5L}));
}

TEST(LinearDelayTest, FinishReleasesTheLineAndPrepareRestartsIt) {
  BlockHarness bench;
  Block& block = bench.Make(31);
  block.Parameter(0).value = 0.5L;
  bench.Prepare(0.5L, 10);
  bench.Run(0, 5, {[](long double) { return 3.0L; }});
  EXPECT_EQ(block.output.Value(), 3.0);
  block.Finish(bench.session);
  bench.Run(5, 6, {[](long double) { return 3.0L; }});  // no line: nothing happens
  bench.Prepare(0.5L, 10);
  EXPECT_EQ(block.output.Value(), 0.0);
  EXPECT_EQ(bench.Run(0, 2, {[](long double) { return 4.0L; }}),
            (std::vector<long double>{0.0L, 0.0L}));
}

TEST(LinearDelayTest, ALineBeyondMemoryIsRefused) {
  BlockHarness bench;
  Block& block = bench.Make(31);
  block.Parameter(0).value = 1e6L;
  bench.session.run.step = 1e-6L;
  bench.session.run.n = 0;
  EXPECT_FALSE(block.AllocateBuffers(bench.session));
  EXPECT_TRUE(bench.session.run.outOfMemory);
}

TEST(LinearDelayTest, ADelayLongerThanTheRunNeedsNoLongLine) {
  // 1e12 steps of delay in a run of 50 steps: nothing comes out, and no memory is asked for it.
  BlockHarness bench;
  Block& block = bench.Make(31);
  block.Parameter(0).value = 1e6L;
  bench.session.run.step = 1e-6L;
  bench.session.run.n = 50;
  EXPECT_TRUE(block.AllocateBuffers(bench.session));
  bench.Prepare(1e-6L, 50);
  const std::vector<long double> y = bench.Run(0, 50, {[](long double) { return 1.0L; }});
  EXPECT_EQ(y, std::vector<long double>(50, 0.0L));
}

TEST(LinearDelayTest, PadeApproximationOfTheDelay) {
  BlockHarness bench;
  Block& block = bench.Make(31);
  block.Parameter(0).value = 2.0L;
  Polynom num;
  Polynom den;
  block.Numerator(num);
  block.Denominator(den);
  ASSERT_EQ(num.degree, 10);
  ASSERT_EQ(den.degree, 10);
  // d_1 = 10 T / 20, d_2 = d_1 9 T / (2 19), d_10 = T^10 10! 10! / (20! 10!).
  EXPECT_DOUBLE_EQ(den.coef[0].Value(), 1.0);
  EXPECT_DOUBLE_EQ(den.coef[1].Value(), 1.0);
  EXPECT_NEAR(den.coef[2].Value(), 9.0 * 4.0 / 76.0, 1e-12);
  EXPECT_NEAR(den.coef[10].Value(), 1024.0 * 3628800.0 / 2432902008176640000.0, 1e-20);
  for (int k = 0; k <= 10; ++k) {
    EXPECT_EQ(num.coef[k].Value(), (k % 2 == 0 ? 1 : -1) * den.coef[k].Value()) << k;
  }
  // An all-pass of unit gain on the imaginary axis, and e^(-sT) where sT is small.
  for (const long double w : {0.1L, 1.0L, 10.0L}) {
    EXPECT_NEAR(static_cast<double>(std::abs(TransferAt(block, Complex(0.0L, w)))), 1.0, 1e-9);
  }
  EXPECT_NEAR(static_cast<double>(TransferAt(block, Complex(0.5L, 0.0L)).real()), std::exp(-1.0),
              1e-10);
  EXPECT_NEAR(static_cast<double>(std::arg(TransferAt(block, Complex(0.0L, 0.5L)))), -1.0, 1e-10);
}

// ---- controlled delay ----

struct ControlledBench {
  BlockHarness bench;
  std::unique_ptr<Block> control;
  // The signal feeder in slot `signalSlot`, the control (selector) feeder in the other slot.
  ControlledBench(long double maxDelay, long double controlValue, int signalSlot) {
    Block& block = bench.Make(64, 2);
    block.Parameter(0).value = maxDelay;
    control = SelectorFeeder(1, controlValue);
    block.inputs[static_cast<std::size_t>(signalSlot)] = &bench.feeder(0);
    block.inputs[static_cast<std::size_t>(1 - signalSlot)] = control.get();
  }
};

TEST(LinearDelayTest, ControlledDelayTakesItsDelayFromTheSelectorInputInEitherOrder) {
  for (const int signalSlot : {0, 1}) {
    ControlledBench c(2.0L, 0.5L, signalSlot);  // up to 8 steps; asked for 2
    c.bench.Prepare(0.25L, 12);
    const std::vector<long double> y =
        c.bench.Run(0, 12, {[](long double t) { return Numbered(t, 0.25L); }});
    // R(0.5 / 0.25) = 2: three steps late, like code 31. While the line is still empty the
    // neighbouring entry is taken, so the first value shows one step early.
    EXPECT_EQ(y, (std::vector<long double>{0, 0, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9}))
        << "signal in slot " << signalSlot;
  }
}

TEST(LinearDelayTest, ControlledDelayFollowsItsControlWithinTheParameter) {
  ControlledBench c(1.0L, 0.0L, 0);  // the line holds 4 steps
  c.bench.Prepare(0.25L, 20);
  c.bench.Run(0, 10, {[](long double t) { return Numbered(t, 0.25L); }});  // inputs 1..10
  long long step = 10;
  auto next = [&](long double control) {
    c.control->output = control;
    const long double input = static_cast<long double>(step + 1);
    const long double y = c.bench.Run(step, step + 1, {[&](long double) { return input; }}).back();
    ++step;
    return y;
  };
  EXPECT_EQ(next(0.0L), 10.0L);   // n = 0: the previous input
  EXPECT_EQ(next(-3.0L), 11.0L);  // a negative delay counts as 0
  EXPECT_EQ(next(0.5L), 10.0L);   // n = 2: three steps late
  EXPECT_EQ(next(5.0L), 9.0L);    // 20 steps asked, 4 held: five steps late
}

TEST(LinearDelayTest, ControlledDelayWithoutControlPassesTheSignal) {
  BlockHarness bench;
  bench.Make(64);
  bench.Prepare(0.1L, 3);
  EXPECT_EQ(bench.Run(0, 3, {[](long double t) { return 5.0L + 10.0L * t; }}),
            (std::vector<long double>{5.0L, 6.0L, 7.0L}));
}

TEST(LinearDelayTest, ControlledDelayHasTheTransferFunctionOfItsParameter) {
  BlockHarness a;
  BlockHarness b;
  a.Make(31).Parameter(0).value = 0.7L;
  b.Make(64).Parameter(0).value = 0.7L;
  Polynom pa;
  Polynom pb;
  a.block().Denominator(pa);
  b.block().Denominator(pb);
  EXPECT_EQ(Coefs(pa), Coefs(pb));
  a.block().Numerator(pa);
  b.block().Numerator(pb);
  EXPECT_EQ(Coefs(pa), Coefs(pb));
}

}  // namespace
}  // namespace zarvex::testing
