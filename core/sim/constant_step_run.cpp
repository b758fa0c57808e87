#include <algorithm>
#include <exception>
#include <string>

#include "core/session/session.h"
#include "core/sim/constant_stepper.h"
#include "core/sim/progress_observer.h"
#include "core/sim/run_command.h"
#include "core/sim/run_ending.h"

namespace zarvex {

RunOutcome RunConstantStep(Session& session, const RunPacing& pacing) {
  RunState& run = session.run;
  ConstantStepper stepper(*session.plan);
  ProgressObserver progress(session.ui(), run, PollThrottle(pacing));
  // Every step is an output point, but one of a few nanoseconds: the throttle is asked at every
  // so many of them only, counted down here where the count stays in a register.
  const int stepsPerAsk = std::max(pacing.constantStepsPerClockReading, 1);
  int untilAsked = 1;

  session.ui().Progress(0.0, {});
  stepper.Prepare(session);

  const long long n = run.n;
  bool abandoned = false;
  std::string failure;
  // Every run starts at step 0, however long: a later start would shift every dynamic block in
  // time and skip what happens at t = 0 (the delta function). Observers thin their own records.
  for (long long i = 0; i < n && !abandoned; ++i) {
    run.i = i;
    run.t = static_cast<long double>(i) * run.step;
    try {
      abandoned = !stepper.Step(session);
    } catch (const std::exception& e) {
      // An output too large to store, or an arithmetic fault of a block: the process diverged.
      abandoned = true;
      failure = e.what();
    }
    if (--untilAsked == 0) {
      untilAsked = stepsPerAsk;
      progress.AtOutputPoint(run.t);
    }
    if (run.stop) break;
  }

  RunEnd end;
  end.work.steps = n > 0 ? run.i + 1 : 0;  // the steps begun, the last one included
  if (abandoned) {
    end.keepResults = false;
    if (run.optimisationStop) {
      run.optimisationStop = false;
      end.status = RunOutcome::Status::kStopped;
    } else {
      end.status = failure.empty() ? RunOutcome::Status::kUnstable : RunOutcome::Status::kFailed;
      end.message = std::string(kUnstableText);
      end.fault = stepper.Stepping();
    }
  } else if (run.stop) {
    end.status = RunOutcome::Status::kStopped;
  }
  return EndRun(session, end);
}

}  // namespace zarvex
