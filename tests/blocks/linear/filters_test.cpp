/*
 * Checks six filter blocks (codes 138 to 143) against closed-form answers. A FilterCase row pairs
 * a block code and its parameters with the exact unit-step response and the gain at p = 0, and the
 * LinearFilter tests run the same checks on every row. Each test builds its own harness, writes
 * the parameters, calls Prepare and then Run, whose returned outputs it compares. Two plain tests
 * add a sine at the corner frequency and an input that is unwired in mid-run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/blocks/linear/linear_test_support.h"

namespace zarvex::testing {
namespace {

struct FilterCase {
  std::string name;
  int code;
  // The order differs between kinds: 138 takes k before Wo, 139 takes Wo before k.
  std::vector<long double> parameters;  // in catalogue order
  std::function<long double(long double)> stepResponse;
  long double dcGain;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter by name in
// its messages.
void PrintTo(const FilterCase& c, std::ostream* os) {
  *os << c.name;
}

class LinearFilter : public ::testing::TestWithParam<FilterCase> {
 protected:
  // Leaves Prepare to the caller, because each test picks its own step and run length.
  Block& Make(BlockHarness& bench) const {
    Block& block = bench.Make(GetParam().code);
    const auto& values = GetParam().parameters;
    for (std::size_t i = 0; i < values.size(); ++i)
      block.Parameter(i).value = values[i];
    return block;
  }
};

TEST_P(LinearFilter, StepResponseFollowsTheExactSolution) {
  BlockHarness bench;
  Make(bench);
  const long double d = 0.001L;
  // 4000 steps of 0.001 reach t = 4, the last time sampled below. The tolerance of 5e-3 leaves
  // room for the error of a finite step.
  bench.Prepare(d, 4000);
  const std::vector<long double> y = bench.Run(0, 4000, {UnitStep});
  for (const long double t : {0.05L, 0.25L, 1.0L, 2.0L, 4.0L}) {
    EXPECT_NEAR(OutputAt(y, t, d), GetParam().stepResponse(t), 5e-3L)
        << "t = " << static_cast<double>(t);
  }
}

TEST_P(LinearFilter, SettlesAtTheGainOfItsTransferFunctionAtZero) {
  BlockHarness bench;
  Block& block = Make(bench);
  // 10000 steps of 0.01 span 100 time units. The slowest rate in the table is W1 = 0.5, so what is
  // left of the transient is about e^-50, far below 1e-6.
  bench.Prepare(0.01L, 10000);
  const std::vector<long double> y = bench.Run(0, 10000, {UnitStep});
  EXPECT_NEAR(y.back(), GetParam().dcGain, 1e-6L);
  EXPECT_NEAR(static_cast<double>(TransferAt(block, Complex(0.0L)).real()),
              static_cast<double>(GetParam().dcGain), 1e-12);
}

TEST_P(LinearFilter, PrepareStartsAgainFromRest) {
  BlockHarness bench;
  Make(bench);
  bench.Prepare(0.01L, 50);
  const std::vector<long double> first = bench.Run(0, 50, {UnitStep});
  // The same block is prepared again, so state left over from the first run would show up as a
  // difference; identical arithmetic from rest allows exact equality.
  bench.Prepare(0.01L, 50);
  EXPECT_EQ(bench.block().output.Value(), 0.0);
  EXPECT_EQ(bench.Run(0, 50, {UnitStep}), first);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LinearFilter,
    ::testing::Values(
        // k (1 - e^(-Wo at)), k = 3, Wo = 5.
        FilterCase{"LowPassI",
                   138,
                   {3.0L, 5.0L},
                   [](long double at) { return 3.0L * (1.0L - std::exp(-5.0L * at)); },
                   3.0L},
        // Critically damped: k (1 - (1 + Wo at) e^(-Wo at)), Wo = 2, k = 1.5.
        FilterCase{"LowPassII",
                   139,
                   {2.0L, 1.5L},
                   [](long double at) {
                     return 1.5L * (1.0L - (1.0L + 2.0L * at) * std::exp(-2.0L * at));
                   },
                   1.5L},
        // k e^(-Wo at), k = 2, Wo = 4.
        FilterCase{"HighPassI",
                   140,
                   {2.0L, 4.0L},
                   [](long double at) { return 2.0L * std::exp(-4.0L * at); },
                   0.0L},
        // k^2 (1 - Wo at) e^(-Wo at), Wo = 2, k = 1.5.
        FilterCase{"HighPassII",
                   141,
                   {2.0L, 1.5L},
                   [](long double at) { return 2.25L * (1.0L - 2.0L * at) * std::exp(-2.0L * at); },
                   0.0L},
        // k W2 / (W2 - W1) (e^(-W1 at) - e^(-W2 at)), W1 = 0.5, W2 = 2, k = 3.
        FilterCase{
            "BandPass",
            142,
            {0.5L, 2.0L, 3.0L},
            [](long double at) { return 4.0L * (std::exp(-0.5L * at) - std::exp(-2.0L * at)); },
            0.0L},
        // k (1 - e^(-W1 at)) + k e^(-W2 at), W1 = 0.5, W2 = 2, k = 3.
        FilterCase{"BandStop",
                   143,
                   {0.5L, 2.0L, 3.0L},
                   [](long double at) {
                     // At t = 0 this is 3, at t = 1 about 1.18 + 0.41 = 1.59, and later it climbs
                     // back to 3.
                     return 3.0L * (1.0L - std::exp(-0.5L * at)) + 3.0L * std::exp(-2.0L * at);
                   },
                   3.0L}),
    CaseName<FilterCase>);

TEST(LinearFilterTest, SecondOrderLowPassAtItsCornerHalvesAndLagsAQuarterTurn) {
  // k / (1 + 2 p / Wo + p^2 / Wo^2) at p = j Wo is k / (2 j): y -> -(k / 2) cos(Wo t).
  BlockHarness bench;
  Block& block = bench.Make(139);
  block.Parameter(0).value = 2.0L;  // Wo
  block.Parameter(1).value = 3.0L;  // k
  const long double d = 0.0005L;
  // 24000 steps of 0.0005 reach t = 12. Sampling starts at t = 10, when the start-up transient,
  // which decays as e^(-2 t), has died away.
  bench.Prepare(d, 24000);
  const std::vector<long double> y =
      bench.Run(0, 24000, {[](long double t) { return std::sin(2.0L * t); }});
  for (const long double t : {10.0L, 10.4L, 11.0L, 11.7L}) {
    EXPECT_NEAR(OutputAt(y, t, d), -1.5L * std::cos(2.0L * t), 5e-3L)
        << "t = " << static_cast<double>(t);
  }
}

TEST(LinearFilterTest, WithoutInputTheOutputStands) {
  for (const int code : {138, 139, 140, 141, 142, 143}) {
    BlockHarness bench;
    Block& block = bench.Make(code);
    bench.Prepare(0.01L, 20);
    bench.Run(0, 10, {UnitStep});
    const double before = block.output.Value();
    block.inputs[0] = nullptr;
    // Continues at step 10 without another Prepare, which would set the output to 0.
    bench.Run(10, 20);
    EXPECT_EQ(block.output.Value(), before) << "code " << code;
  }
}

}  // namespace
}  // namespace zarvex::testing
