#include "core/analysis/polynomial_matrix.h"

namespace zarvex {
namespace {

// Builds permutations row by row over the columns whose entry in that row is not a structural
// zero, keeping the running product and the number of inversions so far.
class Expansion {
 public:
  explicit Expansion(const PolyMatrix& m)
      : m_(m), used_(static_cast<std::size_t>(m.Size()) + 1, false) {
    PolyInit(result_);
    PolyCreate(result_, 0);
  }

  Polynom Run() {
    Polynom one = MakePolynom({1.0L});
    Place(1, one, 0);
    return result_;
  }

 private:
  void Place(int row, const Polynom& product, int inversions) {
    const int k = m_.Size();
    if (row > k) {
      Polynom term = product;
      if (inversions % 2 != 0) PolyNegate(term);
      PolyAdd(result_, term);
      return;
    }
    for (int column = 1; column <= k; ++column) {
      if (used_[static_cast<std::size_t>(column)] || !m_.At(row, column).HasArray()) continue;
      // Columns already placed in earlier rows that are greater than this one are inversions.
      int greater = 0;
      for (int c = column + 1; c <= k; ++c)
        greater += used_[static_cast<std::size_t>(c)] ? 1 : 0;
      Polynom next = product;
      PolyMul(next, m_.At(row, column));
      used_[static_cast<std::size_t>(column)] = true;
      Place(row + 1, next, inversions + greater);
      used_[static_cast<std::size_t>(column)] = false;
    }
  }

  const PolyMatrix& m_;
  std::vector<bool> used_;
  Polynom result_;
};

}  // namespace

Polynom PolyMatrixDeterminant(const PolyMatrix& matrix) {
  if (matrix.Size() == 1) {
    Polynom single;
    PolyCopy(single, matrix.At(1, 1));
    return single;
  }
  return Expansion(matrix).Run();
}

}  // namespace zarvex
