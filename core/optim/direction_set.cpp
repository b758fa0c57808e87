/*
 * Keeps a square set of search directions that starts along the axes, can be stretched column by
 * column and turned as a whole, and measures how far a step moved.
 */
#include "core/optim/direction_set.h"

#include <cmath>

namespace zarvex {

DirectionSet::DirectionSet(const SearchPoint& h, int n) : n_(n) {
  for (int i = 0; i < n_; ++i)
    d_[i][i] = h[i];
}

void DirectionSet::Scale(int k, long double factor) {
  for (int i = 0; i < n_; ++i)
    d_[i][k] = factor * d_[i][k];
}

void DirectionSet::Rotate() {
  auto e = d_;
  const long double root = 1.0L / std::sqrt(static_cast<long double>(n_));
  for (int i = 0; i < n_; ++i) {
    long double sum = 0.0L;
    for (int k = 0; k < n_; ++k)
      sum += d_[i][k];
    e[i][0] = root * sum;
  }
  for (int j = 1; j < n_; ++j) {
    // The weights, c on the m columns from j on and -m*c on column j-1, have square sum (m +
    // m^2)*c^2 = 1. For n = 2 the unit axes become (1, 1)/sqrt(2) and (-1, 1)/sqrt(2).
    const long double m = n_ - j;
    const long double c = 1.0L / std::sqrt(m * (m + 1.0L));
    for (int i = 0; i < n_; ++i) {
      long double sum = 0.0L;
      for (int k = j; k < n_; ++k)
        sum += d_[i][k];
      e[i][j] = c * sum - m * c * d_[i][j - 1];
    }
  }
  d_ = e;
}

long double RelativeStep(const SearchPoint& x, const SearchPoint& x1, int n) {
  constexpr long double kGuard = 1e-10L;
  long double s = 0.0L;
  for (int i = 0; i < n; ++i)
    s += std::fabs(x1[i] - x[i]) / (std::fabs(x[i]) + kGuard);
  return s;
}

}  // namespace zarvex
