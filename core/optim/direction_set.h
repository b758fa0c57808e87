#pragma once

#include <array>

#include "core/optim/search_point.h"

namespace zarvex {

// The search directions of Poisk 2 and Poisk 4: column k is direction k.
class DirectionSet {
 public:
  // The diagonal with h[1..n] on it.
  DirectionSet(const SearchPoint& h, int n);

  [[nodiscard]] long double At(int i, int k) const { return d_[i][k]; }
  void Scale(int k, long double factor);
  // Replaces the columns by the orthonormal turn of the set: the first new direction along the
  // sum of all, each further one along the sum of the remaining ones less the one before.
  void Rotate();

 private:
  int n_;
  std::array<std::array<Real6, kMaxSearchCoordinates>, kMaxSearchCoordinates> d_{};
};

// Sum over the used coordinates of |x1 - x| / (|x| + 1e-10): how far a step moves in relative
// terms.
long double RelativeStep(const SearchPoint& x, const SearchPoint& x1, int n);

}  // namespace zarvex
