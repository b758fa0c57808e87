/*
 * Binds the shared analysis arguments to fields of the caller's AnalysisInputOptions, which must
 * therefore outlive the parsing; the optional numbers stay empty when not given.
 */
#include "cli/analysis_options.h"

namespace zarvex::cli {

void AddAnalysisInputOptions(CLI::App& command, AnalysisInputOptions& input, bool schemeRequired) {
  // With schemeRequired false, an omitted SCHEME leaves the string empty, which
  // SchemeTransferFunction reads as the coefficient form.
  command.add_option("SCHEME", input.scheme, "Scheme file with an analysis block (code 60)")
      ->required(schemeRequired);
  command.add_option("--block", input.block,
                     "Number of the analysis block (default: the last block of code 60)");
  command.add_option("--entry", input.entry,
                     "Entry of the analysis block: number of the input block, 0 for its own "
                     "function (a loaded block has 1)");
  command.add_option("--set", input.assignments,
                     "Change a parameter first: N:NAME=VALUE (block number, parameter name, "
                     "value; a value may end in Pi)");
}

}  // namespace zarvex::cli
