/*
 * Declares the harmonic, popov and correct subcommands and runs the one that was chosen. The
 * constructor binds their options to members of the object, app.parse fills those members, and Run
 * then passes the matching set on. The object must therefore be built before the parse and asked
 * after it.
 */
#include "cli/nonlinear_commands.h"

#include <CLI/CLI.hpp>

namespace zarvex::cli {
namespace {

constexpr const char* kSetHelp =
    "Change a parameter first: N:NAME=VALUE (block number, parameter name, value; a value may "
    "end in Pi)";

}  // namespace

// CLI11 holds references to the option members, so the object must keep its address until the
// parse is over; a copy would not receive the values. The subcommand pointers belong to app, which
// must outlive any call to Run.
NonlinearCommands::NonlinearCommands(CLI::App& app) {
  harmonicCommand_ = app.add_subcommand(
      "harmonic", "Find the self-oscillations of a loop with one nonlinear block (codes 66..70)");
  harmonicCommand_->add_option("SCHEME", harmonic_.scheme, "Scheme file")->required();
  harmonicCommand_->add_option("--set", harmonic_.assignments, kSetHelp);
  harmonicCommand_->add_flag("--check", harmonic_.check,
                             "Check the last oscillation found by simulating the scheme");
  harmonicCommand_->add_flag("--json", harmonic_.json, "Print as JSON");

  popovCommand_ = app.add_subcommand(
      "popov",
      "Estimate the critical gain of a loop with one nonlinear block by Popov's criterion");
  popovCommand_->add_option("SCHEME", popov_.scheme, "Scheme file")->required();
  popovCommand_->add_option("--set", popov_.assignments, kSetHelp);
  popovCommand_->add_flag("--json", popov_.json, "Print as JSON");

  correctCommand_ = app.add_subcommand(
      "correct", "Compute a correction block (code 46) by the desired characteristic");
  correctCommand_->add_option("SCHEME", correct_.scheme, "Scheme file")->required();
  // Only the presence of a number is enforced here; RunCorrect checks that it names a block of
  // code 46.
  correctCommand_->add_option("--block", correct_.block, "Number of the correction block")
      ->required();
  correctCommand_->add_option("--tmax", correct_.tmax, "Settling time (default 0.8)");
  correctCommand_->add_option("--sigma", correct_.sigma,
                              "Overshoot in percent, 18..40 (default 30)");
  correctCommand_->add_option("--k", correct_.k, "Required gain (default 200)");
  correctCommand_->add_option("--set", correct_.assignments, kSetHelp);
  correctCommand_->add_flag("--json", correct_.json, "Print as JSON");
}

// An empty result means that no command of this group was given, which keeps that case apart from
// exit code 0.
std::optional<int> NonlinearCommands::Run() const {
  if (*harmonicCommand_) return RunHarmonic(harmonic_);
  if (*popovCommand_) return RunPopov(popov_);
  if (*correctCommand_) return RunCorrect(correct_);
  return std::nullopt;
}

}  // namespace zarvex::cli
