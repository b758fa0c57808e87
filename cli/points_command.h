#pragma once

#include <string>

namespace zarvex::cli {

struct PointsOptions {
  std::string file;
  bool csv = false;
};

// Prints the curve of a points file, as its own lines or as CSV.
int RunPoints(const PointsOptions& options);

}  // namespace zarvex::cli
