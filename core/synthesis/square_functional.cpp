/*
 * Turns a polynomial, stored lowest power first, into the weights T1^2..Tn^2 of a quadratic
 * functional, formats them for display, and can build such a polynomial from its roots.
 */
#include "core/synthesis/square_functional.h"

#include <algorithm>

#include "core/synthesis/coefficient_or_zero.h"
#include "core/text/number_format.h"

namespace zarvex {
namespace {

// FormatExponential clamps so small a width to one decimal and has nothing to pad, so 5 is shown
// as " 5.0E+0000".
constexpr int kTextWidth = 3;

}  // namespace

std::vector<long double> SquareFunctional(const Polynom& d) {
  const int n = d.degree;
  const long double c0 = CoefficientOrZero(d, 0);
  if (!d.HasArray() || n < 1 || n > kMaxFunctionalOrder || c0 == 0.0L) return {};
  const auto a = [&d, c0](int i) { return CoefficientOrZero(d, i) / c0; };
  std::vector<long double> t(static_cast<std::size_t>(n));
  for (int j = 1; j <= n; ++j) {
    long double sum = 0.0L;
    // The bounds keep both i and 2j - i within 0..n. For 2 + 6s + 4s^2, a is 1, 3, 2, which gives
    // T1^2 = 9 - 2*2 = 5 and T2^2 = 4.
    for (int i = std::max(0, 2 * j - n); i <= std::min(2 * j, n); ++i) {
      const long double term = a(i) * a(2 * j - i);
      sum += (i + j) % 2 == 0 ? term : -term;
    }
    t[static_cast<std::size_t>(j - 1)] = sum;
  }
  return t;
}

std::vector<std::string> SquareFunctionalTexts(const std::vector<long double>& values) {
  std::vector<std::string> texts;
  texts.reserve(values.size());
  for (const long double v : values)
    texts.push_back(FormatExponential(v, kTextWidth));
  return texts;
}

Polynom PolynomialOfRoots(const std::vector<std::complex<long double>>& roots) {
  // Each pass multiplies the product by one (s - root): roots -1 and -2 take {1} to {1, 1} and
  // then to {2, 3, 1}.
  std::vector<std::complex<long double>> c{1.0L};
  for (const std::complex<long double>& root : roots) {
    std::vector<std::complex<long double>> next(c.size() + 1, 0.0L);
    for (std::size_t i = 0; i < c.size(); ++i) {
      next[i + 1] += c[i];
      next[i] -= root * c[i];
    }
    c = std::move(next);
  }
  std::vector<long double> real(c.size());
  std::transform(c.begin(), c.end(), real.begin(), [](const auto& z) { return z.real(); });
  return MakePolynom(real);
}

}  // namespace zarvex
