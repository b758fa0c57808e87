/*
 * Compares the clock with the last granted look; refused calls leave that time alone, so frequent
 * polling cannot postpone a look.
 */
#include "core/sim/poll_throttle.h"

#include <utility>

namespace zarvex {

PollThrottle::PollThrottle(RunPacing pacing) : pacing_(std::move(pacing)) {}

bool PollThrottle::Due() {
  const auto now = pacing_.clock();
  if (looked_ && now - last_ < pacing_.interval) return false;
  looked_ = true;
  last_ = now;
  return true;
}

}  // namespace zarvex
