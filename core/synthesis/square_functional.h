#pragma once

#include <complex>
#include <string>
#include <vector>

#include "core/numeric/polynom.h"

namespace zarvex {

// The highest order of characteristic polynomial the square functional is given for.
inline constexpr int kMaxFunctionalOrder = 5;

// T1^2..Tn^2 of the minimised integral of (x^2 + T1^2 x'^2 + ... ) for D(s) = c0 + c1 s + ...
// + cn s^n: the coefficients of D(s)D(-s)/c0^2 with alternating sign. Empty for an order outside
// 1..5 and for c0 = 0 (the functional is normalised by c0).
std::vector<long double> SquareFunctional(const Polynom& d);

// Each value in the run-time's exponential form, as the results are shown.
std::vector<std::string> SquareFunctionalTexts(const std::vector<long double>& values);

// The real polynomial with the given roots, leading coefficient 1: the product of (s - root).
// Complex roots are listed with their conjugates; the imaginary rest of an unpaired one is dropped.
Polynom PolynomialOfRoots(const std::vector<std::complex<long double>>& roots);

}  // namespace zarvex
