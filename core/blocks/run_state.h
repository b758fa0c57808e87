#pragma once

namespace zarvex {

// What a block sees of the run in progress.
struct RunState {
  long double step = 0.01L;  // D: the constant step, or the output interval of a variable run
  long double endTime = 10.0L;
  long long i = 0;       // step counter; model time is i * step in a constant-step run
  long long n = 0;       // number of steps (or output points)
  long double t = 0.0L;  // current model time
  bool variable = false;
  // True while the variable-step integrator evaluates a trial stage, which may be rejected:
  // a block changes what it keeps from step to step only when this is false (every constant
  // step, and the evaluation at each accepted point of a variable-step run).
  bool trial = false;
  bool stop = false;              // Esc or the Stop command
  bool optimisationStop = false;  // set by the optimiser
  bool outOfMemory = false;       // set by AllocateBuffers
  bool active = false;            // blocks hold run buffers; observers show results only then
};

}  // namespace zarvex
