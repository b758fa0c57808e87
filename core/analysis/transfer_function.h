#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/numeric/polynom.h"

namespace zarvex {

class Scheme;
class ConnectionMatrix;

inline constexpr std::string_view kInvalidBlockText = "Nedopustimyi block : ";

// W(s) = numerator / denominator, lowest power first, common factors left in.
struct TransferFunction {
  Polynom numerator;
  Polynom denominator;
};

struct TransferFunctionResult {
  enum class Status {
    kBuilt,
    // A block without a polynomial transfer function lies on the way; `message` names it.
    kInvalidBlock,
    // The input block does not lead to the end block: nothing to derive, and nothing is said.
    kNoPath,
  };
  Status status = Status::kNoPath;
  TransferFunction tf;
  int invalidBlock = 0;
  std::string message;

  [[nodiscard]] bool Built() const { return status == Status::kBuilt; }
};

// The blocks on the way from `start` to `end`: those that `start` reaches and that reach `end`,
// with `start` itself (blocks are 1-based list positions; index 0 is unused). Every block met
// while searching back from `end` must have a polynomial transfer function; the first one that
// has none is returned in `invalidBlock` (0 when there is none) and ends the search.
struct PathMarks {
  std::vector<bool> onPath;
  bool inputReached = false;
  int invalidBlock = 0;
};
PathMarks MarkPathBlocks(const Scheme& scheme, const ConnectionMatrix& matrix, int start, int end);

// The transfer function from the output of block `start` to the output of the first block (in
// list order) that feeds block `end`, solved from the block equations by determinants. The
// matrix must be the traced connections of the scheme's blocks.
TransferFunctionResult BuildTransferFunction(const Scheme& scheme, const ConnectionMatrix& matrix,
                                             int start, int end);

}  // namespace zarvex
