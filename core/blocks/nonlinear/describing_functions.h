#pragma once

#include <functional>

namespace zarvex::describing {

// The first harmonic of a nonlinearity's output for the input A sin(wt), as q A sin(wt) plus
// q1 A cos(wt): q is the in-phase coefficient, q1 the quadrature one (0 without hysteresis).
struct Coefficients {
  long double q = 0.0L;
  long double q1 = 0.0L;
};

// arcsin computed as arctan(x / sqrt(1 - x^2)), exactly pi/2 at 1 (and -pi/2 at -1).
long double ArcSin(long double x);

// The symmetric characteristics the relay family describes, by their positive-side parameters.
// Saturation: slope level / threshold up to the threshold, then the level.
Coefficients Saturation(long double level, long double threshold, long double amplitude);
// Dead zone up to `deadZone`, then a slope up to `saturation`, then the level.
Coefficients SaturationDeadZone(long double level, long double deadZone, long double saturation,
                                long double amplitude);
// Slope `gain` beyond `deadZone`.
Coefficients DeadZone(long double deadZone, long double gain, long double amplitude);
// Output `level` beyond `deadZone`, 0 inside.
Coefficients DeadZoneRelay(long double level, long double deadZone, long double amplitude);
// Output +-level, switching at +-threshold.
Coefficients HysteresisRelay(long double level, long double threshold, long double amplitude);
// Output `level` once the input reaches `on`, back to 0 when it falls below `off` (off < on).
Coefficients HysteresisDeadZoneRelay(long double level, long double off, long double on,
                                     long double amplitude);
// Slope `gain` with the play `halfGap` on either side.
Coefficients Backlash(long double halfGap, long double gain, long double amplitude);

// The amplitude at which ImN q(A) = ImD, by bisection of that balance on [lowEnd, 10000] to a
// width of 1e-4; 0 when the balance has the same sign at both ends.
long double BalanceAmplitude(const std::function<long double(long double)>& q, long double imN,
                             long double imD, long double lowEnd);

}  // namespace zarvex::describing
