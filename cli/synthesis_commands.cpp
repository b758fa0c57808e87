/*
 * Declares four subcommands with the command-line parser and later starts the one the user chose.
 * The constructor ties the options to fields of the member structs, parsing fills these fields,
 * and Run hands the matching struct to its command function. Run therefore has to come after the
 * parser has processed the arguments.
 */
#include "cli/synthesis_commands.h"

#include "cli/analysis_options.h"

namespace zarvex::cli {

// CLI11 keeps references to the option fields, and the app owns the subcommands whose pointers are
// stored here. This object must stay at its address until parsing is done, since a copy would
// leave the options bound to the old fields, and the app must still exist when Run is called.
SynthesisCommands::SynthesisCommands(CLI::App& app) {
  synthCommand_ = app.add_subcommand(
      "synth", "Settings of the two regulators of a cascade from its plant sections");
  synthCommand_->add_option("--m1", synth_.m1, "Numerator of W1 (inner section), C0,C1,...")
      ->required();
  synthCommand_->add_option("--n1", synth_.n1, "Denominator of W1, C0,C1,...")->required();
  synthCommand_->add_option("--m3", synth_.m3, "Numerator of W3 (outer section), C0,C1,...")
      ->required();
  synthCommand_->add_option("--n3", synth_.n3, "Denominator of W3, C0,C1,...")->required();
  synthCommand_->add_option("--rg1", synth_.rg1, "Law of the outer regulator: P, PI or PID");
  synthCommand_->add_option("--rg2", synth_.rg2, "Law of the inner regulator: P, PI or PID");
  synthCommand_->add_flag("--json", synth_.json, "Print as JSON");

  errcoefCommand_ = app.add_subcommand(
      "errcoef", "Error coefficients C0..CK of the W of a scheme's analysis block");
  AddAnalysisInputOptions(*errcoefCommand_, errcoef_.input);
  errcoefCommand_->add_option("--k", errcoef_.k, "Index of the last coefficient")->required();
  errcoefCommand_->add_flag("--json", errcoef_.json, "Print as JSON");

  squarefuncCommand_ = app.add_subcommand(
      "squarefunc", "Coefficients T1^2..Tn^2 of the minimised square functional of D(s)");
  // Neither --coef nor --roots is marked as required, so the parser accepts both or none and
  // RunSquarefunc receives whatever was given.
  squarefuncCommand_->add_option("--coef", squarefunc_.coef, "C0,C1,...,Cn lowest power first");
  squarefuncCommand_->add_option("--roots", squarefunc_.roots,
                                 "RE:IM,... every root, conjugates included");
  squarefuncCommand_->add_flag("--json", squarefunc_.json, "Print as JSON");

  tuneCommand_ = app.add_subcommand(
      "tune", "Regulator gain for an oscillation index on the open-loop W of an analysis block");
  AddAnalysisInputOptions(*tuneCommand_, tune_.input);
  tuneCommand_->add_option("--law", tune_.law, "P, PI or PID")->required();
  tuneCommand_->add_option("--M", tune_.m, "Oscillation index (at least 1.01)")->required();
  // The defaults named in these help texts are not set here: an option left out keeps its field
  // empty, and the code behind RunTune supplies the value.
  tuneCommand_->add_option("--ti", tune_.ti, "BEGIN,END,STEP of Ti (default 1,10,1)");
  tuneCommand_->add_option("--alpha", tune_.alpha, "PID: Td = alpha Ti (default 0.1)");
  tuneCommand_->add_option("--band", tune_.band,
                           "BEGIN,END,STEP of the frequency (default 0,5,0.01)");
  tuneCommand_->add_flag("--json", tune_.json, "Print as JSON");
}

std::optional<int> SynthesisCommands::Run() const {
  // A CLI11 subcommand converts to true once it was parsed on the command line; the first match
  // wins.
  if (*synthCommand_) return RunSynth(synth_);
  if (*errcoefCommand_) return RunErrcoef(errcoef_);
  if (*squarefuncCommand_) return RunSquarefunc(squarefunc_);
  if (*tuneCommand_) return RunTune(tune_);
  return std::nullopt;
}

}  // namespace zarvex::cli
