#pragma once

#include <vector>

namespace zarvex::registration::testing {

struct ExecCase {
  const char* name;
  const char* program;
  const char* exec;  // the Exec value as it stands in the file
};

// Kept out of the test's own source, whose raw strings with quotes the meta-object compiler
// cannot read.
const std::vector<ExecCase>& ExecCases();

}  // namespace zarvex::registration::testing
