#pragma once

#include <utility>

#include "core/sim/poll_throttle.h"

namespace zarvex {

class Ui;
struct RunState;

// The window's share of a run, at output points: the progress shown, the window kept alive and
// Esc read, which stops the run (run.stop). Throttled, so a run spends its time computing.
class ProgressObserver {
 public:
  ProgressObserver(Ui& ui, RunState& run, PollThrottle throttle)
      : ui_(ui), run_(run), throttle_(std::move(throttle)) {}

  // At the output point run.i of run.n, model time t.
  void AtOutputPoint(long double t) {
    if (throttle_.Due()) Look(t);
  }

 private:
  void Look(long double t);

  Ui& ui_;
  RunState& run_;
  PollThrottle throttle_;
};

}  // namespace zarvex
