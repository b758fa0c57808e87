#pragma once

#include <string>
#include <vector>

#include "core/numeric/polynom.h"

namespace zarvex {

// One term of a polynomial as the method window writes W(s): the sign that joins it to the term
// before (" + ", " - ", "-" or empty for the first), the coefficient as written, and the power of
// s after it (0: no s; 1: s alone; more: s with a raised exponent).
struct FormulaTerm {
  std::string sign;
  std::string coefficient;
  int power = 0;
};

// The terms from the highest power down, zero coefficients left out; a polynomial that is all
// zeros (or has no coefficients) is the single term "0". Coefficients in general format with 6
// significant digits; a coefficient 1 before a power of s is left out.
std::vector<FormulaTerm> FormulaTerms(const Polynom& p);

// The terms as one line of text, powers written "s^2" (for a tooltip or a log).
std::string FormulaText(const std::vector<FormulaTerm>& terms);

}  // namespace zarvex
