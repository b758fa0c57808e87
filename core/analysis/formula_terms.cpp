/*
 * Breaks a polynomial into signed text terms and joins them into one line. Sign and magnitude are
 * kept apart, so the coefficients 1, 0, -2 from s^2 down read as "s^2 - 2".
 */
#include "core/analysis/formula_terms.h"

#include <cmath>

#include "core/text/number_format.h"

namespace zarvex {
namespace {

constexpr int kDigits = 6;

}  // namespace

std::vector<FormulaTerm> FormulaTerms(const Polynom& p) {
  std::vector<FormulaTerm> terms;
  // Without an array the loop starts at -1 and reads no coefficient.
  for (int power = p.HasArray() ? p.degree : -1; power >= 0; --power) {
    const long double c = PolyCoef(p, power);
    if (c == 0.0L) continue;
    FormulaTerm term;
    // Depends on the terms already written, not on the power, so skipped leading zeros leave no
    // joining sign in front.
    const bool first = terms.empty();
    if (c < 0.0L) {
      term.sign = first ? "-" : " - ";
    } else if (!first) {
      term.sign = " + ";
    }
    const long double size = std::fabs(c);
    // At power 0 a 1 must be written, since no s follows to stand for the term.
    if (size != 1.0L || power == 0) term.coefficient = FormatGeneral(size, kDigits);
    term.power = power;
    terms.push_back(term);
  }
  if (terms.empty()) terms.push_back(FormulaTerm{"", "0", 0});
  return terms;
}

std::string FormulaText(const std::vector<FormulaTerm>& terms) {
  std::string text;
  for (const FormulaTerm& term : terms) {
    text += term.sign + term.coefficient;
    if (term.power >= 1) text += "s";
    if (term.power >= 2) text += "^" + std::to_string(term.power);
  }
  return text;
}

}  // namespace zarvex
