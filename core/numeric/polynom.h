#pragma once

#include <vector>

#include "core/numeric/real6.h"

namespace zarvex {

// A polynomial with real coefficients in ascending powers (coef[i] multiplies s^i). The same
// record doubles as a list of reals numbered 1..degree for the sequence operations below.
// An empty coefficient vector is the record's "no array" state; otherwise it holds exactly
// degree + 1 values. Arithmetic is done in long double and every stored coefficient is rounded.
struct Polynom {
  static constexpr int kMaxDegree = 255;

  int degree = 0;
  std::vector<Real6> coef;

  [[nodiscard]] bool HasArray() const { return !coef.empty(); }
};

void PolyInit(Polynom& p);
void PolyCreate(Polynom& p, int n);
void PolyFree(Polynom& p);
void PolyZero(Polynom& p);
void PolyCopy(Polynom& p, const Polynom& source);
void PolyCopyCoefs(Polynom& p, const Polynom& source);
// Throws RangeError when i is above the degree or the record has no array.
long double PolyCoef(const Polynom& p, int i);
long double PolyEval(const Polynom& p, long double x);
void PolyNegate(Polynom& p);
void PolyScale(Polynom& p, long double x);
void PolyAdd(Polynom& p, const Polynom& q);
void PolyMul(Polynom& p, const Polynom& q);
void PolyProduct(Polynom& target, const Polynom& a, const Polynom& b);
void PolyNormalize(Polynom& p);
void PolyMonic(Polynom& p);
void PolyReverse(Polynom& p);
void PolyMulS(Polynom& p);
void PolyDivS(Polynom& p);
void PolyDerivative(Polynom& target, const Polynom& p);
void PolyEvenPart(Polynom& p);
// p(jw) = u(w) + j v(w), both as polynomials in w.
void PolySplitJw(const Polynom& p, Polynom& u, Polynom& v);
// True when the Routh test meets no sign change; p is consumed.
bool PolyRouthTest(Polynom& p);

// Sequence operations: elements 1..degree, element 0 stays 0.
void PolyAppend(Polynom& p, long double x);
// Index of the smallest element, or 0 when no element is below the 1e37 sentinel.
int PolyMinIndex(const Polynom& p);
void PolySortPositive(Polynom& p);
void PolySqrtPositive(Polynom& p);

// Convenience for callers and tests: a polynomial from ascending coefficients.
Polynom MakePolynom(const std::vector<long double>& ascending);

}  // namespace zarvex
