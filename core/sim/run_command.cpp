#include "core/sim/run_command.h"

#include <algorithm>
#include <cmath>

#include "core/blocks/block.h"
#include "core/session/session.h"
#include "core/sim/run_mode.h"

namespace zarvex {
namespace {

constexpr int kVariableOutputPoints = 214;

// The two-value time dialog: "Step" and "Time", or "Time" and "Eps" for a variable step.
bool AskTimes(Session& session, bool variable) {
  RunSettings& s = session.settings;
  ParameterRequest request;
  request.count = 2;
  request.marksEnabled = false;
  if (variable) {
    request.Row(1) = {"Time", s.time, 0};
    request.Row(2) = {"Eps", s.eps, 0};
  } else {
    request.Row(1) = {"Step", s.step, 0};
    request.Row(2) = {"Time", s.time, 0};
  }
  if (!session.AskParameters(request)) return false;
  if (variable) {
    s.time = request.Row(1).value;
    s.eps = request.Row(2).value;
  } else {
    s.step = request.Row(1).value;
    s.time = request.Row(2).value;
  }
  return true;
}

// Step and Time are stored rounded, so Time / Step comes out a hair below a whole number
// (1 / 0.01 as 99.999...), by more the longer the run: a quotient within a relative 1e-9 of a
// whole number is taken as that number, any other is truncated.
long long StepCount(long double time, long double step) {
  if (!(step > 0)) return 0;
  constexpr long double kRelativeSlack = 1e-9L;
  constexpr long double kLongest = 9.0e18L;
  const long double quotient = time / step;
  const long double whole = std::nearbyint(quotient);
  const long double steps = std::fabs(quotient - whole) <= kRelativeSlack * std::fabs(whole)
                                ? whole
                                : std::trunc(quotient);
  return steps > 0 ? static_cast<long long>(std::min(steps, kLongest)) : 0;
}

}  // namespace

void ReleaseRun(Session& session) {
  for (const auto& b : session.scheme.Blocks())
    b->Done();
  session.run.active = false;
}

void MarkFaultBlock(Session& session, const Block& block, RunOutcome& outcome) {
  outcome.faultBlock = block.number;
  session.scheme.errorCells = {CellPos{block.column, block.row}};
  session.ui().RedrawScheme();
}

RunOutcome RunCommand(Session& session, bool askTimes, const RunPacing& pacing) {
  if (!session.plan) return {RunOutcome::Status::kNotInRunMode, {}, 0, 0};
  // The step mode is settled before the dialog, so the dialog always matches the run that
  // follows, and a scheme with constant-step-only kinds never runs with a variable step.
  if (SchemeNeedsConstantStep(session)) session.settings.variable = false;
  const bool variable = session.settings.variable;
  if (askTimes && !AskTimes(session, variable)) return {RunOutcome::Status::kCancelled, {}, 0, 0};

  RunState& run = session.run;
  if (run.active) ReleaseRun(session);
  run = RunState{};
  run.variable = variable;
  run.endTime = session.settings.time;
  if (variable) {
    run.n = kVariableOutputPoints;
    run.step = run.endTime / (kVariableOutputPoints - 1);
  } else {
    run.step = session.settings.step;
    run.n = StepCount(run.endTime, run.step);
  }

  for (const auto& b : session.scheme.Blocks()) {
    if (!b->AllocateBuffers(session)) run.outOfMemory = true;
    if (run.outOfMemory) break;
  }
  if (run.outOfMemory) {
    session.ui().ErrorBox(std::string(kNotEnoughMemoryText));
    ReleaseRun(session);
    run.outOfMemory = false;
    return {RunOutcome::Status::kOutOfMemory, std::string(kNotEnoughMemoryText), 0, 0};
  }
  run.active = true;
  return variable ? RunVariableStep(session, pacing) : RunConstantStep(session, pacing);
}

}  // namespace zarvex
