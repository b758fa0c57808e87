#pragma once

#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace zarvex::cli {

struct OptimiseOptions {
  std::string scheme;
  std::vector<std::string> vary;         // N:NAME, in any order; listed in block-list order
  std::optional<int> criterion;          // 0..5
  int method = 0;                        // 0..5
  std::optional<double> limitation;      // lower bound of admissible values
  std::optional<double> tau;             // weight of the derivative term (criterion 1)
  std::optional<std::string> formula;    // the user criterion (5)
  std::vector<std::string> assignments;  // --set N:NAME=VALUE
  bool maxaw = false;                    // the maximum of A(w) of the analysis block
  std::string band;                      // B,E,S for --maxaw
  bool json = false;
};

// Adds the "optimise" command to `app`; the returned command is the one to test for after
// parsing.
CLI::App* AddOptimiseCommand(CLI::App& app, OptimiseOptions& options);

// Marks the --vary parameters, runs the search from the scheme's values with the default run
// settings, and prints the best point (written back), its criterion value and the number of
// evaluations.
int RunOptimise(const OptimiseOptions& options);

}  // namespace zarvex::cli
