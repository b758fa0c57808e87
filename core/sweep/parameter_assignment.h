#pragma once

#include <string>

#include "core/numeric/real6.h"

namespace zarvex {

class Block;
class Session;

// The row of the block's parameter table that a parameter name addresses (from 1), or 0 when the
// block has no parameter of that name.
int ParameterRowNumber(const Block& block, const std::string& name);

// Gives the named parameter a value the way a value typed into the parameter table reaches a
// block: through the block's own dialog operation with the value injected. False when the block
// has no parameter of that name.
bool AssignParameter(Session& session, Block& block, const std::string& name, Real6 value);

}  // namespace zarvex
