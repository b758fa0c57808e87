/*
 * Turns the gap between a whole step and its two halves into a verdict on the step, the size of
 * the next one and a running total of error.
 */
#include "core/sim/step_controller.h"

#include <cmath>

namespace zarvex {

StepController::StepController(long double eps, long double outputInterval)
    : eps_(eps),
      hMin_(kMinStepFraction * std::fabs(outputInterval)),
      hMax_(std::fabs(outputInterval)) {}

long double StepController::Error(const std::vector<long double>& x,
                                  const std::vector<long double>& whole,
                                  const std::vector<long double>& halves) const {
  long double err = 0;
  for (std::size_t k = 0; k < x.size(); ++k) {
    // The 1e-10 keeps the divisor above zero for a state that is zero and does not move.
    err += std::fabs(whole[k] - halves[k]) /
           (eps_ * std::fabs(x[k]) + std::fabs(halves[k] - x[k]) + 1e-10L);
  }
  // The mean over the states, so x must not be empty.
  return err / static_cast<long double>(x.size());
}

bool StepController::Rejects(long double error, long double half) const {
  // Once the halves would be no longer than hMin_, the step stands whatever its error, which ends
  // the halving.
  return error > 2 * eps_ && std::fabs(half) > hMin_;
}

long double StepController::Accept(long double h, long double error) {
  accumulated_ += h * error;
  if (error < eps_ / 2 && std::fabs(h) < hMax_) return h * 2;
  return h;
}

bool StepController::Imprecise(long double time) const {
  return accumulated_ / std::fabs(time) > 2 * eps_;
}

}  // namespace zarvex
