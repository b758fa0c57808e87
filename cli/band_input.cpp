/*
 * Turns the --band text into a checked sweep: three parsed numbers replace the default band, and
 * either band must pass SweepOf.
 */
#include "cli/band_input.h"

#include "cli/cli_error.h"
#include "cli/polynomial_input.h"

namespace zarvex::cli {

FrequencySweep SweepFrom(const std::string& text) {
  FrequencyBand band;
  if (!text.empty()) {
    const Polynom values = ParseCoefficientList(text, "--band");
    // The three numbers arrive as coefficients of powers 0 to 2, hence degree 2.
    if (values.degree != 2) throw CliError(kExitUsage, "--band takes BEGIN,END,STEP");
    band = {values.coef[0], values.coef[1], values.coef[2]};
  }
  const std::optional<FrequencySweep> sweep = SweepOf(band);
  if (!sweep) {
    throw CliError(kExitUsage, "--band: BEGIN must be below END, STEP positive, and at most " +
                                   std::to_string(kMaxSweepPoints) + " points");
  }
  return *sweep;
}

}  // namespace zarvex::cli
