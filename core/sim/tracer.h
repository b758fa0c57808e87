#pragma once

#include <vector>

#include "core/scheme/connection_matrix.h"
#include "core/scheme/scheme.h"

namespace zarvex {

struct TraceResult {
  ConnectionMatrix matrix;
  std::vector<CellPos> errors;  // cells where a connection is broken, each once
};

// Follows the arrow and line cells leaving every block to the blocks they enter. Blocks are
// numbered 1..n in list order.
TraceResult TraceConnections(const Scheme& scheme);

}  // namespace zarvex
