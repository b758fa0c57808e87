/*
 * Connects command-line text to a session: LoadScheme fills the scheme from a file,
 * ApplyAssignments changes parameters of its blocks, and SchemeErrorLine words the failure of a
 * scheme that cannot run. Loading has to come before assigning, because assignments look up blocks
 * by number.
 */
#include "cli/scheme_loading.h"

#include "cli/cli_error.h"
#include "core/blocks/payload.h"
#include "core/scheme/scheme_file.h"
#include "core/sim/run_mode.h"
#include "core/sweep/parameter_assignment.h"
#include "core/text/number_format.h"

namespace zarvex::cli {

void LoadScheme(Session& session, const std::string& path) {
  try {
    ReadScheme(session.scheme, path);
  } catch (const SchemeFileError& e) {
    throw CliError(kExitUsage, "cannot read " + path + ": " + e.Reason());
  }
  session.scheme.fileName = path;
}

std::string SchemeErrorLine(const Scheme& scheme) {
  std::string line = std::string(kSchemeErrorText) + "; error cells:";
  for (const CellPos& c : scheme.errorCells) {
    line += " (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
  }
  return line;
}

namespace {

struct Assignment {
  int block = 0;
  std::string name;
  Real6 value;
};

Assignment ParseAssignment(const std::string& text) {
  const std::size_t colon = text.find(':');
  // The search for '=' starts at the colon, so an earlier '=' does not count. In "3:K=2.5" the
  // colon is at 1 and '=' at 3, which gives block 3, a name of 3 - 1 - 1 = 1 character, "K", and
  // the value "2.5".
  const std::size_t equals = text.find('=', colon == std::string::npos ? 0 : colon);
  const auto bad = [&text](const std::string& why) {
    return CliError(kExitUsage, "bad --set " + text + ": " + why + " (expected N:NAME=VALUE)");
  };
  if (colon == std::string::npos || equals == std::string::npos) throw bad("missing ':' or '='");
  const std::optional<long double> number = ParseNumber(text.substr(0, colon));
  if (!number || *number != static_cast<long double>(static_cast<int>(*number))) {
    throw bad("the block number is not a whole number");
  }
  const std::string valueText = text.substr(equals + 1);
  const std::optional<Real6> value = ParseParameter(valueText);
  if (!value) {
    // ParseParameter gives nothing for a non-number and for a number too large; parsing again with
    // ParseNumber tells which it was.
    throw bad(ParseNumber(valueText) ? "the value is beyond the 6-byte real (at most " +
                                           FormatGeneral(Real6::Max(), 9) + ")"
                                     : "the value is not a number");
  }
  return {static_cast<int>(*number), text.substr(colon + 1, equals - colon - 1), *value};
}

}  // namespace

void ApplyAssignments(Session& session, const std::vector<std::string>& assignments) {
  // Assignments take effect one by one in the given order, so those before a bad one are already
  // applied when the error is thrown.
  for (const std::string& text : assignments) {
    const Assignment a = ParseAssignment(text);
    Block* block = session.scheme.BlockByNumber(a.block);
    if (block == nullptr) {
      throw CliError(kExitUsage,
                     "bad --set " + text + ": the scheme has no block " + std::to_string(a.block));
    }
    if (!AssignParameter(session, *block, a.name, a.value)) {
      throw CliError(kExitUsage, "bad --set " + text + ": block " + std::to_string(a.block) +
                                     " has no parameter named " + a.name);
    }
  }
}

}  // namespace zarvex::cli
