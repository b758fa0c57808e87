#pragma once

#include <vector>

#include "core/sim/connection_matrix.h"

namespace zarvex {

class Block;

// The scheme made computable: its blocks in list order, who feeds whom, and the order in which
// the blocks are stepped. Exists only while the scheme is in the mode "Run".
struct RunPlan {
  std::vector<Block*> blocks;  // index 0 is block 1
  ConnectionMatrix matrix;
  std::vector<int> order;  // 1-based block indices in execution order

  [[nodiscard]] Block& At(int index) const { return *blocks[static_cast<std::size_t>(index) - 1]; }
};

}  // namespace zarvex
