#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/analysis/transfer_function.h"
#include "core/scheme/connection_matrix.h"

namespace zarvex {

class Scheme;
class Session;
class FrequencyBlock;

// Who feeds whom: the run's connections in "Run", otherwise traced afresh from the cells.
ConnectionMatrix SchemeConnections(const Session& session);

// The analysis block's transfer function: its own when Entry is 0, else derived from the scheme
// from block Entry to the block feeding it. The block is left unchanged.
TransferFunctionResult DeriveTransferFunction(const Scheme& scheme, const ConnectionMatrix& matrix,
                                              const FrequencyBlock& block);

// The method window's coefficient lists: "a" (or "b"), the index in two places, " =", the value
// with 5 decimals in 10 places.
std::vector<std::string> CoefficientLines(const Polynom& p, char letter);

// The block's parameter operation: clears the method window's texts, asks Entry (and with Entry
// 0 the block's own transfer function), derives the transfer function into the block, writes the
// coefficient file (unless `coefficientFile` is empty) and lists the coefficients. A block
// without a polynomial transfer function on the way is reported and leaves the block's P and Q
// as they were; so does an input that does not lead to the block, silently.
TransferFunctionResult EditAnalysisBlock(Session& session, FrequencyBlock& block,
                                         const std::filesystem::path& coefficientFile);

}  // namespace zarvex
