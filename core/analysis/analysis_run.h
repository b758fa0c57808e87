#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "core/analysis/method_runner.h"
#include "core/sim/solve_dispatcher.h"

namespace zarvex {

class Block;
class Session;
class FrequencyBlock;

// The analysis for a method group and code, with the transfer function the block holds: the
// group decides which codes it acts on, the registry holds the methods. Code 27 does nothing
// further; a code with no registered method answers "This analysis is not available yet". The
// "sintez" and "root" groups go on with the codes `nextCode` gives until 27 (without it, after
// the first). The scheme is redrawn afterwards.
void RunAnalysis(Session& session, FrequencyBlock& block, std::string_view group, int code,
                 const MethodRegistry& registry, const std::function<int()>& nextCode = {});

// The method window's state between the analysis block and the chosen method: the block's
// operation either sets the block up (EditAnalysisBlock) or, while a chosen method is being
// carried out, runs that method.
class AnalysisRunner {
 public:
  explicit AnalysisRunner(const MethodRegistry& registry,
                          std::filesystem::path coefficientFile = {});

  // The operation of an analysis block (code 60) for a method group, as the dispatcher runs it.
  void Operation(Session& session, Block& block, std::string_view group);
  // The dispatcher's hooks with Operation installed, and the scheme commands (harmonic
  // linearisation, Popov, the correction on Space) looked up in the registry when they run.
  [[nodiscard]] AnalysisHooks Hooks();

  // A method item chosen in the window: its code is carried out by opening the block again
  // (`reopen`, the dispatcher's repeat of the last block).
  void Choose(int code, const std::function<void()>& reopen);
  // A criterion that runs at once on the block last opened, then goes on as code 27.
  void Choose(ImmediateCriterion criterion, const std::function<void()>& reopen);

  // Where the waiting loops of "sintez" and "root" get their next code; unset, they end.
  std::function<int()> nextCode;

  [[nodiscard]] int Code() const { return code_; }
  [[nodiscard]] bool Running() const { return running_; }
  [[nodiscard]] const std::string& Group() const { return group_; }

 private:
  const MethodRegistry& registry_;
  std::filesystem::path coefficientFile_;
  std::string group_;
  int code_ = method_code::kNoFurther;
  bool running_ = false;
  Session* session_ = nullptr;
  int blockNumber_ = 0;  // looked up again: the block may be gone by the time of a choice
};

}  // namespace zarvex
