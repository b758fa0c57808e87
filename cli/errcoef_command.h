#pragma once

#include "cli/analysis_input.h"

namespace zarvex::cli {

struct ErrcoefOptions {
  AnalysisInputOptions input;
  int k = 0;  // C0..Ck
  bool json = false;
};

// The error coefficients of the W the scheme's analysis block holds, taken as the error transfer
// function.
int RunErrcoef(const ErrcoefOptions& options);

}  // namespace zarvex::cli
