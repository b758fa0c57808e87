#pragma once

#include <functional>

#include "core/sim/run_outcome.h"

namespace zarvex {

class Block;
class SchemeSystem;
struct RunState;

// What the variable-step integration ends with: 0, or one of the result codes 1..5.
enum IntegratorCode : int {
  kIntegrated = 0,
  kBadInput = 1,
  kUnstableProcess = 2,
  kImprecise = 3,
  kNoMemoryForResults = 4,
  kInterrupted = 5,
};

struct IntegrationResult {
  IntegratorCode code = kIntegrated;
  const Block* diverged = nullptr;  // the block whose state passed the limit of an unstable run
  IntegratorWork work{};            // accepted and rejected steps (evaluations: the system's)
};

// Integrates the scheme from t = 0 to run.endTime with the variable step, landing on the output
// points 0, run.step, 2 run.step, ... Each step is taken whole and as two halves by the
// Runge-Kutta stepper, and the step controller judges the difference. At every output point,
// after the network is evaluated there, `atOutputPoint` is told the time; the run ends at the
// next output point once run.stop is set.
IntegrationResult IntegrateToOutputs(SchemeSystem& system, RunState& run, long double eps,
                                     const std::function<void(long double t)>& atOutputPoint);

}  // namespace zarvex
