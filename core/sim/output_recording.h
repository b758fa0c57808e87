#pragma once

#include "core/blocks/run_state.h"

namespace zarvex {

// The blocks record at entry run.i whenever they are stepped, trial stages included, so the
// entry holds the last evaluation before the driver moves on. At an output point the network has
// just been evaluated there: the point stays recorded and whatever follows goes to the next entry.
class OutputRecording {
 public:
  explicit OutputRecording(RunState& run) : run_(run) {}

  void AtOutputPoint() { ++run_.i; }

 private:
  RunState& run_;
};

}  // namespace zarvex
