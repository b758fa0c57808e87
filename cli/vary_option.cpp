/*
 * Resolves an N:NAME text to a parameter of a block in the session's scheme and flags that record
 * as varied. Failures are thrown as usage errors before the flag is set, so a bad text leaves the
 * scheme's flags as they were.
 */
#include "cli/vary_option.h"

#include <cmath>
#include <optional>

#include "cli/cli_error.h"
#include "core/text/number_format.h"

namespace zarvex::cli {

Block& MarkVariedParameter(Session& session, const std::string& text, ParameterRecord** record) {
  const auto bad = [&text](const std::string& why) {
    return CliError(kExitUsage, "bad --vary " + text + ": " + why + " (expected N:NAME)");
  };
  const std::size_t colon = text.find(':');
  if (colon == std::string::npos) throw bad("missing ':'");
  const std::optional<long double> number = ParseNumber(text.substr(0, colon));
  // Refuses text that is no number, and fractions such as 2.5, which the cast below would cut to
  // 2.
  if (!number || *number != std::trunc(*number))
    throw bad("the block number is not a whole number");
  Block* block = session.scheme.BlockByNumber(static_cast<int>(*number));
  if (block == nullptr) throw bad("the scheme has no such block");
  const std::string name = text.substr(colon + 1);
  for (std::size_t i = 0; i < block->ParameterCount(); ++i) {
    ParameterRecord& found = block->Parameter(i);
    if (!found.named || found.name != name) continue;
    found.varied = 1;
    // The pointer refers to the block's own record, not to a copy, so it must not be used after
    // that record is gone.
    if (record != nullptr) *record = &found;
    return *block;
  }
  throw bad("the block has no parameter of that name");
}

}  // namespace zarvex::cli
