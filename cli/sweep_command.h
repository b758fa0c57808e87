#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zarvex::cli {

struct SweepOptions {
  std::string scheme;
  std::vector<std::string> vary;  // N:NAME=FROM:TO:COUNT, once or twice
  bool logarithmic = false;
  std::optional<int> jobs;  // default: one per core
  std::string outDir = "sweep";
  bool json = false;
  // Instead of running: print one shell line per point that runs it with `zarvex simulate`, or
  // gather the reports such lines wrote into the summary.
  bool plan = false;
  bool merge = false;
  // Passed to every run as `zarvex simulate` takes them.
  std::optional<double> step;
  std::optional<double> time;
  std::optional<double> eps;
  bool variable = false;
};

// Runs the scheme once per point of the grid of one or two varied parameters, several runs at
// once, writing each point's curves and report into OUT/p0001, OUT/p0002, ... and the summary
// into OUT/summary.csv and OUT/summary.json.
int RunSweep(const SweepOptions& options);

}  // namespace zarvex::cli
