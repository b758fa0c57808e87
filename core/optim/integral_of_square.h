#pragma once

#include "core/numeric/polynom.h"

namespace zarvex {

struct SquareIntegral {
  long double value = 0.0L;
  bool ok = true;  // false: the denominator is not stable (a pivot at or below 0)
};

// The integral from 0 to infinity of x(t)^2 for X(p) = B(p)/A(p), A of degree n and B of lower
// degree, by Åström's table. B is read as a polynomial of degree n - 1 whatever its own degree
// field says, so a numerator whose top coefficients cancelled is not shifted against A; a B that
// reaches the degree of A has no finite integral and is not ok.
SquareIntegral IntegralOfSquare(const Polynom& a, const Polynom& b);

}  // namespace zarvex
