#pragma once

#include "core/blocks/run_state.h"

namespace zarvex {

// For a kind whose law adds the step D at every call (an integral, a timer, a difference): how
// much model time the present call covers, and whether the call may keep what it computes.
// In a constant-step run every call is one step D and keeps its result. In a variable-step run
// the kind is called at every evaluation of the integrator, trial stages included: the call
// covers the model time since the last accepted point, and only the evaluation at an accepted
// point keeps its result, so a rejected stage leaves nothing behind.
class StepClock {
 public:
  void Reset() { kept_ = 0.0L; }
  [[nodiscard]] long double Elapsed(const RunState& run) const {
    return run.variable ? run.t - kept_ : run.step;
  }
  [[nodiscard]] static bool Keeps(const RunState& run) { return !run.trial; }
  void Keep(const RunState& run) { kept_ = run.t; }

 private:
  long double kept_ = 0.0L;
};

}  // namespace zarvex
