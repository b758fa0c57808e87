/*
 * Tunes marked parameters of a scheme from the command line and reports the best point found.
 * AddOptimiseCommand binds the options to one struct, which RunOptimise reads after parsing. The
 * usual path loads the scheme, applies the assignments, marks the varied parameters and enters run
 * mode; with --maxaw the analysis loader prepares the session, and the criterion, tau and formula
 * are not read. Answers to dialogs are queued before the search starts, and both paths end in
 * CheckMessages and Report.
 */
#include "cli/optimise_command.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/analysis_input.h"
#include "cli/cli_error.h"
#include "cli/polynomial_input.h"
#include "cli/scheme_loading.h"
#include "cli/vary_option.h"
#include "core/blocks/block.h"
#include "core/blocks/block_kind.h"
#include "core/optim/run_optimisation.h"
#include "core/sim/run_command.h"
#include "core/sim/run_mode.h"
#include "core/text/number_format.h"
#include "optim_formula/muparser_formula.h"

namespace zarvex::cli {
namespace {

constexpr int kValueDigits = 9;

// Passes on a code in 0..kSearchMethodCount - 1 and refuses the rest, an absent option included.
// The same limit serves --criterion and --method.
int CodeOption(const std::optional<int>& value, const char* option) {
  if (!value || *value < 0 || *value > kSearchMethodCount - 1) {
    throw CliError(kExitUsage, std::string(option) + " takes a code from 0 to 5");
  }
  return *value;
}

Real6 StoredValue(double value, const char* option) {
  // The finiteness test is needed because NaN compares false with everything and would slip
  // through the range test alone.
  if (!std::isfinite(value) || std::fabs(value) > Real6::Max()) {
    throw CliError(kExitUsage, std::string(option) + " must be a number the 6-byte real holds");
  }
  return value;
}

FrequencyBand BandOption(const std::string& text) {
  if (text.empty()) throw CliError(kExitUsage, "--maxaw needs --band BEGIN,END,STEP");
  // The list is read as polynomial coefficients, so 0.1,10,0.05 has degree 2 and puts BEGIN 0.1 in
  // coef[0], END 10 in coef[1] and STEP 0.05 in coef[2]; a list of two values cannot reach degree
  // 2.
  const Polynom values = ParseCoefficientList(text, "--band");
  if (values.degree != 2 || !(values.coef[2] > 0)) {
    throw CliError(kExitUsage, "--band takes BEGIN,END,STEP with a positive STEP");
  }
  return {values.coef[0], values.coef[1], values.coef[2]};
}

// An error box the search showed is how it failed; an unstable trial run is only a point the
// search does not take.
void CheckMessages(const ScriptedUi& ui) {
  for (const std::string& error : ui.Texts(ScriptedUi::Message::Kind::kError)) {
    if (error != kUnstableText) throw CliError(kExitRunFailure, error);
  }
}

int Report(const OptimisationResult& result, const OptimiseOptions& options) {
  const std::size_t count = result.names.size();
  // Without an admissible point the start values are printed, so the parameter list is complete
  // either way. Both vectors are indexed like names.
  std::vector<long double> values = result.start;
  if (result.best) values = result.best->point;
  if (options.json) {
    nlohmann::json parameters = nlohmann::json::array();
    for (std::size_t i = 0; i < count; ++i) {
      parameters.push_back({{"name", result.names[i]},
                            {"start", static_cast<double>(result.start[i])},
                            {"value", static_cast<double>(values[i])}});
    }
    nlohmann::json trials = nlohmann::json::array();
    for (const OptimisationEvaluation& e : result.evaluations) {
      std::vector<double> point(e.point.begin(), e.point.end());
      trials.push_back({{"point", point}, {"value", static_cast<double>(e.value)}});
    }
    nlohmann::json report = {
        {"parameters", parameters}, {"evaluations", result.evaluations.size()}, {"trials", trials}};
    report["criterion"] = result.best ? nlohmann::json(static_cast<double>(result.best->value))
                                      : nlohmann::json(nullptr);
    std::cout << report.dump(2) << '\n';
  } else {
    for (std::size_t i = 0; i < count; ++i)
      std::cout << result.names[i] << " = " << FormatGeneral(values[i], kValueDigits) << '\n';
    std::cout << "Criterion = "
              << (result.best ? FormatGeneral(result.best->value, kValueDigits)
                              : std::string("none admissible"))
              << '\n';
    std::cout << "Evaluations: " << result.evaluations.size() << '\n';
  }
  // The report is printed before the failure is raised, so the user still sees the start values
  // and the number of evaluations, and with --json the trials too.
  if (!result.best) throw CliError(kExitRunFailure, "no admissible point was found");
  return kExitOk;
}

int RunMaximumOfA(const OptimiseOptions& options) {
  const FrequencyBand band = BandOption(options.band);
  AnalysisInputOptions input;
  input.scheme = options.scheme;
  input.assignments = options.assignments;
  AnalysisInput loaded = LoadAnalysisInput(input);
  Session& session = *loaded.session;
  for (const std::string& text : options.vary)
    MarkVariedParameter(session, text, nullptr);
  OptimisationState state;
  state.method = CodeOption(std::optional<int>(options.method), "--method");
  if (options.limitation) state.limitation = StoredValue(*options.limitation, "--limitation");
  // Queued before the search so that its dialog finds BEGIN, END and STEP, in this order, as the
  // answer.
  loaded.ui->QueueDialog({{band.begin, band.end, band.step}, {}});
  const OptimisationResult result = RunMaximumOfAOptimisation(session, state, *loaded.block);
  if (!result.ran) throw CliError(kExitUsage, "no parameter to vary: give --vary N:NAME");
  CheckMessages(*loaded.ui);
  return Report(result, options);
}

}  // namespace

// CLI11 keeps references to the fields of o and fills them while parsing, so o must stay alive and
// in place until parsing is done.
CLI::App* AddOptimiseCommand(CLI::App& app, OptimiseOptions& o) {
  CLI::App* c = app.add_subcommand(
      "optimise", "Tune marked parameters of a scheme so that a criterion becomes least");
  c->add_option("SCHEME", o.scheme, "Scheme file with an optimisation block (code 47)")->required();
  // A vector option in CLI11 takes as many values as follow it; one value per --vary keeps "--vary
  // 3:K file" from taking the file name as a second parameter.
  c->add_option("--vary", o.vary, "A parameter to vary, N:NAME (block number, parameter name)")
      ->required()
      ->allow_extra_args(false);
  c->add_option("--criterion", o.criterion,
                "0 Integral(e^2), 1 Int(e^2+tau^2*(de/dt)^2), 2 Maximum, 3 T1max(c), "
                "4 Integral(x^2), 5 User Criterion");
  c->add_option("--method", o.method,
                "0 Poisk 2, 1 Poisk 4, 2 Nelder-Mead, 3 Hooke-Jeeves, 4 Gradient, "
                "5 Coordinate Down (default 0)");
  c->add_option("--limitation", o.limitation,
                "Lower bound of admissible criterion values (default 0; a negative one as "
                "--limitation=-1)");
  c->add_option("--tau", o.tau, "Weight of the derivative term of criterion 1 (default 1)");
  c->add_option("--formula", o.formula,
                "The user criterion over a, b, c, d, f..k (the varied parameters) and y (the "
                "optimisation block's value); default a^2");
  c->add_option("--set", o.assignments, "Change a parameter first: N:NAME=VALUE");
  c->add_flag("--maxaw", o.maxaw,
              "Minimise the maximum of A(w) of the analysis block (code 60) instead");
  c->add_option("--band", o.band, "With --maxaw: BEGIN,END,STEP of the frequency");
  c->add_flag("--json", o.json, "Print as JSON, with every evaluation");
  return c;
}

int RunOptimise(const OptimiseOptions& options) {
  if (options.maxaw) return RunMaximumOfA(options);
  if (!options.criterion) throw CliError(kExitUsage, "--criterion is required (0..5)");
  ScriptedUi ui;
  Session session(ui);
  LoadScheme(session, options.scheme);
  ApplyAssignments(session, options.assignments);
  for (const std::string& text : options.vary)
    MarkVariedParameter(session, text, nullptr);

  OptimisationState state;
  state.criterion = CodeOption(options.criterion, "--criterion");
  state.method = CodeOption(std::optional<int>(options.method), "--method");
  if (options.limitation) state.limitation = StoredValue(*options.limitation, "--limitation");
  if (options.formula) state.formula = *options.formula;
  // The first optimisation block in list order supplies the criterion. A criterionBlock still 0
  // after the loop means that none was found, so 0 must not be the number of a block.
  for (const auto& b : session.scheme.Blocks()) {
    if (b->Is(BlockKind::kOptimisation)) {
      state.criterionBlock = b->number;
      break;
    }
  }
  if (state.criterionBlock == 0) {
    throw CliError(kExitUsage, options.scheme + " has no optimisation block (code 47)");
  }
  // Comes after the assignments and after the block check, so a scheme without an optimisation
  // block is a usage error even if it could not run either.
  if (!EnterRunMode(session)) throw CliError(kExitSchemeError, SchemeErrorLine(session.scheme));
  // Just the criterion with the derivative term gets a queued answer, its weight tau, which is 1
  // when --tau is absent; for the other criteria --tau is not even checked.
  if (state.criterion == criterion_code::kIntegralWithDerivative) {
    ui.QueueDialog({{StoredValue(options.tau.value_or(1.0), "--tau")}, {}});
  }
  MuparserFormula formula;
  OptimisationRun run;
  run.formula = &formula;
  const OptimisationResult result = RunOptimisation(session, state, run);
  if (!result.ran) {
    // Two reasons for a search that did not run are told apart by formulaError: a text other than
    // kNoFormulaErrorText blames the formula, otherwise no parameter was marked.
    if (state.formulaError != kNoFormulaErrorText) {
      throw CliError(kExitUsage, "bad --formula " + state.formula + ": " + state.formulaError);
    }
    throw CliError(kExitUsage, "no parameter to vary: give --vary N:NAME");
  }
  CheckMessages(ui);
  return Report(result, options);
}

}  // namespace zarvex::cli
