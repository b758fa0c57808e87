/*
 * Turns a time constant and two loop parameters into regulator settings and the matching transfer
 * function, with coefficients stored lowest power first.
 */
#include "core/synthesis/regulator_settings.h"

#include <cmath>

namespace zarvex {
namespace {

// The divisors of k by law: the larger, the gentler the regulator.
constexpr long double kPDivisor = 3.3L;
constexpr long double kPIDivisor = 2.9L;
constexpr long double kPIDDivisor = 1.7L;
constexpr long double kPITimeFactor = 1.2L;
constexpr long double kPIDDerivativeFactor = 0.5L;

}  // namespace

RegulatorLaw RegulatorLawOf(long double value) {
  // The entry is rounded to the nearest whole number, so 1.4 selects P and 2.4 selects PI, while 0
  // or 7 falls through to PID.
  const long double n = std::round(value);
  if (n == 1.0L) return RegulatorLaw::kP;
  if (n == 2.0L) return RegulatorLaw::kPI;
  return RegulatorLaw::kPID;
}

Regulator RegulatorSettings(long double t, long double a, long double b, RegulatorLaw law) {
  const long double u = t * b;
  const long double v = t / a;
  // A zero a makes the quotient infinite or NaN, which is refused here along with a zero t.
  if (v == 0.0L || !std::isfinite(v)) {
    throw SynthesisError("The time constant C1 is 0: the regulator cannot be tuned");
  }
  Regulator r;
  switch (law) {
    case RegulatorLaw::kP:
      // The time constant cancels, leaving k = a * b / divisor: 12 and 1 give about 3.64 for any
      // t. Only ti and td scale with t.
      r.k = u / (kPDivisor * v);
      r.numerator = MakePolynom({r.k});
      r.denominator = MakePolynom({1.0L});
      break;
    case RegulatorLaw::kPI:
      r.k = u / (kPIDivisor * v);
      r.ti = kPITimeFactor * u;
      r.numerator = MakePolynom({r.k, r.k * r.ti});
      r.denominator = MakePolynom({0.0L, r.ti});
      break;
    case RegulatorLaw::kPID:
      r.k = u / (kPIDDivisor * v);
      r.ti = u;
      r.td = kPIDDerivativeFactor * v;
      // This is k(1 + 1/(ti s) + td s) brought over the common denominator ti s, hence the zero
      // constant term below.
      r.numerator = MakePolynom({r.k, r.k * r.ti, r.k * r.ti * r.td});
      r.denominator = MakePolynom({0.0L, r.ti});
      break;
  }
  return r;
}

}  // namespace zarvex
