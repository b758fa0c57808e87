#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/cli_error.h"

namespace zarvex::cli {

struct SimulateOptions {
  std::string scheme;
  std::optional<double> step;
  std::optional<double> time;
  std::optional<double> eps;
  bool variable = false;
  std::vector<std::string> assignments;  // N:NAME=VALUE
  std::string outDir = ".";
  bool json = false;
};

// What one run gave: the report `--json` prints and the lines printed without it. A run that
// did not complete has a report of status "failed" and the error that ends the command.
struct SimulationResult {
  std::string json;
  std::vector<std::string> lines;
  std::optional<CliError> failure;
};

// The work of the simulate command without its printing, for commands that make many runs.
// A scheme that cannot be read or run and bad options are thrown as a CliError.
SimulationResult Simulate(const SimulateOptions& options);

// Reads a scheme, enters the run mode, runs it and writes every observer's curves as points
// files DIR/block<N>-<k>.pnt.
int RunSimulate(const SimulateOptions& options);

}  // namespace zarvex::cli
