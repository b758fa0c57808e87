#include <cmath>
#include <exception>

#include "core/session/session.h"
#include "core/sim/run_command.h"
#include "core/text/number_format.h"

namespace zarvex {
namespace {

constexpr long double kDivergence = 1e15L;

}  // namespace

RunOutcome RunConstantStep(Session& session) {
  RunState& run = session.run;
  Ui& ui = session.ui();
  const RunPlan& plan = *session.plan;
  RunOutcome outcome;

  // Stepping through blocks by pointer keeps the hot loop free of index arithmetic.
  std::vector<Block*> order;
  order.reserve(plan.order.size());
  for (const int index : plan.order)
    order.push_back(&plan.At(index));

  ui.Progress(0.0, {});
  for (Block* b : order)
    b->Prepare(session);

  const long long n = run.n;
  long long nextShown = 0;
  bool abandoned = false;
  std::string failure;
  const Block* stepping = nullptr;
  // Every run starts at step 0, however long: a later start would shift every dynamic block in
  // time and skip what happens at t = 0 (the delta function). Observers thin their own records.
  for (long long i = 0; i < n && !abandoned; ++i) {
    run.i = i;
    run.t = static_cast<long double>(i) * run.step;
    try {
      for (Block* b : order) {
        stepping = b;
        b->Step(session);
        if (std::fabs(static_cast<long double>(b->output)) > kDivergence || run.optimisationStop) {
          abandoned = true;
          break;
        }
      }
    } catch (const std::exception& e) {
      // An output too large to store, or an arithmetic fault of a block: the process diverged.
      abandoned = true;
      failure = e.what();
    }
    // The window gets its chance (progress, Esc, Stop) once per percent of the run; the next
    // step at which the percentage changes is worked out once, not divided out every step.
    if (i >= nextShown) {
      const long long span = std::max(n - 1, 1LL);
      const long long percent = 100 * i / span;
      nextShown = ((percent + 1) * span + 99) / 100;
      ui.Progress(static_cast<double>(i) / static_cast<double>(n), FormatFixed(run.t, 8, 4));
      ui.ProcessEvents();
      if (ui.PollKey() == key::kEscape) run.stop = true;
    }
    if (run.stop) break;
  }

  outcome.reached = run.t;
  if (abandoned) {
    for (const auto& b : session.scheme.Blocks())
      b->Done();
    for (Block* b : order)
      b->Finish(session);
    run.active = false;
    if (run.optimisationStop) {
      run.optimisationStop = false;
      outcome.status = RunOutcome::Status::kStopped;
    } else {
      outcome.status =
          failure.empty() ? RunOutcome::Status::kUnstable : RunOutcome::Status::kFailed;
      outcome.message = std::string(kUnstableText);
      if (stepping != nullptr) MarkFaultBlock(session, *stepping, outcome);
      ui.ErrorBox(outcome.message);
    }
  } else if (run.stop) {
    outcome.status = RunOutcome::Status::kStopped;
  }
  ui.Progress(-1.0, {});
  for (Block* b : order)
    b->Finish(session);
  for (const auto& b : session.scheme.Blocks())
    b->ShowResults(session);
  return outcome;
}

}  // namespace zarvex
