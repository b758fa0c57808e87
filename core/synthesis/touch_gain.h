#pragma once

#include <complex>
#include <vector>

#include "core/analysis/frequency_band.h"
#include "core/numeric/polynom.h"
#include "core/ui/curve.h"

namespace zarvex {

// One point of an open-loop frequency response.
struct ResponsePoint {
  long double omega = 0.0L;
  std::complex<long double> w;
};

// W(jw) = P/Q over the sweep; frequencies where |Q(jw)|^2 is 0 give no point.
std::vector<ResponsePoint> OpenLoopResponse(const Polynom& p, const Polynom& q,
                                            const FrequencySweep& sweep);

// The circle of the search: radius r, centre c on the negative real axis, and the gain Kr that
// makes it the M-circle of the response.
struct TouchCircle {
  long double kr = 0.0L;
  long double r = 0.0L;
  long double c = 0.0L;
};

// The circle tangent to the rays at arcsin(1/M) to the negative real axis whose tangent point
// has the ordinate a (a < 0).
TouchCircle CircleOfOrdinate(long double a, long double m);

// The circle of the family that the response touches, found by halving the ordinate a in
// [-3000, 0] until exactly one point lies inside or the bracket is narrower than 1e-9 (then the
// last circle); Kr = M / ((M^2 - 1) r). M must be above 1.
TouchCircle TouchGain(const std::vector<ResponsePoint>& points, long double m);

// The three curves of the picture: the response "Godograf", the ray "Line m" of length 1.5 r and
// the circle "Okrujnosti" of 301 points.
std::vector<Curve> TouchCurves(const std::vector<ResponsePoint>& points, const TouchCircle& circle,
                               long double m);

}  // namespace zarvex
