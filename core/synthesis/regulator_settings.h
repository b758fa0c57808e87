#pragma once

#include <stdexcept>
#include <string>

#include "core/numeric/polynom.h"

namespace zarvex {

// The law of a regulator as the dialogs number it: 1 P, 2 PI, anything else PID.
enum class RegulatorLaw { kP = 1, kPI = 2, kPID = 3 };

RegulatorLaw RegulatorLawOf(long double value);

// A regulator as numerator/denominator with its three settings: k for P, k(1 + 1/(ti s)) for PI,
// k(1 + 1/(ti s) + td s) for PID.
struct Regulator {
  Polynom numerator;
  Polynom denominator;
  long double k = 0.0L;
  long double ti = 0.0L;
  long double td = 0.0L;
};

// The synthesis cannot go on: a time constant it divides by is 0.
class SynthesisError : public std::runtime_error {
 public:
  explicit SynthesisError(const std::string& message) : std::runtime_error(message) {}
};

// The tuning rule with u = T*B and v = T/A. T = 0 makes v = 0 and every law divide by it, so it
// throws SynthesisError instead.
Regulator RegulatorSettings(long double t, long double a, long double b, RegulatorLaw law);

}  // namespace zarvex
