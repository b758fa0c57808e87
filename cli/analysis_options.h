#pragma once

#include <CLI/CLI.hpp>

#include "cli/analysis_input.h"

namespace zarvex::cli {

// The scheme, the analysis block and its input, shared by every analysis command. The commands
// that also take coefficient lists leave the scheme out then.
void AddAnalysisInputOptions(CLI::App& command, AnalysisInputOptions& input,
                             bool schemeRequired = true);

}  // namespace zarvex::cli
