#pragma once

#include <vector>

#include "core/blocks/block.h"
#include "core/scheme/connection_matrix.h"

namespace zarvex {

// The scheme made computable: its blocks in list order, who feeds whom, and the order in which
// the blocks are stepped. Exists only while the scheme is in the mode "Run".
struct RunPlan {
  std::vector<Block*> blocks;  // index 0 is block 1
  ConnectionMatrix matrix;
  std::vector<int> order;  // 1-based block indices in execution order

  [[nodiscard]] Block& At(int index) const { return *blocks[static_cast<std::size_t>(index) - 1]; }

  // The blocks feeding block `index` (1-based), in list order, as the block wires them.
  [[nodiscard]] std::vector<BlockFeed> FeedsOf(int index) const {
    std::vector<BlockFeed> feeds;
    for (const int i : matrix.InputsOf(index))
      feeds.push_back({&At(i), matrix.At(i, index) == ConnectionMatrix::kMinus});
    return feeds;
  }
};

}  // namespace zarvex
