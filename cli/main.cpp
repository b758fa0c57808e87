/*
 * Declares the command line, parses it once and hands the filled options to the chosen command.
 * Each subcommand is bound to an options object that lives in main, so the parser writes straight
 * into what the command later reads. Parsing and running have separate handlers: parser errors
 * become a usage exit code, while errors from a command are printed to standard error with the
 * code they carry.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "cli/analysis_options.h"
#include "cli/cli_error.h"
#include "cli/ddecomp_command.h"
#include "cli/freq_command.h"
#include "cli/info_command.h"
#include "cli/nonlinear_commands.h"
#include "cli/optimise_command.h"
#include "cli/points_command.h"
#include "cli/roots_command.h"
#include "cli/scheme_text_command.h"
#include "cli/simulate_command.h"
#include "cli/stability_command.h"
#include "cli/sweep_command.h"
#include "cli/synthesis_commands.h"
#include "cli/tf_command.h"

namespace {

using namespace zarvex::cli;

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"zarvex: simulate and analyse block-diagram schemes without a screen"};
  // The std::string comes first so that + joins text; ZARVEX_VERSION has to be defined by the
  // build.
  app.set_version_flag("--version", std::string("zarvex ") + ZARVEX_VERSION);
  // Exactly one subcommand must be given; with none the parse fails and the program ends with
  // kExitUsage.
  app.require_subcommand(1);

  // CLI11 keeps references to the fields bound below and fills them during app.parse, so this
  // object and the other options objects must stay alive and in place until their command has run.
  // An option that is not given leaves its field at the initial value.
  SimulateOptions simulate;
  CLI::App* sim = app.add_subcommand("simulate", "Run a scheme in time and write its curves");
  sim->add_option("SCHEME", simulate.scheme, "Scheme file (.shm or .sht)")->required();
  sim->add_option("--step", simulate.step, "Constant step (default 0.01)");
  sim->add_option("--time", simulate.time, "Model time to reach (default 10)");
  sim->add_flag("--variable", simulate.variable, "Use the adaptive variable step");
  sim->add_option("--eps", simulate.eps, "Tolerance of the variable step (default 0.01)");
  sim->add_option("--set", simulate.assignments,
                  "Change a parameter first: N:NAME=VALUE (block number, parameter name, value; "
                  "a value may end in Pi)");
  sim->add_option("--out", simulate.outDir, "Folder for the points files (default .)");
  sim->add_flag("--json", simulate.json, "Print the result as JSON");

  SweepOptions sweep;
  CLI::App* swp = app.add_subcommand(
      "sweep", "Run a scheme once per point of a grid of one or two parameters, several at once");
  swp->add_option("SCHEME", sweep.scheme, "Scheme file (.shm or .sht)")->required();
  // Each --vary takes a single value, so a SCHEME written after it is not swallowed as a second
  // one.
  swp->add_option("--vary", sweep.vary,
                  "A parameter and its values, N:NAME=FROM:TO:COUNT (block number, parameter "
                  "name as --set takes it, both ends included); once or twice")
      ->required()
      ->allow_extra_args(false);
  swp->add_flag("--log", sweep.logarithmic, "Space the values evenly in their logarithm");
  swp->add_option("--jobs", sweep.jobs, "Runs at once (default: one per core)");
  swp->add_option("--out", sweep.outDir,
                  "Folder for the points' curves (p0001/, ...) and summary.csv, summary.json "
                  "(default sweep)");
  swp->add_flag("--json", sweep.json, "Print the summary as JSON");
  // The two flags split a sweep: --plan prints the lines to run elsewhere, and --merge later
  // gathers the reports those lines wrote.
  swp->add_flag("--plan", sweep.plan,
                "Print one shell line per point that runs it with zarvex simulate instead");
  swp->add_flag("--merge", sweep.merge,
                "Gather the reports such lines wrote into OUT into the summary instead of running");
  swp->add_option("--step", sweep.step, "Constant step of every run (default 0.01)");
  swp->add_option("--time", sweep.time, "Model time of every run (default 10)");
  swp->add_flag("--variable", sweep.variable, "Use the adaptive variable step");
  swp->add_option("--eps", sweep.eps, "Tolerance of the variable step (default 0.01)");

  InfoOptions info;
  CLI::App* inf = app.add_subcommand("info", "List the blocks of a scheme");
  inf->add_option("SCHEME", info.scheme, "Scheme file")->required();
  inf->add_flag("--json", info.json, "Print as JSON");

  ExportOptions exporting;
  CLI::App* exp = app.add_subcommand(
      "export", "Write a scheme file as JSON text that import turns back into the same bytes");
  exp->add_option("SCHEME", exporting.scheme, "Scheme file")->required();
  exp->add_flag("--json", exporting.json, "The text form (JSON, the only one)");
  exp->add_option("-o,--out", exporting.out, "Write the JSON here instead of standard output");
  ImportOptions importing;
  // Here json is the positional argument that names the input, while the field of the same name in
  // the export options is a flag.
  CLI::App* imp = app.add_subcommand("import", "Write the scheme file a JSON text form describes");
  imp->add_option("JSON", importing.json, "The text form, as export writes it")->required();
  imp->add_option("-o,--out", importing.out, "The scheme file to write")->required();

  PointsOptions points;
  CLI::App* pts = app.add_subcommand("points", "Print the curve of a points file");
  pts->add_option("FILE", points.file, "Points file (.pnt)")->required();
  pts->add_flag("--csv", points.csv, "Print as CSV");

  // Coefficient lists may start with a minus: give them as --coef=-1,-2,-1.
  FreqOptions freq;
  CLI::App* frq = app.add_subcommand(
      "freq", "Sweep a frequency characteristic of a scheme's analysis block or of W = num/den");
  // False goes with the commands that can also work without a SCHEME: freq, stability and roots.
  // The commands tf and ddecomp leave the argument at its default.
  AddAnalysisInputOptions(*frq, freq.input, false);
  frq->add_option("--num", freq.num,
                  "Without a SCHEME: numerator C0,C1,... lowest power first (default 1)");
  frq->add_option("--den", freq.den, "Without a SCHEME: denominator C0,C1,... lowest power first");
  // The parser only requires that a kind is present; KindOf checks the name itself once the
  // command runs.
  frq->add_option("--kind", freq.kind, "W, A, L, phi, Re or Im")->required();
  frq->add_option("--band", freq.band, "BEGIN,END,STEP of the frequency (default 0,5,0.01)");
  frq->add_option("--out", freq.out, "Write the curve as this points file (.pnt)");
  frq->add_flag("--json", freq.json, "Print as JSON");

  StabilityOptions stability;
  CLI::App* stab = app.add_subcommand(
      "stability",
      "Judge the characteristic polynomial of a scheme's analysis block or a given one");
  AddAnalysisInputOptions(*stab, stability.input, false);
  stab->add_option("--coef", stability.coef, "Without a SCHEME: C0,C1,...,Cn lowest power first");
  stab->add_option("--method", stability.method, "routh, hurwitz or mikhailov")->required();
  stab->add_flag("--json", stability.json, "Print as JSON");

  RootsOptions roots;
  CLI::App* rts = app.add_subcommand(
      "roots",
      "List the roots of a scheme's analysis block's numerator or denominator, or of a "
      "given polynomial");
  AddAnalysisInputOptions(*rts, roots.input, false);
  rts->add_option("--of", roots.of, "With a SCHEME: num or den (default den)");
  rts->add_option("--coef", roots.coef, "Without a SCHEME: C0,C1,...,Cn lowest power first");
  rts->add_flag("--json", roots.json, "Print as JSON");
  TfOptions tf;
  CLI::App* tfc = app.add_subcommand("tf", "Print the transfer function an analysis block sees");
  AddAnalysisInputOptions(*tfc, tf.input);
  tfc->add_flag("--json", tf.json, "Print as JSON: {\"num\": [...], \"den\": [...]}");
  tfc->add_option("--format", tf.format,
                  "Print a script for octave (control package), python (python-control) or "
                  "scilab that builds W(s) and plots its step response");
  tfc->add_option("--time", tf.time, "The script's step response ends at this time (default 10)");
  tfc->add_option("--step", tf.step, "The script's time step (default 0.01)");

  DdecompOptions ddecomp;
  CLI::App* ddc = app.add_subcommand(
      "ddecomp",
      "Count the right roots of a scheme's characteristic polynomial over a grid of two "
      "parameters (D-decomposition)");
  AddAnalysisInputOptions(*ddc, ddecomp.input);
  // That there are exactly two parameters is checked in RunDdecomp and not by the parser, which
  // only insists on at least one.
  ddc->add_option("--vary", ddecomp.vary,
                  "A parameter to vary, N:NAME (block number, parameter name); give it twice: "
                  "x, then y")
      ->required()
      ->allow_extra_args(false);  // one parameter a flag, so that SCHEME may follow
  ddc->add_option("--x", ddecomp.x, "BEGIN,END,NUM of the first parameter (NUM cells)")->required();
  ddc->add_option("--y", ddecomp.y, "BEGIN,END,NUM of the second parameter (NUM cells)")
      ->required();
  ddc->add_option("--out", ddecomp.out,
                  "Write the grid as a picture (.png) or as x,y,count lines (.csv)");
  ddc->add_flag("--json", ddecomp.json, "Print as JSON");
  // Without this option the field stays empty, and RunDdecomp then takes DefaultJobCount.
  ddc->add_option("--jobs", ddecomp.jobs, "Threads computing the cells (default: one per core)");

  // These two objects bring groups of subcommands of their own. They have to be built before
  // app.parse, so that the parser knows their commands, and they are asked after it whether one of
  // those was chosen.
  const SynthesisCommands synthesis(app);
  const NonlinearCommands nonlinear(app);
  OptimiseOptions optimise;
  CLI::App* opt = AddOptimiseCommand(app, optimise);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Requests for help and for the version also arrive as a ParseError. For them app.exit prints
    // the text and returns 0, which becomes kExitOk; any other parser code is folded into
    // kExitUsage.
    return app.exit(e) == 0 ? kExitOk : kExitUsage;
  }

  // A subcommand converts to true once it has been parsed. As exactly one is allowed, the order of
  // these tests does not affect which command runs.
  try {
    if (*sim) return RunSimulate(simulate);
    if (*swp) return RunSweep(sweep);
    if (*inf) return RunInfo(info);
    if (*exp) return RunExport(exporting);
    if (*imp) return RunImport(importing);
    if (*pts) return RunPoints(points);
    if (*frq) return RunFreq(freq);
    if (*stab) return RunStability(stability);
    if (*rts) return RunRoots(roots);
    if (*tfc) return RunTf(tf);
    if (*ddc) return RunDdecomp(ddecomp);
    // The condition tests whether there is a value and not what it is, so an exit code of 0 also
    // ends the search; an empty result means that none of the group's commands was given.
    if (const std::optional<int> code = synthesis.Run()) return *code;
    if (const std::optional<int> code = nonlinear.Run()) return *code;
    if (*opt) return RunOptimise(optimise);
  } catch (const CliError& e) {
    // This handler must stand before the one for std::exception: CliError derives from
    // std::runtime_error, and the general handler would replace its exit code with
    // kExitRunFailure.
    std::cerr << "zarvex: " << e.what() << '\n';
    return e.ExitCode();
  } catch (const std::exception& e) {
    std::cerr << "zarvex: " << e.what() << '\n';
    // An exception that carries no exit code of its own counts as a failed run.
    return kExitRunFailure;
  }
  // Reached when the parsed subcommand has no branch above, for example one newly declared but not
  // yet dispatched.
  return kExitUsage;
}
