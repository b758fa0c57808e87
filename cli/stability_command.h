#pragma once

#include <string>

#include "cli/analysis_input.h"

namespace zarvex::cli {

struct StabilityOptions {
  std::string coef;    // without a SCHEME: C0,C1,...,Cn of the characteristic polynomial
  std::string method;  // routh, hurwitz or mikhailov
  bool json = false;
  AnalysisInputOptions input;  // the scheme form: the denominator of its analysis block
};

// A stability criterion on a characteristic polynomial: its lines as the method window shows them.
int RunStability(const StabilityOptions& options);

}  // namespace zarvex::cli
