#pragma once

#include <string>

#include "core/sim/run_outcome.h"

namespace zarvex {

class Block;
class Session;

// How a driver's run came out, handed to the end of the run both drivers share.
struct RunEnd {
  RunOutcome::Status status = RunOutcome::Status::kCompleted;
  // False when the blocks are to release what the run left (a failed run, a variable-step run
  // stopped by Esc, the optimiser's stop); the results of the others are shown.
  bool keepResults = true;
  std::string message;           // shown in an error box when not empty
  const Block* fault = nullptr;  // shown as an error cell with the message
  int integratorCode = 0;
  IntegratorWork work{};
};

// The end of every run: the progress display closes, the blocks release what the run left
// unless its results are kept, every block finishes (execution order), a failure is shown with
// the block it happened at, and the kept results are shown (list order).
RunOutcome EndRun(Session& session, const RunEnd& end);

}  // namespace zarvex
