// The order of the constant-step method, measured the way an integrator library checks its
// steppers: halving the step of a run must divide the error at a fixed time by 2^p, p being
// the method's order. The links step by backward differences, a method of order 1.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/sim/run_fixture.h"

namespace zarvex::testing {
namespace {

constexpr std::uint8_t kAperiodic = 22;
constexpr std::size_t kGain = 0;
constexpr std::size_t kLag = 1;

class ConstantStepOrderTest : public RunFixture {};

// K / (T p + 1) on a unit step is K (1 - e^(-t / T)). Its recursion reaches t = 1 as
// K (1 - (1 + d / T)^-(1/d + 1)), off by K e^(-1/T) (1/T - 1/(2 T^2)) d to first order: T = 1.5
// keeps that coefficient well away from 0 (at T = 0.5 it vanishes and the order would look 2).
TEST_F(ConstantStepOrderTest, HalvingTheStepHalvesTheErrorOfAFirstOrderLag) {
  constexpr long double kK = 2.0L;
  constexpr long double kT = 1.5L;
  constexpr long double kAt = 1.0L;
  const long double exact = kK * (1.0L - std::exp(-kAt / kT));
  Block& link = StepInto(kAperiodic);
  link.Parameter(kGain).value = kK;
  link.Parameter(kLag).value = kT;

  std::vector<long double> errors;
  for (const long double step : {0.04L, 0.02L, 0.01L, 0.005L, 0.0025L}) {
    // One step more than kAt / step, so that the last step is taken at kAt.
    const RunOutcome outcome = Run(step, kAt + step);
    ASSERT_EQ(outcome.status, RunOutcome::Status::kCompleted) << "step " << step;
    ASSERT_NEAR(static_cast<double>(outcome.reached), static_cast<double>(kAt), 1e-9);
    errors.push_back(std::fabs(static_cast<long double>(link.output) - exact));
  }
  for (std::size_t k = 1; k < errors.size(); ++k) {
    ASSERT_GT(errors[k], 0.0L);
    const long double order = std::log2(errors[k - 1] / errors[k]);
    EXPECT_NEAR(static_cast<double>(order), 1.0, 0.02) << "from step " << k << " to " << k + 1;
  }
  // The error itself: the first-order term, K e^(-1/T) (1/T - 1/(2 T^2)) d, at the finest step.
  const long double leading =
      kK * std::exp(-kAt / kT) * (1.0L / kT - 1.0L / (2.0L * kT * kT)) * 0.0025L;
  EXPECT_NEAR(static_cast<double>(errors.back() / leading), 1.0, 0.01);
}

}  // namespace
}  // namespace zarvex::testing
