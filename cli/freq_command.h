#pragma once

#include <string>

#include "cli/analysis_input.h"

namespace zarvex::cli {

struct FreqOptions {
  std::string num;   // C0,C1,... of the numerator; empty: 1
  std::string den;   // C0,C1,... of the denominator
  std::string kind;  // W, A, L, phi, Re or Im
  std::string band;  // BEGIN,END,STEP; empty: 0,5,0.01
  std::string out;   // a points file to write instead of printing the points
  bool json = false;
  AnalysisInputOptions input;  // the scheme form; without a SCHEME, num and den
};

// The sweep of one frequency characteristic of the analysis block's W(s) or of W = num/den.
int RunFreq(const FreqOptions& options);

}  // namespace zarvex::cli
