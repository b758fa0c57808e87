#include "core/sim/poll_throttle.h"

#include <algorithm>
#include <utility>

namespace zarvex {

PollThrottle::PollThrottle(RunPacing pacing, int callsPerReading)
    : pacing_(std::move(pacing)), callsPerReading_(std::max(callsPerReading, 1)) {}

bool PollThrottle::IntervalPassed() {
  const auto now = pacing_.clock();
  if (looked_ && now - last_ < pacing_.interval) return false;
  looked_ = true;
  last_ = now;
  return true;
}

}  // namespace zarvex
