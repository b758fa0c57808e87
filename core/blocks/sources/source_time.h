#pragma once

#include "core/blocks/run_state.h"

namespace zarvex {

// The time of the current step as the generators compute it: from the step counter, afresh at
// every step, so that no rounding accumulates over a long run.
inline long double CounterTime(const RunState& run) {
  return static_cast<long double>(run.i) * run.step;
}

// The time for the few sources that may also run in variable step. There the counter only
// counts output points while the sources are stepped at every evaluation of the integrator, so
// they take the time of that evaluation instead.
inline long double ModelTime(const RunState& run) {
  return run.variable ? run.t : CounterTime(run);
}

}  // namespace zarvex
