#pragma once

#include <string>
#include <vector>

#include "core/session/session.h"

namespace zarvex::cli {

// Reads a scheme file into the session; an unreadable or damaged file is a CliError naming it.
void LoadScheme(Session& session, const std::string& path);

// Applies "N:NAME=VALUE" assignments the way a value typed into the parameter table reaches a
// block: through the block's own dialog operation with the value injected.
void ApplyAssignments(Session& session, const std::vector<std::string>& assignments);

// The scheme error message followed by the scheme's error cells, for a scheme that cannot be run
// or analysed as drawn.
std::string SchemeErrorLine(const Scheme& scheme);

}  // namespace zarvex::cli
