#pragma once

#include <CLI/CLI.hpp>
#include <optional>

#include "cli/errcoef_command.h"
#include "cli/squarefunc_command.h"
#include "cli/synth_command.h"
#include "cli/tune_command.h"

namespace zarvex::cli {

// The commands of regulator synthesis and quality estimates: synth, errcoef, squarefunc, tune.
// Values that start with a minus are given as --option=value.
class SynthesisCommands {
 public:
  explicit SynthesisCommands(CLI::App& app);
  // The exit code of the chosen command, or nullopt when none of these was chosen.
  [[nodiscard]] std::optional<int> Run() const;

 private:
  SynthOptions synth_;
  ErrcoefOptions errcoef_;
  SquarefuncOptions squarefunc_;
  TuneOptions tune_;
  CLI::App* synthCommand_ = nullptr;
  CLI::App* errcoefCommand_ = nullptr;
  CLI::App* squarefuncCommand_ = nullptr;
  CLI::App* tuneCommand_ = nullptr;
};

}  // namespace zarvex::cli
