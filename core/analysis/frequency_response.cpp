/*
 * Multiplies numerator and denominator by the conjugate of Q(jw) to make the denominator real.
 * With P(jw) = up + j vp and Q(jw) = uq + j vq, this gives E = up uq + vp vq, G = uq vp - up vq
 * and D = uq^2 + vq^2. For 1/(s + 1) that is E = 1, G = -w, D = 1 + w^2.
 */
#include "core/analysis/frequency_response.h"

namespace zarvex {
namespace {

// a*b + sign*c*d
Polynom SumOfProducts(const Polynom& a, const Polynom& b, const Polynom& c, const Polynom& d,
                      bool subtract) {
  Polynom left;
  PolyProduct(left, a, b);
  Polynom right;
  PolyProduct(right, c, d);
  if (subtract) PolyNegate(right);
  PolyAdd(left, right);
  return left;
}

}  // namespace

FrequencyResponse SplitFrequencyResponse(const Polynom& p, const Polynom& q) {
  Polynom up;
  Polynom vp;
  Polynom uq;
  Polynom vq;
  PolySplitJw(p, up, vp);
  PolySplitJw(q, uq, vq);
  FrequencyResponse r;
  r.e = SumOfProducts(up, uq, vp, vq, false);
  r.g = SumOfProducts(uq, vp, up, vq, true);
  r.d = SumOfProducts(uq, uq, vq, vq, false);
  return r;
}

}  // namespace zarvex
