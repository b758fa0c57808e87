#pragma once

#include "core/numeric/polynom.h"

namespace zarvex {

// W(jw) = (E(w) + j G(w)) / D(w) for W = P/Q: E and G the numerators of the real and imaginary
// parts over the common denominator D = |Q(jw)|^2, all polynomials in w.
struct FrequencyResponse {
  Polynom e;
  Polynom g;
  Polynom d;
};

FrequencyResponse SplitFrequencyResponse(const Polynom& p, const Polynom& q);

}  // namespace zarvex
