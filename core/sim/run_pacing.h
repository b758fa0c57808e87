#pragma once

#include <chrono>
#include <functional>

namespace zarvex {

// How often a run looks at the window (progress, Esc, the Stop command): only at output points,
// and no more often than once per `interval` of wall time, so a fast run is not held up by the
// window while a slow one still answers Esc at once. Tests put a clock of their own.
struct RunPacing {
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  std::chrono::steady_clock::duration interval = std::chrono::milliseconds(50);
  Clock clock = [] { return std::chrono::steady_clock::now(); };
  // A constant step is an output point at every step, of a few nanoseconds each: the throttle
  // (and so the clock) is asked at every this many of them only, which still comes round well
  // within the interval.
  int constantStepsPerClockReading = 256;
};

}  // namespace zarvex
