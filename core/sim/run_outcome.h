#pragma once

#include <string>

namespace zarvex {

// What the integrator did in a run: for a constant step the steps; for the variable step the
// steps accepted and rejected and the evaluations of the right-hand side.
struct IntegratorWork {
  long long steps = 0;
  long long acceptedSteps = 0;
  long long rejectedSteps = 0;
  long long evaluations = 0;
};

struct RunOutcome {
  enum class Status {
    kCompleted,    // ran to the end
    kStopped,      // Esc or the Stop command
    kUnstable,     // an output passed 1e15 (constant step)
    kFailed,       // the variable-step integrator gave up, or a block raised an error
    kCancelled,    // the time dialog was cancelled
    kOutOfMemory,  // a block could not get its run buffers
    kNotInRunMode,
  };
  Status status = Status::kCompleted;
  std::string message;      // what was shown to the user, empty when nothing was
  long double reached = 0;  // model time reached
  int integratorCode = 0;   // 0, or the variable-step result 1..5
  int faultBlock = 0;       // the number of the block the run failed at, 0 when it cannot tell
  IntegratorWork work{};
};

}  // namespace zarvex
