/*
 * Takes each polynomial of W(s) apart into its leading coefficient and roots, multiplies these out
 * again and lists both, so the last lines show the effect of root finding and rounding on the
 * coefficients. The lines are built without the screen; RunCoefficientsByRoots alone writes them
 * to the result area.
 */
#include "core/analysis/coefficients_by_roots.h"

#include <complex>
#include <utility>

#include "core/analysis/analysis_block.h"
#include "core/numeric/roots.h"
#include "core/text/number_format.h"
#include "core/ui/ui.h"

namespace zarvex {
namespace {

using Complex = std::complex<long double>;

// The highest coefficient that is not zero, as FindRoots treats the degree.
int EffectiveDegree(const Polynom& p) {
  // -1 stands for a record without an array; the loop stops at 0, so a zero polynomial still
  // counts as a constant.
  int degree = p.HasArray() ? p.degree : -1;
  while (degree > 0 && PolyCoef(p, degree) == 0.0L)
    --degree;
  return degree;
}

// lead * product of (s - root), ascending; the imaginary parts of conjugate pairs cancel.
Polynom FromRoots(long double lead, const PolyRoots& roots) {
  std::vector<Complex> c{Complex(lead)};
  for (std::size_t i = 0; i < roots.Count(); ++i) {
    const Complex root(roots.re[i].Value(), roots.im[i].Value());
    std::vector<Complex> next(c.size() + 1);
    for (std::size_t k = 0; k < c.size(); ++k) {
      // Multiplying by (s - root) moves each coefficient up one power and subtracts root times it
      // in place. With lead 2 and roots 1 and -3, {2} becomes {-2, 2} and then {-6, 4, 2}, that is
      // 2s^2 + 4s - 6.
      next[k + 1] += c[k];
      next[k] -= root * c[k];
    }
    c = std::move(next);
  }
  Polynom p;
  PolyCreate(p, static_cast<int>(c.size()) - 1);
  for (std::size_t k = 0; k < c.size(); ++k)
    p.coef[k] = c[k].real();
  return p;
}

void AddPolynomial(std::vector<std::string>& lines, const char* title, const Polynom& p,
                   char letter) {
  lines.emplace_back(title);
  const int degree = EffectiveDegree(p);
  if (degree < 0) return;
  // Taken at the effective degree: a stored leading zero would turn the whole product into zeros.
  const long double lead = PolyCoef(p, degree);
  lines.push_back("Lead =" + FormatFixed(lead, 10, 5));
  const PolyRoots roots = FindRoots(p);
  for (std::size_t i = 0; i < roots.Count(); ++i) {
    const std::string index = FormatFixed(static_cast<long double>(i), 2, 0);
    std::string line = "Re" + index + " =";
    line += FormatFixed(roots.re[i].Value(), 10, 5);
    line += "  Im" + index + " =";
    line += FormatFixed(roots.im[i].Value(), 10, 5);
    lines.push_back(std::move(line));
  }
  for (const std::string& line : CoefficientLines(FromRoots(lead, roots), letter))
    lines.push_back(line);
}

}  // namespace

std::vector<std::string> CoefficientsByRootsLines(const TransferFunction& tf) {
  std::vector<std::string> lines;
  AddPolynomial(lines, "Numerator by roots:", tf.numerator, 'a');
  AddPolynomial(lines, "Denominator by roots:", tf.denominator, 'b');
  return lines;
}

void RunCoefficientsByRoots(Ui& ui, const TransferFunction& tf) {
  ui.SetMethodText(MethodArea::kResult, CoefficientsByRootsLines(tf));
}

}  // namespace zarvex
