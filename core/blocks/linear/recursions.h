#pragma once

#include <limits>

#include "core/numeric/real6.h"

namespace zarvex {

// The constant-step laws of the linear kinds are implicit (backward-difference) discretisations.
// Their common pieces live here so that every kind states only its own forcing and constants.

// One implicit step of the first-order lag tau y' + y = f, with tau the time constant measured
// in steps (T / D): y' = (f + tau y) / (tau + 1). Unconditionally stable for tau >= 0.
inline long double LagStep(long double forcing, long double y, long double tau) {
  return (forcing + y * tau) / (tau + 1.0L);
}

// LagStep with tau fixed for a run, rounded to its stored form: the divisor's reciprocal is
// worked out once, so that a step mostly multiplies where it would divide (Real6::Quotient).
class FixedLag {
 public:
  void Reset(long double tau) {
    tau_ = tau;
    divisor_ = tau + 1.0L;
    reciprocal_ = 1.0L / divisor_;
  }
  [[nodiscard]] Real6 Step(long double forcing, long double y) const {
    return Real6::Quotient(forcing + y * tau_, divisor_, reciprocal_);
  }

 private:
  long double tau_ = 0.0L;
  long double divisor_ = 1.0L;
  long double reciprocal_ = 1.0L;
};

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
    divisor_ = std::numeric_limits<long double>::quiet_NaN();
  }
  long double Next(long double forcing, long double y, long double a, long double b,
                   long double /*step*/) {
    const long double next = Numerator(forcing, y, a, b) / Divisor(a, b);
    previous_ = y;
    return next;
  }
  // Next rounded to its stored form. The divisor stays the same while a and b do, so its
  // reciprocal is kept and a step mostly multiplies where it would divide (Real6::Quotient).
  Real6 StoredNext(long double forcing, long double y, long double a, long double b) {
    const long double divisor = Divisor(a, b);
    if (divisor != divisor_) {
      divisor_ = divisor;
      reciprocal_ = 1.0L / divisor;
    }
    const Real6 next = Real6::Quotient(Numerator(forcing, y, a, b), divisor, reciprocal_);
    previous_ = y;
    return next;
  }

 private:
  [[nodiscard]] long double Numerator(long double forcing, long double y, long double a,
                                      long double b) const {
    return forcing + y * b * inverseStep_ -
           a * (static_cast<long double>(previous_) - 2.0L * y) * inverseStepSquared_;
  }
  [[nodiscard]] long double Divisor(long double a, long double b) const {
    return a * inverseStepSquared_ + b * inverseStep_ + 1.0L;
  }

  Real6 previous_;
  Real6 stepSquared_;
  long double inverseStep_ = 0.0L;
  long double inverseStepSquared_ = 0.0L;
  // NaN until the first step: no divisor equals it.
  long double divisor_ = std::numeric_limits<long double>::quiet_NaN();
  long double reciprocal_ = 0.0L;
};

}  // namespace zarvex
