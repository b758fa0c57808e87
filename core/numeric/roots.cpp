/*
 * Finds the complex roots of a real polynomial one after another. FindRoots strips zero leading
 * coefficients and roots at 0, then SearchRoot iterates to one root of what is left.
 * ComplexEvaluate serves both: its value drives the iteration and its quotient becomes the
 * polynomial for the next root. Later roots are thus sought on coefficients that carry the
 * rounding of earlier divisions.
 */
#include "core/numeric/roots.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>

namespace zarvex {
namespace {

constexpr long double kStartTolerance = 1e-5L;
constexpr int kIterationsPerLevel = 30;
constexpr int kToleranceLevels = 6;

std::vector<long double> Derivative(const std::vector<long double>& c) {
  std::vector<long double> d;
  if (c.size() < 2) return d;
  d.resize(c.size() - 1);
  for (std::size_t i = 1; i < c.size(); ++i) {
    d[i - 1] = static_cast<long double>(i) * c[i];
  }
  return d;
}

Complex ValueAt(const std::vector<long double>& c, Complex x) {
  return ComplexEvaluate(std::span<const long double>(c), x).value;
}

// The current polynomial c (degree >= 2, c[0] != 0) searched from x = 0; nullopt when the last
// tolerance level fails too.
std::optional<Complex> SearchRoot(const std::vector<long double>& c) {
  const std::vector<long double> d1 = Derivative(c);
  const std::vector<long double> d2 = Derivative(d1);
  Complex x{0.0L, 0.0L};
  long double eps = kStartTolerance;
  // x is kept from level to level; only the tolerance is relaxed, tenfold each time from 1e-5 up
  // to 1.
  for (int level = 0; level < kToleranceLevels; ++level, eps *= 10.0L) {
    for (int k = 1; k <= kIterationsPerLevel; ++k) {
      const Complex p = ValueAt(c, x);
      if (p == Complex{}) return x;
      const Complex p1 = ValueAt(d1, x);
      const Complex p2 = ValueAt(d2, x);
      Complex delta;
      if (p1 != Complex{}) {
        const Complex u = p / p1;
        // The step solves the second-order Taylor model p + p1*delta + p2*delta^2/2 = 0. The
        // square root has a real part of at least 0, so the denominator cannot vanish, and a
        // negative radicand takes a real x off the real axis.
        delta = -2.0L * u / (1.0L + std::sqrt(1.0L - 2.0L * u * p2 / p1));
      } else if (p2 != Complex{}) {
        // For x^2 + 1 at x = 0, p = 1, p1 = 0 and p2 = 2, so the step is a square root of -1 and
        // lands on a root at once.
        delta = std::sqrt(-2.0L * p / p2);
      } else {
        // Scaled by x alone, the kick is nil at x = 0 and would pass 0 off as a root.
        const long double kick = std::sin(static_cast<long double>(k));
        delta = x == Complex{} ? Complex{kick, 0.0L} : x * kick;
      }
      x += delta;
      // An estimate that overflows never comes back; the search has failed.
      if (!std::isfinite(x.real()) || !std::isfinite(x.imag())) return std::nullopt;
      // FindRoots divides by one factor or by a conjugate pair depending on whether this part is
      // exactly 0, so a negligible one is cleared.
      if (std::fabs(x.imag()) <= eps * std::fabs(x.real())) x.imag(0.0L);
      if (std::abs(delta) <= eps * std::abs(x)) return x;
    }
  }
  return std::nullopt;
}

}  // namespace

ComplexEvaluation ComplexEvaluate(std::span<const long double> ascending, Complex x) {
  ComplexEvaluation result;
  const std::size_t size = ascending.size();
  if (size == 0) return result;
  const std::size_t n = size - 1;
  if (x.imag() == 0.0L) {
    const long double r = x.real();
    result.quotient.assign(n, 0.0L);
    long double carry = 0.0L;
    // Each Horner carry is a quotient coefficient: 6 - 5s + s^2 at 2 gives 1, then -5 + 2 = -3,
    // and the value 6 - 6 = 0.
    for (std::size_t i = n; i >= 1; --i) {
      carry = ascending[i] + r * carry;
      result.quotient[i - 1] = carry;
    }
    result.value = Complex{ascending[0] + r * carry, 0.0L};
    return result;
  }
  // Division by s^2 + a*s + b, the real quadratic with roots x and conj(x).
  const long double a = -2.0L * x.real();
  const long double b = x.real() * x.real() + x.imag() * x.imag();
  long double q1 = 0.0L;  // quotient coefficient one power up
  long double q2 = 0.0L;  // two powers up
  if (n >= 2) {
    result.quotient.assign(n - 1, 0.0L);
    for (std::size_t k = n - 2;; --k) {
      const long double q = ascending[k + 2] - a * q1 - b * q2;
      result.quotient[k] = q;
      q2 = q1;
      q1 = q;
      // k is unsigned, so the loop must end before the decrement wraps.
      if (k == 0) break;
    }
  }
  // q1 and q2 now hold the quotient's coefficients of s^0 and s^1.
  const long double r1 = (n >= 1 ? ascending[1] : 0.0L) - a * q1 - b * q2;
  const long double r0 = ascending[0] - b * q1;
  // The quadratic is 0 at x, so P(x) is the remainder r1*s + r0 taken there.
  result.value = Complex{r1 * x.real() + r0, r1 * x.imag()};
  return result;
}

PolyRoots FindRoots(const Polynom& p) {
  PolyRoots roots;
  if (!p.HasArray() || p.degree <= 0) return roots;
  const std::size_t count = std::min(static_cast<std::size_t>(p.degree) + 1, p.coef.size());
  std::vector<long double> c(p.coef.begin(), p.coef.begin() + static_cast<std::ptrdiff_t>(count));
  auto store = [&roots](long double re, long double im) {
    // Only the stored copy is rounded to Real6; the deflation uses the long double estimate.
    roots.re.emplace_back(re);
    roots.im.emplace_back(im);
  };
  while (c.size() > 1) {
    if (c.back() == 0.0L) {
      c.pop_back();
      continue;
    }
    if (c.size() == 2) {
      store(-c[0] / c[1], 0.0L);
      break;
    }
    if (c[0] == 0.0L) {
      store(0.0L, 0.0L);
      c.erase(c.begin());
      continue;
    }
    const std::optional<Complex> x = SearchRoot(c);
    if (!x) break;
    ComplexEvaluation deflated = ComplexEvaluate(std::span<const long double>(c), *x);
    if (x->imag() == 0.0L) {
      store(x->real(), 0.0L);
    } else {
      store(x->real(), std::fabs(x->imag()));
      store(x->real(), -std::fabs(x->imag()));
    }
    c = std::move(deflated.quotient);
  }
  return roots;
}

}  // namespace zarvex
