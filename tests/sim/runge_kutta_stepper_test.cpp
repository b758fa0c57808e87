#include "core/sim/runge_kutta_stepper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zarvex {
namespace {

// x' = -x, x(0) = 1: x(t) = e^-t. Counts its evaluations.
struct Decay {
  int evaluations = 0;
  void Evaluate(long double /*t*/, const std::vector<long double>& x,
                std::vector<long double>& dx) {
    ++evaluations;
    dx[0] = -x[0];
  }
};

// x' = t: the formula integrates a linear slope exactly.
struct Ramp {
  void Evaluate(long double t, const std::vector<long double>& /*x*/,
                std::vector<long double>& dx) {
    dx[0] = t;
  }
};

// Integrates x' = -x from 0 to 1 in `steps` steps.
long double DecayAtOne(int steps) {
  Decay system;
  RungeKuttaStepper stepper(1);
  std::vector<long double> x{1.0L};
  std::vector<long double> slope(1);
  std::vector<long double> next(1);
  const long double h = 1.0L / steps;
  for (int k = 0; k < steps; ++k) {
    const long double t = k * h;
    system.Evaluate(t, x, slope);
    stepper.Step(system, t, x, slope, h, next);
    x = next;
  }
  EXPECT_EQ(system.evaluations, 2 * steps);
  return x[0];
}

// One step of x' = -x multiplies x by the formula's growth factor, 1 - h + h^2 / 2 for any
// two-stage formula of order 2: worked out by hand from the stage 1 - 2h/3 and the weights.
TEST(RungeKuttaStepperTest, OneStepOfADecayIsItsSecondOrderTaylorFactor) {
  for (const long double h : {0.5L, 0.1L, -0.2L}) {
    Decay system;
    RungeKuttaStepper stepper(1);
    std::vector<long double> out(1);
    stepper.Step(system, 0.0L, {2.0L}, {-2.0L}, h, out);
    EXPECT_NEAR(static_cast<double>(out[0]), static_cast<double>(2.0L * (1 - h + h * h / 2)),
                1e-15);
    EXPECT_EQ(system.evaluations, 1);
  }
}

TEST(RungeKuttaStepperTest, ALinearSlopeIsIntegratedExactly) {
  Ramp system;
  RungeKuttaStepper stepper(1);
  std::vector<long double> out(1);
  // From t = 1, x = 3 over 2: 3 + (9 - 1) / 2.
  stepper.Step(system, 1.0L, {3.0L}, {1.0L}, 2.0L, out);
  EXPECT_NEAR(static_cast<double>(out[0]), 7.0, 1e-15);
}

// The order measured: halving the step divides the error at t = 1 by 2^2, the next term of the
// error (of order 3) fading as the step shrinks.
TEST(RungeKuttaStepperTest, HalvingTheStepQuartersTheError) {
  const long double exact = std::exp(-1.0L);
  long double previous = std::fabs(DecayAtOne(20) - exact);
  for (const int steps : {40, 80, 160, 320}) {
    const long double error = std::fabs(DecayAtOne(steps) - exact);
    EXPECT_NEAR(static_cast<double>(std::log2(previous / error)), 2.0, 0.05) << steps;
    previous = error;
  }
}

}  // namespace
}  // namespace zarvex
