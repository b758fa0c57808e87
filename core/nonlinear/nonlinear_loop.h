#pragma once

#include <initializer_list>
#include <optional>

#include "core/analysis/transfer_function.h"

namespace zarvex {

class Block;
class Session;

// The last block in list order whose type code is one of `codes`; nullptr when there is none.
Block* LastBlockOfCodes(const Session& session, std::initializer_list<int> codes);

// The linear part seen from a nonlinear block: the transfer function from its output round the
// loop back to its input, the loop's sign included.
TransferFunctionResult LinearPartAround(const Session& session, const Block& block);

// Whether the linear part's denominator has every root in the left half-plane, roots at 0 (pure
// integrators) allowed: they are divided out before the Routh test, which would stop at the zero
// constant term.
bool LinearPartStable(const Polynom& denominator);

}  // namespace zarvex
