#include "core/analysis/transfer_function.h"

#include <cstddef>
#include <stdexcept>

#include "core/analysis/polynomial_matrix.h"
#include "core/blocks/block.h"
#include "core/scheme/connection_matrix.h"
#include "core/scheme/scheme.h"

namespace zarvex {
namespace {

std::size_t Index(int i) {
  return static_cast<std::size_t>(i);
}

// Searches back from the end block in list order, as far as the input block.
class BackwardSearch {
 public:
  BackwardSearch(const Scheme& scheme, const ConnectionMatrix& matrix, int start, PathMarks& marks)
      : scheme_(scheme),
        matrix_(matrix),
        start_(start),
        marks_(marks),
        visited_(Index(matrix.Size()) + 1, false) {}

  void From(int c) {
    for (int i = 1; i <= matrix_.Size() && marks_.invalidBlock == 0; ++i) {
      if (matrix_.At(i, c) == ConnectionMatrix::kNone) continue;
      if (i == start_) {
        marks_.inputReached = true;
        continue;
      }
      if (visited_[Index(i)]) continue;
      visited_[Index(i)] = true;
      if (!scheme_.BlockByNumber(i)->Kind().polynomialTransfer) {
        marks_.invalidBlock = i;
        return;
      }
      From(i);
    }
  }

  [[nodiscard]] bool Visited(int i) const { return visited_[Index(i)]; }

 private:
  const Scheme& scheme_;
  const ConnectionMatrix& matrix_;
  int start_;
  PathMarks& marks_;
  std::vector<bool> visited_;
};

// The equation of block e in column e: its denominator times its output, less its numerator
// times each input it adds (plus for an input at its minus side), is zero.
Polynom Entry(const Scheme& scheme, const ConnectionMatrix& matrix, int start, int d, int e) {
  Polynom entry;
  const Block& block = *scheme.BlockByNumber(e);
  if (const std::uint8_t link = matrix.At(d, e); link != ConnectionMatrix::kNone) {
    block.Numerator(entry);
    if (link == ConnectionMatrix::kFeeds) PolyNegate(entry);
  }
  if (d == e && e != start) {
    Polynom denominator;
    block.Denominator(denominator);
    if (entry.HasArray())
      PolyAdd(entry, denominator);
    else
      entry = denominator;
  }
  return entry;
}

int FirstFeeding(const ConnectionMatrix& matrix, int end) {
  for (int i = 1; i <= matrix.Size(); ++i) {
    if (matrix.At(i, end) != ConnectionMatrix::kNone) return i;
  }
  return 0;
}

}  // namespace

PathMarks MarkPathBlocks(const Scheme& scheme, const ConnectionMatrix& matrix, int start, int end) {
  const int n = matrix.Size();
  if (n != scheme.BlockCount()) throw std::invalid_argument("connections of another scheme");
  PathMarks marks;
  marks.onPath.assign(Index(n) + 1, false);
  if (start < 1 || start > n || end < 1 || end > n) return marks;
  BackwardSearch search(scheme, matrix, start, marks);
  search.From(end);
  if (marks.invalidBlock != 0 || !marks.inputReached) return marks;
  // Everything searched leads to the end block; of it, what the input reaches is the path.
  marks.onPath[Index(start)] = true;
  std::vector<int> pending{start};
  while (!pending.empty()) {
    const int d = pending.back();
    pending.pop_back();
    for (int e = 1; e <= n; ++e) {
      if (matrix.At(d, e) == ConnectionMatrix::kNone || marks.onPath[Index(e)] ||
          !search.Visited(e))
        continue;
      marks.onPath[Index(e)] = true;
      pending.push_back(e);
    }
  }
  return marks;
}

TransferFunctionResult BuildTransferFunction(const Scheme& scheme, const ConnectionMatrix& matrix,
                                             int start, int end) {
  TransferFunctionResult result;
  const PathMarks marks = MarkPathBlocks(scheme, matrix, start, end);
  if (marks.invalidBlock != 0) {
    result.status = TransferFunctionResult::Status::kInvalidBlock;
    result.invalidBlock = marks.invalidBlock;
    result.message = std::string(kInvalidBlockText) + std::to_string(marks.invalidBlock);
    return result;
  }
  if (!marks.inputReached) return result;

  // The input's output is given, so its row goes to the right-hand side and its column (its own
  // equation) drops out.
  std::vector<int> unknowns;
  for (int i = 1; i <= matrix.Size(); ++i) {
    if (marks.onPath[Index(i)] && i != start) unknowns.push_back(i);
  }
  const int k = static_cast<int>(unknowns.size());
  const int output = FirstFeeding(matrix, end);
  PolyMatrix system(k);
  std::vector<Polynom> rightHandSide(Index(k));
  for (int c = 1; c <= k; ++c) {
    const int e = unknowns[Index(c - 1)];
    for (int r = 1; r <= k; ++r) {
      system.At(r, c) = Entry(scheme, matrix, start, unknowns[Index(r - 1)], e);
    }
    Polynom& rhs = rightHandSide[Index(c - 1)] = Entry(scheme, matrix, start, start, e);
    if (rhs.HasArray()) PolyNegate(rhs);
  }

  TransferFunction& tf = result.tf;
  tf.denominator = PolyMatrixDeterminant(system);
  int outputRow = 0;
  for (int r = 1; r <= k; ++r) {
    if (unknowns[Index(r - 1)] == output) outputRow = r;
  }
  if (outputRow != 0) {
    // Cramer's rule: the output's row replaced by the right-hand side.
    for (int c = 1; c <= k; ++c)
      system.At(outputRow, c) = rightHandSide[Index(c - 1)];
    tf.numerator = PolyMatrixDeterminant(system);
  } else if (output == start) {
    tf.numerator = tf.denominator;
  } else {
    // The block that feeds the end block is not on the way: the input never reaches it.
    tf.numerator = MakePolynom({0.0L});
  }
  result.status = TransferFunctionResult::Status::kBuilt;
  return result;
}

}  // namespace zarvex
