#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/analysis_input.h"

namespace zarvex::cli {

struct DdecompOptions {
  AnalysisInputOptions input;
  std::vector<std::string> vary;  // N:NAME twice: x, then y
  std::string x;                  // BEGIN,END,NUM
  std::string y;
  std::string out;  // FILE.png or FILE.csv; empty: the cells are printed
  bool json = false;
  std::optional<int> jobs;  // threads computing cells; default: one per core
};

// The right-root counts of the characteristic polynomial over a grid of two block parameters.
int RunDdecomp(const DdecompOptions& options);

}  // namespace zarvex::cli
