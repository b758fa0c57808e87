#pragma once

#include <optional>
#include <vector>

#include "core/numeric/polynom.h"

namespace zarvex {

// A polynomial with long double coefficients, lowest power first. The frequency conditions of the
// nonlinear analyses are even in w, so they are kept as polynomials in u = w^2.
using Coefs = std::vector<long double>;

Coefs CoefsOf(const Polynom& p);
Coefs Multiply(const Coefs& a, const Coefs& b);
// a * ka + b * kb.
Coefs Combine(const Coefs& a, long double ka, const Coefs& b, long double kb);
Coefs Derivative(const Coefs& a);
long double Evaluate(const Coefs& a, long double x);
// a * u.
Coefs TimesU(const Coefs& a);

// The roots u > 0 of p, found by RealRoots on the polynomial scaled to unit size, freed of its
// roots at 0, and each refined by a few Newton steps in long double; equal roots come once,
// ascending.
std::vector<long double> PositiveRoots(Coefs p);

// W(jw) = N(jw) / D(jw) split over the common denominator |D(jw)|^2 as
//   Re W = re(u) / mod(u),   Im W = w * im(u) / mod(u),   u = w^2,
// with |N(jw)|^2 = numMod(u) beside them: the real part is even in w and the imaginary part odd,
// so all four are polynomials in u.
struct FrequencyParts {
  Coefs re;
  Coefs im;
  Coefs mod;
  Coefs numMod;
};
FrequencyParts SplitInU(const Polynom& numerator, const Polynom& denominator);

// The limit of a(u) / b(u) as u goes to 0 or to infinity; nullopt when it is infinite (or b is
// the zero polynomial).
std::optional<long double> RatioAtZero(const Coefs& a, const Coefs& b);
std::optional<long double> RatioAtInfinity(const Coefs& a, const Coefs& b);

}  // namespace zarvex
