#pragma once

#include <string>

#include "core/sweep/sweep_grid.h"

namespace zarvex::cli {

// One --vary of a sweep: the block number and parameter name as --set takes them, and the
// values to give it.
struct SweepAxis {
  int block = 0;
  std::string name;
  SweepRange range;
  std::string text;  // as the user gave it, for messages
};

// Reads N:NAME=FROM:TO:COUNT (FROM and TO may end in Pi, like a value of --set); anything else is
// a usage error naming the option and what was expected.
SweepAxis ParseSweepAxis(const std::string& text, bool logarithmic);

}  // namespace zarvex::cli
