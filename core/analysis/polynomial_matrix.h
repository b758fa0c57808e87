#pragma once

#include <cstddef>
#include <vector>

#include "core/numeric/polynom.h"

namespace zarvex {

// A square matrix of polynomials; an entry without a coefficient array is a structural zero,
// which the determinant skips without multiplying through it.
class PolyMatrix {
 public:
  explicit PolyMatrix(int size = 0)
      : size_(size), entries_(static_cast<std::size_t>(size) * static_cast<std::size_t>(size)) {}

  [[nodiscard]] int Size() const { return size_; }
  // Rows and columns are 1-based.
  [[nodiscard]] Polynom& At(int row, int column) { return entries_[Index(row, column)]; }
  [[nodiscard]] const Polynom& At(int row, int column) const {
    return entries_[Index(row, column)];
  }

 private:
  [[nodiscard]] std::size_t Index(int row, int column) const {
    return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(size_) +
           static_cast<std::size_t>(column - 1);
  }
  int size_;
  std::vector<Polynom> entries_;
};

// The determinant by the expansion over permutations, pruned wherever a row meets a structural
// zero; a matrix of size 0 gives the constant 1.
Polynom PolyMatrixDeterminant(const PolyMatrix& matrix);

}  // namespace zarvex
