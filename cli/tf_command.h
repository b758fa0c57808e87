#pragma once

#include "cli/analysis_input.h"

namespace zarvex::cli {

struct TfOptions {
  AnalysisInputOptions input;
  bool json = false;
};

// Prints the transfer function an analysis block sees, numerator and denominator lowest power
// first.
int RunTf(const TfOptions& options);

}  // namespace zarvex::cli
