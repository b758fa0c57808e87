#pragma once

#include <chrono>

#include "core/sim/run_pacing.h"

namespace zarvex {

// Says when the next look at the window is due: at the first call, then once the pacing's
// interval has passed since the last look. Each call reads the pacing's clock.
class PollThrottle {
 public:
  explicit PollThrottle(RunPacing pacing);

  bool Due();

 private:
  RunPacing pacing_;
  bool looked_ = false;
  std::chrono::steady_clock::time_point last_{};
};

}  // namespace zarvex
