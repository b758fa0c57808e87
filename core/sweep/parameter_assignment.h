#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/numeric/real6.h"

namespace zarvex {

class Block;
class Session;
struct ParameterRequest;

// The row of the block's parameter table that a parameter name addresses (from 1), or 0 when the
// block has no parameter of that name.
int ParameterRowNumber(const Block& block, const std::string& name);

// Gives the named parameter a value the way a value typed into the parameter table reaches a
// block: through the block's own dialog operation with the value injected. False when the block
// has no parameter of that name.
bool AssignParameter(Session& session, Block& block, const std::string& name, Real6 value);

// The parameter names of the rows of a request when it is the block's own parameter dialog: each
// row's label when it names a parameter of the block, else (a block that labels its rows in its
// own way) the parameter in the same place, provided the dialog shows every parameter. Every
// row's value must be that parameter's; nullopt when the request is not the block's.
std::optional<std::vector<std::string>> DialogParameterNames(const Block& block,
                                                             const ParameterRequest& request);

}  // namespace zarvex
