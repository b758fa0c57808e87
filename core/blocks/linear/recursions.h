#pragma once

#include "core/numeric/real6.h"

namespace zarvex {

// The constant-step laws of the linear kinds are implicit (backward-difference) discretisations.
// Their common pieces live here so that every kind states only its own forcing and constants.

// One implicit step of the first-order lag tau y' + y = f, with tau the time constant measured
// in steps (T / D): y' = (f + tau y) / (tau + 1). Unconditionally stable for tau >= 0.
inline long double LagStep(long double forcing, long double y, long double tau) {
  return (forcing + y * tau) / (tau + 1.0L);
}

// The backward difference of an input, u - u_prev, remembering u for the next step.
class BackwardDifference {
 public:
  void Reset() { previous_ = 0.0L; }
  long double Next(long double u) {
    const long double difference = u - static_cast<long double>(previous_);
    previous_ = u;
    return difference;
  }

 private:
  Real6 previous_;
};

// One implicit step of the second-order lag a y'' + b y' + y = f with the differences
// (y' - y) / D and (y' - 2 y + y_prev) / D^2. Remembers the output before the step.
class SecondOrderLag {
 public:
  void Reset(long double step) {
    previous_ = 0.0L;
    stepSquared_ = step * step;
    // Divisions are the dearest operations of the step; the ones by D and D^2 are done once.
    inverseStep_ = 1.0L / step;
    inverseStepSquared_ = 1.0L / static_cast<long double>(stepSquared_);
  }
  long double Next(long double forcing, long double y, long double a, long double b,
                   long double /*step*/) {
    const long double next =
        (forcing + y * b * inverseStep_ -
         a * (static_cast<long double>(previous_) - 2.0L * y) * inverseStepSquared_) /
        (a * inverseStepSquared_ + b * inverseStep_ + 1.0L);
    previous_ = y;
    return next;
  }

 private:
  Real6 previous_;
  Real6 stepSquared_;
  long double inverseStep_ = 0.0L;
  long double inverseStepSquared_ = 0.0L;
};

}  // namespace zarvex
