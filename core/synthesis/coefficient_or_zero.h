#pragma once

#include "core/numeric/polynom.h"

namespace zarvex {

// Coefficient i of p, 0 above its degree: the working polynomials are cleared before use.
inline long double CoefficientOrZero(const Polynom& p, int i) {
  if (!p.HasArray() || i < 0 || i > p.degree) return 0.0L;
  return p.coef[static_cast<std::size_t>(i)];
}

}  // namespace zarvex
