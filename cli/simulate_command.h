#pragma once

#include <optional>
#include <string>
#include <vector>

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

// Reads a scheme, enters the run mode, runs it and writes every observer's curves as points
// files DIR/block<N>-<k>.pnt.
int RunSimulate(const SimulateOptions& options);

}  // namespace zarvex::cli
