#pragma once

#include <optional>
#include <vector>

#include "core/scheme/connection_matrix.h"

namespace zarvex {

class Block;

// The order in which blocks are stepped: sources first, then the blocks that cut feedback loops
// (computed from the previous values of their inputs), then every block once all of its inputs
// are placed. nullopt when a loop remains that no block of the algebraic or dynamic sets cuts;
// `unplaced` then lists the blocks left over (1-based).
std::optional<std::vector<int>> BuildExecutionOrder(const std::vector<Block*>& blocks,
                                                    const ConnectionMatrix& matrix,
                                                    std::vector<int>* unplaced = nullptr);

}  // namespace zarvex
