#pragma once

#include <string>

#include "cli/analysis_input.h"

namespace zarvex::cli {

struct RootsOptions {
  std::string coef;  // without a SCHEME: C0,C1,...,Cn
  bool json = false;
  AnalysisInputOptions input;  // the scheme form
  std::string of;              // num or den of the scheme's analysis block; empty: den
};

// The roots of a polynomial, by descending real part as the roots listing gives them.
int RunRoots(const RootsOptions& options);

}  // namespace zarvex::cli
