#pragma once

#include <string>

#include "cli/analysis_input.h"

namespace zarvex::cli {

struct TfOptions {
  AnalysisInputOptions input;
  bool json = false;
  std::string format;  // octave, python or scilab: a script instead of the coefficient lines
  double time = 10;    // the script's step-response grid: 0, step, ..., time
  double step = 0.01;
};

// Prints the transfer function an analysis block sees, numerator and denominator lowest power
// first, or as a script for another control tool.
int RunTf(const TfOptions& options);

}  // namespace zarvex::cli
