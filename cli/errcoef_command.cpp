/*
 * Prints the error coefficients C0 to Ck of a loaded transfer function; k is checked before the
 * scheme is loaded, and both output forms read the same computed series.
 */
#include "cli/errcoef_command.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/cli_error.h"
#include "core/synthesis/error_coefficients.h"
#include "core/text/number_format.h"

namespace zarvex::cli {

int RunErrcoef(const ErrcoefOptions& options) {
  if (options.k < 0 || options.k > kMaxErrorCoefficient) {
    throw CliError(kExitUsage,
                   "--k must lie between 0 and " + std::to_string(kMaxErrorCoefficient));
  }
  const AnalysisInput input = LoadAnalysisInput(options.input);
  const auto values = ErrorSeriesCoefficients(input.tf.numerator, input.tf.denominator, options.k);
  // The options were valid at this point, so a missing series counts as a run failure and not as a
  // usage error.
  if (!values) throw CliError(kExitRunFailure, kErrorCoefficientsZeroD0Message);
  if (options.json) {
    std::vector<double> list(values->begin(), values->end());
    std::cout << nlohmann::json{{"C", list}}.dump(2) << '\n';
    return kExitOk;
  }
  for (std::size_t i = 0; i < values->size(); ++i)
    std::cout << "C[" << i << "] = " << FormatGeneral((*values)[i], 9) << '\n';
  return kExitOk;
}

}  // namespace zarvex::cli
