#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <vector>

#include "tests/blocks/linear/linear_test_support.h"

namespace zarvex::testing {
namespace {

// Runs a single-input block from Prepare with a unit step input for `steps` steps of d.
std::vector<long double> StepResponse(BlockHarness& bench, long double d, int steps) {
  bench.Prepare(d, steps);
  return bench.Run(0, steps, {UnitStep});
}

void SetParameters(Block& block, const std::vector<long double>& values) {
  for (std::size_t i = 0; i < values.size(); ++i)
    block.Parameter(i).value = values[i];
}

TEST(LinearLinkTest, AperiodicLinkReachesOneMinusInverseEAtItsTimeConstant) {
  BlockHarness bench;
  bench.Make(22);  // K = 1, T = 1, Nu = 0
  const long double d = 0.01L;
  const std::vector<long double> y = StepResponse(bench, d, 100);
  EXPECT_NEAR(y.back(), 0.632L, 0.01L);
  EXPECT_NEAR(OutputAt(y, 1.0L, d), 1.0L - std::exp(-1.0L), 0.01L);
}

TEST(LinearLinkTest, AperiodicLinkStartsFromItsInitialValueAndKeepsItWithoutInput) {
  BlockHarness bench;
  Block& block = bench.Make(22);
  SetParameters(block, {2.0L, 0.5L, 3.0L});
  bench.Prepare(0.1L, 10);
  EXPECT_DOUBLE_EQ(block.output.Value(), 3.0);
  block.inputs[0] = nullptr;
  bench.Run(0, 5);
  EXPECT_DOUBLE_EQ(block.output.Value(), 3.0);
}

// Step responses against the exact continuous solutions, at several times, within what a
// first-order law with D = 0.001 allows.
struct StepCase {
  int code;
  std::vector<long double> parameters;
  std::function<long double(long double)> exact;
  long double tolerance;
};

void PrintTo(const StepCase& c, std::ostream* os) {
  *os << "code " << c.code;
}

class LinearLinkStepResponse : public ::testing::TestWithParam<StepCase> {};

TEST_P(LinearLinkStepResponse, FollowsTheExactSolution) {
  const StepCase& c = GetParam();
  BlockHarness bench;
  SetParameters(bench.Make(c.code), c.parameters);
  const long double d = 0.001L;
  const std::vector<long double> y = StepResponse(bench, d, 3000);
  for (const long double t : {0.1L, 0.5L, 1.0L, 2.0L, 3.0L}) {
    EXPECT_NEAR(OutputAt(y, t, d), c.exact(t), c.tolerance) << "t = " << static_cast<double>(t);
  }
}

constexpr long double kZeta = 0.2L;  // oscillatory link with a = 1, b = 2 zeta: w_n = 1

INSTANTIATE_TEST_SUITE_P(
    Cases, LinearLinkStepResponse,
    ::testing::Values(
        // 22: K (1 - e^(-at/T)) with K = 2, T = 0.5, plus the initial value 0.
        StepCase{22,
                 {2.0L, 0.5L, 0.0L},
                 [](long double at) { return 2.0L * (1.0L - std::exp(-at / 0.5L)); },
                 3e-3L},
        // 23: (K / T) e^(-at/T) with K = 2, T = 0.5.
        StepCase{23,
                 {2.0L, 0.5L, 0.0L},
                 [](long double at) { return 4.0L * std::exp(-at / 0.5L); },
                 1e-2L},
        // 24: 1 + (Ta / Tb - 1) e^(-at/Tb) with Ta = 2, Tb = 0.5.
        StepCase{24,
                 {2.0L, 0.5L, 0.0L},
                 [](long double at) { return 1.0L + 3.0L * std::exp(-at / 0.5L); },
                 1e-2L},
        // 25: T + at with T = 0.5.
        StepCase{25, {0.5L, 0.0L}, [](long double at) { return 0.5L + at; }, 1e-7L},
        // 26: the underdamped second-order step response, k = 3.
        StepCase{26,
                 {1.0L, 2.0L * kZeta, 3.0L},
                 [](long double at) {
                   const long double wd = std::sqrt(1.0L - kZeta * kZeta);
                   return 3.0L * (1.0L - std::exp(-kZeta * at) *
                                             (std::cos(wd * at) + kZeta / wd * std::sin(wd * at)));
                 },
                 5e-3L},
        // 27: Nu + k at with k = 1.5, Nu = -1.
        StepCase{27, {1.5L, -1.0L}, [](long double at) { return -1.0L + 1.5L * at; }, 1e-7L}));

TEST(LinearLinkTest, HalvingTheStepHalvesTheErrorOfTheFirstOrderLaws) {
  // Error at t = 1 for D and D / 2; a first-order law gives a ratio near 2.
  struct Case {
    int code;
    std::vector<long double> parameters;
    std::function<long double(long double)> exact;
  };
  const std::vector<Case> cases = {
      {22, {1.0L, 1.0L, 0.0L}, [](long double t) { return 1.0L - std::exp(-t); }},
      {23, {1.0L, 1.0L, 0.0L}, [](long double t) { return std::exp(-t); }},
      {26,
       {1.0L, 2.0L * kZeta, 1.0L},
       [](long double t) {
         const long double wd = std::sqrt(1.0L - kZeta * kZeta);
         return 1.0L - std::exp(-kZeta * t) * (std::cos(wd * t) + kZeta / wd * std::sin(wd * t));
       }},
  };
  for (const Case& c : cases) {
    std::vector<long double> errors;
    for (const long double d : {0.01L, 0.005L, 0.0025L}) {
      BlockHarness bench;
      SetParameters(bench.Make(c.code), c.parameters);
      const int steps = static_cast<int>(std::lround(1.0L / d));
      const std::vector<long double> y = StepResponse(bench, d, steps);
      errors.push_back(std::fabs(y.back() - c.exact(1.0L)));
    }
    EXPECT_NEAR(errors[0] / errors[1], 2.0L, 0.2L) << "code " << c.code;
    EXPECT_NEAR(errors[1] / errors[2], 2.0L, 0.1L) << "code " << c.code;
  }
}

TEST(LinearLinkTest, IntegratingLinkSumsAConstantExactly) {
  BlockHarness bench;
  SetParameters(bench.Make(27), {2.0L, 1.0L});
  bench.Prepare(0.125L, 80);
  const std::vector<long double> y = bench.Run(0, 80, {[](long double) { return 3.0L; }});
  // Every step adds k u D = 0.75.
  for (std::size_t i = 0; i < y.size(); ++i) {
    EXPECT_DOUBLE_EQ(static_cast<double>(y[i]), 1.0 + 0.75 * static_cast<double>(i + 1));
  }
}

TEST(LinearLinkTest, PiRegulatorAddsTheProportionalKickOnce) {
  // (1 + T p) / p on a unit step: y = T + t, the step's jump T counted in the first step only.
  BlockHarness bench;
  SetParameters(bench.Make(25), {2.0L, 0.5L});
  bench.Prepare(0.25L, 4);
  const std::vector<long double> y = bench.Run(0, 4, {UnitStep});
  EXPECT_EQ(y, (std::vector<long double>{2.75L, 3.0L, 3.25L, 3.5L}));
}

TEST(LinearLinkTest, IdealDifferentiatorGivesTheSlopeOfARamp) {
  BlockHarness bench;
  bench.Make(29);
  bench.Prepare(0.5L, 4);
  // u = 3 t + 1: the first step sees the jump from 0 to 1, then the slope 3.
  const std::vector<long double> y =
      bench.Run(0, 4, {[](long double t) { return 3.0L * t + 1.0L; }});
  EXPECT_EQ(y, (std::vector<long double>{2.0L, 3.0L, 3.0L, 3.0L}));
}

TEST(LinearLinkTest, IdealDifferentiatorOfASineIsItsCosine) {
  BlockHarness bench;
  bench.Make(29);
  const long double d = 0.001L;
  bench.Prepare(d, 2000);
  const std::vector<long double> y =
      bench.Run(0, 2000, {[](long double t) { return std::sin(t); }});
  for (const std::size_t i : {100U, 700U, 1999U}) {
    const long double t = static_cast<long double>(i) * d;
    EXPECT_NEAR(y[i], std::cos(t), d) << "t = " << static_cast<double>(t);
  }
}

TEST(LinearLinkTest, OscillatoryLinkStartsAtRestWhatever) {
  BlockHarness bench;
  Block& block = bench.Make(26);
  block.output = 5.0L;
  bench.Prepare(0.01L, 10);
  EXPECT_EQ(block.output.Value(), 0.0);
  // Constant input 0 at rest stays at rest.
  const std::vector<long double> y = bench.Run(0, 10, {[](long double) { return 0.0L; }});
  EXPECT_EQ(y.back(), 0.0L);
}

TEST(LinearLinkTest, AmplifierAndInverter) {
  BlockHarness bench;
  Block& amplifier = bench.Make(30);
  amplifier.Parameter(0).value = -2.5L;
  bench.Prepare(0.1L, 1);
  EXPECT_EQ(bench.Run(0, 1, {[](long double) { return 4.0L; }}).back(), -10.0L);

  bench.Make(32);
  bench.Prepare(0.1L, 1);
  EXPECT_EQ(bench.Run(0, 1, {[](long double) { return 4.0L; }}).back(), -4.0L);
}

}  // namespace
}  // namespace zarvex::testing
