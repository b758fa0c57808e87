/*
 * Finds the self-oscillations of a loop with a nonlinear block and, on request, checks the last
 * one by simulation. The JSON result and the text lines are built side by side and printed at the
 * very end, so a failed check ends the command without a partial result.
 */
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/cli_error.h"
#include "cli/nonlinear_commands.h"
#include "cli/nonlinear_scheme.h"
#include "core/nonlinear/harmonic_linearisation.h"
#include "core/nonlinear/nonlinear_loop.h"
#include "core/nonlinear/oscillation_check.h"

namespace zarvex::cli {

int RunHarmonic(const HarmonicCommandOptions& options) {
  RunningScheme running = LoadRunningScheme(options.scheme, options.assignments);
  Session& session = *running.session;
  // The codes are the nonlinear block kinds this command handles; null means the scheme has none
  // of them.
  Block* nonlinear = LastBlockOfCodes(session, {66, 67, 68, 69, 70});
  if (nonlinear == nullptr) throw CliError(kExitRunFailure, std::string(kHarmonicImpossibleText));
  const HarmonicSolution solution = HarmonicSolve(session, *nonlinear);
  if (solution.status != HarmonicSolution::Status::kSolved)
    throw CliError(kExitRunFailure, solution.message);
  const std::string text = HarmonicResultText(solution);
  nlohmann::json result = {
      {"pairs", nlohmann::json::array()}, {"text", text}, {"messages", ErrorTexts(*running.ui)}};
  for (const HarmonicPair& p : solution.pairs)
    result["pairs"].push_back(
        {{"omega", static_cast<double>(p.omega)}, {"amplitude", static_cast<double>(p.amplitude)}});
  std::string checkLine;
  if (options.check) {
    const HarmonicPair last = solution.Last();
    // The negated comparison refuses a NaN amplitude as well as zero or a negative one.
    if (!(last.amplitude > 0.0L)) throw CliError(kExitRunFailure, "No oscillation to check");
    std::string failure;
    // The frequency found by linearisation is handed to the simulation; an empty result leaves its
    // reason in failure.
    const std::optional<SimulatedOscillation> simulated =
        SimulateOscillation(session, *nonlinear, last.omega, failure);
    if (!simulated) throw CliError(kExitRunFailure, failure);
    result["simulated"] = {{"omega", static_cast<double>(simulated->omega)},
                           {"amplitude", static_cast<double>(simulated->amplitude)}};
    // Wraps the simulated pair in a one-pair solution, so the same formatter words both lines.
    checkLine = "Simulated: " + HarmonicResultText({HarmonicSolution::Status::kSolved,
                                                    {{simulated->omega, simulated->amplitude}},
                                                    {}});
  }
  if (options.json) {
    std::cout << result.dump(2) << '\n';
  } else {
    std::cout << text << '\n';
    if (!checkLine.empty()) std::cout << checkLine << '\n';
  }
  return kExitOk;
}

}  // namespace zarvex::cli
