#pragma once

#include <optional>
#include <string>

#include "cli/analysis_input.h"

namespace zarvex::cli {

struct TuneOptions {
  AnalysisInputOptions input;
  std::string law;              // P, PI or PID
  double m = 0.0;               // the oscillation index
  std::string ti;               // BEGIN,END,STEP of Ti; empty: 1,10,1
  std::optional<double> alpha;  // PID: Td = alpha Ti; default 0.1
  std::string band;             // BEGIN,END,STEP of the frequency; empty: 0,5,0.01
  bool json = false;
};

// The regulator gain for an oscillation index on the open-loop W of the analysis block; PI and PID
// print the table over Ti and the recommended setting.
int RunTune(const TuneOptions& options);

}  // namespace zarvex::cli
