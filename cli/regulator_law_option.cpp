/*
 * Maps the typed law to its enumerator by exact comparison, so "pi" in small letters is refused
 * like other unknown text.
 */
#include "cli/regulator_law_option.h"

#include "cli/cli_error.h"

namespace zarvex::cli {

RegulatorLaw RegulatorLawOption(const std::string& text, const std::string& option) {
  if (text == "P") return RegulatorLaw::kP;
  if (text == "PI") return RegulatorLaw::kPI;
  if (text == "PID") return RegulatorLaw::kPID;
  throw CliError(kExitUsage, option + " must be P, PI or PID");
}

}  // namespace zarvex::cli
