#pragma once

#include "core/blocks/observers/one_curve_observer.h"
#include "core/blocks/step_clock.h"

namespace zarvex {

// Code 63: the phase portrait of its one input x, its derivative estimated by the backward
// difference (x - previous x) / D against the previous x. Its output is x one step late, the
// previous value it keeps. In a variable step the difference spans the last accepted step of
// the integrator, whose length is model time, not D.
class PhasePlaneBlock : public OneCurveObserver {
 public:
  static constexpr int kPhaseGraph = 2;

  using OneCurveObserver::OneCurveObserver;

  void Prepare(RunContext& context) override;
  void Step(RunContext& context) override;

 protected:
  [[nodiscard]] int GraphKind() const override { return kPhaseGraph; }

 private:
  long double previous_ = 0.0L;
  long double slope_ = 0.0L;  // the last kept estimate
  StepClock clock_;
};

}  // namespace zarvex
