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

// All real roots, in no particular order. Up to degree 4 the roots come from closed formulas and
// a multiple root is listed as often as it counts; from degree 5 on a root is sought between and
// beyond the critical points (the real roots of p') only where the signs allow one, so a multiple
// root is missed.
std::vector<long double> RealRoots(const Polynom& p);

// Bairstow's successive quadratic factors on coefficients in descending order; leading zeros
// lower the degree and each zero constant term gives a root 0. A conjugate pair comes as
// (re, |im|) then (re, -|im|). nullopt when the iteration does not converge.
std::optional<std::vector<Complex>> QuadraticFactorRoots(std::span<const long double> descending);

}  // namespace zarvex
