#pragma once

#include <chrono>

#include "core/sim/run_pacing.h"

namespace zarvex {

// Says when the next look at the window is due: at the first call, then once the pacing's
// interval has passed since the last look. The clock is read at every `callsPerReading`-th call
// only, so asking costs a count down in between.
class PollThrottle {
 public:
  PollThrottle(RunPacing pacing, int callsPerReading);

  bool Due() {
    if (--countdown_ > 0) return false;
    countdown_ = callsPerReading_;
    return IntervalPassed();
  }

 private:
  bool IntervalPassed();

  RunPacing pacing_;
  int callsPerReading_;
  int countdown_ = 1;
  bool looked_ = false;
  std::chrono::steady_clock::time_point last_{};
};

}  // namespace zarvex
