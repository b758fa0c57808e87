#pragma once

#include <vector>

#include "core/numeric/polynom.h"

namespace zarvex {

// The polynomial in z^-1 that P(p) becomes when p is replaced by the backward difference
// (1 - z^-1) / D: for P = sum of c_j p^j, the coefficient of z^-k is
// (-1)^k sum over j >= k of c_j C(j, k) / D^j. Entry k of the result multiplies z^-k.
// Kept in extended precision: for high degrees and small steps the coefficients grow like
// D^-degree, far beyond what a stored real holds.
std::vector<long double> BackwardDifferenceCoefficients(const Polynom& p, long double step);

}  // namespace zarvex
