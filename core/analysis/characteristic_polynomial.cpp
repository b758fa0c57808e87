/*
 * Brings a polynomial into the form the algebraic criteria take, refusing too high a degree, and
 * puts a finished report on the screen.
 */
#include "core/analysis/characteristic_polynomial.h"

namespace zarvex {

std::optional<Polynom> TrimmedPolynomial(const Polynom& q) {
  Polynom c;
  if (q.HasArray()) {
    PolyCopy(c, q);
    PolyNormalize(c);
  } else {
    c = MakePolynom({0.0L});
  }
  if (c.degree > kMaxCriterionDegree) return std::nullopt;
  return c;
}

std::optional<Polynom> CharacteristicPolynomial(const Polynom& q) {
  std::optional<Polynom> c = TrimmedPolynomial(q);
  // Coefficients are stored from the constant upward, so back() is the leading one: -2s + 4, held
  // as {4, -2}, becomes {-4, 2}.
  if (c && c->coef.back() < 0.0L) PolyNegate(*c);
  return c;
}

void ShowCriterionReport(Ui& ui, const CriterionReport& report, bool verdictBox) {
  ui.SetMethodText(MethodArea::kResult, report.lines);
  if (verdictBox && !report.lines.empty()) ui.InfoBox(report.lines.back());
}

}  // namespace zarvex
