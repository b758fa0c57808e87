#pragma once

#include <string>

namespace zarvex::cli {

struct InfoOptions {
  std::string scheme;
  bool json = false;
};

// Lists the blocks of a scheme: number, kind, position, parameters and, when the scheme traces
// cleanly, the blocks feeding each one.
int RunInfo(const InfoOptions& options);

}  // namespace zarvex::cli
