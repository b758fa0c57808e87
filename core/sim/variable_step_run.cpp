#include <exception>
#include <string>
#include <string_view>

#include "core/session/session.h"
#include "core/sim/integrate_to_outputs.h"
#include "core/sim/output_recording.h"
#include "core/sim/progress_observer.h"
#include "core/sim/run_command.h"
#include "core/sim/run_ending.h"
#include "core/sim/scheme_system.h"

namespace zarvex {
namespace {

constexpr std::string_view kIntegratorMessages[] = {
    "",
    "Неверные входные параметры ",
    "Процесс нестабильный ",
    "Not ensure precision ",
    "Не хватает памяти для выыода результата ",
    "Прервано пользователем ",
};

}  // namespace

RunOutcome RunVariableStep(Session& session, const RunPacing& pacing) {
  RunState& run = session.run;
  SchemeSystem system(session);
  for (const int index : session.plan->order)
    session.plan->At(index).Prepare(session);
  run.i = 0;

  OutputRecording recording(run);
  // The output points are few and far between in computing time: the throttle is asked at each.
  ProgressObserver progress(session.ui(), run, PollThrottle(pacing));
  IntegrationResult result;
  try {
    result = IntegrateToOutputs(system, run, session.settings.eps, [&](long double t) {
      recording.AtOutputPoint();
      progress.AtOutputPoint(t);
    });
  } catch (const std::exception&) {
    // A value too large to store ends the run as an unstable process would.
    result = {kUnstableProcess, system.Current(), {}};
  }

  RunEnd end;
  end.work = result.work;
  end.work.evaluations = system.Evaluations();
  if (result.code != kIntegrated) {
    // Every result but success goes back to Edit, which releases what the blocks hold; the
    // scheme stays traced, so Run mode is entered again at once.
    end.keepResults = false;
    end.integratorCode = result.code;
    end.status =
        result.code == kInterrupted ? RunOutcome::Status::kStopped : RunOutcome::Status::kFailed;
    end.message = std::string(kIntegratorMessages[result.code]);
    end.fault = result.diverged;
    if (result.code == kBadInput && end.fault == nullptr) end.fault = system.Degenerate();
  }
  return EndRun(session, end);
}

}  // namespace zarvex
