#pragma once

#include <complex>
#include <optional>
#include <span>
#include <vector>

#include "core/numeric/polynom.h"
#include "core/numeric/real6.h"

namespace zarvex {

using Complex = std::complex<long double>;

// Roots found by FindRoots, real and imaginary parts side by side; a conjugate pair is stored
// as (re, |im|) then (re, -|im|).
struct PolyRoots {
  std::vector<Real6> re;
  std::vector<Real6> im;
  [[nodiscard]] std::size_t Count() const { return re.size(); }
};

// P(x) and the quotient of P by (s - x) for a real x, or by the real quadratic with roots
// x and conj(x) otherwise. Coefficients ascending.
struct ComplexEvaluation {
  Complex value;
  std::vector<long double> quotient;
};
ComplexEvaluation ComplexEvaluate(std::span<const long double> ascending, Complex x);

// All roots, real and complex, of a polynomial of degree up to 255; leading zero coefficients
// lower the degree. When the iteration fails for a root, the roots found so far are returned.
PolyRoots FindRoots(const Polynom& p);

// All real roots, in no particular order (a double root of a quadratic is listed twice).
std::vector<long double> RealRoots(const Polynom& p);

// Bairstow's successive quadratic factors on coefficients in descending order; nullopt when the
// iteration does not converge.
std::optional<std::vector<Complex>> QuadraticFactorRoots(std::span<const long double> descending);

}  // namespace zarvex
