/*
 * Turns a driver's RunEnd into the RunOutcome the caller gets and winds the run down. The
 * session's plan must still be present, because the blocks finish in its order, and run.t must
 * still hold the time reached.
 */
#include "core/sim/run_ending.h"

#include "core/session/session.h"
#include "core/sim/run_command.h"

namespace zarvex {

RunOutcome EndRun(Session& session, const RunEnd& end) {
  RunState& run = session.run;
  Ui& ui = session.ui();
  run.trial = false;
  RunOutcome outcome;
  outcome.status = end.status;
  outcome.message = end.message;
  outcome.reached = run.t;
  outcome.integratorCode = end.integratorCode;
  outcome.work = end.work;
  ui.Progress(-1.0, {});
  if (!end.keepResults) ReleaseRun(session);
  for (const int index : session.plan->order)
    session.plan->At(index).Finish(session);
  if (!end.message.empty()) {
    // The error cell is drawn before the box opens.
    if (end.fault != nullptr) MarkFaultBlock(session, *end.fault, outcome);
    ui.ErrorBox(end.message);
  }
  if (end.keepResults) {
    for (const auto& b : session.scheme.Blocks())
      b->ShowResults(session);
  }
  return outcome;
}

}  // namespace zarvex
