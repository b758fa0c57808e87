/*
 * Runs the Popov criterion on a loaded scheme and reads the answer from the last error box, where
 * the result arrives as text too.
 */
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/cli_error.h"
#include "cli/nonlinear_commands.h"
#include "cli/nonlinear_scheme.h"
#include "core/nonlinear/harmonic_linearisation.h"
#include "core/nonlinear/popov_criterion.h"

namespace zarvex::cli {

int RunPopov(const PopovCommandOptions& options) {
  RunningScheme running = LoadRunningScheme(options.scheme, options.assignments);
  PopovCriterion(*running.session);
  const std::vector<std::string> shown = ErrorTexts(*running.ui);
  const std::string text = shown.empty() ? std::string() : shown.back();
  if (text.rfind("Kkrit = ", 0) != 0) throw CliError(kExitRunFailure, text);
  if (options.json) {
    nlohmann::json result = {{"text", text}, {"kkrit", nullptr}};
    // 8 is the length of "Kkrit = ", so "Kkrit = 2.5" gives 2.5. A rest without any digit leaves
    // kkrit null.
    const std::string value = text.substr(8);
    if (value.find_first_of("0123456789") != std::string::npos) result["kkrit"] = std::stod(value);
    std::cout << result.dump(2) << '\n';
  } else {
    std::cout << text << '\n';
  }
  return kExitOk;
}

}  // namespace zarvex::cli
