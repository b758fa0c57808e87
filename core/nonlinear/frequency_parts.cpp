#include "core/nonlinear/frequency_parts.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/numeric/roots.h"

namespace zarvex {
namespace {

// Coefficients this far below the largest are cancellation noise of a term that is really 0.
constexpr long double kNoise = 1e-15L;
constexpr int kPolishSteps = 8;

long double Largest(const Coefs& a) {
  long double m = 0.0L;
  for (const long double c : a)
    m = std::max(m, std::fabs(c));
  return m;
}

// Drops the noise at both ends: the leading coefficients and the constant ones (roots at 0).
Coefs Trimmed(Coefs a, bool dropZeroRoots) {
  const long double limit = Largest(a) * kNoise;
  while (!a.empty() && std::fabs(a.back()) <= limit)
    a.pop_back();
  if (dropZeroRoots) {
    std::size_t zeros = 0;
    while (zeros < a.size() && std::fabs(a[zeros]) <= limit)
      ++zeros;
    a.erase(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(zeros));
  }
  return a;
}

// The lowest power whose coefficient is not noise; nullopt for the zero polynomial.
std::optional<std::size_t> LowestPower(const Coefs& a) {
  const long double limit = Largest(a) * kNoise;
  if (Largest(a) == 0.0L) return std::nullopt;
  for (std::size_t k = 0; k < a.size(); ++k)
    if (std::fabs(a[k]) > limit) return k;
  return std::nullopt;
}

// Re and Im/w of p(jw) as polynomials in u: j^k turns the even powers into (-1)^(k/2) u^(k/2)
// and the odd ones into j w (-1)^((k-1)/2) u^((k-1)/2).
void SplitOne(const Coefs& p, Coefs& re, Coefs& im) {
  re.assign(p.size() / 2 + 1, 0.0L);
  im.assign(p.size() / 2 + 1, 0.0L);
  for (std::size_t k = 0; k < p.size(); ++k) {
    const long double sign = (k / 2) % 2 == 0 ? 1.0L : -1.0L;
    (k % 2 == 0 ? re : im)[k / 2] = sign * p[k];
  }
}

}  // namespace

Coefs CoefsOf(const Polynom& p) {
  Coefs c;
  if (!p.HasArray()) return {1.0L};
  for (int i = 0; i <= p.degree; ++i)
    c.push_back(PolyCoef(p, i));
  return c;
}

Coefs Multiply(const Coefs& a, const Coefs& b) {
  if (a.empty() || b.empty()) return {};
  Coefs r(a.size() + b.size() - 1, 0.0L);
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < b.size(); ++j)
      r[i + j] += a[i] * b[j];
  return r;
}

Coefs Combine(const Coefs& a, long double ka, const Coefs& b, long double kb) {
  Coefs r(std::max(a.size(), b.size()), 0.0L);
  for (std::size_t i = 0; i < a.size(); ++i)
    r[i] += ka * a[i];
  for (std::size_t i = 0; i < b.size(); ++i)
    r[i] += kb * b[i];
  return r;
}

Coefs Derivative(const Coefs& a) {
  Coefs r;
  for (std::size_t k = 1; k < a.size(); ++k)
    r.push_back(static_cast<long double>(k) * a[k]);
  return r;
}

long double Evaluate(const Coefs& a, long double x) {
  // Horner's scheme from the highest power down.
  return std::accumulate(a.rbegin(), a.rend(), 0.0L,
                         [x](long double v, long double c) { return v * x + c; });
}

Coefs TimesU(const Coefs& a) {
  Coefs r(a.size() + 1, 0.0L);
  std::copy(a.begin(), a.end(), r.begin() + 1);
  return r;
}

std::vector<long double> PositiveRoots(Coefs p) {
  p = Trimmed(std::move(p), true);
  std::vector<long double> roots;
  if (p.size() < 2) return roots;
  const long double scale = Largest(p);
  Polynom scaled;
  PolyCreate(scaled, static_cast<int>(p.size()) - 1);
  for (std::size_t k = 0; k < p.size(); ++k)
    scaled.coef[k] = p[k] / scale;
  const Coefs dp = Derivative(p);
  for (long double u : RealRoots(scaled)) {
    if (!std::isfinite(u)) continue;
    for (int step = 0; step < kPolishSteps; ++step) {
      const long double slope = Evaluate(dp, u);
      if (slope == 0.0L) break;
      const long double next = u - Evaluate(p, u) / slope;
      if (!std::isfinite(next)) break;
      u = next;
    }
    if (u > 0.0L) roots.push_back(u);
  }
  std::sort(roots.begin(), roots.end());
  const auto same = [](long double a, long double b) {
    return std::fabs(a - b) <= 1e-9L * std::max(std::fabs(a), std::fabs(b));
  };
  roots.erase(std::unique(roots.begin(), roots.end(), same), roots.end());
  return roots;
}

FrequencyParts SplitInU(const Polynom& numerator, const Polynom& denominator) {
  Coefs a;
  Coefs b;
  Coefs c;
  Coefs d;
  SplitOne(CoefsOf(numerator), a, b);
  SplitOne(CoefsOf(denominator), c, d);
  // N conj(D) = (a + jwb)(c - jwd) = ac + u bd + jw (bc - ad); |D|^2 = c^2 + u d^2.
  FrequencyParts parts;
  parts.re = Combine(Multiply(a, c), 1.0L, TimesU(Multiply(b, d)), 1.0L);
  parts.im = Combine(Multiply(b, c), 1.0L, Multiply(a, d), -1.0L);
  parts.mod = Combine(Multiply(c, c), 1.0L, TimesU(Multiply(d, d)), 1.0L);
  parts.numMod = Combine(Multiply(a, a), 1.0L, TimesU(Multiply(b, b)), 1.0L);
  return parts;
}

std::optional<long double> RatioAtZero(const Coefs& a, const Coefs& b) {
  const std::optional<std::size_t> lb = LowestPower(b);
  if (!lb) return std::nullopt;
  const std::optional<std::size_t> la = LowestPower(a);
  if (!la || *la > *lb) return 0.0L;
  if (*la < *lb) return std::nullopt;
  return a[*la] / b[*lb];
}

std::optional<long double> RatioAtInfinity(const Coefs& a, const Coefs& b) {
  const Coefs ta = Trimmed(a, false);
  const Coefs tb = Trimmed(b, false);
  if (tb.empty()) return std::nullopt;
  if (ta.size() < tb.size()) return 0.0L;
  if (ta.size() > tb.size()) return std::nullopt;
  return ta.back() / tb.back();
}

}  // namespace zarvex
