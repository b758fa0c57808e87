#pragma once

#include <string>

#include "core/session/session.h"

namespace zarvex::cli {

// --vary N:NAME: marks the named parameter of block N as varied and returns its block; a bad
// number, a missing block or parameter is a usage error naming the option.
Block& MarkVariedParameter(Session& session, const std::string& text, ParameterRecord** record);

}  // namespace zarvex::cli
