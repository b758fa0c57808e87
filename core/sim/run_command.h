#pragma once

#include <string_view>

#include "core/sim/run_outcome.h"
#include "core/sim/run_pacing.h"

namespace zarvex {

class Block;

class Session;

inline constexpr std::string_view kUnstableText = "Process is not stable";
inline constexpr std::string_view kNotEnoughMemoryText = " Not enough memory";

// The Run command in the mode "Run": asks the time parameters (unless `askTimes` is false, when
// session.settings is used as it stands), gives every block its buffers and runs the
// constant-step or variable-step loop, which look at the window as `pacing` says.
RunOutcome RunCommand(Session& session, bool askTimes = true, const RunPacing& pacing = {});

// The two loops, for a scheme already in "Run" with buffers allocated.
RunOutcome RunConstantStep(Session& session, const RunPacing& pacing = {});
RunOutcome RunVariableStep(Session& session, const RunPacing& pacing = {});

// Done on every block (list order): releases what a run left behind.
void ReleaseRun(Session& session);

// A run that failed at a block it can name shows that block as an error cell, as a scheme error
// is shown, and notes its number in the outcome.
void MarkFaultBlock(Session& session, const Block& block, RunOutcome& outcome);

}  // namespace zarvex
